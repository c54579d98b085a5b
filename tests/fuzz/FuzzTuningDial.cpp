// The tuning dial with arbitrary field texts: eight texts of at most 255 bytes, as a window's
// fields hold them. Beyond not crashing (ASan and UBSan are on): the outcome is one of its
// shapes, every result is written in order and is short, the ends and the eleven dial texts
// rise, the marks are at most twenty, rise from the low end up and lie within the span and the
// frequencies the capacitor reaches, and the drawings and their SVG are whole, every point of
// them finite and inside the picture.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "dial/TuningDial.h"
#include "number/NumberText.h"

namespace {

using lumbrel::TuningDialField;
using lumbrel::TuningDialProblem;

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

bool PositiveFinite(double value) {
    return value > 0.0 && value <= 1.7976931348623157e308;
}

// Every point of the picture finite and inside it: the ends of each line, each point of each
// curve, the centre of each circle and each text's anchor.
void RequireFramed(const lumbrel::DialDrawing& drawing) {
    if (drawing.IsEmpty()) return;
    Require(PositiveFinite(drawing.width) && PositiveFinite(drawing.height), "a picture of a size");
    const auto point = [&drawing](double x, double y, const char* what) {
        Require(x >= 0.0 && x <= drawing.width && y >= 0.0 && y <= drawing.height, what);
    };
    for (const auto& arc : drawing.arcs) {
        point(arc.cx, arc.cy, "a circle's centre inside the picture");
        Require(arc.radius >= 0.0 && arc.radius <= drawing.width, "a circle of a size");
    }
    for (const auto& line : drawing.lines) {
        point(line.x1, line.y1, "a line inside the picture");
        point(line.x2, line.y2, "a line inside the picture");
    }
    for (const auto& polyline : drawing.polylines) {
        for (const auto& p : polyline.points) point(p.x, p.y, "a curve inside the picture");
    }
    for (const auto& text : drawing.texts) {
        point(text.x, text.y, "a text inside the picture");
        Require(PositiveFinite(text.size) && text.rotation >= -360.0 && text.rotation <= 360.0,
                "a text of a size and an angle");
    }
}

bool WholeSvg(const std::string& svg) {
    return svg.rfind("<svg", 0) == 0 && svg.size() >= 6 &&
           svg.compare(svg.size() - 6, 6, "</svg>") == 0 && svg.size() < 400000;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    std::vector<std::string> texts;
    for (int i = 0; i < lumbrel::kTuningDialInputCount; ++i) {
        texts.push_back(provider.ConsumeRandomLengthString(lumbrel::kMaxFieldText));
    }
    const std::vector<std::string_view> views(texts.begin(), texts.end());

    const lumbrel::TuningDialOutcome outcome = lumbrel::TuneDial(views);
    const bool figures = outcome.problem == TuningDialProblem::kNone ||
                         outcome.problem == TuningDialProblem::kHighEndOutOfReach;
    Require(outcome.HasMessage() != outcome.message.text.empty(), "message and problem agree");
    if (!figures) {
        Require(outcome.writes.empty(), "a refusal writes nothing");
        Require(outcome.curve.IsEmpty() && outcome.scale.IsEmpty(), "a refusal draws nothing");
        return 0;
    }
    Require(outcome.writes.size() == static_cast<std::size_t>(lumbrel::kTuningDialFieldCount),
            "every result written");
    for (int i = 0; i < lumbrel::kTuningDialFieldCount; ++i) {
        const auto& write = outcome.writes[static_cast<std::size_t>(i)];
        Require(static_cast<int>(write.field) == i, "results in order");
        // A mark is at most 17 digits with a point and an exponent, a unit, and an angle
        // ("1.9521815267503545e-308 Hz at 360.0 deg"): a swing a few units of the last place
        // wide needs them all.
        const std::size_t longest = i == static_cast<int>(TuningDialField::kMarks)
                                        ? static_cast<std::size_t>(lumbrel::kDialMostMarks) * 42
                                    : i == static_cast<int>(TuningDialField::kDial) ? 700
                                                                                    : 32;
        Require(write.text.size() <= longest, "a short text");
        const bool mayBeEmpty = i == static_cast<int>(TuningDialField::kMarks) ||
                                (i == static_cast<int>(TuningDialField::kAdd) &&
                                 outcome.problem == TuningDialProblem::kHighEndOutOfReach);
        Require(mayBeEmpty || !write.text.empty(), "a figure written");
    }
    const lumbrel::TuningDialFigures& f = outcome.figures;
    Require(PositiveFinite(f.lowHertz) && PositiveFinite(f.highHertz) && f.lowHertz <= f.highHertz,
            "the dial's ends");
    Require(PositiveFinite(f.spreadLowHertzPerDegree) && PositiveFinite(f.spreadHighHertzPerDegree),
            "the spreads");
    Require(f.spanDegrees > 0.0 && f.spanDegrees <= 360.0, "the span");
    Require(f.dialHertz.front() == f.lowHertz && f.dialHertz.back() == f.highHertz,
            "the dial's texts end at its ends");
    for (std::size_t i = 1; i < f.dialHertz.size(); ++i) {
        Require(f.dialHertz[i] >= f.dialHertz[i - 1] * (1.0 - 1e-12), "the dial rises");
    }
    Require(f.marks.size() <= static_cast<std::size_t>(lumbrel::kDialMostMarks), "few marks");
    const double writtenSpan = lumbrel::ReadNumber(lumbrel::FormatText("%.1f", f.spanDegrees));
    // A thousandth of the range either side, for the rounding of the typed values (TuningDial.h).
    const double slack = (f.highHertz - f.lowHertz) / 1000.0;
    for (std::size_t i = 0; i < f.marks.size(); ++i) {
        const double rounded = lumbrel::ReadNumber(f.marks[i].angle);
        Require(rounded >= 0.0 && rounded <= writtenSpan, "a mark within the span");
        Require(f.marks[i].hertz >= f.lowHertz - slack && f.marks[i].hertz <= f.highHertz + slack,
                "a mark the capacitor reaches");
        Require(i == 0 || f.marks[i].hertz > f.marks[i - 1].hertz, "marks rise");
        Require(!f.marks[i].frequency.empty(), "a mark's frequency written");
    }
    RequireFramed(outcome.scale);
    RequireFramed(outcome.curve);
    const std::string scaleSvg =
        lumbrel::DialDrawingSvg(outcome.scale, lumbrel::DialSvgForm::kPrint);
    const std::string curveSvg =
        lumbrel::DialDrawingSvg(outcome.curve, lumbrel::DialSvgForm::kScreen);
    Require(WholeSvg(scaleSvg), "a whole dial SVG");
    Require(WholeSvg(curveSvg), "a whole curve SVG");
    // An infinity or a NaN is written 1.#INF, -1.#J and the like.
    Require(scaleSvg.find(".#") == std::string::npos && curveSvg.find(".#") == std::string::npos,
            "every SVG number a number");
    return 0;
}
