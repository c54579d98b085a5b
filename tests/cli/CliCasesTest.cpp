// Every panel's worked cases (tests/cases/) through lumbrel-calc: each row by its arguments,
// checking the printed lines, or the message on standard error under its problem's exit status;
// and each table once more as one --batch, checking every output row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseTable.h"
#include "CliRunner.h"

namespace lumbrel::testing {
namespace {

using cases::CaseRow;
using cases::CaseTable;

constexpr std::string_view kProgram = "lumbrel-calc: ";
// The window's "Pick a wire size from the list." has no list here: the command line names the
// field to give and the sizes it takes instead.
const std::string kNoWire =
    "Give Size= one of 14, 16, 18, 20, 22, 24, 26, 28, 30, 32 or 34 (wire gauges in AWG).";

// The message the command line gives for a row's problem.
std::string MessageOf(const PanelDescription& panel, const CaseRow& row) {
    const PanelProblem* problem = cases::ProblemNamed(panel, row.problem);
    if (problem != nullptr && problem->asksForListEntry) return kNoWire;
    return row.message;
}

// The lines a press prints: each field it wrote, in the panel's order, a text that names
// itself ("Turns = 44") as it stands and any other after its name. A typed field is written
// when the press solved it, which its row shows as a text other than the typed one; a result
// whenever the press writes figures, but for a result asked for by a field left blank.
std::string PrintedLines(const PanelDescription& panel, const CaseRow& row) {
    std::string lines;
    if (!cases::HasFigures(panel, row)) return lines;
    for (std::size_t place = 0; place < panel.fields.size(); ++place) {
        const PanelField& field = panel.fields[place];
        if (!field.onPanel || !field.written) continue;
        if (field.typed && row.shown[place] == row.typed[place]) continue;
        if (field.onRequest && row.shown[place].empty()) continue;
        if (!field.selfLabelled) lines += std::string(field.name) + "=";
        lines += row.shown[place] + "\n";
    }
    return lines;
}

class PanelCases : public ::testing::TestWithParam<PanelId> {};

TEST_P(PanelCases, EachRowByItsArguments) {
    const CaseTable& table = cases::TableOf(GetParam());
    const PanelDescription& panel = *table.panel;
    ASSERT_EQ(table.errors, std::vector<std::string>{});
    for (const CaseRow& row : table.rows) {
        SCOPED_TRACE(cases::Where(panel, row));
        std::vector<std::string> args{std::string(panel.command)};
        for (std::size_t place = 0; place < panel.fields.size(); ++place) {
            if (panel.fields[place].typed && !row.typed[place].empty())
                args.push_back(std::string(panel.fields[place].name) + "=" + row.typed[place]);
        }
        const ChildResult result = RunCalc(args);
        ASSERT_TRUE(result.exited);
        EXPECT_EQ(result.out, PrintedLines(panel, row));
        if (row.problem.empty()) {
            EXPECT_EQ(result.err, "");
            EXPECT_EQ(result.status, 0);
            continue;
        }
        const std::string message = MessageOf(panel, row);
        if (message.empty()) {
            EXPECT_TRUE(result.err.starts_with(kProgram)) << result.err;
        } else {
            EXPECT_EQ(result.err, std::string(kProgram) + message + "\n");
        }
        EXPECT_EQ(result.status, cases::ProblemNamed(panel, row.problem)->exitStatus);
    }
}

// The output's rows, split by the CSV rules: a quoted cell may hold commas, doubled quotes and
// line breaks.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else if (c == '\n') {
            rows.push_back(std::move(cells));
            cells.assign(1, {});
        } else {
            cells.back() += c;
        }
    }
    if (cells.size() > 1 || !cells.back().empty()) rows.push_back(std::move(cells));
    return rows;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// A batch row shows every field the panel shows, typed ones as typed, then the error column.
TEST_P(PanelCases, AllRowsAsOneBatch) {
    const CaseTable& table = cases::TableOf(GetParam());
    const PanelDescription& panel = *table.panel;
    ASSERT_EQ(table.errors, std::vector<std::string>{});
    std::vector<std::size_t> typed;
    std::vector<std::size_t> shown;
    std::vector<std::string> header;
    std::string input;
    for (std::size_t place = 0; place < panel.fields.size(); ++place) {
        const PanelField& field = panel.fields[place];
        if (!field.onPanel) continue;
        shown.push_back(place);
        header.emplace_back(field.name);
        if (!field.typed) continue;
        input += (typed.empty() ? "" : ",") + std::string(field.name);
        typed.push_back(place);
    }
    header.emplace_back("error");
    input += "\n";
    std::size_t messages = 0;
    for (const CaseRow& row : table.rows) {
        for (std::size_t i = 0; i < typed.size(); ++i)
            input += (i == 0 ? "" : ",") + Quoted(row.typed[typed[i]]);
        input += "\n";
        messages += row.problem.empty() ? 0 : 1;
    }

    const ChildResult result = RunCalc({std::string(panel.command), "--batch"}, input);
    ASSERT_TRUE(result.exited);
    const std::vector<std::vector<std::string>> rows = CsvRows(result.out);
    ASSERT_EQ(rows.size(), table.rows.size() + 1) << result.out;
    EXPECT_EQ(rows[0], header);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const CaseRow& row = table.rows[r];
        SCOPED_TRACE(cases::Where(panel, row));
        std::vector<std::string> expected;
        for (const std::size_t place : shown) expected.push_back(row.shown[place]);
        expected.push_back(row.problem.empty() ? std::string() : MessageOf(panel, row));
        if (!row.problem.empty() && expected.back().empty()) {
            ASSERT_EQ(rows[r + 1].size(), expected.size());
            expected.back() = rows[r + 1].back();  // the row gives no message to compare
        }
        EXPECT_EQ(rows[r + 1], expected);
    }
    const std::string account = messages == 0
                                    ? std::string()
                                    : std::string(kProgram) + std::to_string(messages) +
                                          (messages == 1 ? " row" : " rows") +
                                          " with the panel's message in the error column\n";
    EXPECT_EQ(result.err, account);
    EXPECT_EQ(result.status, messages == 0 ? 0 : 4);
}

INSTANTIATE_TEST_SUITE_P(Tables, PanelCases, ::testing::ValuesIn(cases::EveryPanel()),
                         [](const ::testing::TestParamInfo<PanelId>& panel) {
                             return std::string(Describe(panel.param).command);
                         });

}  // namespace
}  // namespace lumbrel::testing
