#pragma once
// What a panel's solve gives back: a message box to show, or the texts of its own fields to
// write, in order. A field is named by its place in its panel; which window control (or web
// field, or output column) shows it is the caller's business.
//
// Two messages also come with writes: the coil check's wire that does not fit its pitch, and
// the tuning dial whose high end the capacitances already across the coil put out of reach
// (its writes are the dial with nothing added). The
// figures that need no wire (the current sheet, Wheeler's, the fit and its overlap) are what a
// user needs to mend the winding, and they come from the same press as the message, so one
// answer carries both; the kind says which message does. A caller that shows only the message
// and writes nothing, as a message has always been shown, still shows no figure of a coil that
// cannot be wound.

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "CoilDrawing.h"
#include "DialDrawing.h"

namespace lumbrel {

// The place of a field in its panel's description (PanelDescription.h): a solve names the
// fields it writes by it, so that its answer needs no translating.
using FieldPlace = std::size_t;

// Resonant Frequency. kPi is the pi the frequency was solved with, written out beside the
// frequency so that a user can see which pi was used.
enum class ResonanceField : FieldPlace { kL = 0, kC = 1, kF = 2, kPi = 3 };
// Both reactance panels: the component (uH or pF), the frequency and the reactance.
enum class ReactanceField : FieldPlace { kComponent = 0, kFrequency = 1, kReactance = 2 };
// Coil Calculator: the turn count, the winding length and the pass's status line, after the
// three typed fields.
enum class CoilField : FieldPlace { kTurns = 3, kLength = 4, kStatus = 5 };
// Tank circuit: the coil and the fixed capacitor C2, after the three typed fields.
enum class TankField : FieldPlace { kL = 3, kC2 = 4 };

struct FieldWrite {
    FieldWrite(FieldPlace place, std::string written) : field(place), text(std::move(written)) {}
    template <class Field>
    requires std::is_enum_v<Field> FieldWrite(Field place, std::string written)
        : field(static_cast<FieldPlace>(place)), text(std::move(written)) {}

    FieldPlace field;
    std::string text;
    friend bool operator==(const FieldWrite&, const FieldWrite&) = default;
};

// The text that `writes` gives `field`; empty when none writes it.
inline std::string WrittenText(const std::vector<FieldWrite>& writes, FieldPlace field) {
    for (const FieldWrite& write : writes) {
        if (write.field == field) return write.text;
    }
    return {};
}

// What a message box says about the texts it was given, so that no caller has to tell one
// message from another by its wording.
enum class MessageKind {
    kTooManyBlankFields,  // more than one field left blank, nothing solved
    kNothingToCalculate,  // no field left blank
    kCoilDoesNotSettle,   // the coil's passes would never settle on a turn count
    // The coil check's.
    kCheckTurns,              // the turn count is not a whole number of at least 1
    kCheckDiameter,           // the diameter is not a positive number
    kCheckPitch,              // the pitch is not a positive number
    kCheckNoWire,             // no entry of the wire list is picked
    kCheckDiameterBelowWire,  // the diameter is no more than the wire's own
    kCheckWireOverlaps,       // the wire is thicker than the pitch: comes with writes
    kCheckOutOfRange,         // a figure too large or too small for a double
    kCheckTarget,             // a target inductance given that is not a positive number
    // The tuning dial's.
    kDialInductance,          // L is not a positive number
    kDialFixedCapacitance,    // C2 is not a positive number
    kDialSwingCapacitance,    // C1 is not a positive number
    kDialLaw,                 // none of the four laws
    kDialMinimumCapacitance,  // Cmin is negative
    kDialSelfCapacitance,     // Cself is negative
    kDialStrayCapacitance,    // Stray is negative
    kDialSpan,                // the span is not above 0, or above 360 degrees
    kDialHighEndOutOfReach,   // Cmin + Cself + Stray exceed C2: comes with writes
    kDialOutOfRange,          // a figure too large or too small for a double
};

struct PanelMessage {
    std::string text;
    std::string caption;
    MessageKind kind = MessageKind::kTooManyBlankFields;
    friend bool operator==(const PanelMessage&, const PanelMessage&) = default;
};

class PanelOutcome {
public:
    using Write = FieldWrite;

    static PanelOutcome Message(MessageKind kind, std::string text, std::string caption) {
        PanelOutcome outcome;
        outcome.isMessage_ = true;
        outcome.message_ = {std::move(text), std::move(caption), kind};
        return outcome;
    }
    static PanelOutcome Writes(std::vector<Write> writes) {
        PanelOutcome outcome;
        outcome.writes_ = std::move(writes);
        return outcome;
    }
    // The same for a panel that writes a field or two: each text is moved in, where a braced
    // list would copy it, and a batch of a million rows feels every copy.
    template <class... More>
    static PanelOutcome Writes(Write first, More... more) {
        PanelOutcome outcome;
        outcome.writes_.reserve(1 + sizeof...(more));
        outcome.writes_.push_back(std::move(first));
        (outcome.writes_.push_back(std::move(more)), ...);
        return outcome;
    }
    // A message with the writes of what could still be worked out (see above).
    static PanelOutcome MessageWithWrites(PanelMessage message, std::vector<Write> writes) {
        PanelOutcome outcome;
        outcome.isMessage_ = true;
        outcome.message_ = std::move(message);
        outcome.writes_ = std::move(writes);
        return outcome;
    }

    // The picture that goes with the writes: the coil check's winding; empty for every other
    // panel, and after a message that writes nothing.
    PanelOutcome&& WithDrawing(CoilDrawing drawing) && {
        Drawn().coil = std::move(drawing);
        return std::move(*this);
    }

    bool IsMessage() const { return isMessage_; }
    const PanelMessage& GetMessage() const { return message_; }
    // The tuning dial's two pictures: its tuning curve and the scale to print; empty for every
    // other panel, and after a message that writes nothing.
    PanelOutcome&& WithDialDrawings(DialDrawing curve, DialDrawing scale) && {
        Drawn().dialCurve = std::move(curve);
        Drawn().dialScale = std::move(scale);
        return std::move(*this);
    }

    // A message's writes are empty but for kCheckWireOverlaps and kDialHighEndOutOfReach.
    const std::vector<Write>& GetWrites() const { return writes_; }
    const CoilDrawing& GetDrawing() const { return Pictures().coil; }
    const DialDrawing& GetDialCurve() const { return Pictures().dialCurve; }
    const DialDrawing& GetDialScale() const { return Pictures().dialScale; }

private:
    // Most answers have no picture, and the pictures are large: they live apart, made only
    // for the answers that have one, so a plain answer is quick to make and to drop.
    struct Drawings {
        CoilDrawing coil;
        DialDrawing dialCurve;
        DialDrawing dialScale;
    };

    PanelOutcome() = default;
    Drawings& Drawn() {
        if (!drawings_) drawings_ = std::make_unique<Drawings>();
        return *drawings_;
    }
    const Drawings& Pictures() const {
        static const Drawings kNone;
        return drawings_ ? *drawings_ : kNone;
    }

    bool isMessage_ = false;
    PanelMessage message_;
    std::vector<Write> writes_;
    std::unique_ptr<Drawings> drawings_;
};

using ResonanceOutcome = PanelOutcome;
using ReactanceOutcome = PanelOutcome;
using CoilOutcome = PanelOutcome;
using TankOutcome = PanelOutcome;

}  // namespace lumbrel
