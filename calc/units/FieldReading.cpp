// A field read whole (see FieldReading.h).

#include "units/FieldReading.h"

#include <cstddef>

#include "number/NumberText.h"
#include "units/Letters.h"

namespace lumbrel {

namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= 9 && c <= 13);
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimmedSpaces(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

WholeField ReadWholeField(std::string_view text, std::span<const std::string_view> units) {
    WholeField field;
    const LeadingNumber number = ReadLeadingNumber(text);
    field.value = number.value;
    if (number.length == 0) return field;
    const std::string_view rest = TrimmedSpaces(text.substr(number.length));
    if (rest.empty()) {
        field.whole = true;
        return field;
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (SameLetters(rest, units[i])) {
            field.whole = true;
            field.unit = static_cast<int>(i);
            return field;
        }
    }
    return field;
}

std::string NotANumberText(std::string_view name, std::string_view text, std::string_view what) {
    const std::string_view trimmed = TrimmedSpaces(text);
    // Spaces alone are what the field holds, and are shown as they are.
    const std::string_view shown = trimmed.empty() ? text : trimmed;
    std::string message = std::string(name) + ": \"" + std::string(shown) +
                          "\" is not a number of " + std::string(what);
    // "202,306489": a number, then a comma and a digit, as decimals are written in much of
    // Europe.
    const std::size_t length = ReadLeadingNumber(trimmed).length;
    const bool decimalComma = length > 0 && length + 1 < trimmed.size() && trimmed[length] == ',' &&
                              IsDigit(trimmed[length + 1]);
    return message + (decimalComma ? ": use a point for the decimals." : ".");
}

double InchesOf(double value, int unit) {
    // A division rather than a product with a reciprocal: 1 / 25.4 is rounded before it is
    // used, and 25.4 mm would come to 0.9999999999999999 in.
    if (unit == 2) return value / 25.4;
    if (unit == 3) return value / 2.54;
    return value;
}

}  // namespace lumbrel
