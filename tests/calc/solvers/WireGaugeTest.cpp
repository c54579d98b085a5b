#include <gtest/gtest.h>

#include <ostream>

#include "solvers/WireGauge.h"

namespace lumbrel {
namespace {

struct GaugeCase {
    int index;
    const char* gauge;
    const char* diameter;
};

void PrintTo(const GaugeCase& c, std::ostream* os) {
    *os << "index " << c.index;
}

class WireGaugeTest : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(WireGaugeTest, NamesTheGaugeAndShowsItsDiameter) {
    const GaugeCase& c = GetParam();
    EXPECT_EQ(WireGaugeText(c.index), c.gauge);
    EXPECT_EQ(WireDiameterText(c.index), c.diameter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WireGaugeTest,
    ::testing::Values(GaugeCase{0, "#14 AWG", "0.0682"}, GaugeCase{1, "#16 AWG", "0.0545"},
                      GaugeCase{2, "#18 AWG", "0.0437"}, GaugeCase{3, "#20 AWG", "0.0351"},
                      GaugeCase{4, "#22 AWG", "0.0281"}, GaugeCase{5, "#24 AWG", "0.0227"},
                      GaugeCase{6, "#26 AWG", "0.0182"}, GaugeCase{7, "#28 AWG", "0.0147"},
                      GaugeCase{8, "#30 AWG", "0.0119"}, GaugeCase{9, "#32 AWG", "0.0098"},
                      GaugeCase{10, "#34 AWG", "0.0078"}));

TEST(WireGauge, OpensOnTwentyTwo) {
    EXPECT_EQ(WireGaugeText(kDefaultWireIndex), "#22 AWG");
}

// A size is read as the list reads it: spaces around it are left out, anything else counts.
TEST(WireGauge, FindsAnEntryByItsTextWithTheSpacesAroundItLeftOut) {
    const struct {
        const char* text;
        int index;
    } cases[] = {
        {"#22 AWG", 4},   {"  #22 AWG", 4},  {"#30 AWG   ", 8}, {" #14 AWG ", 0}, {"#34 AWG", 10},
        {"#22  AWG", -1}, {"\t#22 AWG", -1}, {"#22 AWG\r", -1}, {"22", -1},       {"", -1},
        {"   ", -1},      {"#22 awg", -1},   {"#23 AWG", -1},   {"#22 AWG.", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(WireIndexOfText(c.text), c.index) << '"' << c.text << '"';
    EXPECT_EQ(WireSizeText("  #22 AWG "), "#22 AWG");
    EXPECT_EQ(WireSizeText(" \t22 "), "\t22");
    EXPECT_EQ(WireSizeText("    "), "");
}

TEST(WireGauge, NoDiameterOutsideTheTable) {
    EXPECT_EQ(WireDiameterText(-1), "");
    EXPECT_EQ(WireDiameterText(11), "");
}

}  // namespace
}  // namespace lumbrel
