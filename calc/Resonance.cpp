// Resonant Frequency panel: F = 1 / (2 pi sqrt(L C)), solved for whichever field is blank.

#include "BlankField.h"
#include "NumberText.h"
#include "Solvers.h"
#include "resource.h"

namespace lumbrel {

PanelOutcome SolveResonance(std::string_view cText, std::string_view lText, std::string_view fText,
                            double pi) {
    enum Field { kC, kL, kF };
    std::array<double, 3> values{};
    // Picofarads and microhenries are divided down to farads and henries; hertz stay.
    const int blank = ReadThreeFields({cText, lText, fText}, {1e12, 1e6, 1.0}, values);
    double c = values[kC];
    double l = values[kL];
    double f = values[kF];

    switch (blank) {
        case kTooManyBlankFields:
            return PanelOutcome::Message("More than one blank field", "Error");
        case kNoBlankField:
            // Upper case on purpose: this caption has always differed from the blank-field one.
            return PanelOutcome::Message("Nothing to Calculate", "ERROR");
        case kC: {
            const double omega = (2.0 * pi) * f;
            c = 1.0 / ((l * omega) * omega);
            return PanelOutcome::Writes({{IDC_RES_C, FormatText("%6.5e", c * 1e12)}});
        }
        case kL: {
            const double omega = (2.0 * pi) * f;
            l = 1.0 / ((c * omega) * omega);
            return PanelOutcome::Writes({{IDC_RES_L, FormatText("%6.5e", l * 1e6)}});
        }
        default:
            f = 1.0 / ((2.0 * SquareRoot(l * c)) * pi);
            // The coil panel's status box doubles as the place where pi is shown.
            return PanelOutcome::Writes(
                {{IDC_RES_F, FormatText("%8.6e", f)}, {IDC_COIL_STATUS, FormatText("%6.4f", pi)}});
    }
}

}  // namespace lumbrel
