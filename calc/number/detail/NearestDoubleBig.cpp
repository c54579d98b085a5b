// The exact way to the nearest double: the decimal value and the midpoint between two
// neighbouring doubles, both made integers by the same powers of two and five, compared limb by
// limb. Used only for what the fast paths leave undecided (ties, values within a hair of one,
// subnormals), so it is written to be checked by eye rather than to be fast.

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>

#include "number/detail/BigInteger.h"
#include "number/detail/BitCast.h"
#include "number/detail/DoubleBits.h"
#include "number/detail/NearestDouble.h"

namespace lumbrel::detail {
namespace {

// The largest number that CompareWithMidpointAbove builds, in bits, step by step as it builds
// them, over every input it can be given: up to kMaxReadDigits digits, a magnitude within the
// read range, and any positive finite double, however far from the value. Each size is a
// constant plus the positive part of a linear function of the double's exponent, so its largest
// is at one end of the exponent's range.
constexpr int LargestComparedBits() {
    int largest = 0;
    for (int power = kMinReadMagnitude - kMaxReadDigits; power < kMaxReadMagnitude; ++power) {
        const int digitCount = std::min(kMaxReadDigits, kMaxReadMagnitude - power);
        for (const int exponent : {kMinBinaryExponent, kMaxBinaryExponent}) {
            int leftBits = BitsOfDecimalDigits(digitCount);
            int rightBits = kSignificandWidth + 1;
            int leftTwos = 0;
            int rightTwos = exponent - 1;
            if (power >= 0) {
                leftBits += BitsAddedByPowerOfFive(power);
                leftTwos = power;
            } else {
                rightBits += BitsAddedByPowerOfFive(-power);
                rightTwos -= power;
            }
            if (leftTwos > rightTwos) {
                leftBits += leftTwos - rightTwos;
            } else {
                rightBits += rightTwos - leftTwos;
            }
            largest = std::max({largest, leftBits, rightBits});
        }
    }
    return largest;
}

using Number = BigInteger<LimbsOfBits(LargestComparedBits())>;

Number FromDigits(std::string_view digits) {
    Number number(0);
    // Nine digits at a time: 10^9 fits 32 bits.
    for (std::size_t start = 0; start < digits.size(); start += 9) {
        const std::string_view chunk = digits.substr(start, 9);
        std::uint32_t value = 0;
        std::uint32_t scale = 1;
        for (const char c : chunk) {
            value = value * 10 + static_cast<std::uint32_t>(c - '0');
            scale *= 10;
        }
        number.MultiplyAdd(scale, value);
    }
    return number;
}

// The sign of digits x 10^power minus the midpoint between the positive finite double `bits`
// and the next one up. With the double as m x 2^e, that midpoint is (2m + 1) x 2^(e - 1), also
// when the next one up starts a new binade or is infinity.
int CompareWithMidpointAbove(const Number& digits, int power, std::uint64_t bits) {
    const auto [m, e] = SplitBits(bits);
    // digits x 5^power x 2^power against (2m + 1) x 2^(e - 1), powers of five moved to
    // whichever side keeps them positive, then the smaller power of two cancelled.
    Number left = digits;
    Number right(2 * m + 1);
    int leftTwos = 0;
    int rightTwos = e - 1;
    if (power >= 0) {
        left.MultiplyByPowerOfFive(power);
        leftTwos = power;
    } else {
        right.MultiplyByPowerOfFive(-power);
        rightTwos -= power;
    }
    if (leftTwos > rightTwos) {
        left.ShiftLeft(leftTwos - rightTwos);
    } else {
        right.ShiftLeft(rightTwos - leftTwos);
    }
    assert(!left.Overflowed() && !right.Overflowed());
    return Compare(left, right);
}

}  // namespace

double NearestDoubleByBigInteger(std::string_view digits, std::int64_t power,
                                 std::uint64_t startBits) {
    assert(!digits.empty() && digits.size() <= static_cast<std::size_t>(kMaxReadDigits));
    // Outside the read range the answer is known, and inside it the numbers fit (see
    // LargestComparedBits).
    const std::int64_t magnitude = power + static_cast<std::int64_t>(digits.size());
    if (magnitude > kMaxReadMagnitude) return std::numeric_limits<double>::infinity();
    if (magnitude < kMinReadMagnitude) return 0.0;
    const Number value = FromDigits(digits);
    const int exponent = static_cast<int>(power);
    std::uint64_t bits = std::min(startBits, kInfinityBits);
    // Up while the value is past the midpoint above, down while it is short of the one below;
    // on a midpoint, toward the even neighbour.
    for (;;) {
        if (bits < kInfinityBits) {
            const int above = CompareWithMidpointAbove(value, exponent, bits);
            if (above > 0 || (above == 0 && (bits & 1) != 0)) {
                ++bits;
                continue;
            }
        }
        if (bits > 0) {
            const int below = CompareWithMidpointAbove(value, exponent, bits - 1);
            if (below < 0 || (below == 0 && (bits & 1) != 0)) {
                --bits;
                continue;
            }
        }
        return BitCast<double>(bits);
    }
}

}  // namespace lumbrel::detail
