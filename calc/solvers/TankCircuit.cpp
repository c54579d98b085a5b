// Tank circuit: the inductance L and fixed capacitance C2 that resonate at the high end with
// C2 alone and at the low end with C2 + C1.

#include "number/NumberText.h"
#include "solvers/Solvers.h"

namespace lumbrel {

namespace {

// 1 / (2 pi f)^2, with the angular frequency formed twice rather than squared by a power
// function: the texts depend on this exact sequence of roundings.
double InverseSquaredOmega(double frequency, double pi) {
    return 1.0 / (((2.0 * pi) * frequency) * ((2.0 * pi) * frequency));
}

}  // namespace

TankValues TankSolution(std::string_view lowText, std::string_view highText,
                        std::string_view c1Text, double pi) {
    const double low = ReadNumber(lowText);
    const double high = ReadNumber(highText);
    // Multiplied by the reciprocal, not divided by 1e12: the two can differ in the last bit.
    const double c1 = ReadNumber(c1Text) * 1e-12;

    const double l = (InverseSquaredOmega(low, pi) - InverseSquaredOmega(high, pi)) / c1;
    const double c2 = 1.0 / ((((2.0 * pi) * high) * ((2.0 * pi) * high)) * l);

    return {l * 1e6, c2 * 1e12};
}

PanelAnswer SolveTankCircuit(std::string_view lowText, std::string_view highText,
                             std::string_view c1Text, double pi) {
    const TankValues solved = TankSolution(lowText, highText, c1Text, pi);
    return PanelAnswer::Writes(FieldWrite(TankField::kL, FormatText("%6f", solved.microhenries)),
                               FieldWrite(TankField::kC2, FormatText("%6f", solved.picofarads)));
}

}  // namespace lumbrel
