#include "Icons.h"

#include <QImage>
#include <map>

#include "Resources.h"
#include "WindowHandle.h"

namespace {

// Never destroyed: a loaded icon lives as long as the process, and an icon must not outlive
// the application object by being destroyed after it at exit.
std::map<UINT, IconHandle*>& LoadedIcons() {
    static auto* icons = new std::map<UINT, IconHandle*>;
    return *icons;
}

}  // namespace

HICON LoadIconResource(UINT resourceId) {
    auto& icons = LoadedIcons();
    if (auto found = icons.find(resourceId); found != icons.end()) return found->second;
    QIcon icon;
    for (const ImageResource& image : FindIconResource(static_cast<int>(resourceId))) {
        QImage decoded;
        if (decoded.loadFromData(image.data, static_cast<int>(image.size)))
            icon.addPixmap(QPixmap::fromImage(decoded));
    }
    if (icon.isNull()) return nullptr;
    auto* handle = new IconHandle{icon};
    icons.emplace(resourceId, handle);
    return handle;
}

QPixmap IconPixmap(HICON icon, int size) {
    if (icon == nullptr) return {};
    return icon->icon.pixmap(QSize(size, size));
}

QPixmap StandardIconPixmap(int resourceId) {
    return IconPixmap(LoadIconResource(static_cast<UINT>(resourceId)));
}

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXICON:
        case SM_CYICON:
            return kStandardIconSize;
        default:
            return 0;
    }
}
