#pragma once
// Icon resources as the platform's icons. An icon is loaded once per resource and kept for the
// whole run, as the program expects of a loaded icon. Private to the layer.

#include <QPixmap>
#include <vector>

#include "AfxTypes.h"

// The standard icon size in pixels (GetSystemMetrics(SM_CXICON)).
inline constexpr int kStandardIconSize = 32;

HICON LoadIconResource(UINT resourceId);  // nullptr when the resource is missing
QPixmap IconPixmap(HICON icon, int size = kStandardIconSize);
// The icon at the standard size for a plain screen, then at twice the pixel density when the
// resource has a drawing for it.
std::vector<QPixmap> StandardIconDrawings(int resourceId);
