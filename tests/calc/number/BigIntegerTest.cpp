// The big integer of the exact conversions on its own: each operation where a limb boundary
// is crossed, the full point of a small capacity (wrapping as unsigned arithmetic does, marked,
// and nothing written past the limbs), and the size bounds that the users derive their
// capacities from. Expected values are decimal texts worked out apart from the class.

#include "number/detail/BigInteger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace lumbrel::detail {
namespace {

// The decimal text of a number, by repeated division: the way the digit writer reads it.
template <int kLimbs>
std::string Decimal(BigInteger<kLimbs> number) {
    std::string reversed;
    do {
        std::uint32_t chunk = number.DivideBy(1'000'000'000);
        for (int d = 0; d < 9; ++d, chunk /= 10) reversed += static_cast<char>('0' + chunk % 10);
    } while (!number.IsZero());
    while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
    return {reversed.rbegin(), reversed.rend()};
}

// 128 bits: room for every case below but the ones that mean to fill it.
using Wide = BigInteger<4>;
// 64 bits, filled by the cases at capacity.
using Narrow = BigInteger<2>;

template <class Number>
struct Case {
    const char* name;
    std::uint64_t start;
    void (*apply)(Number&);
    const char* expected;
    bool overflowed;
};

template <class Number>
void ExpectCases(std::initializer_list<Case<Number>> cases) {
    for (const Case<Number>& c : cases) {
        Number number(c.start);
        c.apply(number);
        EXPECT_EQ(Decimal(number), c.expected) << c.name;
        EXPECT_EQ(number.Overflowed(), c.overflowed) << c.name;
    }
}

TEST(BigInteger, CarriesAndShiftsAcrossLimbs) {
    ExpectCases<Wide>({
        {"carry into a new limb", 0xFFFF'FFFF,
         [](Wide& n) { n.MultiplyAdd(0xFFFF'FFFF, 0xFFFF'FFFF); }, "18446744069414584320", false},
        {"addend carried through", 0xFFFF'FFFF'FFFF'FFFF, [](Wide& n) { n.MultiplyAdd(1, 1); },
         "18446744073709551616", false},
        {"times zero", 0xFFFF'FFFF'FFFF'FFFF, [](Wide& n) { n.MultiplyAdd(0, 7); }, "7", false},
        {"shift by nothing", 1, [](Wide& n) { n.ShiftLeft(0); }, "1", false},
        {"shift within a limb", 3, [](Wide& n) { n.ShiftLeft(31); }, "6442450944", false},
        {"shift by a whole limb", 3, [](Wide& n) { n.ShiftLeft(32); }, "12884901888", false},
        {"shift past a limb", 3, [](Wide& n) { n.ShiftLeft(33); }, "25769803776", false},
        {"shift to the top bit", 0xFFFF'FFFF'FFFF'FFFF, [](Wide& n) { n.ShiftLeft(63); },
         "170141183460469231722463931679029329920", false},
        {"shift by three limbs", 5, [](Wide& n) { n.ShiftLeft(95); },
         "198070406285660843983859875840", false},
        {"zero shifted", 0, [](Wide& n) { n.ShiftLeft(100); }, "0", false},
        {"five to the 13th, one factor", 1, [](Wide& n) { n.MultiplyByPowerOfFive(13); },
         "1220703125", false},
        {"five to the 14th, two", 1, [](Wide& n) { n.MultiplyByPowerOfFive(14); }, "6103515625",
         false},
        {"a largest significand times five to the 30th", 0x1F'FFFF'FFFF'FFFF,
         [](Wide& n) { n.MultiplyByPowerOfFive(30); }, "8388607999999999068677425384521484375",
         false},
    });
}

TEST(BigInteger, WrapsAndSaysSoWhenFull) {
    ExpectCases<Narrow>({
        {"the largest value fits", 0xFFFF'FFFF'FFFF'FFFF, [](Narrow& n) { n.MultiplyAdd(1, 0); },
         "18446744073709551615", false},
        {"the top bit fits", 1, [](Narrow& n) { n.ShiftLeft(63); }, "9223372036854775808", false},
        {"five to the 27th fits", 1, [](Narrow& n) { n.MultiplyByPowerOfFive(27); },
         "7450580596923828125", false},
        {"one more", 0xFFFF'FFFF'FFFF'FFFF, [](Narrow& n) { n.MultiplyAdd(1, 1); }, "0", true},
        {"a carry out of the top", 0x8000'0000'0000'0001, [](Narrow& n) { n.MultiplyAdd(2, 1); },
         "3", true},
        {"five to the 28th", 1, [](Narrow& n) { n.MultiplyByPowerOfFive(28); },
         "359414837200037393", true},
        {"a bit shifted out", 1, [](Narrow& n) { n.ShiftLeft(64); }, "0", true},
        {"a limb shifted out", 0x1'0000'0001, [](Narrow& n) { n.ShiftLeft(32); }, "4294967296",
         true},
        {"shifted far past", 3, [](Narrow& n) { n.ShiftLeft(1000); }, "0", true},
        // The mark stays: later arithmetic cannot make the value right again.
        {"marked for good", 0x8000'0000'0000'0000,
         [](Narrow& n) {
             n.MultiplyAdd(2, 0);
             n.MultiplyAdd(1, 5);
             n.DivideBy(5);
         },
         "1", true},
    });
}

TEST(BigInteger, ComparesByValue) {
    struct Pair {
        Wide a;
        Wide b;
        int expected;
    };
    Wide twoToThe64(1);
    twoToThe64.ShiftLeft(64);
    Wide justBelow(0xFFFF'FFFF'FFFF'FFFF);
    Wide wrappedToZero(0x8000'0000'0000'0000);
    wrappedToZero.ShiftLeft(65);  // out of the 128 bits
    Wide lowLimbHigher = twoToThe64;
    lowLimbHigher.MultiplyAdd(1, 1);
    const Pair pairs[] = {
        {Wide(7), Wide(7), 0},           {justBelow, twoToThe64, -1},
        {twoToThe64, justBelow, 1},      {lowLimbHigher, twoToThe64, 1},
        {twoToThe64, lowLimbHigher, -1}, {wrappedToZero, Wide(0), 0},
    };
    for (const Pair& pair : pairs) {
        EXPECT_EQ(Compare(pair.a, pair.b), pair.expected)
            << Decimal(pair.a) << " against " << Decimal(pair.b);
    }
}

TEST(BigInteger, CopiesTakeTheValueAndTheMark) {
    Wide large(0xFFFF'FFFF'FFFF'FFFF);
    large.ShiftLeft(60);
    Wide copy = large;
    large.MultiplyAdd(3, 0);
    EXPECT_EQ(Decimal(copy), "21267647932558653965307991459878666240");
    // Assigned over a longer number, a short one leaves nothing of it behind.
    copy = Wide(12);
    EXPECT_EQ(Compare(copy, Wide(12)), 0);
    Narrow full(0xFFFF'FFFF'FFFF'FFFF);
    full.MultiplyAdd(2, 0);
    const Narrow marked = full;
    EXPECT_TRUE(marked.Overflowed());
}

// The bounds must never fall short: each is checked against the true size where it is
// tightest, the largest numbers of each size, over more than the users' ranges.
TEST(BigIntegerBounds, NeverFallShort) {
    using Large = BigInteger<LimbsOfBits(3400)>;

    Large powerOfFive(0xFFFF'FFFF);  // the largest 32-bit start
    for (int power = 0; power <= 1200; ++power) {
        ASSERT_LE(powerOfFive.BitWidth(), 32 + BitsAddedByPowerOfFive(power)) << power;
        powerOfFive.MultiplyAdd(5, 0);
    }

    Large nines(0);
    for (int digits = 1; digits <= 1000; ++digits) {
        nines.MultiplyAdd(10, 9);
        ASSERT_LE(nines.BitWidth(), BitsOfDecimalDigits(digits)) << digits;
    }

    // 2^bits - 1 has as many digits as 2^bits, never a power of ten.
    std::string twoToThe = "1";  // reversed decimal digits
    for (int bits = 1; bits <= 3000; ++bits) {
        int carry = 0;
        for (char& digit : twoToThe) {
            const int doubled = 2 * (digit - '0') + carry;
            digit = static_cast<char>('0' + doubled % 10);
            carry = doubled / 10;
        }
        if (carry != 0) twoToThe += '1';
        ASSERT_LE(static_cast<int>(twoToThe.size()), DecimalDigitsOfBits(bits)) << bits;
    }
    EXPECT_EQ(LimbsOfBits(64), 2);
    EXPECT_EQ(LimbsOfBits(65), 3);
}

}  // namespace
}  // namespace lumbrel::detail
