// The exact decimal expansion of any double by schoolbook arithmetic on a fixed-size big
// integer. Slow next to the 128-bit paths, but short enough to check by eye, and the
// reference those paths are tested against.

#include <cstdint>

#include "DecimalDigits.h"

namespace lumbrel::detail {
namespace {

// m x 5^1074 with m < 2^53 is the largest number built here: 53 + 2494 bits.
constexpr int kMaxLimbs = 84;
// Nine decimal digits per chunk; the longest number, m x 5^1074, has 767 digits.
constexpr int kMaxChunks = 96;
constexpr std::uint32_t kChunkBase = 1'000'000'000;
constexpr int kChunkDigits = 9;

class BigInteger {
public:
    explicit BigInteger(std::uint64_t value) {
        limbs_[0] = static_cast<std::uint32_t>(value);
        limbs_[1] = static_cast<std::uint32_t>(value >> 32);
        size_ = limbs_[1] != 0 ? 2 : 1;
    }

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }

    void ShiftLeft(int bits) {
        for (; bits >= 31; bits -= 31) MultiplyBy(std::uint32_t{1} << 31);
        if (bits > 0) MultiplyBy(std::uint32_t{1} << bits);
    }

    void MultiplyByPowerOfFive(int power) {
        constexpr std::uint32_t kFiveToThe13 = 1'220'703'125;
        for (; power >= 13; power -= 13) MultiplyBy(kFiveToThe13);
        std::uint32_t rest = 1;
        for (; power > 0; --power) rest *= 5;
        MultiplyBy(rest);
    }

    bool IsZero() const { return size_ == 1 && limbs_[0] == 0; }

    // Divides in place and returns the remainder.
    std::uint32_t DivideBy(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            const std::uint64_t current = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        while (size_ > 1 && limbs_[size_ - 1] == 0) --size_;
        return static_cast<std::uint32_t>(remainder);
    }

private:
    std::uint32_t limbs_[kMaxLimbs] = {};
    int size_;
};

// Writes the decimal digits of `number` (consumed) and returns how many there are; only the
// first kLeadingDigitCount are stored.
int WriteDecimal(BigInteger& number, LeadingDigits& out) {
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
    BigInteger number(parts.significand);
    // m x 2^-k = (m x 5^k) / 10^k: the digits of the integer m x 5^k, k places to the right.
    int decimalShift = 0;
    if (parts.exponent >= 0) {
        number.ShiftLeft(parts.exponent);
    } else {
        number.MultiplyByPowerOfFive(-parts.exponent);
        decimalShift = -parts.exponent;
    }
    LeadingDigits result;
    result.exponent = WriteDecimal(number, result) - decimalShift;
    return result;
}

}  // namespace lumbrel::detail
