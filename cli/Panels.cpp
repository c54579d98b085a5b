#include "Panels.h"

#include <cmath>

#include "ExitStatus.h"
#include "NumberText.h"
#include "PanelOutcome.h"
#include "Solvers.h"
#include "WireGauge.h"

namespace lumbrel::cli {

namespace {

// The window sets its pi once, from the arc tangent, and every panel uses that value.
const double kPi = std::atan(1.0) * 4.0;

// The characters a handler's buffer takes: 255 and the terminator, the tank's one fewer.
constexpr std::size_t kReadLimit = 255;
constexpr std::size_t kTankReadLimit = 254;

constexpr Field kInductance{"L", "Inductance", "uH", true, false};
constexpr Field kCapacitance{"C", "Capacitance", "pF", true, false};
constexpr Field kFrequency{"F", "Frequency", "Hz", true, false};
constexpr Field kReactance{"X", "Reactance", "ohms", true, false};

// The order is the one the window shows, top to bottom.
constexpr std::array kResonanceFields{kInductance, kCapacitance, kFrequency};
constexpr std::array kInductiveFields{kInductance, kFrequency, kReactance};
constexpr std::array kCapacitiveFields{kCapacitance, kFrequency, kReactance};
constexpr std::array kCoilFields{
    Field{"L", "Inductance", "uH", true, false},   Field{"D", "Diameter", "inches", true, false},
    Field{"S", "Spacing", "inches", true, false},  Field{"Turns", "", "", false, true},
    Field{"Len", "Length", "inches", false, true}, Field{"Status", "", "", false, true},
};
constexpr std::array kTankFields{
    Field{"Low", "LowFreq", "Hz", true, false}, Field{"High", "HighFreq", "Hz", true, false},
    Field{"C1", "", "pF", true, false},         Field{"L", "Inductance", "uH", false, false},
    Field{"C2", "", "pF", false, false},
};
constexpr std::array kWireFields{
    Field{"Size", "Gauge", "AWG", true, false},
    Field{"Dia", "Diameter", "inches", false, false},
};

// The panels that solve for their one blank field have two messages: one when no field is
// blank, one when more than one is. Which of the two it was follows from the texts themselves,
// so the status does not hang on the wording of the message.
int BlankFieldStatus(const Inputs& cut) {
    for (std::string_view text : cut) {
        if (IsBlankText(text)) return kExitTooManyBlankFields;
    }
    return kExitNothingToCalculate;
}

// Carries a solve's outcome into the answer as the window's handler carries it onto the
// panel: a message, or the writes in order, so that a field written twice keeps the last text.
// `fieldOf` gives the place of a written field in the panel's order, or -1 for a field that
// the window shows outside this panel.
template <class Field, class FieldOf>
void Take(const PanelOutcome<Field>& outcome, FieldOf fieldOf, int messageStatus, Answer& answer) {
    if (outcome.IsMessage()) {
        answer.kind = Answer::Kind::kMessage;
        answer.message = outcome.GetMessage().text;
        answer.status = messageStatus;
        return;
    }
    for (const FieldWrite<Field>& write : outcome.GetWrites()) {
        const int field = fieldOf(write.field);
        if (field < 0) continue;
        answer.texts[static_cast<std::size_t>(field)] = write.text;
        answer.written[static_cast<std::size_t>(field)] = true;
    }
}

// The places of L, C and F on the panel, which shows them in that order.
int ResonancePlace(ResonanceField field) {
    switch (field) {
        case ResonanceField::kL:
            return 0;
        case ResonanceField::kC:
            return 1;
        case ResonanceField::kF:
            return 2;
        case ResonanceField::kPi:
            // The window shows this pi in the coil panel's status box, a quirk of its layout;
            // it is no result of this panel, so the command line leaves it out.
            return -1;
    }
    return -1;
}

// Component, frequency, reactance: the order both reactance panels show.
int ReactancePlace(ReactanceField field) {
    switch (field) {
        case ReactanceField::kComponent:
            return 0;
        case ReactanceField::kFrequency:
            return 1;
        case ReactanceField::kReactance:
            return 2;
    }
    return -1;
}

// After the three typed fields.
int CoilPlace(CoilField field) {
    switch (field) {
        case CoilField::kTurns:
            return 3;
        case CoilField::kLength:
            return 4;
        case CoilField::kStatus:
            return 5;
    }
    return -1;
}

int TankPlace(TankField field) {
    switch (field) {
        case TankField::kL:
            return 3;
        case TankField::kC2:
            return 4;
    }
    return -1;
}

// Each handler reads its fields in its own order, which is not always the order shown.
void PressResonance(const Inputs& in, Answer& answer) {
    Take(SolveResonance(in[1], in[0], in[2], kPi), ResonancePlace, BlankFieldStatus(in), answer);
}

void PressInductive(const Inputs& in, Answer& answer) {
    Take(SolveInductiveReactance(in[2], in[0], in[1], kPi), ReactancePlace, BlankFieldStatus(in),
         answer);
}

void PressCapacitive(const Inputs& in, Answer& answer) {
    Take(SolveCapacitiveReactance(in[2], in[0], in[1], kPi), ReactancePlace, BlankFieldStatus(in),
         answer);
}

// The coil's one message refuses entries whose passes would never settle.
void PressCoil(const Inputs& in, Answer& answer) {
    Take(SolveCoil(in[0], in[1], in[2]), CoilPlace, kExitCoilDoesNotSettle, answer);
}

void PressTank(const Inputs& in, Answer& answer) {
    // The tank panel tests no field and shows no message, so the status here is never used.
    Take(SolveTankCircuit(in[0], in[1], in[2], kPi), TankPlace, kExitTooManyBlankFields, answer);
}

// The list offers its entries by their texts ("#22 AWG"); a size is one of those texts, or
// the gauge as it stands between "#" and " AWG".
void PressWire(const Inputs& in, Answer& answer) {
    const std::string_view size = in[0];
    for (int index = 0; index < static_cast<int>(WireDiameters.size()); ++index) {
        const std::string entry = WireGaugeText(index);
        if (size == entry || "#" + std::string(size) + " AWG" == entry) {
            answer.texts[0] = entry;
            answer.texts[1] = WireDiameterText(index);
            answer.written[1] = true;
            return;
        }
    }
    answer.kind = Answer::Kind::kRejected;
    answer.message = "no wire size \"" + std::string(size) + "\" in the list (#14 to #34 AWG)";
}

std::string WireEntry(std::size_t index) {
    if (index >= WireDiameters.size()) return {};
    return WireGaugeText(static_cast<int>(index));
}

constexpr std::array kPanels{
    Panel{"res", "Resonant Frequency", kResonanceFields, kReadLimit, false, PressResonance,
          nullptr},
    Panel{"xl", "Inductive Reactance", kInductiveFields, kReadLimit, false, PressInductive,
          nullptr},
    Panel{"xc", "Capacitive Reactance", kCapacitiveFields, kReadLimit, false, PressCapacitive,
          nullptr},
    Panel{"coil", "Coil Calculator", kCoilFields, kReadLimit, false, PressCoil, nullptr},
    Panel{"tank", "Tank circuit", kTankFields, kTankReadLimit, false, PressTank, nullptr},
    Panel{"wire", "Wire Size", kWireFields, kReadLimit, true, PressWire, WireEntry},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::span<const Panel> AllPanels() {
    return kPanels;
}

const Panel* FindPanel(std::string_view command) {
    for (const Panel& panel : kPanels) {
        if (panel.command == command) return &panel;
    }
    return nullptr;
}

int FindField(const Panel& panel, std::string_view name) {
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < panel.fields.size(); ++i) {
        const Field& field = panel.fields[i];
        if (SameIgnoringCase(name, field.name) ||
            (!field.longName.empty() && SameIgnoringCase(name, field.longName))) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::size_t TypedFieldCount(const Panel& panel) {
    std::size_t count = 0;
    while (count < panel.fields.size() && panel.fields[count].typed) ++count;
    return count;
}

// The window reads characters of its code page, one byte each, and the command line gets
// bytes. Cutting bytes instead of characters changes no value read: only ASCII characters
// take part in a number, and any other character ends it, so a number never reaches past
// the first character that is not ASCII, where bytes and characters still count alike.
std::string_view AsWindowReads(std::string_view text, std::size_t readLimit) {
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    return text.substr(0, std::min(text.size(), readLimit));
}

void Press(const Panel& panel, const Inputs& given, Answer& answer) {
    answer.kind = Answer::Kind::kSolved;
    answer.message.clear();
    answer.status = kExitDone;
    answer.written.fill(false);
    Inputs cut{};
    const std::size_t typed = TypedFieldCount(panel);
    for (std::size_t i = 0; i < kMaxFields; ++i) {
        if (i < typed) {
            cut[i] = AsWindowReads(given[i], panel.readLimit);
            answer.texts[i].assign(cut[i]);
        } else {
            answer.texts[i].clear();
        }
    }
    panel.press(cut, answer);
}

}  // namespace lumbrel::cli
