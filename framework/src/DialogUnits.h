#pragma once
// Dialog units to pixels, from the dialog font's own metrics: a horizontal unit is a quarter
// of the average width of the letters A-Z and a-z, a vertical unit an eighth of the font's
// height. Private to the layer (and its tests).

#include <QFont>
#include <QRect>

#include "Resources.h"

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(qreal averageCharWidth, qreal charHeight)
        : m_averageCharWidth(averageCharWidth), m_charHeight(charHeight) {}

    qreal AverageCharWidth() const { return m_averageCharWidth; }
    qreal CharHeight() const { return m_charHeight; }

    // Edges are rounded, not sizes, so that controls that touch in the template still touch.
    int X(int units) const;
    int Y(int units) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;

private:
    qreal m_averageCharWidth;
    qreal m_charHeight;
};

// The font a template asks for, or the one that stands in for it on this desktop.
QFont DialogFont(const DialogTemplate& dialogTemplate);
