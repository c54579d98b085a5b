// A field read whole: which texts are their number and nothing else, the value they read as,
// and the refusal of those that are not.

#include "units/FieldReading.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string_view>

#include "number/NumberText.h"

namespace lumbrel {
namespace {

struct WholeCase {
    std::string_view text;
    bool whole;
};

// The value is always the first panels' reading, whole or not.
TEST(FieldReading, WholeOnlyWhenTheNumberIsAllTheTextHolds) {
    constexpr WholeCase kCases[] = {
        {"202.306489", true},
        {" 202.306489 ", true},
        {"\t44\n", true},
        {"+1.5e-3", true},
        {"-2", true},
        {"2.", true},
        {".5", true},
        {"1d3", true},
        {"0e5", true},
        {"1e400", true},
        {"202,306489", false},
        {"abc", false},
        {"", false},
        {" ", false},
        {"10uH", false},
        {"10 uH", false},
        {"1e", false},
        {"1e+", false},
        {"1.2.3", false},
        {"--2", false},
        {".", false},
        {"+", false},
        {"4 4", false},
        {std::string_view("4\0"
                          "4",
                          3),
         false},
    };
    for (const WholeCase& c : kCases) {
        const WholeField field = ReadWholeField(c.text);
        EXPECT_EQ(field.whole, c.whole) << '"' << c.text << '"';
        EXPECT_EQ(field.unit, -1) << '"' << c.text << '"';
        const double old = ReadNumber(c.text);
        EXPECT_TRUE(field.value == old && std::signbit(field.value) == std::signbit(old))
            << '"' << c.text << '"';
    }
}

TEST(FieldReading, AUnitAfterTheNumberIsFoundWithoutItsCase) {
    constexpr std::array<std::string_view, 3> kUnits{"in", "mm", "cm"};
    struct UnitCase {
        std::string_view text;
        bool whole;
        int unit;
    };
    constexpr UnitCase kCases[] = {
        {"25.4mm", true, 1}, {" 2.54 CM ", true, 2}, {"1in", true, 0},    {"1", true, -1},
        {"1 m", false, -1},  {"mm", false, -1},      {"1mmm", false, -1}, {"1 mm x", false, -1},
    };
    for (const UnitCase& c : kCases) {
        const WholeField field = ReadWholeField(c.text, kUnits);
        EXPECT_EQ(field.whole, c.whole) << '"' << c.text << '"';
        EXPECT_EQ(field.unit, c.unit) << '"' << c.text << '"';
    }
}

TEST(FieldReading, TheRefusalNamesTheFieldAndWhatItHolds) {
    EXPECT_EQ(NotANumberText("Cself", "abc", "picofarads"),
              "Cself: \"abc\" is not a number of picofarads.");
    EXPECT_EQ(NotANumberText("L", " 202,306489\t", "microhenries"),
              "L: \"202,306489\" is not a number of microhenries: use a point for the decimals.");
    // A comma that no digit follows is no decimal comma.
    EXPECT_EQ(NotANumberText("C1", "365,", "picofarads"),
              "C1: \"365,\" is not a number of picofarads.");
    EXPECT_EQ(NotANumberText("C1", ",5", "picofarads"),
              "C1: \",5\" is not a number of picofarads.");
    EXPECT_EQ(NotANumberText("Stray", "  ", "picofarads"),
              "Stray: \"  \" is not a number of picofarads.");
}

TEST(FieldReading, LengthsComeToInchesByOneDivision) {
    EXPECT_EQ(InchesOf(0.1, -1), 0.1);
    EXPECT_EQ(InchesOf(0.1, 0), 0.1);
    EXPECT_EQ(InchesOf(0.1, 1), 0.1);
    // Whole inches in millimetres and centimetres come to them exactly.
    EXPECT_EQ(InchesOf(25.4, 2), 1.0);
    EXPECT_EQ(InchesOf(254.0, 2), 10.0);
    EXPECT_EQ(InchesOf(2.54, 3), 1.0);
    EXPECT_EQ(InchesOf(2.54, 2), 0.1);
    EXPECT_EQ(InchesOf(0.254, 3), 0.1);
    // 20 mm is the nearest double to the exact 20 / 25.4 in, 0.787401574803149...
    EXPECT_EQ(InchesOf(20.0, 2), 0x1.93264c993264dp-1);
}

}  // namespace
}  // namespace lumbrel
