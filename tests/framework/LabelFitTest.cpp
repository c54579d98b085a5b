// Every text of the main window's template shows whole in the face the window is laid out in.
// ctest runs this once for each face the window may get, each time with a font configuration
// that offers that face's files alone, as on a desktop where only that font is installed;
// LUMBREL_EXPECTED_FACE names the face, so a run that silently fell back to another face fails
// instead of testing the same face twice. With LUMBREL_ARTIFACTS set, the window is saved there
// as labels-<face>.png for a person to look at.

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "CDialog.h"
#include "GroupFrame.h"
#include "QtAccess.h"
#include "resource.h"

namespace {

class MainDialog : public CDialog {
public:
    MainDialog() : CDialog(IDD_MAIN) {}
};

// The rectangle a label lays its text out in: inside the frame, the margin and, for a framed
// label, the indent that QLabel then keeps from the frame.
QRect TextRoom(const QLabel& label) {
    QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(),
                                               -label.margin());
    int indent = label.indent();
    if (indent < 0) {
        indent = label.frameWidth() > 0
                     ? label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                     : 0;
    }
    return room.adjusted(indent, 0, 0, 0);
}

// Where the button's style lets its label go; the style clips the text to it.
QRect TextRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.features =
        button.isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

}  // namespace

class LabelFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowIsLaidOutInTheExpectedFace();
    void labelsShowWhole();
    void buttonTextsFitInsideTheirBevels();
    void frameTitlesEndBeforeTheCorner();

private:
    MainDialog m_dialog;
    std::vector<QWidget*> m_controls;
    QString m_face;
};

void LabelFitTest::initTestCase() {
    m_face = qEnvironmentVariable("LUMBREL_EXPECTED_FACE");
    QVERIFY2(!m_face.isEmpty(), "LUMBREL_EXPECTED_FACE names the face this run is for");
    QVERIFY(m_dialog.Create(IDD_MAIN));
    m_controls = QtAccess::ControlsOf(m_dialog);
    QCOMPARE(m_controls.size(), std::size_t(66));
}

void LabelFitTest::cleanupTestCase() {
    const QString artifacts = qEnvironmentVariable("LUMBREL_ARTIFACTS");
    if (artifacts.isEmpty()) return;
    QVERIFY(QDir().mkpath(artifacts));
    const QString name = QString("labels-%1.png").arg(m_face.toLower().replace(' ', '-'));
    QVERIFY(QtAccess::WidgetOf(m_dialog)->grab().save(QDir(artifacts).filePath(name)));
}

void LabelFitTest::windowIsLaidOutInTheExpectedFace() {
    QCOMPARE(QFontInfo(QtAccess::WidgetOf(m_dialog)->font()).family(), m_face);
    for (QWidget* control : m_controls) QCOMPARE(QFontInfo(control->font()).family(), m_face);
}

// A label wraps its words, so a text too wide for one line goes on to a second line that the
// label's height cuts off: the text must be laid out in no more lines than the room holds, and
// no line may be wider than the room.
void LabelFitTest::labelsShowWhole() {
    int checked = 0;
    QStringList cut;
    for (QWidget* widget : m_controls) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (label == nullptr || label->text().isEmpty()) continue;
        ++checked;
        const QFontMetrics metrics = label->fontMetrics();
        const QRect room = TextRoom(*label);
        // The layout QLabel itself makes for word-wrapped plain text. Its height adds the
        // lines' fractional heights up and rounds the sum up, so count lines rather than pixels.
        const QRect laidOut = metrics.boundingRect(QRect(0, 0, room.width(), 1000),
                                                   Qt::AlignLeft | Qt::TextWordWrap, label->text());
        const int linesNeeded =
            (laidOut.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing();
        const int linesHeld = room.height() / metrics.height();
        if (laidOut.width() > room.width() || linesNeeded > linesHeld)
            cut << (QString("\"%1\" (%2 px on one line) takes %3 lines; the label holds %4 "
                            "lines of %5 px")
                        .arg(label->text())
                        .arg(metrics.horizontalAdvance(label->text()))
                        .arg(linesNeeded)
                        .arg(linesHeld)
                        .arg(room.width()));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    QCOMPARE(checked, 21);  // 18 labels and the three framed result boxes
}

void LabelFitTest::buttonTextsFitInsideTheirBevels() {
    int checked = 0;
    QStringList cut;
    for (QWidget* widget : m_controls) {
        auto* button = qobject_cast<QPushButton*>(widget);
        if (button == nullptr) continue;
        ++checked;
        const QRect room = TextRoom(*button);
        const int width = button->fontMetrics().horizontalAdvance(button->text());
        if (width > room.width() || button->fontMetrics().height() > room.height())
            cut << (QString("\"%1\" is %2 px wide; the button has %3 x %4 px for it")
                        .arg(button->text())
                        .arg(width)
                        .arg(room.width())
                        .arg(room.height()));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    QCOMPARE(checked, 20);
}

// The title sits on the frame's top line; it must end before the top right corner, so that
// some of the line is seen after it and the title is not cut by the frame's own edge.
void LabelFitTest::frameTitlesEndBeforeTheCorner() {
    int checked = 0;
    QStringList cut;
    for (QWidget* widget : m_controls) {
        auto* frame = dynamic_cast<GroupFrame*>(widget);
        if (frame == nullptr) continue;
        ++checked;
        const QRect title = frame->TitleRect();
        const QRect line = frame->FrameRect();
        if (title.right() >= line.right() - 1)
            cut << (QString("\"%1\" ends at %2, its frame at %3")
                        .arg(frame->title())
                        .arg(title.right())
                        .arg(line.right()));
        QVERIFY(title.width() >= frame->fontMetrics().horizontalAdvance(frame->title()));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    QCOMPARE(checked, 5);
}

QTEST_MAIN(LabelFitTest)
#include "LabelFitTest.moc"
