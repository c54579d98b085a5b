// The command line against the panels' description: every field of every panel is found by
// its name and the label's word, --help lists each panel's fields with their units (on the
// panel's line and those that carry it on), and the manual page's PANELS section names each
// field and gives its unit, so that a renamed field or a changed unit cannot leave the manual
// behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ExitStatus.h"
#include "Help.h"
#include "Panels.h"

namespace lumbrel::cli {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines of the manual's entry for one panel: from its ".B <command>" tag under PANELS to
// the next entry or section.
std::vector<std::string> ManualEntry(const std::vector<std::string>& manual,
                                     std::string_view command) {
    std::vector<std::string> entry;
    bool inPanels = false;
    bool inEntry = false;
    for (std::size_t i = 0; i < manual.size(); ++i) {
        const std::string& line = manual[i];
        if (line.rfind(".SH", 0) == 0) inPanels = line == ".SH PANELS";
        if (!inPanels) continue;
        if (line == ".TP") {
            inEntry = i + 1 < manual.size() && manual[i + 1] == ".B " + std::string(command);
            continue;
        }
        if (inEntry) entry.push_back(line);
    }
    return entry;
}

bool NamesInBold(const std::vector<std::string>& entry, std::string_view name) {
    for (const std::string& line : entry) {
        for (std::string_view tag : {".B ", ".BR "}) {
            if (line.rfind(tag, 0) != 0) continue;
            const std::string_view rest = std::string_view(line).substr(tag.size());
            if (rest.rfind(name, 0) == 0 && (rest.size() == name.size() ||
                                             rest[name.size()] == '=' || rest[name.size()] == ' '))
                return true;
        }
    }
    return false;
}

// A macro line's arguments: words, or texts in double quotes.
std::vector<std::string> MacroArguments(std::string_view rest) {
    std::vector<std::string> arguments;
    std::size_t at = 0;
    while (at < rest.size()) {
        if (rest[at] == ' ') {
            ++at;
            continue;
        }
        const bool quoted = rest[at] == '"';
        const std::size_t from = quoted ? at + 1 : at;
        std::size_t end = rest.find(quoted ? '"' : ' ', from);
        if (end == std::string_view::npos) end = rest.size();
        arguments.emplace_back(rest.substr(from, end - from));
        at = end + 1;
    }
    return arguments;
}

// The words an entry's lines read as once the page is formatted: a font macro's arguments
// (.B and .I with spaces between them, the alternating ones such as .BR without), the text
// lines as they stand, "\-" as a hyphen, lines joined by a space.
std::string PlainText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        std::string words = line;
        if (line.rfind('.', 0) == 0) {
            const std::size_t space = line.find(' ');
            const std::string macro = line.substr(0, space);
            const std::vector<std::string> arguments =
                MacroArguments(space == std::string::npos ? std::string_view()
                                                          : std::string_view(line).substr(space));
            const std::string between = macro == ".B" || macro == ".I" ? " " : "";
            words.clear();
            for (std::size_t i = 0; i < arguments.size(); ++i)
                words += (i == 0 ? "" : between) + arguments[i];
        }
        for (std::size_t at = words.find("\\-"); at != std::string::npos; at = words.find("\\-"))
            words.replace(at, 2, "-");
        if (!text.empty()) text += ' ';
        text += words;
    }
    return text;
}

// Each entry of a section of the manual (".TP", its tag, its text), by its tag's text as it reads:
// "5" of ".B 5", "--json" of ".B \-\-json".
std::vector<std::pair<std::string, std::vector<std::string>>> SectionEntries(
    const std::vector<std::string>& manual, std::string_view section) {
    std::vector<std::pair<std::string, std::vector<std::string>>> entries;
    bool inSection = false;
    for (std::size_t i = 0; i < manual.size(); ++i) {
        const std::string& line = manual[i];
        if (line.rfind(".SH", 0) == 0) inSection = line == ".SH " + std::string(section);
        if (!inSection) continue;
        if (line == ".TP" && i + 1 < manual.size()) {
            entries.emplace_back(std::string(), std::vector<std::string>());
            entries.back().second.push_back(manual[++i]);
        } else if (!entries.empty()) {
            entries.back().second.push_back(line);
        }
    }
    for (auto& [tag, lines] : entries) {
        tag = PlainText({lines.front()});
        lines.erase(lines.begin());
    }
    return entries;
}

