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

std::vector<QPixmap> StandardIconDrawings(int resourceId) {
    const HICON icon = LoadIconResource(static_cast<UINT>(resourceId));
    if (icon == nullptr) return {QPixmap()};
    const QSize size(kStandardIconSize, kStandardIconSize);
    std::vector<QPixmap> drawings{icon->icon.pixmap(size, 1.0)};
    // Only a drawing of its own: the icon scaled up is what the platform would show anyway.
    const QSize twice = size * 2;
    if (icon->icon.availableSizes().contains(twice))
        drawings.push_back(icon->icon.pixmap(size, 2.0));
    return drawings;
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
