// lumbrel-calc dial as only the command line has it (its worked cases are tests/cases/dial.tsv):
// batch and JSON Lines with its long Marks text whole, and --svg, which prints the dial's scale
// to print instead of the lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRunner.h"

namespace lumbrel::testing {
namespace {

const std::string kTank = "L=202.306489";
const std::string kC2 = "C2=48.909192";
const std::string kC1 = "C1=365";

// Cmin 40, Cself 5 and Stray 10 come to more than C2: the dial with nothing added, 20 marks
// every 50 kHz, a Marks text of more than 255 characters that no field read cuts.
const std::string kOutOfReach =
    "lumbrel-calc: Cmin, Cself and Stray come to 55.00 pF, more than the 48.91 pF of C2: the "
    "high end cannot be reached. With nothing added the dial covers 546.0 kHz to 1.509 MHz.\n";
const std::string kOutOfReachMarks =
    "550 kHz at 3.0 deg; 600 kHz at 35.6 deg; 650 kHz at 61.0 deg; 700 kHz at 81.1 deg; "
    "750 kHz at 97.4 deg; 800 kHz at 110.6 deg; 850 kHz at 121.7 deg; 900 kHz at 130.9 deg; "
    "950 kHz at 138.7 deg; 1 MHz at 145.4 deg; 1.05 MHz at 151.1 deg; 1.1 MHz at 156.1 deg; "
    "1.15 MHz at 160.4 deg; 1.2 MHz at 164.2 deg; 1.25 MHz at 167.6 deg; 1.3 MHz at 170.6 deg; "
    "1.35 MHz at 173.2 deg; 1.4 MHz at 175.6 deg; 1.45 MHz at 177.8 deg; 1.5 MHz at 179.7 deg";
const std::string kOutOfReachDial =
    "546.0 kHz, 571.4 kHz, 600.7 kHz, 635.0 kHz, 676.0 kHz, 726.1 kHz, 789.3 kHz, 872.4 kHz, "
    "989.0 kHz, 1.170 MHz, 1.509 MHz";

std::string Message(const std::string& text) {
    return "lumbrel-calc: " + text + "\n";
}

std::string Usage(const std::string& complaint) {
    return "lumbrel-calc: " + complaint + "\nTry 'lumbrel-calc --help'.\n";
}

class Dial : public ::testing::TestWithParam<CliCase> {};
TEST_P(Dial, PrintsTheDialsTexts) {
    ExpectCase(GetParam());
}

// The dial's worked cases and its messages with their statuses are tests/cases/dial.tsv.
INSTANTIATE_TEST_SUITE_P(Messages, Dial,
                         ::testing::Values(
                             // --svg prints nothing for a dial that has a message and no figures.
                             CliCase{
                                 {"--svg", "dial", kTank, kC2, kC1, "Span=0"},
                                 "",
                                 "",
                                 Message("The span must be more than 0 and at most 360 degrees."),
                                 20}));

// Every field and result in the panel's order; the Marks cell is whole, past 255 characters.
INSTANTIATE_TEST_SUITE_P(
    Batch, Dial,
    ::testing::Values(
        CliCase{{"dial", "--batch"},
                "L,C2,C1,Cmin,Cself,Stray\n202.306489,48.909192,365,40,5,10\n",
                "L,C2,C1,Law,Cmin,Cself,Stray,Span,Add,Low,High,SpreadLow,SpreadHigh,Dial,Marks,"
                "error\n202.306489,48.909192,365,,40,5,10,,,546.0 kHz,1.509 MHz,1.318 kHz/deg,"
                "27.81 kHz/deg,\"" +
                    kOutOfReachDial + "\"," + kOutOfReachMarks + ",\"" +
                    kOutOfReach.substr(14, kOutOfReach.size() - 15) + "\"\n",
                "lumbrel-calc: 1 row with the panel's message in the error column\n",
                4},
        CliCase{{"--json", "dial", "--batch"},
                "L,C2,C1,Cmin,Cself,Stray\n202.306489,48.909192,365,40,5,10\n",
                "{\"L\":\"202.306489\",\"C2\":\"48.909192\",\"C1\":\"365\",\"Law\":\"\","
                "\"Cmin\":\"40\",\"Cself\":\"5\",\"Stray\":\"10\",\"Span\":\"\",\"Add\":\"\","
                "\"Low\":\"546.0 kHz\",\"High\":\"1.509 MHz\",\"SpreadLow\":\"1.318 kHz/deg\","
                "\"SpreadHigh\":\"27.81 kHz/deg\",\"Dial\":\"" +
                    kOutOfReachDial + "\",\"Marks\":\"" + kOutOfReachMarks + "\",\"error\":\"" +
                    kOutOfReach.substr(14, kOutOfReach.size() - 15) + "\"}\n",
                "lumbrel-calc: 1 row with the panel's message in the error column\n",
                4}));

INSTANTIATE_TEST_SUITE_P(
    SvgMistakes, Dial,
    ::testing::Values(CliCase{{"--svg", "dial", "--batch"},
                              "L,C2,C1\n1,1,1\n",
                              "",
                              Usage("--svg writes the scale of one dial, not of a --batch"),
                              64},
                      CliCase{{"--svg", "--json", "dial", kTank, kC2, kC1},
                              "",
                              "",
                              Usage("--svg writes SVG, not --json"),
                              64},
                      CliCase{{"--svg", "tank", "Low=550000", "High=1600000", "C1=365"},
                              "",
                              "",
                              Usage("--svg prints the tuning dial's scale; tank has none"),
                              64}));

// The scale to print, alone on standard output: an SVG 100 mm across whose viewBox is in
// millimetres, so that a printer at 100 % gives it at true size; the same with the high end
// out of reach, under that message's status.
TEST(DialSvg, PrintsTheScaleAtTrueSize) {
    struct Case {
        std::vector<std::string> args;
        std::string height;
        std::string err;
        int status;
    };
    const Case cases[] = {
        {{"--svg", "dial", kTank, kC2, kC1}, "112", "", 0},
        {{"dial", kTank, kC2, kC1, "--svg", "Cmin=40", "Cself=5", "Stray=10"},
         "112",
         kOutOfReach,
         21},
    };
    for (const Case& c : cases) {
        const ChildResult result = RunCalc(c.args, "");
        ASSERT_TRUE(result.exited);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err, c.err);
        const std::string head =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"dial-scale\" "
            "width=\"100mm\" height=\"" +
            c.height + "mm\" viewBox=\"0 0 100 " + c.height + "\"";
        EXPECT_EQ(result.out.substr(0, head.size()), head);
        EXPECT_TRUE(result.out.ends_with("</svg>\n")) << result.out.substr(result.out.size() - 40);
        EXPECT_EQ(result.out.find("currentColor"), std::string::npos);
        EXPECT_EQ(result.out.find("Add="), std::string::npos);
    }
}

}  // namespace
}  // namespace lumbrel::testing
