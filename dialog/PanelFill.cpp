#include "PanelFill.h"

#include <span>

#include "CWnd.h"
#include "ControlText.h"
#include "PanelControls.h"

PanelTexts ShownPanelTexts(const CWnd& dialog, lumbrel::PanelId panel) {
    const std::span<const int> controls = ControlsShowing(panel).controls;
    PanelTexts texts;
    texts.reserve(controls.size());
    for (const int id : controls) texts.push_back(WholeControlText(dialog, id));
    return texts;
}

void FillFromSources(CWnd& dialog, lumbrel::PanelId panel, const PanelTextKeeper& shown) {
    const std::span<const int> controls = ControlsShowing(panel).controls;
    for (std::size_t place = 0; place < controls.size(); ++place) {
        const lumbrel::FieldSource* source = lumbrel::SourceOf(panel, place);
        CWnd* field = dialog.GetDlgItem(controls[place]);
        if (source == nullptr || field == nullptr) continue;
        const std::string filled =
            lumbrel::FilledText(*source, shown.ShownText(source->fromPanel, source->fromPlace));
        field->SetWindowText(filled.c_str());
    }
}
