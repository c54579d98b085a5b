// The baseline of the start-up benchmark: a plain Qt Widgets dialog with as many controls of
// the same kinds as the main window (20 push buttons, 5 group boxes, 18 edits, 21 labels and a
// picture, 1 combo box), written directly against Qt. With LUMBREL_STARTUP_PROBE set it leaves
// at its first paint, as the layer does.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

namespace {

class ProbedDialog : public QDialog {
protected:
    void paintEvent(QPaintEvent* event) override {
        QDialog::paintEvent(event);
        if (std::getenv("LUMBREL_STARTUP_PROBE") == nullptr) return;
        std::fputs("lumbrel-startup-probe: painted\n", stdout);
        std::fflush(stdout);
        std::_Exit(0);
    }
};

void Place(QWidget* widget, int column, int row) {
    widget->setGeometry(10 + column * 110, 10 + row * 28, 100, 24);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ProbedDialog dialog;
    dialog.setWindowTitle("Minimal");
    int index = 0;
    auto next = [&](QWidget* widget) {
        Place(widget, index % 6, index / 6);
        ++index;
    };
    for (int i = 0; i < 5; ++i) next(new QGroupBox("Frame", &dialog));
    for (int i = 0; i < 20; ++i) {
        auto* button = new QPushButton("CLR", &dialog);
        QObject::connect(button, &QPushButton::clicked, &dialog, [] {});
        next(button);
    }
    for (int i = 0; i < 18; ++i) {
        auto* edit = new QLineEdit(&dialog);
        edit->setReadOnly(i >= 15);
        next(edit);
    }
    for (int i = 0; i < 21; ++i) next(new QLabel("Inductance (uH)", &dialog));
    QPixmap picture(159, 133);
    picture.fill(Qt::white);
    auto* pictureLabel = new QLabel(&dialog);
    pictureLabel->setPixmap(picture);
    pictureLabel->setGeometry(500, 300, 159, 133);
    auto* combo = new QComboBox(&dialog);
    combo->setEditable(true);
    for (int gauge = 14; gauge <= 34; gauge += 2) combo->addItem(QString("#%1 AWG").arg(gauge));
    next(combo);
    dialog.setFixedSize(700, 450);
    return dialog.exec() == QDialog::Accepted ? 0 : 0;
}
