// lumbrel-calc dial: the tuning dial's worked example (the tank panel's 550 kHz to 1.6 MHz with
// a 365 pF capacitor), each of its messages with its own status, batch and JSON Lines with its
// long Marks text whole, and --svg, which prints the dial's scale to print instead of the lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRunner.h"

namespace lumbrel::testing {
namespace {

const std::string kTank = "L=202.306489";
const std::string kC2 = "C2=48.909192";
const std::string kC1 = "C1=365";

// The worked example's figures are the published ones: 550.0 kHz and 1.600 MHz at the ends,
// 1.347 kHz and 33.17 kHz a degree there with straight-line capacitance, a mark every 100 kHz
// from 600 kHz at 32.6 deg to 1.6 MHz at the end of the dial.
const std::string kSlc =
    "Add=48.91 pF\nLow=550.0 kHz\nHigh=1.600 MHz\nSpreadLow=1.347 kHz/deg\n"
    "SpreadHigh=33.17 kHz/deg\n"
    "Dial=550.0 kHz, 576.0 kHz, 606.0 kHz, 641.3 kHz, 683.6 kHz, 735.6 kHz, 801.5 kHz, "
    "889.0 kHz, 1.013 MHz, 1.211 MHz, 1.600 MHz\n"
    "Marks=600 kHz at 32.6 deg; 700 kHz at 78.1 deg; 800 kHz at 107.6 deg; 900 kHz at 127.9 deg; "
    "1 MHz at 142.4 deg; 1.1 MHz at 153.1 deg; 1.2 MHz at 161.2 deg; 1.3 MHz at 167.6 deg; "
    "1.4 MHz at 172.6 deg; 1.5 MHz at 176.7 deg; 1.6 MHz at 180.0 deg\n";
// Straight-line frequency: the same spread everywhere, the marks evenly apart.
const std::string kSlf =
    "Add=48.91 pF\nLow=550.0 kHz\nHigh=1.600 MHz\nSpreadLow=5.833 kHz/deg\n"
    "SpreadHigh=5.833 kHz/deg\n"
    "Dial=550.0 kHz, 655.0 kHz, 760.0 kHz, 865.0 kHz, 970.0 kHz, 1.075 MHz, 1.180 MHz, "
    "1.285 MHz, 1.390 MHz, 1.495 MHz, 1.600 MHz\n"
    "Marks=600 kHz at 8.6 deg; 700 kHz at 25.7 deg; 800 kHz at 42.9 deg; 900 kHz at 60.0 deg; "
    "1 MHz at 77.1 deg; 1.1 MHz at 94.3 deg; 1.2 MHz at 111.4 deg; 1.3 MHz at 128.6 deg; "
    "1.4 MHz at 145.7 deg; 1.5 MHz at 162.9 deg; 1.6 MHz at 180.0 deg\n";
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

INSTANTIATE_TEST_SUITE_P(
    WorkedExample, Dial,
    ::testing::Values(
        CliCase{{"dial", kTank, kC2, kC1, "Law=slc"}, "", kSlc, "", 0},
        // A blank law is straight-line capacitance; a law by its full name in any case.
        CliCase{{"dial", kTank, kC2, kC1}, "", kSlc, "", 0},
        CliCase{{"dial", kTank, kC2, kC1, "Law=slf"}, "", kSlf, "", 0},
        CliCase{{"dial", kTank, kC2, kC1, "law=STRAIGHT-LINE FREQUENCY"}, "", kSlf, "", 0},
        // What the capacitor, the coil and the wiring already put across the coil is what
        // the fixed capacitor gives up.
        CliCase{{"dial", kTank, kC2, kC1, "Cmin=15", "Cself=5", "Stray=10", "Span=180"},
                "",
                "Add=18.91 pF" + kSlc.substr(kSlc.find('\n')),
                "",
                0},
        CliCase{{"dial", kTank, kC2, kC1, "Cmin=40", "Cself=5", "Stray=10"},
                "",
                "Add=\nLow=546.0 kHz\nHigh=1.509 MHz\nSpreadLow=1.318 kHz/deg\n"
                "SpreadHigh=27.81 kHz/deg\nDial=" +
                    kOutOfReachDial + "\nMarks=" + kOutOfReachMarks + "\n",
                kOutOfReach,
                21}));

INSTANTIATE_TEST_SUITE_P(
    Messages, Dial,
    ::testing::Values(
        CliCase{{"dial", kC2, kC1},
                "",
                "",
                Message("The inductance L must be a positive number of microhenries."),
                13},
        CliCase{{"dial", kTank, "C2=0", kC1},
                "",
                "",
                Message("C2 must be a positive number of picofarads: all the capacitance that "
                        "stays across the coil at the high end of the dial."),
                14},
        CliCase{{"dial", kTank, kC2, "C1=-365"},
                "",
                "",
                Message("C1 must be a positive number of picofarads: the swing the variable "
                        "capacitor adds from open to fully meshed."),
                15},
        CliCase{{"dial", kTank, kC2, kC1, "Law=linear"},
                "",
                "",
                Message("The law must be slc (straight-line capacitance), slw (straight-line "
                        "wavelength), slf (straight-line frequency) or log (logarithmic)."),
                16},
        CliCase{{"dial", kTank, kC2, kC1, "Cmin=-1"},
                "",
                "",
                Message("Cmin, the variable capacitor's own capacitance with its plates open, "
                        "cannot be negative."),
                17},
        CliCase{{"dial", kTank, kC2, kC1, "Cself=-1"},
                "",
                "",
                Message("Cself, the coil's self-capacitance, cannot be negative."),
                18},
        CliCase{{"dial", kTank, kC2, kC1, "Stray=-1"},
                "",
                "",
                Message("Stray, the capacitance of the wiring and the next stage, cannot be "
                        "negative."),
                19},
        CliCase{{"dial", kTank, kC2, kC1, "Span=360.5"},
                "",
                "",
                Message("The span must be more than 0 and at most 360 degrees."),
                20},
        // --svg prints nothing for a dial that has a message and no figures.
        CliCase{{"--svg", "dial", kTank, kC2, kC1, "Span=0"},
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
