// A result that lists entries in one text, the dial's Dial and Marks: cut into its entries at
// the description's separator, each mark with the numbers it was written from, exactly; and the
// writer of those numbers, which loses nothing of a double.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "dial/TuningDial.h"
#include "number/NumberText.h"
#include "panels/PanelDescription.h"
#include "units/QuantityText.h"

namespace lumbrel {
namespace {

constexpr std::size_t kDialPlace =
    rows::kDialFirstResult + static_cast<std::size_t>(TuningDialField::kDial);
constexpr std::size_t kMarksPlace =
    rows::kDialFirstResult + static_cast<std::size_t>(TuningDialField::kMarks);

const PanelField& DialField(std::size_t place) {
    return Describe(PanelId::kTuningDial).fields[place];
}

// The marks' numbers as JSON gives them: the shortest texts that read back (ShortestNumberText,
// whose own cases are in PanelDescriptionTest), for the figures a dial works out.
TEST(ShortestNumberText, WritesAMarksFiguresInTheFewestDigitsThatReadBack) {
    struct Case {
        double value;
        std::string_view text;
    };
    const Case cases[] = {
        {600000.0, "600000"},
        {1.0e6, "1000000"},
        {1.25e6, "1250000"},
        {2.0 / 3.0, "0.6666666666666666"},
        {8.571428615209976, "8.571428615209976"},
        {-0.0125, "-0.0125"},
        {180.00000101561184, "180.00000101561184"},
        {std::numeric_limits<double>::infinity(), ""},
        {std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ShortestNumberText(c.value), c.text) << c.text;
}

// Across many magnitudes: each text reads back as its double, and one digit fewer would not.
TEST(ShortestNumberText, ReadsBackExactlyAndIsShortest) {
    double value = 1.0e-30;
    for (int i = 0; i < 4000; ++i, value *= 1.0371) {
        const std::string text = ShortestNumberText(value);
        ASSERT_EQ(ReadNumber(text), value) << text;
        const std::string mantissa = text.substr(0, text.find('e'));
        // From the first digit that is not a zero to the last: an integer's trailing zeros only
        // hold the point's place.
        std::string digits;
        for (const char c : mantissa) {
            if (c != '.') digits += c;
        }
        const std::size_t first = digits.find_first_not_of('0');
        const std::size_t last = digits.find_last_not_of('0');
        const int significant = first == std::string::npos ? 0 : static_cast<int>(last - first + 1);
        ASSERT_GE(significant, 1) << text;
        if (significant > 1) {
            const std::string shorter = PlainNumberText(value, significant - 1);
            EXPECT_NE(ReadNumber(shorter), value) << text << " against " << shorter;
        }
    }
}

// The worked example's marks: each entry of the Marks text with the frequency and the angle it
// was written from, as the dial worked them out, in its order; the Dial text's eleven.
TEST(ResultEntries, TheDialsMarksCarryTheirExactNumbers) {
    const std::array<std::string_view, 3> texts{"202.306489", "48.909192", "365"};
    const TuningDialOutcome tuned = TuneDial(texts, Drawn::kNoPictures);
    ASSERT_EQ(tuned.figures.marks.size(), 11u);
    const PanelAnswer answer = PressPanel(PanelId::kTuningDial, texts, Drawn::kNoPictures);
    const std::string marks = WrittenText(answer.GetWrites(), kMarksPlace);
    ASSERT_NE(DialField(kMarksPlace).entries, nullptr);
    const ResultEntries& described = *DialField(kMarksPlace).entries;
    EXPECT_EQ(described.listName, "MarksList");
    ASSERT_EQ(described.numberNames.size(), 2u);
    EXPECT_EQ(described.numberNames[0], "hertz");
    EXPECT_EQ(described.numberNames[1], "degrees");

    const std::vector<ResultEntry> entries =
        EntriesOf(described, marks, answer.GetListed(kMarksPlace));
    ASSERT_EQ(entries.size(), tuned.figures.marks.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const DialMark& mark = tuned.figures.marks[i];
        EXPECT_EQ(entries[i].text, mark.frequency + " at " + mark.angle + " deg");
        ASSERT_EQ(entries[i].numbers.size(), 2u);
        EXPECT_EQ(entries[i].numbers[0], mark.hertz);
        EXPECT_EQ(entries[i].numbers[1], mark.degrees);
    }
    EXPECT_EQ(entries.front().text, "600 kHz at 32.6 deg");
    EXPECT_EQ(entries.back().text, "1.6 MHz at 180.0 deg");

    ASSERT_NE(DialField(kDialPlace).entries, nullptr);
    const std::string dial = WrittenText(answer.GetWrites(), kDialPlace);
    const std::vector<ResultEntry> tenths = EntriesOf(*DialField(kDialPlace).entries, dial);
    ASSERT_EQ(tenths.size(), static_cast<std::size_t>(kDialPoints));
    EXPECT_EQ(tenths[1].text, "576.0 kHz");
    EXPECT_TRUE(tenths[1].numbers.empty());
    // Only the marks carry numbers.
    EXPECT_TRUE(answer.GetListed(kDialPlace).empty());
}

// An entry's numbers come only with an answer that has one set for each entry: an empty text
// (a refused dial, a batch row that could not be read) lists nothing, whatever numbers stand.
TEST(ResultEntries, AnEmptyTextListsNothingAndStrayNumbersAreLeftOut) {
    const ResultEntries& marks = *DialField(kMarksPlace).entries;
    const std::array<double, 4> numbers{6e5, 32.6, 7e5, 78.1};
    EXPECT_TRUE(EntriesOf(marks, "", numbers).empty());
    const std::vector<ResultEntry> one = EntriesOf(marks, "600 kHz at 32.6 deg", numbers);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].text, "600 kHz at 32.6 deg");
    EXPECT_TRUE(one[0].numbers.empty());
    const std::vector<ResultEntry> two =
        EntriesOf(marks, "600 kHz at 32.6 deg; 700 kHz at 78.1 deg", numbers);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].text, "700 kHz at 78.1 deg");
    ASSERT_EQ(two[1].numbers.size(), 2u);
    EXPECT_EQ(two[1].numbers[0], 7e5);
    EXPECT_EQ(two[1].numbers[1], 78.1);

    const std::array<std::string_view, 4> refused{"202.306489", "48.909192", "365", "xyz"};
    const PanelAnswer answer = PressPanel(PanelId::kTuningDial, refused, Drawn::kNoPictures);
    ASSERT_TRUE(answer.IsMessage());
    EXPECT_TRUE(answer.GetListed(kMarksPlace).empty());
}

}  // namespace
}  // namespace lumbrel
