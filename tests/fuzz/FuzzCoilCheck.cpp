// The coil check with arbitrary field texts and any wire index: four texts of at most 255
// bytes, as a window's fields hold them, and an int. Beyond not crashing (ASan and UBSan are
// on): the outcome is one of its shapes, every figure it writes is finite and positive, every
// text is short, a wire that fits gives the round-wire figures and one that does not gives none,
// the turns for a target are two neighbouring counts either side of it, the drawing and its SVG
// agree with the figures, and every point of the drawing is finite and inside it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "check/CoilCheck.h"
#include "check/CoilFormulas.h"
#include "number/NumberText.h"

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

// Every point of the picture finite and inside it: corners, the centres of circles, the ends of
// each mark and break, and the anchor of each text.
class Frame {
public:
    explicit Frame(const lumbrel::CoilDrawing& drawing) : drawing_(drawing) {}
    void Point(double x, double y, const char* what) const {
        Require(x >= 0.0 && x <= drawing_.width && y >= 0.0 && y <= drawing_.height, what);
    }
    void Circle(double x, double y, double radius, const char* what) const {
        Point(x, y, what);
        Require(radius >= 0.0 && radius <= drawing_.width, "a circle of a size");
    }
    void Rectangle(const lumbrel::CoilDrawingRectangle& r, const char* what) const {
        Point(r.x, r.y, what);
        Point(r.x + r.width, r.y + r.height, what);
    }
    void Dimension(const lumbrel::CoilDrawingDimension& mark, const char* what) const {
        Point(mark.x1, mark.y1, what);
        Point(mark.x2, mark.y2, what);
        Point(mark.labelX, mark.labelY, what);
    }

private:
    const lumbrel::CoilDrawing& drawing_;
};

void RequireFramed(const lumbrel::CoilDrawing& drawing) {
    Require(PositiveFinite(drawing.width) && PositiveFinite(drawing.height) &&
                PositiveFinite(drawing.fontSize),
            "a picture of a size");
    const Frame frame(drawing);
    frame.Rectangle(drawing.former, "the former inside the picture");
    for (const auto& turn : drawing.turns) {
        frame.Circle(turn.x, turn.yAbove, turn.radius, "a turn inside the picture");
        frame.Circle(turn.xBelow, turn.yBelow, turn.radius, "a turn inside the picture");
        Require(turn.bareRadius >= 0.0 && turn.bareRadius <= turn.radius, "copper in its wire");
    }
    if (drawing.broken) {
        frame.Point(drawing.breakX, drawing.breakTop, "the break inside the picture");
        frame.Point(drawing.breakX, drawing.breakBottom, "the break inside the picture");
    }
    frame.Dimension(drawing.length, "the length mark inside the picture");
    frame.Dimension(drawing.diameter, "the diameter mark inside the picture");
    const lumbrel::CoilDrawingDetail& detail = drawing.detail;
    frame.Circle(detail.markX, detail.markY, detail.markRadius, "the detail's mark inside");
    frame.Point(detail.markLetter.x, detail.markLetter.y, "the detail's letter inside");
    frame.Rectangle(detail.former, "the detail's former inside the picture");
    for (const auto& cut : detail.wires) {
        frame.Circle(cut.x, cut.y, cut.radius, "a detail wire inside the picture");
        Require(cut.bareRadius >= 0.0 && cut.bareRadius <= cut.radius, "copper in its wire");
    }
    if (detail.pitchBroken) {
        frame.Point(detail.breakX, detail.breakTop, "the detail's break inside the picture");
        frame.Point(detail.breakX, detail.breakBottom, "the detail's break inside the picture");
    }
    for (const auto& mark : detail.dimensions) frame.Dimension(mark, "a detail mark inside");
    frame.Point(detail.title.x, detail.title.y, "the detail's title inside the picture");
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
    Require(!drawing.detail.wires.empty() && drawing.detail.scale >= 1.0,
            "a detail, magnified, of every coil drawn");
    for (const auto& cut : drawing.detail.wires)
        Require(cut.overlaps == overlaps, "overlap flags in the detail");
    RequireFramed(drawing);
    const std::string svg = lumbrel::CoilDrawingSvg(drawing);
    Require(svg.rfind("<svg", 0) == 0 && svg.size() >= 6 &&
                svg.compare(svg.size() - 6, 6, "</svg>") == 0,
            "a whole SVG element");
    Require(svg.size() < 200000, "a bounded SVG");
    // An infinity or a NaN is written 1.#INF, -1.#J and the like.
    Require(svg.find(".#") == std::string::npos, "every SVG number a number");
    // The mathematics alone on what the fields read as.
    const double x = lumbrel::ReadNumber(diameter);
    if (x > 0.0) {
        const double k = lumbrel::coil::NagaokaCoefficient(x);
        Require(k >= 0.0 && k <= 1.0, "Nagaoka's coefficient of any ratio");
        Require(lumbrel::math::Log(x) == lumbrel::math::Log(x), "a logarithm");
    }
    return 0;
}
