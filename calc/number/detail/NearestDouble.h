#pragma once
// A decimal number to the nearest double, ties to even: what ReadNumber does once it has
// scanned a text. Private to calc/ and its tests.
//
// Written here rather than taken from the C or C++ library: strtod follows the locale's decimal
// point (the window sets the user's locale), and the WebAssembly toolchain's library has no
// std::from_chars for doubles. Every build must read every text the same way.

#include <cstdint>
#include <string_view>

#include "number/detail/DoubleBits.h"

namespace lumbrel::detail {

// The longest digit string taken: ReadNumber keeps 800 digits, more than the 768 that can
// decide a rounding, and one more that stands for all those it cut.
inline constexpr int kMaxReadDigits = 801;
// A value of magnitude k lies in [10^(k-1), 10^k). Above the largest magnitude a value is
// infinity, below the smallest zero (under half the smallest subnormal), whatever its digits.
inline constexpr int kMaxReadMagnitude = 310;
inline constexpr int kMinReadMagnitude = -324;

// `digits` are '0' to '9', at most kMaxReadDigits of them, the first not '0'; the value is
// digits x 10^power. Values beyond the largest double give infinity, those below half the
// smallest subnormal give zero.
double NearestDouble(std::string_view digits, std::int64_t power);

// Exact integers up to 2^53 and exact powers of ten up to 10^22: one rounding, so correctly
// rounded, for the short texts that fields nearly always hold. The arguments are as below.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline bool TryExactQuotient(std::uint64_t w, int taken, std::int64_t q, bool truncated,
                             double& value) {
    if (truncated || taken > 16 || q < -22 || q > 22 || w > std::uint64_t{1} << kSignificandWidth) {
        return false;
    }
    const double exact = static_cast<double>(w);
    value = q < 0 ? exact / kExactPowersOfTen[-q] : exact * kExactPowersOfTen[q];
    return true;
}

// The quick ways alone, for a value given by its first `taken` (at most 19) significant digits as
// the integer w: the value is w x 10^q exactly or, when `truncated`, lies strictly between
// w x 10^q and (w + 1) x 10^q. True, with the nearest double's bits, when those decide it; else
// false, with bits near the answer to start the exact way from.
bool NearestDoubleOfLeadingDigits(std::uint64_t w, int taken, std::int64_t q, bool truncated,
                                  std::uint64_t& bits);

// The exact way alone, for the same texts: compares the value with the midpoints beside a
// double near it (`startBits`, a positive double's bits, at most a few units off) on big
// integers and steps to the nearest. Slow; the fast paths leave it the cases they cannot
// decide, and the tests check it on its own.
double NearestDoubleByBigInteger(std::string_view digits, std::int64_t power,
                                 std::uint64_t startBits);

}  // namespace lumbrel::detail
