#pragma once
// A group box as the templates mean it: an etched frame whose top line runs through the middle
// of its title, drawn behind the controls it surrounds and never their parent. Private to the
// layer.

#include <QGroupBox>

class GroupFrame : public QGroupBox {
public:
    GroupFrame(const QString& title, QWidget* parent);

    // Where the title is painted, over the frame's top line.
    QRect TitleRect() const;
    // The frame's outer line; the light etch runs a pixel inside and below it.
    QRect FrameRect() const;
    // The narrowest frame in which a title in this font still ends before the top right
    // corner, with some of the top line showing after it.
    static int WidthForTitle(const QFont& font, const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;
};
