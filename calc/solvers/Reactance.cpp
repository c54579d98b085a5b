// The two reactance panels share one scheme: read X, the component and F in that order, and
// solve the one blank field. Only the formulas, the scale and the message differ.

#include "number/NumberText.h"
#include "solvers/BlankField.h"
#include "solvers/Solvers.h"

namespace lumbrel {

namespace {

struct ReactancePanel {
    double scale;  // field unit per henry or farad
    const char* tooManyBlanks;
    double (*reactance)(double component, double frequency, double pi);
    double (*component)(double reactance, double frequency, double pi);
    double (*frequency)(double reactance, double component, double pi);
};

// Each formula keeps the grouping it has always had; the results depend on it to the last bit.
constexpr ReactancePanel kInductive{
    1e6,
    "Xl:Too Many Blank Paramters",
    [](double l, double f, double pi) { return ((2.0 * pi) * f) * l; },
    [](double x, double f, double pi) { return x / ((2.0 * pi) * f); },
    [](double x, double l, double pi) { return x / ((2.0 * pi) * l); },
};

constexpr ReactancePanel kCapacitive{
    1e12,
    "Xc:Too Many Blank Paramters",
    [](double c, double f, double pi) { return 1.0 / (((2.0 * pi) * f) * c); },
    [](double x, double f, double pi) { return 1.0 / (((2.0 * pi) * f) * x); },
    [](double x, double c, double pi) { return 1.0 / (((2.0 * pi) * c) * x); },
};

PanelAnswer Solve(const ReactancePanel& panel, std::string_view xText,
                  std::string_view componentText, std::string_view fText, double pi) {
    enum Index { kReactance, kComponent, kFrequency };
    std::array<double, 3> values{};
    const int blank =
        ReadThreeFields({xText, componentText, fText}, {1.0, panel.scale, 1.0}, values);
    const double x = values[kReactance];
    const double component = values[kComponent];
    const double f = values[kFrequency];

    switch (blank) {
        case kSeveralBlankFields:
            return PanelAnswer::Message(ProblemOf(SolverProblem::kTooManyBlankFields),
                                        panel.tooManyBlanks, "ERROR");
        case kNoBlankField:
            // Nothing is blank: say so, as the resonant panel does, rather than stay silent.
            return PanelAnswer::Message(ProblemOf(SolverProblem::kNothingToCalculate),
                                        "Nothing to Calculate", "ERROR");
        case kReactance:
            return PanelAnswer::Writes(
                FieldWrite(ReactanceField::kReactance,
                           FormatText("%8.3e", panel.reactance(component, f, pi))));
        case kComponent:
            return PanelAnswer::Writes(
                FieldWrite(ReactanceField::kComponent,
                           FormatText("%8.3e", panel.component(x, f, pi) * panel.scale)));
        default:
            return PanelAnswer::Writes(
                FieldWrite(ReactanceField::kFrequency,
                           FormatText("%8.3e", panel.frequency(x, component, pi))));
    }
}

}  // namespace

PanelAnswer SolveInductiveReactance(std::string_view x, std::string_view l, std::string_view f,
                                    double pi) {
    return Solve(kInductive, x, l, f, pi);
}

PanelAnswer SolveCapacitiveReactance(std::string_view x, std::string_view c, std::string_view f,
                                     double pi) {
    return Solve(kCapacitive, x, c, f, pi);
}

}  // namespace lumbrel
