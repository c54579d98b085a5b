#pragma once
// What HGDIOBJ points to: a pen, a brush or a font as Qt has them. Private to the layer.

#include <QBrush>
#include <QFont>
#include <QPen>

#include "AfxTypes.h"

struct GdiHandle {
    enum class Kind { kPen, kBrush, kFont };
    Kind kind = Kind::kPen;
    QPen pen;
    QBrush brush;
    QFont font;
    bool fontHasFamily = false;  // else the window's own typeface, at the font's size
    int escapement = 0;          // a font's baseline angle, LOGFONT's
};

QColor ColorOf(COLORREF color);
