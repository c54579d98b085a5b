#include "TemplateUnits.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

#include "GroupFrame.h"
#include "WindowHandle.h"

// Dialog units follow a font's average letter, but a template's texts were fitted to the
// classic face, letter by letter. A stand-in face with other proportions (DejaVu Sans sets
// "(" and the space wider than its average letter would say) makes some labels a pixel or a
// few wider than their controls; a word-wrapped label then drops its last word onto a second
// line that its height cuts off, and "Coil Diameter (inches)" reads "Coil Diameter". Rather
// than shrink the text or cut it, the window grows: the units widen until every text fits.

namespace {

// What a control needs, in pixels, to show its template text whole; 0 where it needs nothing.
struct Need {
    qreal width = 0;
    qreal height = 0;
};

// A label's text is laid out on fractional advances and wraps as soon as it is wider than
// the label, so the fractional width is what must fit. Labels tall enough for two lines of the
// template (16 units) are meant to wrap and need nothing more.
Need LabelNeed(const DialogItemTemplate& item, const QFont& font) {
    const std::uint32_t kind = item.style & kStaticTypeMask;
    if (kind == kSsIcon || kind == kSsBitmap || item.text == nullptr || *item.text == '\0' ||
        item.cy >= 16)
        return {};
    const QFontMetricsF metrics(font);
    Need need{metrics.horizontalAdvance(QString::fromLatin1(item.text)),
              QFontMetrics(font).height() * 1.0};
    if (item.style & kWsBorder) {
        // A one-pixel box, and the half "x" that QLabel keeps from it.
        need.width += 2 + metrics.horizontalAdvance(QLatin1Char('x')) / 2;
        need.height += 2;
    }
    return need;
}

// A button's style clips its text to the button less its bevel and margins.
Need ButtonNeed(const DialogItemTemplate& item, const QFont& font) {
    const QString text = QString::fromLatin1(item.text ? item.text : "");
    if ((item.style & kButtonTypeMask) == kBsGroupBox)
        return {qreal(GroupFrame::WidthForTitle(font, text)), 0};
    if (text.isEmpty()) return {};
    QStyleOptionButton option;
    option.fontMetrics = QFontMetrics(font);
    option.rect = QRect(0, 0, 1000, 1000);
    option.text = text;
    if ((item.style & kButtonTypeMask) == kBsDefPushButton)
        option.features = QStyleOptionButton::DefaultButton;
    const QRect contents =
        QApplication::style()->subElementRect(QStyle::SE_PushButtonContents, &option, nullptr);
    return {std::ceil(QFontMetricsF(font).horizontalAdvance(text)) + 1000 - contents.width(),
            qreal(QFontMetrics(font).height() + 1000 - contents.height())};
}

Need NeedOf(const DialogItemTemplate& item, const QFont& font) {
    switch (item.windowClass) {
        case ControlClass::Static:
            return LabelNeed(item, font);
        case ControlClass::Button:
            return ButtonNeed(item, font);
        case ControlClass::Edit:
        case ControlClass::ComboBox:
            break;
    }
    return {};
}

}  // namespace

DialogUnits TemplateUnits(const QFont& font, const DialogTemplate& dialogTemplate) {
    const DialogUnits fontUnits(font);
    qreal average = fontUnits.AverageCharWidth();
    qreal height = fontUnits.CharHeight();
    std::vector<std::pair<const DialogItemTemplate*, Need>> needs;
    for (const DialogItemTemplate& item : dialogTemplate.items) {
        const Need need = NeedOf(item, font);
        if (item.cx > 0 && item.cy > 0 && (need.width > 0 || need.height > 0))
            needs.emplace_back(&item, need);
    }
    // Edges are rounded, so a size may come out a pixel short of units x extent; a unit of
    // (need + 1) / extent is always enough for that control, however it rounds. Widening for
    // one control may cost another that fitted only by rounding, so go round again until all
    // fit: each control is raised at most once, since its bound holds for any larger unit.
    for (std::size_t round = 0; round <= needs.size(); ++round) {
        const DialogUnits units(average, height);
        bool allFit = true;
        for (const auto& [item, need] : needs) {
            const QRect rect = units.ToPixels(item->x, item->y, item->cx, item->cy);
            if (rect.width() < need.width) {
                average = std::max(average, 4 * (need.width + 1) / item->cx);
                allFit = false;
            }
            if (rect.height() < need.height) {
                height = std::max(height, 8 * (need.height + 1) / item->cy);
                allFit = false;
            }
        }
        if (allFit) break;
    }
    return DialogUnits(average, height);
}
