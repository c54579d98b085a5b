// The natural logarithm from the double's bits and a series (see Elementary.h).

#include <cstdint>
#include <limits>

#include "math/Elementary.h"
#include "number/detail/BitCast.h"
#include "number/detail/DoubleBits.h"

namespace lumbrel::math {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
// ln 2 in two parts (fdlibm's): the first has its low bits clear, so that e x kLn2High is
// exact for every binary exponent e a double has.
constexpr double kLn2High = 6.93147180369123816490e-01;
constexpr double kLn2Low = 1.90821492927058770002e-10;
constexpr double kSqrtHalf = 0.70710678118654752440;

}  // namespace

double Log(double x) {
    if (x != x) return x;
    if (x < 0.0) return kNan;
    if (x == 0.0) return -kInfinity;
    if (x == kInfinity) return x;
    int exponent = 0;
    if (x < 0x1p-1022) {  // subnormal: made normal first, exactly
        x = x * 0x1p54;
        exponent = -54;
    }
    const auto bits = BitCast<std::uint64_t>(x);
    exponent += static_cast<int>((bits >> kFractionWidth) & kMaxBiasedExponent) - kExponentBias;
    // x = m 2^exponent with m in [sqrt(1/2), sqrt(2)).
    double m =
        BitCast<double>((bits & kFractionMask) | (std::uint64_t{kExponentBias} << kFractionWidth));
    if (m >= 2.0 * kSqrtHalf) {
        m = m * 0.5;
        exponent += 1;
    }
    // ln m = 2 atanh(s), s = (m - 1)/(m + 1), |s| <= 0.1716: 2 (s + s^3/3 + s^5/5 + ...), whose
    // terms past s^25 are below 1e-19 of the sum. m - 1 is exact (Sterbenz).
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    double series = 1.0 / 27.0;
    for (int j = 12; j >= 0; --j) series = series * s2 + 1.0 / static_cast<double>(2 * j + 1);
    const double lnM = 2.0 * s * series;
    const double e = static_cast<double>(exponent);
    return e * kLn2High + (e * kLn2Low + lnM);
}

}  // namespace lumbrel::math
