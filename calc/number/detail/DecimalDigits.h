#pragma once
// The leading decimal digits of a double's exact value: the raw material from which
// FormatText rounds. Private to calc/ and its tests.
//
// Every finite double is a dyadic fraction, so its decimal expansion ends (after at most 767
// significant digits). The writer needs only the first 18 of them, cut, never rounded: the
// 18th decides the rounding to 17. Rounding here, as std::to_chars and printf do, would let a
// ...4999 become ...5 and round a second time.

#include <array>
#include <bit>
#include <cstdint>

#include "number/detail/BitCast.h"
#include "number/detail/DoubleBits.h"

namespace lumbrel::detail {

inline constexpr int kLeadingDigitCount = 18;

// 10^0 to 10^19: every power of ten that 64 bits hold.
inline constexpr std::uint64_t kPowersOfTen[20] = {
    1u,
    10u,
    100u,
    1'000u,
    10'000u,
    100'000u,
    1'000'000u,
    10'000'000u,
    100'000'000u,
    1'000'000'000u,
    10'000'000'000u,
    100'000'000'000u,
    1'000'000'000'000u,
    10'000'000'000'000u,
    100'000'000'000'000u,
    1'000'000'000'000'000u,
    10'000'000'000'000'000u,
    100'000'000'000'000'000u,
    1'000'000'000'000'000'000u,
    10'000'000'000'000'000'000u,
};

struct LeadingDigits {
    // '0' to '9'; digits[0] is not '0'. Positions past the end of the expansion hold '0'.
    std::array<char, kLeadingDigitCount> digits;
    // The value is 0.d1d2d3... times ten to this power.
    int exponent;

    friend bool operator==(const LeadingDigits&, const LeadingDigits&) = default;
};

// A finite double as significand times two to the exponent, the significand odd (or zero), so
// that the integer and fraction parts are as short as they can be.
struct BinaryParts {
    std::uint64_t significand;
    int exponent;
};

inline BinaryParts SplitDouble(double value) {
    auto [significand, exponent] = SplitBits(BitCast<std::uint64_t>(value));
    if (significand != 0) {
        const int zeros = std::countr_zero(significand);
        significand >>= zeros;
        exponent += zeros;
    }
    return {significand, exponent};
}

// The same digits as one integer, digits[0] leading: in [10^17, 10^18).
struct LeadingInteger {
    std::uint64_t digits;
    int exponent;
};

// All three take a finite, nonzero double and ignore its sign.
// The quick way: one product with a 128-bit power of ten where that decides the digits (nearly
// always), else 128-bit integer arithmetic where the value allows, else the big integer.
LeadingInteger ExactLeadingInteger(double value);
LeadingDigits ExactLeadingDigits(double value);
// The plain way, for every double: the whole expansion by big-integer long division.
LeadingDigits ExactLeadingDigitsByBigInteger(double value);

}  // namespace lumbrel::detail
