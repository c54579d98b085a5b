// Truncation, square root and absolute value with the edge results the fields show. Written on
// the bits rather than left to the processor: which NaN an invalid operation makes, and what a
// conversion of an out-of-range double gives, differ between processors.

#include <cmath>
#include <cstdint>

#include "number/NumberText.h"
#include "number/detail/BitCast.h"
#include "number/detail/DoubleBits.h"

namespace lumbrel {
namespace {

constexpr double kTwoToThe63 = 0x1p63;

bool IsNan(double value) {
    return (BitCast<std::uint64_t>(value) & ~kSignBit) > kExponentBits;
}

}  // namespace

std::int32_t TruncateToInt(double value) {
    // The 64-bit conversion's "integer indefinite" (only the sign bit set) for everything it
    // cannot hold, NaN included (it fails both comparisons); its low half is 0.
    if (!(value > -kTwoToThe63 && value < kTwoToThe63)) return 0;
    const auto wide = static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

double SquareRoot(double value) {
    if (IsNan(value)) return value;
    if (value < 0.0) return BitCast<double>(kDefaultNanBits);
    return std::sqrt(value);
}

double AbsoluteValue(double value) {
    if (IsNan(value)) return value;
    return BitCast<double>(BitCast<std::uint64_t>(value) & ~kSignBit);
}

}  // namespace lumbrel
