// The split of a double's bits into an integer significand and a power of two, on the patterns
// where the hidden bit and the exponent's offset change: zero, the subnormals, the boundary to
// the normals, one, and the largest double. Each expected pair is written out, not derived
// from the constants under test.

#include "number/detail/DoubleBits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

#include "number/detail/BitCast.h"

namespace lumbrel {
namespace {

struct SplitCase {
    std::uint64_t bits;
    std::uint64_t significand;
    int exponent;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << std::hex << "0x" << c.bits;
}

class SplitBitsExamples : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitBitsExamples, GiveTheSignificandAndPowerOfTwo) {
    const IntegerSignificand split = SplitBits(GetParam().bits);
    EXPECT_EQ(split.significand, GetParam().significand);
    EXPECT_EQ(split.exponent, GetParam().exponent);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, SplitBitsExamples,
    testing::Values(SplitCase{0x0000'0000'0000'0000u, 0, -1074},
                    SplitCase{0x0000'0000'0000'0001u, 1, -1074},  // 0x1p-1074
                    SplitCase{0x000F'FFFF'FFFF'FFFFu, 0x000F'FFFF'FFFF'FFFFu, -1074},
                    SplitCase{0x0010'0000'0000'0000u, 0x0010'0000'0000'0000u, -1074},  // 0x1p-1022
                    SplitCase{0x3FF0'0000'0000'0000u, 0x0010'0000'0000'0000u, -52},    // 1.0
                    SplitCase{0x3FF0'0000'0000'0001u, 0x0010'0000'0000'0001u, -52},
                    SplitCase{0x7FEF'FFFF'FFFF'FFFFu, 0x001F'FFFF'FFFF'FFFFu, 971},  // largest
                    // The sign is not part of the magnitude.
                    SplitCase{0xBFF0'0000'0000'0000u, 0x0010'0000'0000'0000u, -52}));

// The constants that the rest of calc/ builds doubles from, against the doubles they stand for.
TEST(DoubleBits, NameTheDoublesTheyStandFor) {
    EXPECT_EQ(BitCast<double>(kInfinityBits), std::numeric_limits<double>::infinity());
    EXPECT_EQ(BitCast<double>(kInfinityBits - 1), 0x1.fffffffffffffp1023);
    EXPECT_EQ(BitCast<std::uint64_t>(-0.0), kSignBit);
    EXPECT_EQ(BitCast<double>(std::uint64_t{kExponentBias} << kFractionWidth), 1.0);
    EXPECT_EQ(kDefaultNanBits, 0xFFF8'0000'0000'0000u);
    EXPECT_EQ(std::ldexp(1.0, kMinBinaryExponent), 0x1p-1074);
    EXPECT_EQ(std::ldexp(static_cast<double>(kFractionMask | kHiddenBit), kMaxBinaryExponent),
              0x1.fffffffffffffp1023);
}

}  // namespace
}  // namespace lumbrel
