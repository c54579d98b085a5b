#pragma once
// The panels that solve for their one blank field read three fields in order, and the second
// blank one ends the reading: which field that is decides the panel's message.

#include <array>
#include <string_view>

#include "number/NumberText.h"

namespace lumbrel {

inline constexpr int kNoBlankField = -1;
inline constexpr int kSeveralBlankFields = -2;

// Reads each text that is not blank as a number divided by its scale (1 for none) into
// `values`. Gives the index of the one blank field, kNoBlankField, or kSeveralBlankFields.
inline int ReadThreeFields(const std::array<std::string_view, 3>& texts,
                           const std::array<double, 3>& scales, std::array<double, 3>& values) {
    int blank = kNoBlankField;
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (IsBlankText(texts[at])) {
            if (blank != kNoBlankField) return kSeveralBlankFields;
            blank = i;
        } else {
            values[at] = ReadNumber(texts[at]) / scales[at];
        }
    }
    return blank;
}

}  // namespace lumbrel
