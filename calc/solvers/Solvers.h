#pragma once
// The five panel calculations. Each takes its panel's field texts in reading order, as the
// window holds them (already cut to the read limit), and gives back what the panel shows.
// None of them touches a window or keeps state.

#include <array>
#include <span>
#include <string_view>

#include "answer/PanelAnswer.h"

namespace lumbrel {

// What the five solves can refuse, shared by the panels that can: the blank-field ones by the
// resonance and both reactance panels, the last by the Coil Calculator alone.
enum class SolverProblem { kTooManyBlankFields, kNothingToCalculate, kCoilDoesNotSettle };
inline constexpr std::array<PanelProblem, 3> kSolverProblems{{
    {.name = "too-many-blank-fields",
     .exitStatus = 1,
     .brief = "more than one blank field",
     .manual = "The panel's message for more than one blank field (More than one blank field, "
               "Xl:Too Many Blank Paramters, Xc:Too Many Blank Paramters)."},
    {.name = "nothing-to-calculate",
     .exitStatus = 2,
     .brief = "nothing to calculate",
     .manual = "Nothing to Calculate: no field was left blank."},
    {.name = "coil-does-not-settle",
     .exitStatus = 3,
     .brief = "the coil does not settle",
     .manual = "The coil calculation does not settle for the values given (a wire spacing whose "
               "sign is opposite to the inductance and the diameter)."},
}};
constexpr const PanelProblem& ProblemOf(SolverProblem problem) {
    return kSolverProblems[static_cast<std::size_t>(problem)];
}
// The resonance and reactance panels' problems, and the Coil Calculator's.
inline constexpr std::span<const PanelProblem> kBlankFieldProblems =
    std::span(kSolverProblems).first(2);
inline constexpr std::span<const PanelProblem> kCoilProblems =
    std::span(kSolverProblems).subspan(2, 1);

// Resonant Frequency: texts of C (pF), L (uH) and F (Hz); the one blank field is solved.
PanelAnswer SolveResonance(std::string_view c, std::string_view l, std::string_view f, double pi);

// Reactance panels: texts of X (ohms), the component (uH or pF) and F (Hz).
PanelAnswer SolveInductiveReactance(std::string_view x, std::string_view l, std::string_view f,
                                    double pi);
PanelAnswer SolveCapacitiveReactance(std::string_view x, std::string_view c, std::string_view f,
                                     double pi);

// Wheeler's single-layer formula solved for the turn count, with the winding length taken
// as estimate x spacing.
double CoilTurns(double diameter, double spacing, double inductance, double estimate);

// Coil Calculator: texts of the inductance (uH), the diameter and the spacing (inches).
PanelAnswer SolveCoil(std::string_view inductance, std::string_view diameter,
                      std::string_view spacing);

// Tank circuit: texts of the low and high frequency (Hz) and the swing C1 (pF). The panel
// writes L and C2 to six decimals; TankSolution is what it rounds, for the fields that take
// them from it whole.
struct TankValues {
    double microhenries;
    double picofarads;  // C2
};
TankValues TankSolution(std::string_view lowFrequency, std::string_view highFrequency,
                        std::string_view c1, double pi);
PanelAnswer SolveTankCircuit(std::string_view lowFrequency, std::string_view highFrequency,
                             std::string_view c1, double pi);

}  // namespace lumbrel
