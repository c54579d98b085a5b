#include "PanelFill.h"

#include <cstdint>
#include <span>
#include <string_view>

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

namespace {

// The typed fields of the source's panel in its read order, as its last answer was pressed
// with; none before its first.
std::vector<std::string_view> AnsweredTypedTexts(const lumbrel::FieldSource& source,
                                                 const PanelTextKeeper& shown) {
    const PanelTexts& kept = shown.AnsweredTexts(source.fromPanel);
    const lumbrel::PanelDescription& from = lumbrel::Describe(source.fromPanel);
    std::vector<std::string_view> typed;
    if (kept.size() < from.fields.size()) return typed;
    for (const std::uint8_t place : from.readOrder) typed.emplace_back(kept[place]);
    return typed;
}

}  // namespace

void FillFromSources(CWnd& dialog, lumbrel::PanelId panel, const PanelTextKeeper& shown) {
    const std::span<const int> controls = ControlsShowing(panel).controls;
    for (std::size_t place = 0; place < controls.size(); ++place) {
        const lumbrel::FieldSource* source = lumbrel::SourceOf(panel, place);
        CWnd* field = dialog.GetDlgItem(controls[place]);
        if (source == nullptr || field == nullptr) continue;
        const std::vector<std::string_view> answered = AnsweredTypedTexts(*source, shown);
        const std::string filled = lumbrel::FilledText(
            *source, shown.ShownText(source->fromPanel, source->fromPlace), answered);
        field->SetWindowText(filled.c_str());
    }
}
