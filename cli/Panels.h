#pragma once
// The panels as the command line offers them: each field's name after the window's label, its
// unit, and whether the user types it; and one press of the panel's button, which hands the
// texts to calc/ exactly as the window does and keeps what the press leaves in the fields.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace lumbrel::cli {

// The most fields a panel has: the coil's three inputs and three results.
inline constexpr std::size_t kMaxFields = 6;
inline constexpr std::size_t kMaxInputs = 3;

struct Field {
    std::string_view name;      // "L", "Low": what the user types, in any case
    std::string_view longName;  // the label's word, accepted as well: "Inductance"
    std::string_view unit;      // as the label gives it: "uH", "pF", "Hz", "ohms", "inches"
    bool typed;                 // the user fills it; otherwise only the press writes it
    bool selfLabelled;          // its text already names it ("Turns = 44"), so it prints bare
};

// What one press leaves in the panel, or the message box it shows instead.
struct Answer {
    enum class Kind {
        kSolved,    // texts hold every field after the press
        kMessage,   // the panel's message box; status says which
        kRejected,  // the text names nothing the panel offers (a wire size not in the list)
    };
    Kind kind = Kind::kSolved;
    std::array<std::string, kMaxFields> texts;  // every field, in the panel's order
    std::array<bool, kMaxFields> written{};     // which fields the press wrote
    std::string message;                        // the message box's text, or the rejection
    int status = 0;                             // the exit status of a message
};

// The typed fields' texts in the panel's order, as the user gave them.
using Inputs = std::array<std::string_view, kMaxInputs>;

struct Panel {
    std::string_view command;       // "res"
    std::string_view title;         // the panel's frame in the window
    std::span<const Field> fields;  // the typed ones first
    std::size_t readLimit;          // characters of a field the window's handler reads
    bool isList;                    // picks one entry by its text; shows them all without one
    void (*press)(const Inputs& cut, Answer& answer);
    // A list panel's entries as it offers them, in order; empty past the last.
    std::string (*listEntry)(std::size_t index);
};

std::span<const Panel> AllPanels();
const Panel* FindPanel(std::string_view command);

// The index of the field called `name` (its name or long name, in any case), or -1.
int FindField(const Panel& panel, std::string_view name);
std::size_t TypedFieldCount(const Panel& panel);

// The part of a text that the window's handler reads: its buffer stops at the first NUL and
// takes at most readLimit characters.
std::string_view AsWindowReads(std::string_view text, std::size_t readLimit);

// One press of the panel's button with these texts; fills `answer` afresh.
void Press(const Panel& panel, const Inputs& given, Answer& answer);

}  // namespace lumbrel::cli
