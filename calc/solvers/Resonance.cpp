// Resonant Frequency panel: F = 1 / (2 pi sqrt(L C)), solved for whichever field is blank.

#include "number/NumberText.h"
#include "solvers/BlankField.h"
#include "solvers/Solvers.h"

namespace lumbrel {

PanelAnswer SolveResonance(std::string_view cText, std::string_view lText, std::string_view fText,
                           double pi) {
    enum Index { kC, kL, kF };
    std::array<double, 3> values{};
    // Picofarads and microhenries are divided down to farads and henries; hertz stay.
    const int blank = ReadThreeFields({cText, lText, fText}, {1e12, 1e6, 1.0}, values);
    double c = values[kC];
    double l = values[kL];
    double f = values[kF];

    switch (blank) {
        case kSeveralBlankFields:
            return PanelAnswer::Message(ProblemOf(SolverProblem::kTooManyBlankFields),
                                        "More than one blank field", "Error");
        case kNoBlankField:
            // Upper case on purpose: this caption has always differed from the blank-field one.
            return PanelAnswer::Message(ProblemOf(SolverProblem::kNothingToCalculate),
                                        "Nothing to Calculate", "ERROR");
        case kC: {
            const double omega = (2.0 * pi) * f;
            c = 1.0 / ((l * omega) * omega);
            return PanelAnswer::Writes(
                FieldWrite(ResonanceField::kC, FormatText("%6.5e", c * 1e12)));
        }
        case kL: {
            const double omega = (2.0 * pi) * f;
            l = 1.0 / ((c * omega) * omega);
            return PanelAnswer::Writes(
                FieldWrite(ResonanceField::kL, FormatText("%6.5e", l * 1e6)));
        }
        default:
            f = 1.0 / ((2.0 * SquareRoot(l * c)) * pi);
            return PanelAnswer::Writes(FieldWrite(ResonanceField::kF, FormatText("%8.6e", f)),
                                       FieldWrite(ResonanceField::kPi, FormatText("%6.4f", pi)));
    }
}

}  // namespace lumbrel
