// The panel calculations, checked against the texts a user sees for worked examples and for
// the inputs that divide by zero or take roots of negative numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "NumberText.h"
#include "Solvers.h"

namespace lumbrel {
namespace {

const double kPi = std::atan(1.0) * 4.0;

// Prints an outcome the way a failing case should read.
template <class Outcome>
std::string Describe(const Outcome& outcome) {
    if (outcome.IsMessage()) {
        return "message \"" + outcome.GetMessage().text + "\" / \"" + outcome.GetMessage().caption +
               "\"";
    }
    std::string text = "writes";
    for (const auto& write : outcome.GetWrites()) {
        text += " [" + std::to_string(static_cast<int>(write.field)) + "] \"" + write.text + "\"";
    }
    return text;
}

// A write of any panel's field, so that one table type serves the panels that share messages.
struct ExpectedWrite {
    template <class Field>
    ExpectedWrite(Field which, std::string written)
        : field(static_cast<int>(which)), text(std::move(written)) {}
    ExpectedWrite(const FieldWrite& write) : ExpectedWrite(write.field, write.text) {}
    int field;
    std::string text;
    friend bool operator==(const ExpectedWrite&, const ExpectedWrite&) = default;
};

struct Expected {
    PanelMessage message;               // used when writes is empty
    std::vector<ExpectedWrite> writes;  // in order
};

Expected Msg(SolverProblem problem, const char* text, const char* caption) {
    return {{text, caption, &ProblemOf(problem)}, {}};
}
Expected Writes(std::vector<ExpectedWrite> writes) {
    return {{}, std::move(writes)};
}

template <class Outcome>
void ExpectOutcome(const Outcome& outcome, const Expected& expected) {
    if (expected.writes.empty()) {
        ASSERT_TRUE(outcome.IsMessage()) << Describe(outcome);
        EXPECT_EQ(outcome.GetMessage(), expected.message) << Describe(outcome);
    } else {
        ASSERT_FALSE(outcome.IsMessage()) << Describe(outcome);
        const std::vector<ExpectedWrite> writes(outcome.GetWrites().begin(),
                                                outcome.GetWrites().end());
        EXPECT_EQ(writes, expected.writes) << Describe(outcome);
    }
}

// ---------------------------------------------------------------------------------------------
// Resonant frequency

struct ResonanceCase {
    const char* c;
    const char* l;
    const char* f;
    Expected expected;
};

void PrintTo(const ResonanceCase& c, std::ostream* os) {
    *os << "C=\"" << c.c << "\" L=\"" << c.l << "\" F=\"" << c.f << "\"";
}

class ResonanceTest : public ::testing::TestWithParam<ResonanceCase> {};

TEST_P(ResonanceTest, GivesTheFieldTextsOrTheMessage) {
    const ResonanceCase& c = GetParam();
    SCOPED_TRACE(std::string("C=\"") + c.c + "\" L=\"" + c.l + "\" F=\"" + c.f + "\"");
    ExpectOutcome(SolveResonance(c.c, c.l, c.f, kPi), c.expected);
}

const Expected kNothingToCalculate =
    Msg(SolverProblem::kNothingToCalculate, "Nothing to Calculate", "ERROR");
const Expected kMoreThanOneBlank =
    Msg(SolverProblem::kTooManyBlankFields, "More than one blank field", "Error");

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ResonanceTest,
    ::testing::Values(
        ResonanceCase{
            "100", "10", "",
            Writes({{ResonanceField::kF, "5.032921e+006"}, {ResonanceField::kPi, "3.1416"}})},
        ResonanceCase{"100", "", "1000000", Writes({{ResonanceField::kL, "2.53303e+002"}})},
        ResonanceCase{"", "10", "5.032921e+006", Writes({{ResonanceField::kC, "1.00000e+002"}})},
        // A negative frequency enters squared.
        ResonanceCase{"", "10", "-5.032921e+006", Writes({{ResonanceField::kC, "1.00000e+002"}})},
        // Two negative components give a positive product under the root.
        ResonanceCase{
            "-100", "-10", "",
            Writes({{ResonanceField::kF, "5.032921e+006"}, {ResonanceField::kPi, "3.1416"}})}));

INSTANTIATE_TEST_SUITE_P(BlankFields, ResonanceTest,
                         ::testing::Values(ResonanceCase{"100", "10", "1000", kNothingToCalculate},
                                           // A lone space is text, not a blank: it reads as zero.
                                           ResonanceCase{" ", "10", "1000", kNothingToCalculate},
                                           ResonanceCase{"", "", "1000", kMoreThanOneBlank},
                                           ResonanceCase{"", "", "", kMoreThanOneBlank},
                                           ResonanceCase{"100", "", "", kMoreThanOneBlank},
                                           ResonanceCase{"", "10", "", kMoreThanOneBlank}));

INSTANTIATE_TEST_SUITE_P(
    ArithmeticEdges, ResonanceTest,
    ::testing::Values(
        ResonanceCase{
            "100", "0", "",
            Writes({{ResonanceField::kF, "1.#INF00e+000"}, {ResonanceField::kPi, "3.1416"}})},
        ResonanceCase{
            "0", "10", "",
            Writes({{ResonanceField::kF, "1.#INF00e+000"}, {ResonanceField::kPi, "3.1416"}})},
        ResonanceCase{"", "10", "0", Writes({{ResonanceField::kC, "1.#INF0e+000"}})},
        ResonanceCase{"", "0", "1000000", Writes({{ResonanceField::kC, "1.#INF0e+000"}})},
        ResonanceCase{"100", "", "0", Writes({{ResonanceField::kL, "1.#INF0e+000"}})},
        ResonanceCase{"0", "", "1000000", Writes({{ResonanceField::kL, "1.#INF0e+000"}})},
        ResonanceCase{
            "100", "-10", "",
            Writes({{ResonanceField::kF, "-1.#IND00e+000"}, {ResonanceField::kPi, "3.1416"}})}));

TEST(Resonance, ASecondPressAfterASolveHasNothingToCalculate) {
    const auto first = SolveResonance("100", "10", "", kPi);
    ASSERT_FALSE(first.IsMessage());
    const std::string& f = first.GetWrites().front().text;
    ExpectOutcome(SolveResonance("100", "10", f, kPi), kNothingToCalculate);
}

// ---------------------------------------------------------------------------------------------
// Reactance

struct ReactanceCase {
    bool inductive;
    const char* x;
    const char* component;
    const char* f;
    Expected expected;
};

void PrintTo(const ReactanceCase& c, std::ostream* os) {
    *os << (c.inductive ? "Xl" : "Xc") << " X=\"" << c.x << "\" component=\"" << c.component
        << "\" F=\"" << c.f << "\"";
}

class ReactanceTest : public ::testing::TestWithParam<ReactanceCase> {};

TEST_P(ReactanceTest, GivesTheFieldTextOrTheMessage) {
    const ReactanceCase& c = GetParam();
    SCOPED_TRACE(std::string(c.inductive ? "Xl" : "Xc") + " X=\"" + c.x + "\" component=\"" +
                 c.component + "\" F=\"" + c.f + "\"");
    const PanelAnswer outcome = c.inductive ? SolveInductiveReactance(c.x, c.component, c.f, kPi)
                                            : SolveCapacitiveReactance(c.x, c.component, c.f, kPi);
    ExpectOutcome(outcome, c.expected);
}

const Expected kXlTooMany =
    Msg(SolverProblem::kTooManyBlankFields, "Xl:Too Many Blank Paramters", "ERROR");
const Expected kXcTooMany =
    Msg(SolverProblem::kTooManyBlankFields, "Xc:Too Many Blank Paramters", "ERROR");

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ReactanceTest,
    ::testing::Values(ReactanceCase{true, "", "10", "1000000",
                                    Writes({{ReactanceField::kReactance, "6.283e+001"}})},
                      ReactanceCase{true, "6.283e+001", "", "1000000",
                                    Writes({{ReactanceField::kComponent, "1.000e+001"}})},
                      ReactanceCase{true, "1000", "100", "",
                                    Writes({{ReactanceField::kFrequency, "1.592e+006"}})},
                      ReactanceCase{false, "", "100", "1000000",
                                    Writes({{ReactanceField::kReactance, "1.592e+003"}})},
                      // The rounded text of the line above does not give back 100 pF exactly.
                      ReactanceCase{false, "1.592e+003", "", "1000000",
                                    Writes({{ReactanceField::kComponent, "9.997e+001"}})},
                      ReactanceCase{true, "1000", "", "1000000",
                                    Writes({{ReactanceField::kComponent, "1.592e+002"}})},
                      ReactanceCase{false, "1000", "", "1000000",
                                    Writes({{ReactanceField::kComponent, "1.592e+002"}})},
                      ReactanceCase{true, "", "10", "-1000000",
                                    Writes({{ReactanceField::kReactance, "-6.283e+001"}})}));

