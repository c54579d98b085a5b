// The command line against the panels' description: every field of every panel is found by
// its name and the label's word, --help lists each panel's fields with their units (on the
// panel's line and those that carry it on), and the manual page's PANELS section names each
// field and gives its unit, so that a renamed field or a changed unit cannot leave the manual
// behind.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
    std::ifstream file(LUMBREL_MANUAL_PAGE);
    ASSERT_TRUE(file) << LUMBREL_MANUAL_PAGE;
    const std::vector<std::string> manual =
        Lines(std::string(std::istreambuf_iterator<char>(file), {}));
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
