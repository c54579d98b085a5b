// The coil check with arbitrary field texts and any wire index: four texts of at most 255
// bytes, as a window's fields hold them, and an int. Beyond not crashing (ASan and UBSan are
// on): the outcome is one of its shapes, every figure it writes is finite and positive, every
// text is short, a wire that fits gives the round-wire figures and one that does not gives none,
// the turns for a target are two neighbouring counts either side of it, and the drawing and its
// SVG agree with the figures.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "CoilCheck.h"
#include "CoilMath.h"
#include "NumberText.h"

namespace {

using lumbrel::CoilCheckField;
using lumbrel::CoilCheckProblem;

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

bool PositiveFinite(double value) {
    return value > 0.0 && value <= 1.7976931348623157e308;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const int wire = provider.ConsumeBool() ? provider.ConsumeIntegralInRange(0, 10)
                                            : provider.ConsumeIntegral<int>();
    const std::string turns = provider.ConsumeRandomLengthString(lumbrel::kMaxFieldText);
    const std::string diameter = provider.ConsumeRandomLengthString(lumbrel::kMaxFieldText);
    const std::string pitch = provider.ConsumeRandomLengthString(lumbrel::kMaxFieldText);
    const std::string target = provider.ConsumeRandomLengthString(lumbrel::kMaxFieldText);

    const lumbrel::CoilCheckOutcome outcome =
        lumbrel::CheckCoil(turns, diameter, pitch, wire, target);
    const bool fits = outcome.problem == CoilCheckProblem::kNone;
    const bool overlaps = outcome.problem == CoilCheckProblem::kOverlap;
    Require(outcome.HasMessage() != outcome.message.text.empty(), "message and problem agree");
    if (!fits && !overlaps) {
        Require(outcome.writes.empty(), "a refusal writes nothing");
        Require(outcome.drawing.IsEmpty(), "a refusal draws nothing");
        return 0;
    }
    Require(outcome.writes.size() == static_cast<std::size_t>(lumbrel::kCoilCheckFieldCount),
            "every field written");
    for (int i = 0; i < lumbrel::kCoilCheckFieldCount; ++i) {
        const auto& write = outcome.writes[static_cast<std::size_t>(i)];
        Require(static_cast<int>(write.field) == i, "fields in order");
        const bool forTarget =
            write.field == static_cast<lumbrel::FieldPlace>(CoilCheckField::kTargetTurns);
        // Two counts of up to 15 digits, each with its inductance.
        Require(write.text.size() <= (forTarget ? 96u : 64u), "a short text");
        if (forTarget) {
            Require(write.text.empty() || (fits && !target.empty()), "turns only for a target");
            continue;
        }
        const bool needsWire =
            write.field != static_cast<lumbrel::FieldPlace>(CoilCheckField::kSheet) &&
            write.field != static_cast<lumbrel::FieldPlace>(CoilCheckField::kWheeler) &&
            write.field != static_cast<lumbrel::FieldPlace>(CoilCheckField::kFit);
        Require(write.text.empty() == (overlaps && needsWire), "figures present as they should");
    }
    const lumbrel::CoilCheckFigures& f = outcome.figures;
    Require(PositiveFinite(f.sheetHenries) && PositiveFinite(f.wheelerHenries), "inductances");
    Require(f.nagaoka > 0.0 && f.nagaoka <= 1.0, "Nagaoka's coefficient in (0, 1]");
    if (fits) {
        Require(PositiveFinite(f.roundWireHenries) && PositiveFinite(f.resistanceOhms) &&
                    PositiveFinite(f.capacitanceFarads) && PositiveFinite(f.selfResonanceHertz),
                "round-wire figures");
        Require(f.rosaH >= 0.0 && f.rosaH < 0.3379, "Rosa's H between H(1) and its limit");
    }
    if (f.turnsBelowTarget != lumbrel::kNoCount && f.turnsAboveTarget != lumbrel::kNoCount) {
        Require(f.turnsAboveTarget == f.turnsBelowTarget + 1.0, "neighbouring counts");
    }
    if (target.empty()) {
        Require(f.turnsBelowTarget == lumbrel::kNoCount && f.turnsAboveTarget == lumbrel::kNoCount,
                "no counts without a target");
    }
    const lumbrel::CoilDrawing& drawing = outcome.drawing;
    Require(!drawing.turns.empty() &&
                drawing.turns.size() <= static_cast<std::size_t>(lumbrel::kCoilDrawingMostTurns),
            "turns drawn");
    for (const auto& turn : drawing.turns) Require(turn.overlaps == overlaps, "overlap flags");
    const std::string svg = lumbrel::CoilDrawingSvg(drawing);
    Require(svg.rfind("<svg", 0) == 0 && svg.size() >= 6 &&
                svg.compare(svg.size() - 6, 6, "</svg>") == 0,
            "a whole SVG element");
    Require(svg.size() < 200000, "a bounded SVG");
    // The mathematics alone on what the fields read as.
    const double x = lumbrel::ReadNumber(diameter);
    if (x > 0.0) {
        const double k = lumbrel::coil::NagaokaCoefficient(x);
        Require(k >= 0.0 && k <= 1.0, "Nagaoka's coefficient of any ratio");
        Require(lumbrel::coil::Log(x) == lumbrel::coil::Log(x), "a logarithm");
    }
    return 0;
}
