#pragma once
// What a panel's solve gives back to its click handler: a message box to show, or the
// field texts to write, in order. Exactly one of the two.

#include <string>
#include <utility>
#include <vector>

namespace lumbrel {

struct FieldWrite {
    int controlId;
    std::string text;
    friend bool operator==(const FieldWrite&, const FieldWrite&) = default;
};

struct PanelMessage {
    std::string text;
    std::string caption;
    friend bool operator==(const PanelMessage&, const PanelMessage&) = default;
};

class PanelOutcome {
public:
    static PanelOutcome Message(std::string text, std::string caption) {
        PanelOutcome outcome;
        outcome.isMessage_ = true;
        outcome.message_ = {std::move(text), std::move(caption)};
        return outcome;
    }
    static PanelOutcome Writes(std::vector<FieldWrite> writes) {
        PanelOutcome outcome;
        outcome.writes_ = std::move(writes);
        return outcome;
    }

    bool IsMessage() const { return isMessage_; }
    const PanelMessage& GetMessage() const { return message_; }
    const std::vector<FieldWrite>& GetWrites() const { return writes_; }

private:
    PanelOutcome() = default;
    bool isMessage_ = false;
    PanelMessage message_;
    std::vector<FieldWrite> writes_;
};

}  // namespace lumbrel