std::vector<std::string> ManualLines() {
    std::ifstream file(LUMBREL_MANUAL_PAGE);
    EXPECT_TRUE(file) << LUMBREL_MANUAL_PAGE;
    return Lines(std::string(std::istreambuf_iterator<char>(file), {}));
}

// Each problem once, however many panels share it.
std::vector<const PanelProblem*> EveryProblem() {
    std::vector<const PanelProblem*> problems;
    for (const PanelDescription& panel : lumbrel::AllPanels()) {
        for (const PanelProblem& problem : panel.problems) {
            if (std::ranges::find(problems, &problem) == problems.end())
                problems.push_back(&problem);
        }
    }
    return problems;
}

// The manual's EXIT STATUS says of each problem what the description says, and names no status
// of a panel's message that no problem has.
TEST(CliDescription, TheManualsExitStatusesAreTheProblems) {
    const auto entries = SectionEntries(ManualLines(), "EXIT STATUS");
    ASSERT_FALSE(entries.empty());
    const std::vector<const PanelProblem*> problems = EveryProblem();
    for (const PanelProblem* problem : problems) {
        const std::string status = std::to_string(problem->exitStatus);
        const auto entry =
            std::ranges::find(entries, status, [](const auto& e) { return e.first; });
        ASSERT_NE(entry, entries.end()) << "no entry for " << status << " " << problem->name;
        EXPECT_EQ(PlainText(entry->second), problem->manual) << status;
    }
    for (const auto& [tag, lines] : entries) {
        const int status = std::stoi(tag);
        const bool commandLines =
            status == kExitDone || status == kExitSomeRowsHaveMessages || status >= kExitUsage;
        EXPECT_TRUE(commandLines ||
                    std::ranges::any_of(
                        problems, [&](const PanelProblem* p) { return p->exitStatus == status; }))
            << "the manual gives " << tag << ", which no problem has";
    }
}

// The --json option says which messages still print their object: those that come with figures.
TEST(CliDescription, TheManualsJsonOptionNamesTheMessagesWithFigures) {
    const auto entries = SectionEntries(ManualLines(), "OPTIONS");
    const auto json = std::ranges::find(entries, "--json", [](const auto& e) { return e.first; });
    ASSERT_NE(json, entries.end());
    std::vector<std::string> statuses;
    for (const PanelProblem* problem : EveryProblem()) {
        if (problem->comesWithFigures) statuses.push_back(std::to_string(problem->exitStatus));
    }
    ASSERT_FALSE(statuses.empty());
    std::string named = statuses.size() == 1 ? "(exit status " : "(exit statuses ";
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        if (i != 0) named += i + 1 == statuses.size() ? " and " : ", ";
        named += statuses[i];
    }
    EXPECT_NE(PlainText(json->second).find(named), std::string::npos) << named;
}

