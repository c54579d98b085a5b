#pragma once
// A panel's title and its fields' labels as the window's templates and descriptions hold them:
// calc/'s own words, so that the window names a panel and its figures as every front end does.

#include <cstddef>
#include <string_view>

#include "panels/PanelDescription.h"

namespace panel_words {

// A text of the description as a template's C string: the description's texts are literals,
// so each ends where its view does.
constexpr const char* CString(std::string_view text) {
    return text.data()[text.size()] == '\0' ? text.data() : nullptr;
}

constexpr const char* TitleOf(lumbrel::PanelId panel) {
    return CString(lumbrel::kPanelRows[static_cast<std::size_t>(panel)].title);
}

// A field's label: the description's word for it, or its name where the name is the word.
constexpr const char* LabelOf(lumbrel::PanelId panel, std::size_t place) {
    const lumbrel::PanelField& field =
        lumbrel::kPanelRows[static_cast<std::size_t>(panel)].fields[place];
    return CString(field.word.empty() ? field.name : field.word);
}

// The label of a panel's `result`-th result, its results counted after its typed fields.
constexpr const char* ResultLabelOf(lumbrel::PanelId panel, std::size_t result) {
    return LabelOf(panel,
                   lumbrel::kPanelRows[static_cast<std::size_t>(panel)].readOrder.size() + result);
}

}  // namespace panel_words
