#pragma once
// A group box as the templates mean it: an etched frame whose top line runs through the middle
// of its title, drawn behind the controls it surrounds and never their parent. Private to the
// layer.

#include <QGroupBox>

class GroupFrame : public QGroupBox {
public:
    GroupFrame(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
