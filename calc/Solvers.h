#pragma once
// The five panel calculations. Each takes its panel's field texts in reading order, as the
// window holds them (already cut to the read limit), and gives back what the panel shows.
// None of them touches a window or keeps state.

#include <string_view>

#include "PanelOutcome.h"

namespace lumbrel {

// Resonant Frequency: texts of C (pF), L (uH) and F (Hz); the one blank field is solved.
ResonanceOutcome SolveResonance(std::string_view c, std::string_view l, std::string_view f,
                                double pi);

// Reactance panels: texts of X (ohms), the component (uH or pF) and F (Hz).
ReactanceOutcome SolveInductiveReactance(std::string_view x, std::string_view l, std::string_view f,
                                         double pi);
ReactanceOutcome SolveCapacitiveReactance(std::string_view x, std::string_view c,
                                          std::string_view f, double pi);

// Wheeler's single-layer formula solved for the turn count, with the winding length taken
// as estimate x spacing.
double CoilTurns(double diameter, double spacing, double inductance, double estimate);

// Coil Calculator: texts of the inductance (uH), the diameter and the spacing (inches).
CoilOutcome SolveCoil(std::string_view inductance, std::string_view diameter,
                      std::string_view spacing);

// Tank circuit: texts of the low and high frequency (Hz) and the swing C1 (pF).
TankOutcome SolveTankCircuit(std::string_view lowFrequency, std::string_view highFrequency,
                             std::string_view c1, double pi);

}  // namespace lumbrel
