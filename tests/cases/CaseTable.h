#pragma once
// The worked cases of a panel, read from its table (README.md beside this file): what a user
// types, and what each field shows after the press or the problem the press refuses it for.
// Every front end's suite reads the same rows through its own front end.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "panels/PanelDescription.h"

namespace lumbrel::cases {

struct CaseRow {
    int line = 0;        // in its .tsv file
    std::string reason;  // the comment lines above it, joined
    // By place in the panel's `fields`: the typed texts (empty for a result), and the text
    // each field shows after the press, every result having shown nothing before it.
    std::vector<std::string> typed;
    std::vector<std::string> shown;
    std::string problem;  // the refused press's problem by name; empty for one that is not
    std::string message;  // the message's text and caption, empty where the row leaves them out
    std::string caption;
};

struct CaseTable {
    const PanelDescription* panel = nullptr;
    std::vector<CaseRow> rows;
    std::vector<std::string> errors;  // what in the file is not as README.md says
};

// Every panel, in the order of PanelId: every panel has its table.
std::vector<PanelId> EveryPanel();

// The panel's table, read once.
const CaseTable& TableOf(PanelId panel);

// The header a panel's table must have, its column names in order.
std::vector<std::string> HeaderOf(const PanelDescription& panel);

// The place of the field named `name` in the panel's `fields` (its short name, exactly); the
// first of a name typed and solved alike. Gives fields.size() for a name the panel has not.
std::size_t PlaceOf(const PanelDescription& panel, std::string_view name);

// The problem of the panel named `name`; null for one it has not.
const PanelProblem* ProblemNamed(const PanelDescription& panel, std::string_view name);

// A row's typed texts in the order the panel's press reads them.
std::vector<std::string_view> InReadOrder(const PanelDescription& panel, const CaseRow& row);

// Whether the press of a row writes any field: it is not refused, or refused with the figures
// its problem comes with.
bool HasFigures(const PanelDescription& panel, const CaseRow& row);

// Names a row in a failure: the panel, the line and its reason.
std::string Where(const PanelDescription& panel, const CaseRow& row);

}  // namespace lumbrel::cases
