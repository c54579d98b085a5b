// The coil check's picture: the layout in inches, and its SVG text (see CoilDrawing.h).

#include "CoilDrawing.h"
#include "MarkupText.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "NumberText.h"

namespace lumbrel {

namespace {

// With more turns than kCoilDrawingMostTurns, this many are drawn at each end.
constexpr int kTurnsAtEachEnd = kCoilDrawingMostTurns / 2;
// The break between the two groups, in pitches.
constexpr double kBreakPitches = 2.0;

// A rough width of a label, for the room kept beside the diameter mark: Liberation Sans and
// its like average about 0.6 em a character for digits and lower-case letters.
double LabelWidth(const std::string& label, double fontSize) {
    return static_cast<double>(label.size()) * 0.6 * fontSize;
}

}  // namespace

CoilDrawing DrawCoil(double turns, double diameter, double pitch, double wire, double bare,
                     const std::string& lengthLabel, const std::string& diameterLabel,
                     const std::string& description) {
    CoilDrawing drawing;
    drawing.description = description;
    drawing.broken = turns > kCoilDrawingMostTurns;
    const int drawn = drawing.broken ? kCoilDrawingMostTurns : static_cast<int>(turns);
    // The drawn winding: every turn, or both groups and the break between them.
    const double drawnLength =
        (drawing.broken ? static_cast<double>(drawn) + kBreakPitches : static_cast<double>(drawn)) *
        pitch;
    const double radius = wire / 2.0;
    const double extent = std::max(diameter + wire, drawnLength);
    const double fontSize = 0.06 * extent;
    drawing.fontSize = fontSize;
    const double margin = fontSize;
    // The former reaches a little past the winding at both ends.
    const double overhang = std::max(wire, 0.04 * extent);

    const double x0 = margin + overhang;
    drawing.axisY = margin + diameter / 2.0 + radius;
    const double formerDiameter = diameter - wire;
    drawing.former = {margin, drawing.axisY - formerDiameter / 2.0, drawnLength + 2.0 * overhang,
                      formerDiameter};

    drawing.turns.reserve(static_cast<std::size_t>(drawn));
    for (int i = 0; i < drawn; ++i) {
        const bool secondGroup = drawing.broken && i >= kTurnsAtEachEnd;
        CoilDrawingTurn turn;
        if (secondGroup) {
            // The last turns, numbered from the end: turn N for the last one drawn.
            turn.turn = turns - static_cast<double>(drawn - i) + 1.0;
        } else {
            turn.turn = static_cast<double>(i + 1);
        }
        const double slot = static_cast<double>(i) + (secondGroup ? kBreakPitches : 0.0);
        turn.x = x0 + (slot + 0.25) * pitch;
        turn.xBelow = turn.x + 0.5 * pitch;
        turn.yAbove = drawing.axisY - diameter / 2.0;
        turn.yBelow = drawing.axisY + diameter / 2.0;
        turn.radius = radius;
        turn.bareRadius = bare / 2.0;
        drawing.turns.push_back(turn);
    }
    if (drawing.broken) {
        drawing.breakX = x0 + (static_cast<double>(kTurnsAtEachEnd) + kBreakPitches / 2.0) * pitch;
    }

    // The length mark below the lower turns, its label centred under it.
    const double lengthY = drawing.axisY + diameter / 2.0 + radius + fontSize;
    drawing.length = {x0,
                      lengthY,
                      x0 + drawnLength,
                      lengthY,
                      lengthLabel,
                      x0 + drawnLength / 2.0,
                      lengthY + 1.3 * fontSize,
                      true};
    // The diameter mark right of the former, from one wire centre to the other, its label
    // beside its middle.
    const double diameterX = margin + drawnLength + 2.0 * overhang + fontSize;
    drawing.diameter = {diameterX,
                        drawing.axisY - diameter / 2.0,
                        diameterX,
                        drawing.axisY + diameter / 2.0,
                        diameterLabel,
                        diameterX + 0.4 * fontSize,
                        drawing.axisY + 0.35 * fontSize,
                        false};
    drawing.width = diameterX + 0.4 * fontSize + LabelWidth(diameterLabel, fontSize) + margin;
    drawing.height = lengthY + 1.3 * fontSize + margin;
    return drawing;
}

namespace {

// Writes the SVG text in one growing string: each coordinate goes through one call, so the
// writer stays small in the page's WebAssembly, where it ships.
class SvgText {
public:
    explicit SvgText(double scale) : scale_(scale) {}

