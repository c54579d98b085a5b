#pragma once
// Where the point goes in a figure's significant digits, for the texts that write a number by
// its digits and the power of ten of the first one ("125" with the first digit at 10^0 is
// 1.25): the coil check's and the tuning dial's figures.

#include <string>

namespace lumbrel {

// The digits with `before` of them in front of the point, padded with zeros either way:
// ("125", 1) "1.25", ("125", 0) "0.125", ("125", -1) "0.0125", ("125", 5) "12500".
std::string PositionalDigits(const std::string& digits, int before);

// The digits with the point after the first, and `lead`, the power of ten of that one, as a
// signed exponent of at least one digit: ("125", 20) "1.25e+20", ("5", -7) "5e-7".
std::string ExponentialDigits(const std::string& digits, int lead);

}  // namespace lumbrel
