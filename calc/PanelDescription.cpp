/*
 * Holds the constant table of the eight calculator panels and turns one press of a panel into its
 * answer. PressPanel cuts each typed text to the panel's read count, hands the texts in read order
 * to that panel's solver, and returns a message, field writes, or both. The coil check and the
 * dial number their own results from 0, so PressCheck and PressDial move those numbers past the
 * typed fields. A second table says which field of another panel can fill a typed field, and
 * FilledText extracts the text to put there. Compile-time checks tie table order, read orders,
 * write places and fill sources together, so many careless edits to a table stop the build.
 */
#include "PanelDescription.h"

#include <array>
#include <cmath>
#include <string>

#include "CoilCheck.h"
#include "Solvers.h"
#include "TuningDial.h"
#include "WireGauge.h"

namespace lumbrel {

namespace {

using enum FieldRole;

// A press reads as much as the buffer holds; the tank panel has always passed one character
// fewer as its count.
constexpr int kReadCount = kFieldBufferSize;
// ReadField keeps one character fewer than the count it is given, so a tank field contributes at
// most 254 characters where the other panels take 255.
constexpr int kTankReadCount = kFieldBufferSize - 1;

// These four are both typed and written, because a press may put its answer into a field the user
// could have typed. They are shared by the resonance and reactance tables, so a change here
// reaches more than one panel.
constexpr PanelField kInductanceField{kInductance, "L", "Inductance", "uH", true, true, false};
constexpr PanelField kCapacitanceField{kCapacitance, "C", "Capacitance", "pF", true, true, false};
constexpr PanelField kFrequencyField{kFrequency, "F", "Frequency", "Hz", true, true, false};
constexpr PanelField kReactanceField{kReactance, "X", "Reactance", "ohms", true, true, false};

// Pi sits at place 3, after the typed fields. It is written but never typed, and its last flag
// turns onPanel off.
constexpr std::array kResonanceFields{
    kInductanceField,
    kCapacitanceField,
    kFrequencyField,
    PanelField{kPi, "Pi", "", "", false, true, false, false},
};
// The entries are places in the field table, listed in the order of the solver's arguments:
// SolveResonance gets place 1 (C) first, then place 0 (L), then place 2 (F). Changing this order
// without changing the call in PressPanel would swap the quantities.
constexpr std::array<std::uint8_t, 3> kResonanceReads{1, 0, 2};  // C, L, F

// Both reactance tables keep component, frequency, reactance in this order, because they share one
// ReactanceField enum for their writes and one read order.
constexpr std::array kInductiveFields{kInductanceField, kFrequencyField, kReactanceField};
constexpr std::array kCapacitiveFields{kCapacitanceField, kFrequencyField, kReactanceField};
constexpr std::array<std::uint8_t, 3> kReactanceReads{2, 0, 1};  // X, the component, F

// Inductance is spelled out here rather than reusing kInductanceField, since this panel only reads
// it and never writes it. The three results are self-labelled, which makes FilledText strip the
// leading name when another panel takes one of them.
constexpr std::array kCoilFields{
    PanelField{kInductance, "L", "Inductance", "uH", true, false, false},
    PanelField{kDiameter, "D", "Diameter", "inches", true, false, false},
    PanelField{kSpacing, "S", "Spacing", "inches", true, false, false},
    PanelField{kTurns, "Turns", "", "", false, true, true},
    PanelField{kLength, "Len", "Length", "inches", false, true, true},
    PanelField{kStatus, "Status", "", "", false, true, true},
};
constexpr std::array kTankFields{
    PanelField{kLowFrequency, "Low", "LowFreq", "Hz", true, false, false},
    PanelField{kHighFrequency, "High", "HighFreq", "Hz", true, false, false},
    PanelField{kSwingCapacitance, "C1", "", "pF", true, false, false},
    PanelField{kInductance, "L", "Inductance", "uH", false, true, false},
    PanelField{kFixedCapacitance, "C2", "", "pF", false, true, false},
};
constexpr std::array kWireFields{
    PanelField{kGauge, "Size", "Gauge", "AWG", true, false, false},
    PanelField{kWireDiameter, "Dia", "Diameter", "inches", false, true, false},
};
// The check's wire is typed as the wire panel's Size is, and its target, which may be left
// blank, as an inductance. Its results follow the core's order (CoilCheck.h), after the five
// typed fields, labelled with the core's words. A result's
// text carries its own unit ("10.39 uH", "39 MHz"), which changes with the figure.
constexpr std::size_t kCheckFirstResult = 5;
constexpr std::string_view CheckWord(CoilCheckField field) {
    return kCoilCheckFieldNames[static_cast<std::size_t>(field)];
}
// A result is written and not typed, and its unit is left empty. The role and the short name come
// from this table while the word comes from the core's list.
constexpr PanelField CheckResult(FieldRole role, std::string_view name, CoilCheckField field) {
    return PanelField{role, name, CheckWord(field), "", false, true, false};
}
// The last entry is written out in full because CheckResult cannot set onRequest, the final flag.
// Typed fields must stay at places 0 to 4, as the results are addressed by adding 5 to the core's
// number.
constexpr std::array kCheckFields{
    PanelField{kTurns, "N", "Turns", "", true, false, false},
    PanelField{kDiameter, "D", "Diameter", "inches", true, false, false},
    PanelField{kSpacing, "S", "Spacing", "inches", true, false, false},
    PanelField{kGauge, "Size", "Gauge", "AWG", true, false, false},
    PanelField{kInductance, "Target", "", "uH", true, false, false},
    CheckResult(kRoundWireInductance, "L", CoilCheckField::kRoundWire),
    CheckResult(kSheetInductance, "Lsheet", CoilCheckField::kSheet),
    CheckResult(kWheelerInductance, "Lwheeler", CoilCheckField::kWheeler),
    CheckResult(kDeviation, "Dev", CoilCheckField::kDeviation),
    CheckResult(kWireFit, "Fit", CoilCheckField::kFit),
    CheckResult(kWireLength, "Wire", CoilCheckField::kWireLength),
    CheckResult(kResistance, "R", CoilCheckField::kResistance),
    CheckResult(kSelfCapacitance, "C", CoilCheckField::kCapacitance),
    CheckResult(kSelfResonance, "SRF", CoilCheckField::kSelfResonance),
    PanelField{kTargetTurns, "Turns", CheckWord(CoilCheckField::kTargetTurns), "", false, true,
               false, true, true},
};
// A result added to the core without a row here, or the reverse, stops the build.
static_assert(kCheckFields.size() == kCheckFirstResult + kCoilCheckFieldCount);

// The dial's typed fields take the core's names and units, its results the core's names and
// words, in the core's orders (TuningDial.h); the tank's three keep the tank's roles, so that
// the dial can open with the tank's answer.
constexpr std::size_t kDialFirstResult = kTuningDialInputCount;
constexpr PanelField DialInput(FieldRole role, TuningDialInput input) {
    const TuningDialInputName& named = kTuningDialInputNames[static_cast<std::size_t>(input)];
    return PanelField{role, named.name, "", named.unit, true, false, false};
}
constexpr PanelField DialResult(FieldRole role, TuningDialField field) {
    // The unit of a dial input comes from the core's name table; a result gets none.
    const TuningDialFieldName& named = kTuningDialFieldNames[static_cast<std::size_t>(field)];
    // A word that is the name itself ("Marks") is no second name.
    const std::string_view word = named.word == named.name ? std::string_view() : named.word;
    return PanelField{role, named.name, word, "", false, true, false};
}
// The eight inputs take places 0 to 7 and the seven results 8 to 14. The order of the rows
// matters: PressDial passes the texts on by position and adds 8 to each result number, with no
// lookup by role.
constexpr std::array kDialFields{
    DialInput(kInductance, TuningDialInput::kL),
    DialInput(kFixedCapacitance, TuningDialInput::kC2),
    DialInput(kSwingCapacitance, TuningDialInput::kC1),
    DialInput(kDialLaw, TuningDialInput::kLaw),
    DialInput(kMinimumCapacitance, TuningDialInput::kCmin),
    DialInput(kSelfCapacitance, TuningDialInput::kCself),
    DialInput(kStrayCapacitance, TuningDialInput::kStray),
    DialInput(kSpan, TuningDialInput::kSpan),
    DialResult(kAddCapacitance, TuningDialField::kAdd),
    DialResult(kLowFrequency, TuningDialField::kLow),
    DialResult(kHighFrequency, TuningDialField::kHigh),
    DialResult(kLowSpread, TuningDialField::kSpreadLow),
    DialResult(kHighSpread, TuningDialField::kSpreadHigh),
    DialResult(kDialFrequencies, TuningDialField::kDial),
    DialResult(kDialMarks, TuningDialField::kMarks),
};
static_assert(kDialFields.size() == kDialFirstResult + kTuningDialFieldCount);

// Shared by the coil and tank panels, whose typed fields come first and are read as they stand.
// The wire panel uses only its first entry.
constexpr std::array<std::uint8_t, 3> kInOrder{0, 1, 2};
constexpr std::array<std::uint8_t, 5> kCheckReads{0, 1, 2, 3, 4};
constexpr std::array<std::uint8_t, kTuningDialInputCount> kDialReads{0, 1, 2, 3, 4, 5, 6, 7};
// The most fields any panel reads.
constexpr std::size_t kMostReads = kDialReads.size();

// The descriptions hold spans, not copies, of the arrays above. Those arrays have static storage,
// so the spans stay valid for the whole run; a temporary array here would leave them dangling.
constexpr std::array kPanels{
    PanelDescription{PanelId::kResonance, "res", "Resonant Frequency", kResonanceFields,
                     kResonanceReads, kReadCount, false},
    PanelDescription{PanelId::kInductiveReactance, "xl", "Inductive Reactance", kInductiveFields,
                     kReactanceReads, kReadCount, false},
    PanelDescription{PanelId::kCapacitiveReactance, "xc", "Capacitive Reactance", kCapacitiveFields,
                     kReactanceReads, kReadCount, false},
    PanelDescription{PanelId::kCoil, "coil", "Coil Calculator", kCoilFields, kInOrder, kReadCount,
                     false},
    PanelDescription{PanelId::kTank, "tank", "Tank circuit", kTankFields, kInOrder, kTankReadCount,
                     false},
    PanelDescription{PanelId::kWire, "wire", "Wire Size", kWireFields, std::span(kInOrder).first(1),
                     kReadCount, true},
    PanelDescription{PanelId::kCoilCheck, "check", "Coil Check", kCheckFields, kCheckReads,
                     kReadCount, false},
    PanelDescription{PanelId::kTuningDial, "dial", "Tuning dial", kDialFields, kDialReads,
                     kReadCount, false, true},
};
static_assert(kPanels.size() == kPanelCount);

// Describe indexes the table with the numeric value of the id, so a row out of place would
// silently describe a different panel.
constexpr bool InPanelOrder() {
    for (std::size_t i = 0; i < kPanels.size(); ++i) {
        if (static_cast<std::size_t>(kPanels[i].id) != i) return false;
    }
    return true;
}
static_assert(InPanelOrder(), "AllPanels() is indexed by PanelId");

// A press reads every field it reads, each typed, each once.
constexpr bool ReadsAreTypedFields() {
    // The number of typed fields must equal the length of the read order, so a typed field added
    // without a read entry is caught. Each entry must then name an existing typed field; the range
    // test comes first so that the index after it is valid.
    for (const PanelDescription& panel : kPanels) {
        std::size_t typed = 0;
        for (const PanelField& field : panel.fields) typed += field.typed ? 1 : 0;
        if (typed != panel.readOrder.size()) return false;
        for (std::uint8_t place : panel.readOrder) {
            if (place >= panel.fields.size() || !panel.fields[place].typed) return false;
        }
    }
    return true;
}
static_assert(ReadsAreTypedFields());

// PressPanel copies the texts into an array of kMostReads entries and ignores the rest. Without
// this check, a panel with nine typed fields would lose its last one without notice.
constexpr bool ReadsFitThePress() {
    for (const PanelDescription& panel : kPanels) {
        if (panel.readOrder.size() > kMostReads) return false;
    }
    return true;
}
static_assert(ReadsFitThePress());

constexpr bool ReadsFitTheBuffer() {
    for (const PanelDescription& panel : kPanels) {
        if (panel.readCount > kFieldBufferSize) return false;
    }
    return true;
}
static_assert(ReadsFitTheBuffer());

// The solves name their writes by these places.
constexpr bool WrittenAs(std::span<const PanelField> fields, auto field, FieldRole role) {
    // The parameter is auto so that both the scoped enums of PanelOutcome.h and a plain computed
    // place, such as kCheckFirstResult + i, can be checked.
    const auto place = static_cast<FieldPlace>(field);
    return place < fields.size() && fields[place].role == role && fields[place].written;
}
static_assert(WrittenAs(kResonanceFields, ResonanceField::kL, kInductance));
static_assert(WrittenAs(kResonanceFields, ResonanceField::kC, kCapacitance));
static_assert(WrittenAs(kResonanceFields, ResonanceField::kF, kFrequency));
static_assert(WrittenAs(kResonanceFields, ResonanceField::kPi, kPi));
// One ReactanceField::kComponent is checked against two roles, since place 0 is the inductance on
// one panel and the capacitance on the other.
static_assert(WrittenAs(kInductiveFields, ReactanceField::kComponent, kInductance));
static_assert(WrittenAs(kCapacitiveFields, ReactanceField::kComponent, kCapacitance));
static_assert(WrittenAs(kInductiveFields, ReactanceField::kFrequency, kFrequency));
static_assert(WrittenAs(kCapacitiveFields, ReactanceField::kFrequency, kFrequency));
static_assert(WrittenAs(kInductiveFields, ReactanceField::kReactance, kReactance));
static_assert(WrittenAs(kCapacitiveFields, ReactanceField::kReactance, kReactance));
static_assert(WrittenAs(kCoilFields, CoilField::kTurns, kTurns));
static_assert(WrittenAs(kCoilFields, CoilField::kLength, kLength));
static_assert(WrittenAs(kCoilFields, CoilField::kStatus, kStatus));
static_assert(WrittenAs(kTankFields, TankField::kL, kInductance));
static_assert(WrittenAs(kTankFields, TankField::kC2, kFixedCapacitance));

// The check's writes are the core's results moved past the typed fields.
constexpr bool CheckWritesInCoreOrder() {
    // The roles are listed again by hand as an independent statement of the order. Entry 0 is
    // checked at place 5 and entry 9 at place 14, so moving a result row in kCheckFields stops the
    // build.
    constexpr std::array<FieldRole, kCoilCheckFieldCount> roles{
        kRoundWireInductance, kSheetInductance, kWheelerInductance, kDeviation,     kWireFit,
        kWireLength,          kResistance,      kSelfCapacitance,   kSelfResonance, kTargetTurns};
    for (std::size_t i = 0; i < roles.size(); ++i) {
        if (!WrittenAs(kCheckFields, kCheckFirstResult + i, roles[i])) return false;
    }
    return true;
}
static_assert(CheckWritesInCoreOrder());

// The check's five typed fields, each from the field of the same role; the dial's coil and
// capacitors from the tank's answer, and its coil's self-capacitance from the check's estimate.
constexpr auto kCheckSelfCapacitance = static_cast<std::uint8_t>(
    kCheckFirstResult + static_cast<std::size_t>(CoilCheckField::kCapacitance));
// Each row reads as target panel and place, then source panel and place. The fills can chain: the
// coil feeds the check, and the check's self-capacitance, at place 12, feeds the dial. That last
// row needs the unit rule because the source is a result with its unit in the text, while the dial
// field takes a bare number.
constexpr std::array kFieldSources{
    FieldSource{PanelId::kCoilCheck, 0, PanelId::kCoil, 3},   // the turns the coil came to
    FieldSource{PanelId::kCoilCheck, 1, PanelId::kCoil, 1},   // its diameter
    FieldSource{PanelId::kCoilCheck, 2, PanelId::kCoil, 2},   // its spacing
    FieldSource{PanelId::kCoilCheck, 3, PanelId::kWire, 0},   // the wire list's choice
    FieldSource{PanelId::kCoilCheck, 4, PanelId::kCoil, 0},   // the inductance it was wanted for
    FieldSource{PanelId::kTuningDial, 0, PanelId::kTank, 3},  // L
    FieldSource{PanelId::kTuningDial, 1, PanelId::kTank, 4},  // C2
    FieldSource{PanelId::kTuningDial, 2, PanelId::kTank, 2},  // C1
    FieldSource{PanelId::kTuningDial, 5, PanelId::kCoilCheck, kCheckSelfCapacitance,
                FillRule::kNumberInFieldUnit},
};

// Comparing roles catches a wrong place number in a row, for example a diameter filled from a
// spacing. The target must also be typed, since filling a result would have no effect on a press.
constexpr bool SourcesOfTheSameRole() {
    for (const FieldSource& source : kFieldSources) {
        const PanelField& field =
            kPanels[static_cast<std::size_t>(source.panel)].fields[source.place];
        const PanelField& from =
            kPanels[static_cast<std::size_t>(source.fromPanel)].fields[source.fromPlace];
        if (field.role != from.role || !field.typed) return false;
    }
    return true;
}
static_assert(SourcesOfTheSameRole());

PanelAnswer PickWire(std::string_view entry) {
    const int index = WireIndexOfText(entry);
    // A text that is not in the wire list gives an answer with no writes and no message, unlike
    // the coil check, which reports it.
    if (index < 0) return PanelAnswer::Writes({});
    // Place 1 is the diameter in kWireFields.
    return PanelAnswer::Writes(FieldWrite(1, WireDiameterText(index)));
}

// Turns the dial core's outcome into a panel answer of one of three shapes: writes with drawings,
// a message alone, or a message with writes and drawings.
PanelAnswer PressDial(std::span<const std::string_view> texts) {
    TuningDialOutcome tuned = TuneDial(texts);
    std::vector<FieldWrite> writes;
    writes.reserve(tuned.writes.size());
    for (FieldWrite& write : tuned.writes) {
        // The core's first result, numbered 0, becomes place 8. The loop variable is a non-const
        // reference so that each text can be moved out instead of copied.
        writes.emplace_back(kDialFirstResult + write.field, std::move(write.text));
    }
    if (!tuned.HasMessage()) {
        return PanelAnswer::Writes(std::move(writes))
            .WithDialDrawings(std::move(tuned.curve), std::move(tuned.scale));
    }
    // A message without writes carries no drawings, so the getters of such an answer give empty
    // pictures.
    if (writes.empty()) {
        return PanelAnswer::Message(tuned.message.kind, std::move(tuned.message.text),
                                    std::move(tuned.message.caption));
    }
    return PanelAnswer::MessageWithWrites(std::move(tuned.message), std::move(writes))
        .WithDialDrawings(std::move(tuned.curve), std::move(tuned.scale));
}

// The number a text starts with and the word after it: "1.6" and "pF" of "1.6 pF (estimate)".
std::string NumberInUnit(std::string_view shown, std::string_view unit) {
    // For "1.6 pF (estimate)" the first space is at 3, the rest is "pF (estimate)", and the word
    // up to its next space is "pF". With that unit the result is "1.6"; "1.6 nF" gives an empty
    // text, since no conversion is made. A text with no space, or one starting with a space, also
    // gives nothing.
    const std::size_t space = shown.find(' ');
    if (space == std::string_view::npos || space == 0) return {};
    std::string_view rest = shown.substr(space + 1);
    const std::size_t end = rest.find(' ');
    // When no second space follows, end is npos and substr takes the whole rest, so "1.6 pF" works
    // as well.
    if (rest.substr(0, end) != unit) return {};
    return std::string(shown.substr(0, space));
}

PanelAnswer PressCheck(std::string_view turns, std::string_view diameter, std::string_view pitch,
                       std::string_view entry, std::string_view target) {
    // The index is passed on even when it is negative, leaving it to CheckCoil to answer for a
    // wire that is not in the list.
    CoilCheckOutcome checked = CheckCoil(turns, diameter, pitch, WireIndexOfText(entry), target);
    std::vector<FieldWrite> writes;
    writes.reserve(checked.writes.size());
    for (FieldWrite& write : checked.writes) {
        // Core result 0 goes to place 5, the first one after the typed fields.
        writes.emplace_back(kCheckFirstResult + write.field, std::move(write.text));
    }
    if (!checked.HasMessage())
        return PanelAnswer::Writes(std::move(writes)).WithDrawing(std::move(checked.drawing));
    // With no writes the drawing is dropped; the last return keeps it, so a wire that overlaps
    // still shows its winding.
    if (writes.empty()) {
        return PanelAnswer::Message(checked.message.kind, std::move(checked.message.text),
                                    std::move(checked.message.caption));
    }
    return PanelAnswer::MessageWithWrites(std::move(checked.message), std::move(writes))
        .WithDrawing(std::move(checked.drawing));
}

}  // namespace

std::span<const PanelDescription> AllPanels() {
    return kPanels;
}

// The index is not range-checked, so the id must be one of the eight enumerators. A number from
// outside has to be checked before it is cast to PanelId.
const PanelDescription& Describe(PanelId panel) {
    return kPanels[static_cast<std::size_t>(panel)];
}

std::span<const FieldSource> FieldSources() {
    return kFieldSources;
}

// A linear search that returns the first match. The pointer refers to the static table, so it
// stays valid and must not be freed.
const FieldSource* SourceOf(PanelId panel, std::size_t place) {
    for (const FieldSource& source : kFieldSources) {
        if (source.panel == panel && source.place == place) return &source;
    }
    return nullptr;
}

// The row's rule is tested before the source's selfLabelled flag, so a unit-rule row never reaches
// the name stripping.
std::string FilledText(const FieldSource& source, std::string_view shown) {
    const PanelField& from = Describe(source.fromPanel).fields[source.fromPlace];
    if (source.rule == FillRule::kNumberInFieldUnit)
        return NumberInUnit(shown, Describe(source.panel).fields[source.place].unit);
    if (!from.selfLabelled) return std::string(shown);
    constexpr std::string_view kAfterName = "= ";
    // In "Turns = 44" the mark is found at 6 and the text from 8 on, "44", is returned. A text
    // without the mark, such as a plain "0", gives an empty fill.
    const std::size_t at = shown.rfind(kAfterName);
    if (at == std::string_view::npos) return {};
    return std::string(shown.substr(at + kAfterName.size()));
}

double PanelPi() {
    // The arctangent of 1 is a quarter of pi.
    return std::atan(1.0) * 4.0;
}

// The texts come in read order, not field order: for a reactance panel the first is the reactance,
// which is place 2 in the table. The views in the array point into the caller's texts, which must
// stay alive until the call returns.
PanelAnswer PressPanel(PanelId panel, std::span<const std::string_view> texts, double pi) {
    const PanelDescription& described = Describe(panel);
    std::array<std::string_view, kMostReads> in{};
    // Entries with no text stay empty views, which the solvers see as blank fields. Texts beyond
    // the eighth are ignored.
    for (std::size_t i = 0; i < in.size() && i < texts.size(); ++i) {
        in[i] = ReadField(texts[i], described.readCount);
    }
    switch (panel) {
        case PanelId::kResonance:
            return SolveResonance(in[0], in[1], in[2], pi);
        case PanelId::kInductiveReactance:
            return SolveInductiveReactance(in[0], in[1], in[2], pi);
        case PanelId::kCapacitiveReactance:
            return SolveCapacitiveReactance(in[0], in[1], in[2], pi);
        case PanelId::kCoil:
            // The coil, wire, check and dial presses do not receive pi, so a caller's own value
            // affects only the resonance, reactance and tank panels.
            return SolveCoil(in[0], in[1], in[2]);
        case PanelId::kTank:
            return SolveTankCircuit(in[0], in[1], in[2], pi);
        case PanelId::kWire:
            return PickWire(in[0]);
        case PanelId::kCoilCheck:
            return PressCheck(in[0], in[1], in[2], in[3], in[4]);
        case PanelId::kTuningDial:
            // The whole array is passed, so TuneDial gets eight texts even when the caller
            // supplied fewer.
            return PressDial(in);
    }
    // Every enumerator has returned by now; this gives the function a value on the path past the
    // switch.
    return PanelAnswer::Writes({});
}

PanelAnswer PressPanel(PanelId panel, std::span<const std::string_view> texts) {
    return PressPanel(panel, texts, PanelPi());
}

}  // namespace lumbrel
