// Coil Calculator: the turn count of a single-layer air-core coil by fixed-point iteration of
// Wheeler's formula, L = r^2 N^2 / (9 r + 10 l), with the winding length l = N x spacing.

#include <cstdint>
#include <optional>
#include <vector>

#include "number/NumberText.h"
#include "solvers/Solvers.h"

namespace lumbrel {

namespace {

// Passes end when a correction is 0.1 or less.
constexpr double kSettled = 0.1;

// With positive entries every pass at least halves the distance to the answer, so even the
// most extreme doubles settle in about 1100 passes. Only a spacing whose sign is opposite to
// the inductance and the diameter can make the passes alternate for ever (or settle only
// after an absurd number of them); beyond this bound the entries are refused.
constexpr int kMaxCoilPasses = 10000;

struct Pass {
    double turns;
    double step;
};

Pass RunPass(double diameter, double spacing, double inductance, double& estimate) {
    const double turns = CoilTurns(diameter, spacing, inductance, estimate);
    const double step = turns - estimate;
    // The sum as computed, not the new count copied: the two may differ in the last bit.
    estimate = estimate + step;
    return {turns, step};
}

bool Settled(double step) {
    // A NaN step ends the passes too: no comparison with NaN is true.
    return !(AbsoluteValue(step) > kSettled);
}

// How many passes the iteration takes to end by itself, or nothing when it does not end
// within the bound.
std::optional<int> CountPasses(double diameter, double spacing, double inductance) {
    double estimate = diameter / spacing;
    for (int passes = 1; passes <= kMaxCoilPasses; ++passes) {
        if (Settled(RunPass(diameter, spacing, inductance, estimate).step)) return passes;
    }
    return std::nullopt;
}

}  // namespace

double CoilTurns(double diameter, double spacing, double inductance, double estimate) {
    const double r = diameter / 2.0;
    const double q = ((9.0 * r) + ((estimate * spacing) * 10.0)) * inductance / (r * r);
    return SquareRoot(q);
}

PanelAnswer SolveCoil(std::string_view inductanceText, std::string_view diameterText,
                      std::string_view spacingText) {
    const double inductance = ReadNumber(inductanceText);
    const double diameter = ReadNumber(diameterText);
    const double spacing = ReadNumber(spacingText);

    // Find out first, with numbers alone, whether the passes end; only then make the texts.
    const std::optional<int> passes = CountPasses(diameter, spacing, inductance);
    if (!passes) {
        return PanelAnswer::Message(
            ProblemOf(SolverProblem::kCoilDoesNotSettle),
            "The coil calculation does not settle for these values.\n"
            "Check that the wire spacing has the same sign as the inductance and the diameter.",
            "Error");
    }

    std::vector<PanelAnswer::Write> writes;
    writes.reserve(static_cast<std::size_t>(*passes) * 3);
    double estimate = diameter / spacing;
    for (int counter = 0; counter < *passes; ++counter) {
        const Pass pass = RunPass(diameter, spacing, inductance, estimate);
        writes.push_back({CoilField::kTurns, FormatText("Turns = %d", TruncateToInt(pass.turns))});
        writes.push_back({CoilField::kLength, FormatText("Len=%6.3f", spacing * pass.turns)});
        writes.push_back({CoilField::kStatus, FormatText("I=%d\nD = %6.2f", counter, pass.step)});
    }
    return PanelAnswer::Writes(std::move(writes));
}

}  // namespace lumbrel
