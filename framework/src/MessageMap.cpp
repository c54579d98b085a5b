#include "MessageMap.h"

namespace {

bool Matches(const MessageMapEntry& entry, UINT message, WPARAM wParam) {
    if (entry.message != message) return false;
    if (message != WM_COMMAND) return true;
    if (entry.notification != HIWORD(wParam)) return false;
    if (entry.lastId != 0) {
        const auto id = static_cast<int>(LOWORD(wParam));
        return id >= entry.id && id <= entry.lastId;
    }
    // Control numbers are 16-bit on the wire, so IDC_STATIC (-1) arrives as 0xFFFF.
    return (static_cast<unsigned>(entry.id) & 0xFFFFu) == LOWORD(wParam);
}

}  // namespace

const MessageMap* CCmdTarget::GetThisMessageMap() {
    static constexpr MessageMap kMap{nullptr, {}};
    return &kMap;
}

const MessageMap* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

bool CCmdTarget::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    for (const MessageMap* map = GetMessageMap(); map != nullptr;
         map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry& entry : map->entries) {
            if (!Matches(entry, message, wParam)) continue;
            const LRESULT value = entry.invoke(*this, wParam, lParam);
            if (result) *result = value;
            return true;
        }
    }
    return false;
}
