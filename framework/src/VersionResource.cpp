#include "VersionResource.h"

#include <QGuiApplication>

void ApplyVersionResource() {
    const VersionResource* version = FindVersionResource();
    if (version == nullptr) return;
    QCoreApplication::setApplicationVersion(QString::fromLatin1(version->productVersion));
    // Wayland desktops match a window to its menu entry and icon by this name alone.
    if (version->desktopEntryId != nullptr) {
        QGuiApplication::setDesktopFileName(QString::fromLatin1(version->desktopEntryId));
    }
}
