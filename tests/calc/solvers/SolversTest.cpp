// The panel calculations where a table of single presses (tests/cases/) cannot show them: a
// press after a press, each pass of the coil, and the field a huge figure must still fit.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "number/NumberText.h"
#include "solvers/Solvers.h"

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
// Resonant frequency: the worked cases are tests/cases/res.tsv; a second press is what a table
// of single presses cannot show.

const Expected kNothingToCalculate =
    Msg(SolverProblem::kNothingToCalculate, "Nothing to Calculate", "ERROR");

TEST(Resonance, ASecondPressAfterASolveHasNothingToCalculate) {
    const auto first = SolveResonance("100", "10", "", kPi);
    ASSERT_FALSE(first.IsMessage());
    const std::string& f = first.GetWrites().front().text;
    ExpectOutcome(SolveResonance("100", "10", f, kPi), kNothingToCalculate);
}

// ---------------------------------------------------------------------------------------------
// Coil

// What each pass writes; the texts the last pass leaves are tests/cases/coil.tsv.
struct CoilCase {
    const char* inductance;
    const char* diameter;
    const char* spacing;
    int passes;
};

void PrintTo(const CoilCase& c, std::ostream* os) {
    *os << "L=\"" << c.inductance << "\" D=\"" << c.diameter << "\" S=\"" << c.spacing << "\"";
}

class CoilTest : public ::testing::TestWithParam<CoilCase> {};

TEST_P(CoilTest, WritesEveryPassInFieldOrder) {
    const CoilCase& c = GetParam();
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
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CoilTest,
    ::testing::Values(CoilCase{"10", "1", "0.1", 9}, CoilCase{"1", "0.5", "0.05", 4},
                      CoilCase{"5", "0.75", "0.05", 6}, CoilCase{"", "1", "0.1", 2},
                      CoilCase{"10", "1", "", 1}, CoilCase{"10", "", "0.1", 1},
                      CoilCase{"", "", "", 1}, CoilCase{"-10", "1", "0.1", 1},
                      CoilCase{"-10", "-1", "-0.1", 9}, CoilCase{"1e308", "1", "0.1", 2}));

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

// The worked cases are tests/cases/tank.tsv.
TEST(Tank, AHugeInductanceStillFitsTheField) {
    const auto outcome = SolveTankCircuit("1", "2", "1e-250", kPi);
    ASSERT_FALSE(outcome.IsMessage());
    const std::string& l = outcome.GetWrites()[0].text;
    EXPECT_LE(l.size(), kMaxFieldText);
    EXPECT_NE(l.find("e+2"), std::string::npos) << l;
}

}  // namespace
}  // namespace lumbrel
