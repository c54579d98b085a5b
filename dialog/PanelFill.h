#pragma once
// Where a dialog's fields start from when it opens: each typed field that has a source
// (lumbrel::SourceOf) shows the text its source field shows, as the source's rule fills it,
// whichever window that field is in, for every dialog alike.

#include <cstddef>
#include <string>
#include <vector>

#include "panels/PanelDescription.h"

class CWnd;

// A panel's texts, one for each of its fields in the order of its `fields`.
using PanelTexts = std::vector<std::string>;

// What every panel's fields show, as the main window knows it: its own panels show theirs in
// its controls all along; a panel with a dialog of its own is kept as it stood after the
// dialog's last press that wrote figures, since the dialog and its controls are gone once it
// closes. Every panel's fields are kept so after each such press, for the fields filled from
// its answer (lumbrel::FillRule::kAnswer).
class PanelTextKeeper {
public:
    // Empty for a field it has no text for.
    virtual std::string ShownText(lumbrel::PanelId panel, std::size_t place) const = 0;
    virtual void KeepTexts(lumbrel::PanelId panel, PanelTexts texts) = 0;
    // As the panel's last press that wrote figures left them; none before its first.
    virtual const PanelTexts& AnsweredTexts(lumbrel::PanelId panel) const = 0;

protected:
    ~PanelTextKeeper() = default;
};

// The panel's fields, each whole, as `dialog` shows them.
PanelTexts ShownPanelTexts(const CWnd& dialog, lumbrel::PanelId panel);

// Fills each typed field of `panel` in `dialog` that has a source with its source's text, as
// `shown` has it; a field without a source is left as the dialog made it.
void FillFromSources(CWnd& dialog, lumbrel::PanelId panel, const PanelTextKeeper& shown);
