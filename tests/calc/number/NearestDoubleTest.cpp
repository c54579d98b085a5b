// ReadNumber's own decimal-to-double conversion against the standard library's (std::from_chars
// natively), on the texts where conversions go wrong: round trips of random doubles, random
// digits at every exponent and length, and the exact midpoints between neighbouring doubles.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "LibraryNumberText.h"
#include "number/NumberText.h"
#include "number/detail/BitCast.h"
#include "number/detail/NearestDouble.h"

namespace lumbrel {
namespace {

using testing_oracle::FixedText;
using testing_oracle::LibraryRead;
using testing_oracle::ScientificText;
using testing_oracle::ShortestText;

std::uint64_t Bits(double value) {
    return BitCast<std::uint64_t>(value);
}

// Positive finite doubles: any bits, or subnormals and the smallest normals.
double RandomPositiveDouble(std::mt19937_64& engine) {
    std::uint64_t bits;
    do {
        bits = engine() >> 1;
        if (engine() % 4 == 0) bits &= 0x001F'FFFF'FFFF'FFFFu;
    } while (bits >= 0x7FF0'0000'0000'0000u);
    return BitCast<double>(bits);
}

TEST(ReadNumber, ReadsBackSeventeenDigitAndShortestTexts) {
    std::mt19937_64 engine(11);
    for (int i = 0; i < 40000; ++i) {
        const double value = (engine() % 2 == 0 ? 1 : -1) * RandomPositiveDouble(engine);
        for (const std::string& text :
             {ScientificText(value, 16), ShortestText(value, false), ShortestText(value, true)}) {
            ASSERT_EQ(Bits(ReadNumber(text)), Bits(value)) << text;
        }
    }
}

// A digit string of the given length, the first digit nonzero; runs of nines and zeros are
// made likely, since they sit next to the rounding boundaries.
std::string RandomDigits(std::mt19937_64& engine, int length) {
    std::string digits;
    const int style = static_cast<int>(engine() % 4);
    for (int d = 0; d < length; ++d) {
        char digit = static_cast<char>('0' + engine() % 10);
        if (style == 1 && d > 0 && engine() % 8 != 0) digit = '9';
        if (style == 2 && d > 0 && engine() % 8 != 0) digit = '0';
        digits += d == 0 && digit == '0' ? '1' : digit;
    }
    return digits;
}

TEST(ReadNumber, AgreesWithTheLibraryOnRandomTexts) {
    std::mt19937_64 engine(12);
    // Lengths in the exact quotient's range, the 128-bit product's, just past 19 digits, and
    // past the 800 digits kept.
    constexpr int kMaxLengths[] = {16, 19, 40, 1200};
    for (int i = 0; i < 60000; ++i) {
        const int length = 1 + static_cast<int>(engine() % kMaxLengths[i % 4]);
        // Exponents over the whole range, and half of them near the subnormals and overflow.
        int exponent = static_cast<int>(engine() % 700) - 350 - length;
        if (i % 2 == 1) exponent = (engine() % 2 == 0 ? -330 : 300) + engine() % 20 - length;
        const std::string text = RandomDigits(engine, length) + "e" + std::to_string(exponent);
        ASSERT_EQ(Bits(ReadNumber(text)), Bits(LibraryRead(text))) << text;
    }
}

// The reader takes digits eight at a time where it can: every place of the point, every length
// of run before and after it (leading zeros too), a view that ends anywhere, and the characters
// on either side of the digits' codes right after them.
TEST(ReadNumber, AgreesWithTheLibraryWhereverTheDigitsAndThePointEnd) {
    std::mt19937_64 engine(13);
    constexpr const char* kEnds[] = {"", "/", ":", "x", ".", " 7", "e", "e+", "e-7", "0e3"};
    for (int i = 0; i < 400; ++i) {
        std::string digits = std::string(engine() % 3 == 0 ? engine() % 12 : 0, '0') +
                             RandomDigits(engine, 1 + static_cast<int>(engine() % 45));
        digits.insert(engine() % (digits.size() + 1), ".");
        const std::string text = (i % 2 == 0 ? "" : "-") + digits + kEnds[i % std::size(kEnds)];
        // From the first digit on: the library reads no number from what comes before it.
        for (std::size_t length = text.find_first_of("0123456789") + 1; length <= text.size();
             ++length) {
            const std::string_view view = std::string_view(text).substr(0, length);
            ASSERT_EQ(Bits(ReadNumber(view)), Bits(LibraryRead(view))) << view;
        }
    }
}

// The exact decimal digits of (a + b) x factor, as an integer times 10^-1076: with factor 5,
// the midpoint between two doubles.
std::string SumDigits(double low, double high, int factor) {
    std::string a = FixedText(low, 1075);
    std::string b = FixedText(high, 1075);
    a.erase(a.find('.'), 1);
    b.erase(b.find('.'), 1);
    if (a.size() < b.size()) a.insert(0, b.size() - a.size(), '0');
    if (b.size() < a.size()) b.insert(0, a.size() - b.size(), '0');
    // (a + b) x 5 x 10^-1076 is (a + b) / 2 x 10^-1075, written without halving.
    std::string sum(a.size() + 2, '0');
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int digit = (a[i] - '0' + b[i] - '0') * factor + carry;
        sum[i + 2] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    sum[1] = static_cast<char>('0' + carry % 10);
    sum[0] = static_cast<char>('0' + carry / 10);
    return sum;
}

std::string MidpointDigits(double low, double high) {
    return SumDigits(low, high, 5);
}

std::string MinusOne(std::string digits) {
    std::size_t i = digits.size();
    while (digits[--i] == '0') digits[i] = '9';
    --digits[i];
    return digits;
}

struct MidpointCase {
    double low;
    double high;  // the next double up, or infinity
    std::string midpointDigits;
};

void ExpectRoundsAroundMidpoint(const MidpointCase& c) {
    const std::string tie = c.midpointDigits + "e-1076";
    const std::string above = c.midpointDigits + "1e-1077";
    const std::string below = MinusOne(c.midpointDigits) + "9e-1077";
    const double even = (Bits(c.low) & 1) == 0 ? c.low : c.high;
    EXPECT_EQ(Bits(ReadNumber(tie)), Bits(even)) << tie;
    EXPECT_EQ(Bits(ReadNumber(above)), Bits(c.high)) << above;
    EXPECT_EQ(Bits(ReadNumber(below)), Bits(c.low)) << below;
    EXPECT_EQ(Bits(ReadNumber("-" + tie)), Bits(-even)) << tie;
}

TEST(ReadNumber, RoundsMidpointsToEvenAndTheirNeighboursAway) {
    constexpr double kMax = std::numeric_limits<double>::max();
    // Between the subnormals, across into the normals, across a binade, around one, and from
    // the largest double to the infinity it rounds to: the midpoint there is max + 2^970.
    for (const double low : {0.0, 0x1p-1074, 0x0.fffffffffffffp-1022, 0x1.fffffffffffffp-1, 1.0,
                             0x1.fffffffffffffp+52, 0x1p+53}) {
        const double high = BitCast<double>(Bits(low) + 1);
        ExpectRoundsAroundMidpoint({low, high, MidpointDigits(low, high)});
    }
    ExpectRoundsAroundMidpoint(
        {kMax, std::numeric_limits<double>::infinity(), SumDigits(kMax, 0x1p970, 10)});

    std::mt19937_64 engine(13);
    for (int i = 0; i < 1500 && !HasFailure(); ++i) {
        const double low = RandomPositiveDouble(engine);
        const double high = BitCast<double>(Bits(low) + 1);
        if (high == std::numeric_limits<double>::infinity()) continue;
        ExpectRoundsAroundMidpoint({low, high, MidpointDigits(low, high)});
    }
}

// The big integer alone, from starts a few units off on either side, lands where the library
// does: it must not lean on the fast paths' start being right.
TEST(NearestDoubleByBigInteger, StepsToTheNearestFromAnyNearStart) {
    std::mt19937_64 engine(14);
    for (int i = 0; i < 3000; ++i) {
        const std::string digits = RandomDigits(engine, 1 + static_cast<int>(engine() % 40));
        const int length = static_cast<int>(digits.size());
        const int power = static_cast<int>(engine() % 660) - 330 - length;
        const std::string text = digits + "e" + std::to_string(power);
        const std::uint64_t expected = Bits(LibraryRead(text));
        for (int offset = -3; offset <= 3; ++offset) {
            const std::uint64_t start = offset < 0 && expected < static_cast<std::uint64_t>(-offset)
                                            ? 0
                                            : expected + offset;
            ASSERT_EQ(Bits(detail::NearestDoubleByBigInteger(digits, power, start)), expected)
                << text << " from " << offset;
        }
    }
}

}  // namespace
}  // namespace lumbrel
