#include "GroupFrame.h"

#include <QPainter>

namespace {

// The frame's lines keep this far from the right and bottom edges, for the light etch.
constexpr int kEtch = 2;
// Pixels of the top line that show between the title and the right corner.
constexpr int kLineAfterTitle = 1;

// The title interrupts the top line, a little in from the left corner.
QRect TitleRectIn(const QFontMetrics& metrics, const QString& title) {
    if (title.isEmpty()) return {};
    const int gap = metrics.averageCharWidth() / 2;
    return QRect(metrics.averageCharWidth() + 2, 0, metrics.horizontalAdvance(title) + 2 * gap,
                 metrics.height());
}

}  // namespace

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

QRect GroupFrame::FrameRect() const {
    return rect().adjusted(0, fontMetrics().height() / 2, -kEtch, -kEtch);
}

QRect GroupFrame::TitleRect() const {
    return TitleRectIn(fontMetrics(), title());
}

int GroupFrame::WidthForTitle(const QFont& font, const QString& title) {
    if (title.isEmpty()) return 0;
    // The corner pixel, the etch, and the line that shows before it.
    return TitleRectIn(QFontMetrics(font), title).right() + 1 + kLineAfterTitle + 1 + kEtch;
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame = FrameRect();
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    if (title().isEmpty()) return;
    const QRect titleRect = TitleRect();
    painter.fillRect(titleRect, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter | Qt::TextSingleLine, title());
}
