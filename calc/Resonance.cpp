// Resonant Frequency panel: F = 1 / (2 pi sqrt(L C)), solved for whichever field is blank.

#include "NumberText.h"
#include "Solvers.h"
#include "resource.h"

namespace lumbrel {

namespace {

enum class Unknown { None, C, L, F };

PanelOutcome MoreThanOneBlank() {
    return PanelOutcome::Message("More than one blank field", "Error");
}

}  // namespace

PanelOutcome SolveResonance(std::string_view cText, std::string_view lText, std::string_view fText,
                            double pi) {
    Unknown unknown = Unknown::None;
    double c = 0.0;
    double l = 0.0;
    double f = 0.0;

    // Fields are taken in this order, and the second blank one ends the solve.
    if (IsBlankText(cText)) {
        unknown = Unknown::C;
    } else {
        c = ReadNumber(cText) / 1e12;
    }
    if (IsBlankText(lText)) {
        if (unknown != Unknown::None) return MoreThanOneBlank();
        unknown = Unknown::L;
    } else {
        l = ReadNumber(lText) / 1e6;
    }
    if (IsBlankText(fText)) {
        if (unknown != Unknown::None) return MoreThanOneBlank();
        unknown = Unknown::F;
    } else {
        f = ReadNumber(fText);
    }

    switch (unknown) {
        case Unknown::None:
            // Upper case on purpose: this caption has always differed from the blank-field one.
            return PanelOutcome::Message("Nothing to Calculate", "ERROR");
        case Unknown::C: {
            const double omega = (2.0 * pi) * f;
            c = 1.0 / ((l * omega) * omega);
            return PanelOutcome::Writes({{IDC_RES_C, FormatText("%6.5e", c * 1e12)}});
        }
        case Unknown::L: {
            const double omega = (2.0 * pi) * f;
            l = 1.0 / ((c * omega) * omega);
            return PanelOutcome::Writes({{IDC_RES_L, FormatText("%6.5e", l * 1e6)}});
        }
        case Unknown::F:
            f = 1.0 / ((2.0 * SquareRoot(l * c)) * pi);
            // The coil panel's status box doubles as the place where pi is shown.
            return PanelOutcome::Writes(
                {{IDC_RES_F, FormatText("%8.6e", f)}, {IDC_COIL_STATUS, FormatText("%6.4f", pi)}});
    }
    return PanelOutcome::Writes({});
}

}  // namespace lumbrel