// --help's exit sentence names every problem's status: by its words where panels share it, in
// the range of its panel's statuses otherwise.
TEST(CliDescription, HelpGivesEveryProblemsStatus) {
    std::string help(HelpText());
    const std::size_t at = help.find("Exit status: ");
    ASSERT_NE(at, std::string::npos);
    std::string sentence = help.substr(at);
    std::ranges::replace(sentence, '\n', ' ');
    for (const PanelProblem* problem : EveryProblem()) {
        const std::string status = std::to_string(problem->exitStatus);
        if (!problem->brief.empty()) {
            EXPECT_NE(sentence.find(" " + status + " " + std::string(problem->brief) + ";"),
                      std::string::npos)
                << status;
            continue;
        }
        bool inRange = false;
        // A panel's statuses are runs, "5 to 12 and 23": the later ones take the next free.
        const std::regex range(R"(; (\d+) to (\d+)((?: and \d+(?: to \d+)?)*) the )");
        const std::regex more(R"( and (\d+)(?: to (\d+))?)");
        for (auto match = std::sregex_iterator(sentence.begin(), sentence.end(), range);
             match != std::sregex_iterator(); ++match) {
            const int low = std::stoi((*match)[1]);
            const int high = std::stoi((*match)[2]);
            inRange = inRange || (low <= problem->exitStatus && problem->exitStatus <= high);
            const std::string runs = (*match)[3];
            for (auto run = std::sregex_iterator(runs.begin(), runs.end(), more);
                 run != std::sregex_iterator(); ++run) {
                const int from = std::stoi((*run)[1]);
                const int to = (*run)[2].matched ? std::stoi((*run)[2]) : from;
                inRange = inRange || (from <= problem->exitStatus && problem->exitStatus <= to);
            }
        }
        EXPECT_TRUE(inRange) << status << " in " << sentence;
    }
}

TEST(CliDescription, EveryFieldIsFoundByItsNames) {
    for (const PanelDescription& described : lumbrel::AllPanels()) {
        const Panel* panel = FindPanel(described.command);
        ASSERT_NE(panel, nullptr) << described.command;
        for (std::size_t place = 0; place < described.fields.size(); ++place) {
            const PanelField& field = described.fields[place];
            const int expected = field.onPanel ? static_cast<int>(place) : -1;
            // A result named as a typed field's word (the check's Turns, N's "Turns") names
            // that typed field, the only one of the two a script can type.
            int byName = expected;
            for (std::size_t typed = 0; typed < place && !field.typed; ++typed) {
                if (described.fields[typed].typed && described.fields[typed].word == field.name)
                    byName = static_cast<int>(typed);
            }
            EXPECT_EQ(FindField(*panel, field.name), byName) << field.name;
            if (!field.word.empty()) {
                EXPECT_EQ(FindField(*panel, field.word), expected);
            }
        }
    }
}

TEST(CliDescription, HelpListsEachPanelsFieldsWithTheirUnits) {
    const std::vector<std::string> help = Lines(std::string(HelpText()));
    for (const Panel& panel : AllPanels()) {
        // The panel's line, and the lines that carry it on under the panel's name.
        std::string line;
        for (std::size_t i = 0; i < help.size(); ++i) {
            if (help[i].rfind("  " + std::string(panel.command) + " ", 0) != 0) continue;
            line = help[i];
            while (i + 1 < help.size() && help[i + 1].rfind(std::string(9, ' '), 0) == 0 &&
                   help[i + 1].size() > 9 && help[i + 1][9] != ' ') {
                line += "\n" + help[++i];
            }
        }
        ASSERT_FALSE(line.empty()) << panel.command;
        for (const Field& field : panel.fields) {
            EXPECT_NE(line.find(field.name), std::string::npos) << line;
            if (!field.selfLabelled) {
                EXPECT_NE(line.find(field.unit), std::string::npos) << line;
            }
        }
    }
}

TEST(CliDescription, TheManualNamesEachFieldAndItsUnit) {
    const std::vector<std::string> manual = ManualLines();
    for (const Panel& panel : AllPanels()) {
        const std::vector<std::string> entry = ManualEntry(manual, panel.command);
        ASSERT_FALSE(entry.empty()) << "no PANELS entry for " << panel.command;
        std::string text;
        for (const std::string& line : entry) text += line + "\n";
        for (const Field& field : panel.fields) {
            if (field.selfLabelled) continue;
            EXPECT_TRUE(NamesInBold(entry, field.name)) << panel.command << " " << field.name;
            EXPECT_NE(text.find(field.unit), std::string::npos)
                << panel.command << " " << field.name << " " << field.unit;
        }
    }
}

}  // namespace
}  // namespace lumbrel::cli
