// The exact decimal expansion of any double by schoolbook arithmetic on a big integer. Slow
// next to the 128-bit paths, but short enough to check by eye, and the reference those paths
// are tested against.

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "number/detail/BigInteger.h"
#include "number/detail/DecimalDigits.h"
#include "number/detail/DoubleBits.h"

namespace lumbrel::detail {
namespace {

// The largest number built, in bits: an integer part is below 2^(kMaxBinaryExponent +
// kSignificandWidth); a fraction m x 2^-k becomes m x 5^k, largest at the smallest exponent.
constexpr int kLargestBits =
    std::max(kMaxBinaryExponent + kSignificandWidth,
             kSignificandWidth + BitsAddedByPowerOfFive(-kMinBinaryExponent));
using Number = BigInteger<LimbsOfBits(kLargestBits)>;

// Nine decimal digits per chunk.
constexpr std::uint32_t kChunkBase = 1'000'000'000;
constexpr int kChunkDigits = 9;
constexpr int kMaxChunks = (DecimalDigitsOfBits(kLargestBits) + kChunkDigits - 1) / kChunkDigits;

// Writes the decimal digits of `number` (consumed) and returns how many there are; only the
// first kLeadingDigitCount are stored.
int WriteDecimal(Number& number, LeadingDigits& out) {
    std::uint32_t chunks[kMaxChunks];
    int chunkCount = 0;
    do {
        chunks[chunkCount++] = number.DivideBy(kChunkBase);
    } while (!number.IsZero());

    out.digits.fill('0');
    int length = 0;
    int totalDigits = 0;
    for (int i = chunkCount - 1; i >= 0; --i) {
        char chunkText[kChunkDigits];
        std::uint32_t chunk = chunks[i];
        for (int d = kChunkDigits - 1; d >= 0; --d, chunk /= 10) chunkText[d] = '0' + chunk % 10;
        int first = 0;
        if (i == chunkCount - 1) {
            while (first < kChunkDigits - 1 && chunkText[first] == '0') ++first;
        }
        for (int d = first; d < kChunkDigits; ++d) {
            if (length < kLeadingDigitCount) out.digits[length++] = chunkText[d];
        }
        totalDigits += kChunkDigits - first;
    }
    return totalDigits;
}

}  // namespace

LeadingDigits ExactLeadingDigitsByBigInteger(double value) {
    const BinaryParts parts = SplitDouble(value);
    Number number(parts.significand);
    // m x 2^-k = (m x 5^k) / 10^k: the digits of the integer m x 5^k, k places to the right.
    int decimalShift = 0;
    if (parts.exponent >= 0) {
        number.ShiftLeft(parts.exponent);
    } else {
        number.MultiplyByPowerOfFive(-parts.exponent);
        decimalShift = -parts.exponent;
    }
    assert(!number.Overflowed());
    LeadingDigits result;
    result.exponent = WriteDecimal(number, result) - decimalShift;
    return result;
}

}  // namespace lumbrel::detail