INSTANTIATE_TEST_SUITE_P(
    BlankFields, ReactanceTest,
    ::testing::Values(ReactanceCase{true, "", "", "1000000", kXlTooMany},
                      ReactanceCase{true, "", "10", "", kXlTooMany},
                      ReactanceCase{true, "62.83", "", "", kXlTooMany},
                      ReactanceCase{true, "", "", "", kXlTooMany},
                      ReactanceCase{false, "", "", "1000000", kXcTooMany},
                      ReactanceCase{false, "1000", "", "", kXcTooMany},
                      ReactanceCase{false, "", "", "", kXcTooMany},
                      ReactanceCase{true, "62.83", "10", "1000000", kNothingToCalculate},
                      ReactanceCase{false, "1000", "100", "1000000", kNothingToCalculate},
                      // A lone space is a zero, not a blank.
                      ReactanceCase{true, "", " ", "1000000",
                                    Writes({{ReactanceField::kReactance, "0.000e+000"}})}));

INSTANTIATE_TEST_SUITE_P(
    ArithmeticEdges, ReactanceTest,
    ::testing::Values(
        ReactanceCase{true, "62.83", "0", "", Writes({{ReactanceField::kFrequency, "1.#IOe+000"}})},
        ReactanceCase{true, "0", "0", "", Writes({{ReactanceField::kFrequency, "-1.#IOe+000"}})},
        ReactanceCase{false, "", "100", "0", Writes({{ReactanceField::kReactance, "1.#IOe+000"}})},
        ReactanceCase{false, "", "0", "1000000",
                      Writes({{ReactanceField::kReactance, "1.#IOe+000"}})}));

