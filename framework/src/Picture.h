#pragma once
// A picture control (a bitmap or an icon in a template): shows the drawing made for the
// screen's pixel density when the resource has one, so that a denser screen gets finer lines
// and letters instead of doubled pixels. Private to the layer.

#include <QLabel>
#include <QPixmap>
#include <vector>

class Picture : public QLabel {
public:
    // drawings: the one at the picture's own size first, then finer ones, each with its device
    // pixel ratio set; they all have the first one's size in logical pixels.
    Picture(std::vector<QPixmap> drawings, QWidget* parent);

    // The drawing that a screen of this device pixel ratio shows.
    const QPixmap& DrawingFor(qreal devicePixelRatio) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QPixmap> m_drawings;
};
