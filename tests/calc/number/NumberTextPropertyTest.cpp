// Random doubles over the whole exponent range against oracles that share no code with calc/:
// the library's scientific text with 800 digits after the point, which is a double's whole
// exact expansion (it never needs more than 767 significant digits), and the C library's
// strtod, which reads correctly rounded.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "LibraryNumberText.h"
#include "number/NumberText.h"
#include "number/detail/BitCast.h"
#include "number/detail/DecimalDigits.h"

namespace lumbrel {
namespace {

using detail::ExactLeadingDigits;
using detail::ExactLeadingDigitsByBigInteger;
using detail::LeadingDigits;

std::uint64_t Bits(double value) {
    return BitCast<std::uint64_t>(value);
}

// Random finite doubles of both signs. Half of them have any exponent; the other half have
// exponents around the edges of the 128-bit paths (integers up to 2^128, fractions of up to
// 124 bits), with significands that end in runs of zero bits so that short ones occur too.
class RandomDoubles {
public:
    double Next() {
        std::uint64_t bits;
        if (engine_() % 2 == 0) {
            do {
                bits = engine_();
            } while ((bits >> 52 & 0x7FF) == 0x7FF);
        } else {
            const std::uint64_t exponent = 1075 - 190 + engine_() % 340;
            const std::uint64_t significand = (engine_() >> (engine_() % 53)) << (engine_() % 53);
            bits = (engine_() & (std::uint64_t{1} << 63)) | exponent << 52 |
                   (significand & ((std::uint64_t{1} << 52) - 1));
        }
        return BitCast<double>(bits);
    }
    // Subnormals and the smallest normals.
    double NextTiny() {
        const std::uint64_t bits = engine_() & 0x801F'FFFF'FFFF'FFFFu;
        return BitCast<double>(bits);
    }

private:
    std::mt19937_64 engine_{20240229};
};

// The first 18 significant digits of the exact value and E such that |value| = 0.d1d2... x 10^E.
LeadingDigits OracleDigits(double value) {
    const std::string text = testing_oracle::ScientificText(value < 0 ? -value : value, 800);
    LeadingDigits digits;
    digits.digits[0] = text[0];
    for (int i = 1; i < detail::kLeadingDigitCount; ++i) digits.digits[i] = text[i + 1];
    digits.exponent = std::atoi(text.c_str() + 803) + 1;
    return digits;
}

// What "%.16e" must write: the 17 digits rounded by the 18th, 5 and up going up.
std::string OracleSeventeenDigits(double value) {
    const LeadingDigits exact = OracleDigits(value);
    std::string digits(exact.digits.begin(), exact.digits.begin() + 17);
    int exponent = exact.exponent - 1;
    if (exact.digits[17] >= '5') {
        int i = 16;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    magnitude.insert(0, 3 - magnitude.size(), '0');
    return std::string(value < 0 ? "-" : "") + digits[0] + "." + digits.substr(1) + "e" +
           (exponent < 0 ? "-" : "+") + magnitude;
}

std::string Show(const LeadingDigits& digits) {
    return std::string(digits.digits.begin(), digits.digits.end()) + " E" +
           std::to_string(digits.exponent);
}

TEST(ExactLeadingDigits, MatchTheWholeExpansion) {
    RandomDoubles random;
    for (int i = 0; i < 20000; ++i) {
        const double value = i % 4 == 0 ? random.NextTiny() : random.Next();
        if (value == 0) continue;
        const LeadingDigits expected = OracleDigits(value);
        ASSERT_EQ(Show(ExactLeadingDigits(value)), Show(expected)) << std::hexfloat << value;
        ASSERT_EQ(Show(ExactLeadingDigitsByBigInteger(value)), Show(expected))
            << std::hexfloat << value;
    }
}

TEST(ExactLeadingDigits, QuickPathsAgreeWithTheBigInteger) {
    // The edges of the 128-bit paths first; integers whose scaled value is a whole number that the
    // product with an inexact power of ten falls short of (1e20 and up); values too small for the
    // table of powers; then many random values.
    for (const double value : {0x1p127,
                               0x1.fffffffffffffp127,
                               0x1p128,
                               0x1.fffffffffffffp+75,
                               0x1p-124,
                               0x1p-125,
                               0x1.fffffffffffffp-72,
                               0x1.fffffffffffffp-73,
                               0x1p-1074,
                               0x1.fffffffffffffp+1023,
                               1.0,
                               0.1,
                               1e23,
                               1e17,
                               1e18,
                               1e19,
                               1e20,
                               1e22,
                               14411518807585587200000.0,
                               1e-290,
                               1e-300}) {
        ASSERT_EQ(ExactLeadingDigits(value), ExactLeadingDigitsByBigInteger(value))
            << std::hexfloat << value;
    }
    // Every binary exponent with the smallest, the largest and a mixed significand: the guess of
    // the decimal exponent and the shift of the product change with each.
    for (std::uint64_t exponent = 0; exponent < 0x7FF; ++exponent) {
        for (const std::uint64_t fraction :
             {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0x5A5A5A5A5A5A5},
              (std::uint64_t{1} << 52) - 1}) {
            const double value = BitCast<double>(exponent << 52 | fraction);
            if (value == 0) continue;
            ASSERT_EQ(ExactLeadingDigits(value), ExactLeadingDigitsByBigInteger(value))
                << std::hexfloat << value;
        }
    }
    RandomDoubles random;
    for (int i = 0; i < 100000; ++i) {
        const double value = random.Next();
        if (value == 0) continue;
        ASSERT_EQ(ExactLeadingDigits(value), ExactLeadingDigitsByBigInteger(value))
            << std::hexfloat << value;
    }
}

TEST(FormatText, WritesSeventeenDigitsOfTheExactValue) {
    RandomDoubles random;
    for (int i = 0; i < 20000; ++i) {
        const double value = i % 4 == 0 ? random.NextTiny() : random.Next();
        if (value == 0) continue;
        ASSERT_EQ(FormatText("%.16e", value), OracleSeventeenDigits(value))
            << std::hexfloat << value;
    }
}

TEST(ReadNumber, ReadsBackTheShortestTextOfEveryDouble) {
    RandomDoubles random;
    for (int i = 0; i < 50000; ++i) {
        const double value = i % 4 == 0 ? random.NextTiny() : random.Next();
        const std::string written = testing_oracle::ShortestText(value, i % 3 == 0);
        ASSERT_EQ(Bits(ReadNumber(written)), Bits(value)) << written;
    }
}

TEST(ReadNumber, RoundsLongTextsAsStrtodDoes) {
    std::mt19937_64 engine(7);
    for (int i = 0; i < 20000; ++i) {
        // 1 to 300 random digits with a point somewhere and an exponent that lands anywhere
        // from below the subnormals to beyond the largest double.
        const int length = 1 + static_cast<int>(engine() % (i % 10 == 0 ? 300 : 30));
        std::string text = engine() % 2 == 0 ? "-" : "";
        const std::size_t point = engine() % (length + 1);
        for (int d = 0; d < length; ++d) {
            if (static_cast<std::size_t>(d) == point) text += '.';
            text += static_cast<char>('0' + engine() % 10);
        }
        text += "e" + std::to_string(static_cast<int>(engine() % 700) - 350);
        ASSERT_EQ(Bits(ReadNumber(text)), Bits(std::strtod(text.c_str(), nullptr))) << text;
    }
}

// n x 10^k as the C library reads "<n>e<k>": the quick exact products and quotients and the
// long way for the rest, edges of the quick one (2^53, 10^22) included.
TEST(DecimalValue, IsTheNearestDoubleToDigitsTimesAPowerOfTen) {
    struct Case {
        std::int64_t digits;
        int exponent;
    };
    const Case edges[] = {{0, 0},
                          {1, 22},
                          {1, 23},
                          {1, -22},
                          {1, -23},
                          {9007199254740992, 22},
                          {9007199254740993, 1},
                          {9007199254740993, -3},
                          {9223372036854775807, 0},
                          {125, 4},
                          {17, -1},
                          {3, 308},
                          {2, -324},
                          {1, 400},
                          {1, -400}};
    for (const Case& c : edges) {
        const std::string text = std::to_string(c.digits) + "e" + std::to_string(c.exponent);
        EXPECT_EQ(Bits(DecimalValue(c.digits, c.exponent)),
                  Bits(std::strtod(text.c_str(), nullptr)))
            << text;
    }
    std::mt19937_64 engine(11);
    for (int i = 0; i < 20000; ++i) {
        const int width = 1 + static_cast<int>(engine() % 19);
        std::int64_t digits = static_cast<std::int64_t>(engine() >> 1);
        for (int d = width; d < 19; ++d) digits /= 10;
        const int exponent = static_cast<int>(engine() % 80) - 40;
        const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
        ASSERT_EQ(Bits(DecimalValue(digits, exponent)), Bits(std::strtod(text.c_str(), nullptr)))
            << text;
    }
}

}  // namespace
}  // namespace lumbrel