// ---------------------------------------------------------------------------------------------
// Coil

struct CoilCase {
    const char* inductance;
    const char* diameter;
    const char* spacing;
    int passes;
    const char* turns;
    const char* length;
    const char* status;
};

void PrintTo(const CoilCase& c, std::ostream* os) {
    *os << "L=\"" << c.inductance << "\" D=\"" << c.diameter << "\" S=\"" << c.spacing << "\"";
}

class CoilTest : public ::testing::TestWithParam<CoilCase> {};

TEST_P(CoilTest, WritesEveryPassAndEndsOnTheLast) {
    const CoilCase& c = GetParam();
    SCOPED_TRACE(std::string("L=\"") + c.inductance + "\" D=\"" + c.diameter + "\" S=\"" +
                 c.spacing + "\"");
    const auto outcome = SolveCoil(c.inductance, c.diameter, c.spacing);
    ASSERT_FALSE(outcome.IsMessage()) << Describe(outcome);
    const auto& writes = outcome.GetWrites();
    ASSERT_EQ(writes.size(), static_cast<std::size_t>(3 * c.passes));
    for (std::size_t i = 0; i < writes.size(); i += 3) {
        EXPECT_EQ(writes[i].field, static_cast<FieldPlace>(CoilField::kTurns));
        EXPECT_EQ(writes[i + 1].field, static_cast<FieldPlace>(CoilField::kLength));
        EXPECT_EQ(writes[i + 2].field, static_cast<FieldPlace>(CoilField::kStatus));
        EXPECT_EQ(writes[i + 2].text.rfind("I=" + std::to_string(i / 3) + "\n", 0), 0u)
            << writes[i + 2].text;
    }
    EXPECT_EQ(writes[writes.size() - 3].text, c.turns);
    EXPECT_EQ(writes[writes.size() - 2].text, c.length);
    EXPECT_EQ(writes[writes.size() - 1].text, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CoilTest,
    ::testing::Values(
        CoilCase{"10", "1", "0.1", 9, "Turns = 44", "Len= 4.404", "I=8\nD =   0.05"},
        CoilCase{"1", "0.5", "0.05", 4, "Turns = 11", "Len= 0.560", "I=3\nD =   0.04"},
        CoilCase{"5", "0.75", "0.05", 6, "Turns = 22", "Len= 1.148", "I=5\nD =   0.05"},
        CoilCase{"", "1", "0.1", 2, "Turns = 0", "Len= 0.000", "I=1\nD =   0.00"},
        // Infinite first estimate times a zero spacing: NaN at once.
        CoilCase{"10", "1", "", 1, "Turns = 0", "Len=-1.#IO", "I=0\nD =  -1.#J"},
        // r = 0: 0/0 on the first pass.
        CoilCase{"10", "", "0.1", 1, "Turns = 0", "Len=-1.#IO", "I=0\nD =  -1.#J"},
        CoilCase{"", "", "", 1, "Turns = 0", "Len=-1.#IO", "I=0\nD =  -1.#J"},
        CoilCase{"-10", "1", "0.1", 1, "Turns = 0", "Len=-1.#IO", "I=0\nD =  -1.#J"},
        // q overflows: an infinite step, then inf - inf.
        CoilCase{"1e308", "1", "0.1", 2, "Turns = 0", "Len= 1.#IO", "I=1\nD =  -1.#J"}));

TEST(Coil, FirstPassStartsFromACoilAsLongAsItIsWide) {
    const auto outcome = SolveCoil("10", "1", "0.1");
    ASSERT_FALSE(outcome.IsMessage());
    const auto& writes = outcome.GetWrites();
    ASSERT_GE(writes.size(), 3u);
    EXPECT_EQ(writes[0], (PanelAnswer::Write{CoilField::kTurns, "Turns = 24"}));
    EXPECT_EQ(writes[1], (PanelAnswer::Write{CoilField::kLength, "Len= 2.408"}));
    EXPECT_EQ(writes[2], (PanelAnswer::Write{CoilField::kStatus, "I=0\nD =  14.08"}));
}

TEST(Coil, TheTestUsesTheStepNotItsRoundedText) {
    // The third correction, 0.1017, shows as 0.10, yet a fourth pass follows.
    const auto outcome = SolveCoil("1", "0.5", "0.05");
    ASSERT_FALSE(outcome.IsMessage());
    ASSERT_EQ(outcome.GetWrites().size(), 12u);
    EXPECT_EQ(outcome.GetWrites()[8].text, "I=2\nD =   0.10");
}

TEST(Coil, AZeroInductanceGivesAStepOfMinusTheEstimate) {
    const auto outcome = SolveCoil("", "1", "0.1");
    ASSERT_FALSE(outcome.IsMessage());
    EXPECT_EQ(outcome.GetWrites()[2].text, "I=0\nD = -10.00");
}

TEST(Coil, AllNegativeEntriesGiveTheSameTurnsAndANegativeLength) {
    const auto outcome = SolveCoil("-10", "-1", "-0.1");
    ASSERT_FALSE(outcome.IsMessage());
    const auto& writes = outcome.GetWrites();
    ASSERT_EQ(writes.size(), 27u);
    EXPECT_EQ(writes[24].text, "Turns = 44");
    EXPECT_EQ(writes[25].text, "Len=-4.404");
}

TEST(Coil, RefusesEntriesWhosePassesNeverSettle) {
    // Spacing of the opposite sign with a turn count near 1e15, where neighbouring doubles
    // lie more than 0.1 apart: the passes alternate between two values for ever.
    const auto outcome = SolveCoil("3.3e30", "2", "-5e-17");
    ASSERT_TRUE(outcome.IsMessage()) << Describe(outcome);
    EXPECT_EQ(outcome.GetMessage().caption, "Error");
    EXPECT_EQ(outcome.GetMessage().problem, &ProblemOf(SolverProblem::kCoilDoesNotSettle));
    EXPECT_NE(outcome.GetMessage().text.find("does not settle"), std::string::npos);
}

TEST(Coil, OppositeSpacingThatSettlesKeepsEveryPass) {
    // The same kind of entry, but one whose alternating passes do come to rest.
    const auto outcome = SolveCoil("3.2e30", "2", "-5e-17");
    ASSERT_FALSE(outcome.IsMessage()) << Describe(outcome);
    EXPECT_EQ(outcome.GetWrites().size(), 3u * 24u);
}

TEST(CoilTurns, IsWheelersFormulaSolvedForTheTurns) {
    // r = 0.5, length 1: N = sqrt(10 * (4.5 + 10) / 0.25) = sqrt(580).
    EXPECT_EQ(CoilTurns(1.0, 0.1, 10.0, 10.0), std::sqrt(580.0));
    EXPECT_TRUE(std::isnan(CoilTurns(1.0, 0.1, -10.0, 10.0)));
}

// ---------------------------------------------------------------------------------------------
// Tank circuit

struct TankCase {
    const char* low;
    const char* high;
    const char* c1;
    const char* l;
    const char* c2;
};

void PrintTo(const TankCase& c, std::ostream* os) {
    *os << "fL=\"" << c.low << "\" fH=\"" << c.high << "\" C1=\"" << c.c1 << "\"";
}

class TankTest : public ::testing::TestWithParam<TankCase> {};

TEST_P(TankTest, WritesLThenC2) {
    const TankCase& c = GetParam();
    SCOPED_TRACE(std::string("fL=\"") + c.low + "\" fH=\"" + c.high + "\" C1=\"" + c.c1 + "\"");
    ExpectOutcome(SolveTankCircuit(c.low, c.high, c.c1, kPi),
                  Writes({{TankField::kL, c.l}, {TankField::kC2, c.c2}}));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TankTest,
    ::testing::Values(TankCase{"530000", "1700000", "365", "223.042971", "39.296501"},
                      TankCase{"3500000", "4000000", "100", "4.846358", "326.666667"},
                      TankCase{"1000000", "2000000", "100", "189.977219", "33.333333"},
                      TankCase{"7000000", "7300000", "50", "0.832311", "571.095571"},
                      TankCase{"2000000", "1000000", "100", "-189.977219", "-133.333333"}));

TEST(Tank, FrequenciesAreReadInHertzWhateverFollowsThem) {
    const auto withUnit = SolveTankCircuit("530 kHz", "1700 kHz", "365", kPi);
    const auto plain = SolveTankCircuit("530", "1700", "365", kPi);
    ASSERT_FALSE(withUnit.IsMessage());
    EXPECT_EQ(withUnit.GetWrites(), plain.GetWrites());
    EXPECT_NE(withUnit.GetWrites(), SolveTankCircuit("530000", "1700000", "365", kPi).GetWrites());
}

INSTANTIATE_TEST_SUITE_P(
    ArithmeticEdges, TankTest,
    ::testing::Values(TankCase{"1000000", "1000000", "100", "0.000000", "1.#INF00"},
                      TankCase{"0", "1000000", "100", "1.#INF00", "0.000000"},
                      TankCase{"", "1000000", "100", "1.#INF00", "0.000000"},
                      TankCase{"1000000", "0", "100", "-1.#INF00", "-1.#IND00"},
                      TankCase{"1000000", "", "100", "-1.#INF00", "-1.#IND00"},
                      TankCase{"0", "0", "100", "-1.#IND00", "-1.#IND00"},
                      TankCase{"", "", "-5", "-1.#IND00", "-1.#IND00"},
                      TankCase{"1000000", "2000000", "0", "1.#INF00", "0.000000"},
                      TankCase{"1000000", "2000000", "", "1.#INF00", "0.000000"},
                      TankCase{"1000000", "1000000", "", "-1.#IND00", "-1.#IND00"},
                      TankCase{"", "", "", "-1.#IND00", "-1.#IND00"}));

TEST(Tank, AHugeInductanceStillFitsTheField) {
    const auto outcome = SolveTankCircuit("1", "2", "1e-250", kPi);
    ASSERT_FALSE(outcome.IsMessage());
    const std::string& l = outcome.GetWrites()[0].text;
    EXPECT_LE(l.size(), kMaxFieldText);
    EXPECT_NE(l.find("e+2"), std::string::npos) << l;
}

}  // namespace
}  // namespace lumbrel
