#pragma once
// The panels, each described once: its fields, the order a press reads them in, how many
// characters of a field it reads, and one way to press it. The window, the page and the
// command line are all made from this table, so a panel cannot mean one thing in one of them
// and another thing elsewhere. Which control, element or column shows a field is each front
// end's own business; here a field is known by its place in its panel's `fields`.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "PanelOutcome.h"

namespace lumbrel {

// The numbers are the page's panel numbers too, so they stay as they are.
enum class PanelId : std::uint8_t {
    kResonance,
    kInductiveReactance,
    kCapacitiveReactance,
    kCoil,
    kTank,
    kWire,
    kCoilCheck,  // the wound coil's check: a dialog of its own in the window, a panel on the page
    // Where each frequency lies on a tuning dial: a dialog of its own too, a panel on the page.
    kTuningDial,
};
inline constexpr std::size_t kPanelCount = 8;

enum class FieldRole : std::uint8_t {
    kInductance,
    kCapacitance,
    kFrequency,
    kReactance,
    kDiameter,
    kSpacing,
    kTurns,
    kLength,
    kStatus,
    kPi,
    kLowFrequency,
    kHighFrequency,
    kSwingCapacitance,  // the variable capacitor's swing, C1
    kFixedCapacitance,  // the capacitor across the coil, C2
    kGauge,             // an entry of the wire list, typed as the list's text ("#22 AWG")
    kWireDiameter,
    // The coil check's results.
    kRoundWireInductance,
    kSheetInductance,
    kWheelerInductance,
    kDeviation,
    kWireFit,
    kWireLength,
    kResistance,
    kSelfCapacitance,
    kSelfResonance,
    kTargetTurns,  // the whole turn counts around the check's target inductance
    // The tuning dial's typed fields beyond the tank's, and its results.
    kDialLaw,
    kMinimumCapacitance,  // the variable capacitor's own, plates open
    kStrayCapacitance,
    kSpan,
    kAddCapacitance,  // the fixed capacitor to fit
    kLowSpread,
    kHighSpread,
    kDialFrequencies,
    kDialMarks,
};

struct PanelField {
    FieldRole role;
    std::string_view name;  // the short name a script types, in any case: "L", "Low"
    std::string_view word;  // the label's word, taken as well: "Inductance"; may be empty
    // As the labels give it: "uH", "pF", "Hz", "ohms", "inches", "AWG"; empty for a count,
    // and for a result whose text carries its own unit ("10.39 uH", "39 MHz").
    std::string_view unit;
    bool typed;         // the user types it, and a press reads it
    bool written;       // a press may write it
    bool selfLabelled;  // its text names itself ("Turns = 44")
    // False for the pi that the resonance press writes: the window shows it in the coil
    // panel's status box, so it is no field of the panel as a user sees it.
    bool onPanel = true;
    // A result that only an optional typed field asks for (the check's turns for a target): it
    // is empty while that field is blank, and a listing of what a press wrote leaves it out
    // when it is empty.
    bool onRequest = false;
};

struct PanelDescription {
    PanelId id;
    std::string_view command;                 // the command line's name: "res"
    std::string_view title;                   // the panel's frame: "Resonant Frequency"
    std::span<const PanelField> fields;       // the typed fields first, then the results
    std::span<const std::uint8_t> readOrder;  // places in `fields`, in the order a press reads
    int readCount;                            // a field read's buffer size: characters + NUL
    bool isList;                              // picks an entry of a list instead of solving
    // Its press gives a picture to print (GetDialScale): the tuning dial's scale.
    bool printsScale = false;
};

// A field read passes through a buffer of this many characters, its terminator included: no
// panel reads more, so whatever lies past it never takes part.
inline constexpr int kFieldBufferSize = 256;

// Every panel, in the order of PanelId.
std::span<const PanelDescription> AllPanels();
const PanelDescription& Describe(PanelId panel);

// The pi every panel computes with, made as the window's set-up has always made it.
double PanelPi();

// What a press gets from a field that holds `text` (one byte per character): the text up to
// its first NUL, and at most readCount - 1 characters of that.
inline std::string_view ReadField(std::string_view text, int readCount) {
    if (readCount <= 0) return {};
    const std::size_t limit = static_cast<std::size_t>(readCount - 1);
    std::size_t length = 0;
    while (length < text.size() && length < limit && text[length] != '\0') ++length;
    return text.substr(0, length);
}

// Where a field's opening text comes from: the coil check starts from the coil the Coil
// Calculator last worked out (its target from the inductance that coil was worked out for) and
// from the wire list's choice, in the window as on the page.
// The tuning dial starts from the tank panel's last answer and from the coil check's
// self-capacitance.
enum class FillRule : std::uint8_t {
    kAsShown,  // the text as it stands (a self-labelled source: what follows its name)
    // The number a result starts with, when the unit after it is the filled field's own:
    // "1.6" from "1.6 pF (estimate)"; nothing from a figure in any other unit.
    kNumberInFieldUnit,
};
struct FieldSource {
    PanelId panel;  // the field that is filled
    std::uint8_t place;
    PanelId fromPanel;  // the field whose text it is filled from
    std::uint8_t fromPlace;
    FillRule rule = FillRule::kAsShown;
};
std::span<const FieldSource> FieldSources();
// The source of the field at `place` of `panel`; null for a field that is filled from nothing.
const FieldSource* SourceOf(PanelId panel, std::size_t place);

// The text a field is filled with, from what its source shows: a source that names itself
// ("Turns = 44") gives what follows its name, and nothing while it has no answer yet (the "0"
// it shows before its first); a source read by kNumberInFieldUnit its number; any other text
// is taken as it is.
std::string FilledText(const FieldSource& source, std::string_view shown);

// A press's answer names the fields it writes by their places in the panel's `fields`.
using PanelAnswer = PanelOutcome;

// One press of the panel: `texts` are its typed fields in its read order (one for each entry
// of readOrder; a missing one is blank), each read by ReadField first. Gives the panel's
// message, or its writes in the order it makes them; the wire list writes the diameter of
// the entry whose text is given (the list's own text, "#22 AWG", spaces around it left out:
// WireIndexOfText), and nothing for any other.
// The coil check takes its wire the same way, and an entry the list has not is its message
// that no wire is picked; its wire that does not fit the pitch gives a message and writes
// together (PanelOutcome.h).
PanelAnswer PressPanel(PanelId panel, std::span<const std::string_view> texts, double pi);
PanelAnswer PressPanel(PanelId panel, std::span<const std::string_view> texts);

}  // namespace lumbrel