    SvgText& operator<<(std::string_view text) {
        svg_ += text;
        return *this;
    }
    // ` name="<length>"`, the length in inches written in the picture's units.
    SvgText& Length(std::string_view name, double inches) {
        svg_ += ' ';
        svg_ += name;
        svg_ += "=\"";
        svg_ += FormatText("%.2f", inches * scale_);
        svg_ += '"';
        return *this;
    }
    SvgText& Line(std::string_view kind, double x1, double y1, double x2, double y2,
                  double stroke) {
        *this << "<line class=\"" << kind << "\"";
        Length("x1", x1).Length("y1", y1).Length("x2", x2).Length("y2", y2);
        *this << " stroke=\"currentColor\"";
        return Length("stroke-width", stroke);
    }
    SvgText& Circle(std::string_view kind, double x, double y, double radius) {
        *this << "<circle class=\"" << kind << "\"";
        return Length("cx", x).Length("cy", y).Length("r", radius);
    }
    std::string Take() { return std::move(svg_); }

private:
    double scale_;
    std::string svg_;
};

}  // namespace

std::string CoilDrawingSvg(const CoilDrawing& drawing) {
    if (drawing.IsEmpty()) return {};
    // Scaled so that the larger side is 1000 units: every coordinate then has a short text,
    // whatever the coil's size.
    const double scale = 1000.0 / std::max(drawing.width, drawing.height);
    const double stroke = 2.0 / scale;  // 2 units, in inches
    SvgText svg(scale);

    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"coil-drawing\" viewBox=\"0 0 "
        << FormatText("%.2f", drawing.width * scale) << " "
        << FormatText("%.2f", drawing.height * scale) << "\" role=\"img\" aria-label=\""
        << EscapedMarkup(drawing.description) << "\">";
    const CoilDrawingRectangle& former = drawing.former;
    svg << "<rect class=\"former\"";
    svg.Length("x", former.x).Length("y", former.y);
    svg.Length("width", former.width).Length("height", former.height);
    svg << " fill=\"currentColor\" fill-opacity=\"0.12\" stroke=\"currentColor\"";
    svg.Length("stroke-width", stroke) << "/>";
    // The axis, dashed.
    svg.Line("axis", former.x, drawing.axisY, former.x + former.width, drawing.axisY, stroke / 2.0)
        << " stroke-dasharray=\"12 6\"/>";
    for (const CoilDrawingTurn& turn : drawing.turns) {
        // The enamel in the text colour and the copper inside it. An overlapping turn has its
        // copper under a half-transparent red disc instead, so that where two turns cross the
        // red is darker, at a glance.
        const double rows[2][2] = {{turn.x, turn.yAbove}, {turn.xBelow, turn.yBelow}};
        for (const auto& at : rows) {
            const auto copper = [&] {
                svg.Circle("copper", at[0], at[1], turn.bareRadius) << " fill=\"#c46f1d\"/>";
            };
            if (turn.overlaps) {
                copper();
                svg.Circle("turn overlap", at[0], at[1], turn.radius)
                    << " fill=\"#d21f1f\" fill-opacity=\"0.5\" stroke=\"#d21f1f\"";
                svg.Length("stroke-width", stroke) << "/>";
            } else {
                svg.Circle("turn", at[0], at[1], turn.radius) << " fill=\"currentColor\"/>";
                copper();
            }
        }
    }
    if (drawing.broken) {
        // Two slanted strokes across the winding where turns are left out.
        const double half = drawing.fontSize / 2.0;
        for (const double dx : {-half / 2.0, half / 2.0}) {
            const double x = drawing.breakX + dx;
            svg.Line("break", x - half / 2.0, former.y - 2.0 * half, x + half / 2.0,
                     former.y + former.height + 2.0 * half, stroke)
                << "/>";
        }
    }
    for (const CoilDrawingDimension* mark : {&drawing.length, &drawing.diameter}) {
        svg.Line("dimension", mark->x1, mark->y1, mark->x2, mark->y2, stroke / 2.0) << "/>";
        // Ticks across each end.
        const bool horizontal = mark->y1 == mark->y2;
        const double tick = drawing.fontSize / 3.0;
        for (const double* end : {&mark->x1, &mark->x2}) {
            const double x = *end;
            const double y = end == &mark->x1 ? mark->y1 : mark->y2;
            svg.Line("dimension", horizontal ? x : x - tick, horizontal ? y - tick : y,
                     horizontal ? x : x + tick, horizontal ? y + tick : y, stroke / 2.0)
                << "/>";
        }
        svg << "<text class=\"dimension\"";
        svg.Length("x", mark->labelX).Length("y", mark->labelY);
        svg.Length("font-size", drawing.fontSize)
            << " text-anchor=\"" << (mark->labelCentred ? "middle" : "start")
            << "\" fill=\"currentColor\">" << EscapedMarkup(mark->label) << "</text>";
    }
    svg << "</svg>";
    return svg.Take();
}

}  // namespace lumbrel
