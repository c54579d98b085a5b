#include "Picture.h"

#include <QPainter>

Picture::Picture(std::vector<QPixmap> drawings, QWidget* parent)
    : QLabel(parent), m_drawings(std::move(drawings)) {
    if (!m_drawings.empty()) setPixmap(m_drawings.front());
}

// The coarsest drawing that is at least as fine as the screen, else the finest there is: a
// drawing scaled down reads better than one scaled up.
const QPixmap& Picture::DrawingFor(qreal devicePixelRatio) const {
    static const QPixmap kNone;
    if (m_drawings.empty()) return kNone;
    for (const QPixmap& drawing : m_drawings) {
        if (drawing.devicePixelRatio() >= devicePixelRatio) return drawing;
    }
    return m_drawings.back();
}

void Picture::paintEvent(QPaintEvent* event) {
    const qreal ratio = devicePixelRatioF();
    // At the drawing's own density the label paints as it always has.
    if (m_drawings.size() < 2 || ratio <= m_drawings.front().devicePixelRatio()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(contentsRect().topLeft(), DrawingFor(ratio));
}
