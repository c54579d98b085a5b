#include "DialogUnits.h"

#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstring>

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetricsF metrics(font);
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_averageCharWidth = metrics.horizontalAdvance(kLetters) / 52.0;
    m_charHeight = metrics.height();
}

int DialogUnits::X(int units) const {
    return static_cast<int>(std::lround(units * m_averageCharWidth / 4.0));
}

int DialogUnits::Y(int units) const {
    return static_cast<int>(std::lround(units * m_charHeight / 8.0));
}

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
    const int left = X(x);
    const int top = Y(y);
    return QRect(left, top, X(x + cx) - left, Y(y + cy) - top);
}

namespace {

// The templates name the classic bitmap UI face, which no Linux desktop has. Liberation Sans
// keeps Arial's letter widths, and layouts fitted to the classic face survive Arial: measured
// against the font's own dialog units, every label of the templates fits with a few percent to
// spare. DejaVu Sans, the face that is always there, sets "(" and " " wider and cuts the
// longest labels by a pixel or five, so it is only the last resort.
bool IsClassicUiFace(const char* name) {
    return name == nullptr || *name == '\0' || std::strcmp(name, "MS Sans Serif") == 0 ||
           std::strcmp(name, "MS Shell Dlg") == 0 || std::strcmp(name, "MS Shell Dlg 2") == 0;
}

// Listed in order of preference; Qt takes the first one installed without enumerating every
// family on the system, which would cost the start-up a good part of its time.
const QStringList& StandInFamilies() {
    static const QStringList families{QStringLiteral("Liberation Sans"),
                                      QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")};
    return families;
}

}  // namespace

QFont DialogFont(const DialogTemplate& dialogTemplate) {
    QFont font;
    if (IsClassicUiFace(dialogTemplate.fontName)) {
        font.setFamilies(StandInFamilies());
    } else {
        font.setFamily(QString::fromLatin1(dialogTemplate.fontName));
    }
    font.setPointSizeF(dialogTemplate.pointSize > 0 ? dialogTemplate.pointSize : 8);
    return font;
}
