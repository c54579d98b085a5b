#include "CaseTable.h"

#include <array>

#include "CaseTexts.h"

namespace lumbrel::cases {

namespace {

constexpr std::string_view kProblem = "problem";
constexpr std::string_view kMessage = "message";
constexpr std::string_view kCaption = "caption";
// The heading of a result that is a typed field too, after the field's own name.
constexpr std::string_view kSolvedMark = "=";

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

// "\t", "\n" and "\\" stand for a tab, a line break and a backslash; no other backslash may
// stand in a cell, so that a slip shows as an error rather than as an odd text.
bool Unescape(std::string_view cell, std::string& text) {
    text.clear();
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            text += cell[i];
            continue;
        }
        if (++i == cell.size()) return false;
        switch (cell[i]) {
            case 't':
                text += '\t';
                break;
            case 'n':
                text += '\n';
                break;
            case '\\':
                text += '\\';
                break;
            default:
                return false;
        }
    }
    return true;
}

bool IsComment(std::string_view line) {
    return line == "#" || line.starts_with("# ");
}

CaseTable Read(const PanelDescription& panel, std::string_view text) {
    CaseTable table;
    table.panel = &panel;
    const std::vector<std::string> header = HeaderOf(panel);
    // Where each column's text goes: a typed field's place, a shown field's place, or past
    // the fields for the problem, message and caption.
    std::vector<std::size_t> typedPlace;
    std::vector<std::size_t> shownPlace;
    for (std::size_t place = 0; place < panel.fields.size(); ++place) {
        if (panel.fields[place].typed) typedPlace.push_back(place);
    }
    for (std::size_t place = 0; place < panel.fields.size(); ++place) {
        if (panel.fields[place].written) shownPlace.push_back(place);
    }
    bool headerSeen = false;
    std::string reason;
    bool rowsSinceReason = false;  // a comment after rows starts the next rows' reason
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (line.empty()) continue;
        if (IsComment(line)) {
            if (headerSeen) {
                if (rowsSinceReason) reason.clear();
                rowsSinceReason = false;
                if (!reason.empty()) reason += ' ';
                reason += line.substr(line.size() > 1 ? 2 : 1);
            }
            continue;
        }
        const std::vector<std::string_view> cells = SplitTabs(line);
        if (!headerSeen) {
            headerSeen = true;
            if (std::vector<std::string>(cells.begin(), cells.end()) != header) {
                std::string wanted;
                for (const std::string& name : header) wanted += (wanted.empty() ? "" : " ") + name;
                table.errors.push_back(where + "the header is not " + wanted);
                return table;
            }
            continue;
        }
        if (cells.size() > header.size()) {
            table.errors.push_back(where + std::to_string(cells.size()) + " cells, more than the " +
                                   std::to_string(header.size()) + " columns");
            continue;
        }
        rowsSinceReason = true;
        CaseRow row;
        row.line = lineNumber;
        row.reason = reason;
        row.typed.assign(panel.fields.size(), {});
        row.shown.assign(panel.fields.size(), {});
        std::vector<std::string> texts(header.size());
        bool good = true;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!Unescape(cells[i], texts[i])) {
                table.errors.push_back(where + "cell " + std::to_string(i + 1) +
                                       " has a backslash that is not \\t, \\n or \\\\");
                good = false;
            }
        }
        if (!good) continue;
        std::size_t column = 0;
        for (const std::size_t place : typedPlace) {
            row.typed[place] = texts[column];
            row.shown[place] = texts[column++];
        }
        for (const std::size_t place : shownPlace) row.shown[place] = texts[column++];
        row.problem = texts[column++];
        row.message = texts[column++];
        row.caption = texts[column++];
        if (!row.problem.empty() && ProblemNamed(panel, row.problem) == nullptr) {
            table.errors.push_back(where + "no problem of " + std::string(panel.command) +
                                   " is named " + row.problem);
            continue;
        }
        if (row.problem.empty() && !(row.message.empty() && row.caption.empty())) {
            table.errors.push_back(where + "a message without its problem");
            continue;
        }
        table.rows.push_back(std::move(row));
    }
    if (!headerSeen) table.errors.push_back("no header");
    return table;
}

std::array<CaseTable, kPanelCount> ReadAll() {
    std::array<CaseTable, kPanelCount> tables;
    for (const PanelDescription& panel : AllPanels()) {
        CaseTable& table = tables[static_cast<std::size_t>(panel.id)];
        table.panel = &panel;
        bool found = false;
        for (const CaseText& text : kCaseTexts) {
            if (text.command != panel.command) continue;
            table = Read(panel, text.text);
            found = true;
        }
        if (!found) table.errors.push_back("no table for " + std::string(panel.command));
    }
    return tables;
}

}  // namespace

const CaseTable& TableOf(PanelId panel) {
    static const std::array<CaseTable, kPanelCount> tables = ReadAll();
    return tables[static_cast<std::size_t>(panel)];
}

std::vector<std::string> HeaderOf(const PanelDescription& panel) {
    std::vector<std::string> header;
    for (const PanelField& field : panel.fields) {
        if (field.typed) header.emplace_back(field.name);
    }
    for (const PanelField& field : panel.fields) {
        if (!field.written) continue;
        header.emplace_back(field.name);
        if (field.typed) header.back() += kSolvedMark;
    }
    header.emplace_back(kProblem);
    header.emplace_back(kMessage);
    header.emplace_back(kCaption);
    return header;
}

std::size_t PlaceOf(const PanelDescription& panel, std::string_view name) {
    for (std::size_t place = 0; place < panel.fields.size(); ++place) {
        if (panel.fields[place].name == name) return place;
    }
    return panel.fields.size();
}

const PanelProblem* ProblemNamed(const PanelDescription& panel, std::string_view name) {
    for (const PanelProblem& problem : panel.problems) {
        if (problem.name == name) return &problem;
    }
    return nullptr;
}

std::vector<std::string_view> InReadOrder(const PanelDescription& panel, const CaseRow& row) {
    std::vector<std::string_view> texts;
    for (const std::uint8_t place : panel.readOrder) texts.emplace_back(row.typed[place]);
    return texts;
}

bool HasFigures(const PanelDescription& panel, const CaseRow& row) {
    if (row.problem.empty()) return true;
    const PanelProblem* problem = ProblemNamed(panel, row.problem);
    return problem != nullptr && problem->comesWithFigures;
}

std::string Where(const PanelDescription& panel, const CaseRow& row) {
    return "tests/cases/" + std::string(panel.command) + ".tsv line " + std::to_string(row.line) +
           (row.reason.empty() ? "" : " (" + row.reason + ")");
}

std::vector<PanelId> EveryPanel() {
    std::vector<PanelId> panels;
    for (const PanelDescription& panel : AllPanels()) panels.push_back(panel.id);
    return panels;
}

}  // namespace lumbrel::cases
