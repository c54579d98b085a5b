#pragma once
// A field of the coil check or the tuning dial read whole: one number, a unit after it where
// the field takes units, and nothing else. Spaces around them (the space and the characters 9
// to 13, as ReadNumber skips before a number) are no part of it, nor between the number and
// its unit. The number is ReadNumber's, so that a field that reads whole gives the value the
// first panels' reading gives for it; a field that does not is refused where it would
// otherwise be taken for that leading number alone ("202,306489" for 202, "abc" for 0).
//
// ReadWholeField: the value ReadNumber gives the text, and whether the text is that number
//   (and one of `units`, matched without the letters' case) and nothing more. `unit` is the
//   index of the unit found, or -1 for none. A text that holds no number is not whole.
//
// NotANumberText: the refusal of a field that does not read whole, naming the field and what
//   it holds, spaces around it left out (spaces alone shown as they are): `Cself: "abc" is not
//   a number of picofarads.`; a
//   number whose decimals follow a comma adds that they take a point.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace lumbrel {

struct WholeField {
    double value = 0.0;
    bool whole = false;
    int unit = -1;
};

WholeField ReadWholeField(std::string_view text, std::span<const std::string_view> units = {});

std::string NotANumberText(std::string_view name, std::string_view text, std::string_view what);

// The units a length may be typed in, for ReadWholeField: inches (in, or the inch mark),
// millimetres and centimetres. A bare number is inches.
inline constexpr std::array<std::string_view, 4> kLengthUnits{"in", "\"", "mm", "cm"};

// A length in inches of `value` typed in kLengthUnits[unit] (-1 for none: inches). One IEEE
// division of the typed value by the unit's 25.4 or 2.54 per inch, rounded once: the typed
// value and the divisor's double each differ from the text's by at most half a unit in the
// last place, so the inches are within about 1.5 units in the last place (10^-15 of the
// length), far below any digit shown, and a length typed as whole inches (25.4 mm, 2.54 cm)
// comes to them exactly.
double InchesOf(double value, int unit);

}  // namespace lumbrel
