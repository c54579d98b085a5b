// The main window's template as the layer builds it: all 66 controls with their classes,
// texts and places, every label whole, the tab stops, and what assistive technology hears.

#include <QAccessible>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "CDialog.h"
#include "DialogUnits.h"
#include "QtAccess.h"
#include "Resources.h"
#include "resource.h"

namespace {

class MainDialog : public CDialog {
public:
    // Without an argument this is the main window; the density and about box tests pass IDD_ABOUT
    // instead. Each test then hands the same id to Create.
    explicit MainDialog(UINT templateId = IDD_MAIN) : CDialog(templateId) {}
};

// Button stands for two widget types: when the low four bits of the style are 7 the item must be a
// QGroupBox, otherwise a QPushButton. A style ending in hex 07 therefore asks for a group box, one
// ending in 01 for a push button. A window class outside the listed cases counts as a mismatch.
bool HasClass(QWidget* widget, const DialogItemTemplate& item) {
    switch (item.windowClass) {
        case ControlClass::Button:
            return (item.style & 0xF) == 0x7 ? qobject_cast<QGroupBox*>(widget) != nullptr
                                             : qobject_cast<QPushButton*>(widget) != nullptr;
        case ControlClass::Edit:
            return qobject_cast<QLineEdit*>(widget) != nullptr;
        case ControlClass::Static:
            return qobject_cast<QLabel*>(widget) != nullptr;
        case ControlClass::ComboBox:
            return qobject_cast<QComboBox*>(widget) != nullptr;
    }
    return false;
}

// Each cast gives null for a widget of another type, so the first that succeeds picks the getter.
// A widget of none of these types yields a null QString, which compares equal to an empty template
// text.
QString TextOf(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) return frame->title();
    return {};
}

// What assistive technology hears a control called.
QString HeardName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString("<no interface>");
}

// A picture's drawing as a screen of this pixel density shows it: the resource's drawing made
// for that density, else the plain one scaled, over the window's ground.
QImage ExpectedPicture(std::span<const ImageResource> drawings, QSize logicalSize, qreal ratio,
                       const QColor& ground) {
    // A size of 159 x 133 at ratio 2 becomes 318 x 266 pixels; at 1.5 the halves round up to 239 x
    // 200.
    const QSize pixels = (QSizeF(logicalSize) * ratio).toSize();
    QImage expected(pixels, QImage::Format_ARGB32_Premultiplied);
    // The drawing is painted over this colour, so its transparent pixels come out as they do in a
    // picture grabbed from the window.
    expected.fill(ground);
    for (const ImageResource& drawing : drawings) {
        // Only the width selects a drawing, and it must equal the wanted pixel width exactly.
        if (drawing.width != pixels.width()) continue;
        QImage decoded;
        decoded.loadFromData(drawing.data, static_cast<int>(drawing.size));
        // The unnamed painter is destroyed at the end of this statement, so painting has finished
        // before the image is returned.
        QPainter(&expected).drawImage(0, 0, decoded);
        return expected;
    }
    // A null image means that no drawing has the wanted width; the caller checks for it before
    // comparing pixels.
    return {};
}

bool IsFrame(const DialogItemTemplate& item) {
    return item.windowClass == ControlClass::Button && (item.style & 0xF) == 0x7;
}

}  // namespace

// Qt Test calls init before and cleanup after each test function, so every test gets a freshly
// created window and may change its texts without affecting the next. The tests pair m_controls[i]
// with m_template->items[i], which holds only while the layer returns the controls in template
// order.
class MainTemplateTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowFollowsTheTemplate();
    void everyControlIsMadeAtItsPlace();
    void everyLabelShowsWhole();
    void frameLinesRunThroughTheTitlesAboveEachPanel();
    void tabStopsFollowTheTemplateOrder();
    void fieldsAndButtonsAreNamed();
    void picturesShowTheDrawingForTheScreensDensity();
    void aboutBoxShowsIconTextsAndOk();

private:
    // Owned by the fixture: init allocates it and cleanup deletes it.
    MainDialog* m_dialog = nullptr;
    const DialogTemplate* m_template = nullptr;
    // Plain pointers to the widgets of m_dialog, fetched again by each init; use them only while
    // that dialog exists.
    std::vector<QWidget*> m_controls;
};

// A check that fails here keeps the test function itself from running, so the tests use the
// template and the dialog without checking them again.
void MainTemplateTest::init() {
    m_template = FindDialogTemplate(IDD_MAIN);
    QVERIFY(m_template != nullptr);
    m_dialog = new MainDialog;
    QVERIFY(m_dialog->Create(IDD_MAIN));
    m_controls = QtAccess::ControlsOf(*m_dialog);
}

// Resetting the pointer matters when the next init fails before it allocates: a later delete then
// meets null, which does nothing, instead of the old address.
void MainTemplateTest::cleanup() {
    delete m_dialog;
    m_dialog = nullptr;
}

void MainTemplateTest::windowFollowsTheTemplate() {
    QWidget* window = QtAccess::WidgetOf(*m_dialog);
    QCOMPARE(window->windowTitle(), QString("Lumbrel"));
    QVERIFY(window->isVisible());  // WS_VISIBLE: shown by Create
    const DialogUnits units(window->font());
    // The template measures in dialog units, so the expected pixels are worked out from the
    // window's own font and follow whichever face the run uses.
    QCOMPARE(window->size(), QSize(units.X(436), units.Y(231)));
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(m_template->exStyle, std::uint32_t(0x00040000));
    QCOMPARE(m_template->style, std::uint32_t(0x90C000C0));
}

// The two size checks come first because the loop indexes the template's items with positions in
// m_controls.
void MainTemplateTest::everyControlIsMadeAtItsPlace() {
    QCOMPARE(m_template->items.size(), std::size_t(66));
    QCOMPARE(m_controls.size(), std::size_t(66));
    QWidget* window = QtAccess::WidgetOf(*m_dialog);
    const DialogUnits units(window->font());

    // All frames are gathered before any control is checked, so a control is also tested against
    // frames that come after it in the template.
    std::vector<QRect> frames;
    for (const DialogItemTemplate& item : m_template->items) {
        if (IsFrame(item)) frames.push_back(units.ToPixels(item.x, item.y, item.cx, item.cy));
    }
    QCOMPARE(frames.size(), std::size_t(5));

    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const DialogItemTemplate& item = m_template->items[i];
        QWidget* widget = m_controls[i];
        // Rows count from 1, so m_controls[48] is reported as row 49. The row number identifies a
        // control even where several share an id.
        const QString row = QString("row %1 (id %2)").arg(i + 1).arg(item.id);
        QVERIFY2(HasClass(widget, item), qPrintable(row));
        // Controls inside a panel are children of the window too, not of the frame. Their geometry
        // is thus in window coordinates, which the overlap check below relies on.
        QVERIFY2(widget->parentWidget() == window, qPrintable(row));
        QVERIFY2(widget->isVisible(), qPrintable(row));
        if (item.text) QCOMPARE(TextOf(widget), QString::fromLatin1(item.text));

        const QRect expected = units.ToPixels(item.x, item.y, item.cx, item.cy);
        if (item.imageId != 0) {
            // The picture keeps the bitmap's own size from the template's corner.
            QCOMPARE(widget->geometry(), QRect(expected.topLeft(), QSize(159, 133)));
        } else if (item.windowClass == ControlClass::ComboBox) {
            // In a dialog template a combo box's height includes its dropped-down list, so only
            // the corner and the width must match, and the closed box must be lower than the
            // template says.
            QCOMPARE(widget->geometry().topLeft(), expected.topLeft());
            QCOMPARE(widget->width(), expected.width());
            QVERIFY(widget->height() < expected.height());
        } else {
            QCOMPARE(widget->geometry(), expected);
        }

        // Every control of a panel lies wholly inside its frame, and none lies across one.
        if (IsFrame(item)) continue;
        // The overlap is empty for a control outside the frame and equals the control's own
        // rectangle for one inside. A control 20 px wide at x = 90 against a frame covering 0 to
        // 99 overlaps by 10 px, which is neither, and fails.
        for (const QRect& frame : frames) {
            const QRect overlap = frame.intersected(widget->geometry());
            QVERIFY2(overlap.isEmpty() || overlap == widget->geometry(), qPrintable(row));
        }
    }
    // The picture shows the bitmap, not an empty label.
    QVERIFY(!qobject_cast<QLabel*>(m_controls[48])->pixmap().isNull());
}

void MainTemplateTest::everyLabelShowsWhole() {
    for (QWidget* widget : m_controls) {
        auto* label = qobject_cast<QLabel*>(widget);
        // Labels without text, such as the picture, have nothing to measure, and framed labels are
        // left out of this check.
        if (label == nullptr || label->text().isEmpty() || label->frameWidth() > 0) continue;
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text()));
        QVERIFY2(metrics.height() <= label->height(), qPrintable(label->text()));
    }
    for (QWidget* widget : m_controls) {
        auto* button = qobject_cast<QPushButton*>(widget);
        if (button == nullptr) continue;
        // The comparison is strict, unlike the one for labels: a button text exactly as wide as
        // its button fails.
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                 qPrintable(button->text()));
    }
}

// The panels' first rows were placed for a frame whose top line runs through the middle of
// the title, so that line must lie there, drawn, and above every control of the panel.
void MainTemplateTest::frameLinesRunThroughTheTitlesAboveEachPanel() {
    QWidget* window = QtAccess::WidgetOf(*m_dialog);
    // The check reads painted pixels, so it covers what the style and the frame really draw and
    // not only the geometry.
    const QImage image = window->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRgb line = window->palette().color(QPalette::Mid).rgb();
    int frames = 0;
    for (QWidget* widget : m_controls) {
        auto* frame = qobject_cast<QGroupBox*>(widget);
        if (frame == nullptr) continue;
        ++frames;
        // A frame at y = 20 with a font 16 px high must have its line at y = 28. With x = 10 and a
        // width of 200, the point sampled is x = 160.
        const int lineY = frame->y() + frame->fontMetrics().height() / 2;
        const QPoint onLine(frame->x() + frame->width() * 3 / 4, lineY);
        // Widget coordinates are logical while the image is in device pixels, so at ratio 1.5 the
        // point (160, 28) is read at (240, 42).
        QCOMPARE(image.pixel(onLine * ratio), line);
        // Three pixels lower the colour must differ, so an area filled with the line's colour does
        // not pass for a line.
        QVERIFY(image.pixel((onLine + QPoint(0, 3)) * ratio) != line);
        for (QWidget* control : m_controls) {
            // Frame and controls are siblings, so a panel's members are found by their place
            // within the frame's rectangle.
            if (control == widget || !frame->geometry().contains(control->geometry())) continue;
            QVERIFY2(control->y() > lineY + 1, qPrintable(frame->title()));
        }
    }
    QCOMPARE(frames, 5);
}

void MainTemplateTest::tabStopsFollowTheTemplateOrder() {
    std::vector<int> tabStops;
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        // Collects the ids in template order; the second half of the test compares Qt's focus
        // chain with this list.
        if (m_controls[i]->focusPolicy() & Qt::TabFocus)
            tabStops.push_back(m_template->items[i].id);
    }
    // 1 default button, 19 push buttons, 15 edits, 2 read-only edits with a stop, 1 combo box.
    QCOMPARE(tabStops.size(), std::size_t(38));
    QCOMPARE(tabStops.front(), IDOK);
    QVERIFY(std::find(tabStops.begin(), tabStops.end(), IDC_TANK_C2) == tabStops.end());
    QVERIFY(std::find(tabStops.begin(), tabStops.end(), IDC_TANK_L) != tabStops.end());
    QVERIFY(std::find(tabStops.begin(), tabStops.end(), IDC_WIRE_DIA) != tabStops.end());
    QVERIFY(std::find(tabStops.begin(), tabStops.end(), IDC_STATIC) == tabStops.end());

    // Qt's own focus chain visits them in that order.
    QWidget* first =
        m_dialog->GetDlgItem(IDOK) ? QtAccess::WidgetOf(*m_dialog->GetDlgItem(IDOK)) : nullptr;
    QVERIFY(first != nullptr);
    QWidget* current = first;
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        // Takes at least one step, then passes over widgets that Tab does not stop at and those
        // that hand their focus to another widget. Any extra tab stop in the chain would be
        // compared with the wrong id and fail.
        do {
            current = current->nextInFocusChain();
        } while (!(current->focusPolicy() & Qt::TabFocus) || current->focusProxy());
        QCOMPARE(current, QtAccess::WidgetOf(*m_dialog->GetDlgItem(tabStops[i])));
    }
}

void MainTemplateTest::fieldsAndButtonsAreNamed() {
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const DialogItemTemplate& item = m_template->items[i];
        if (item.id == IDC_STATIC) continue;
        QVERIFY2(!HeardName(m_controls[i]).isEmpty(), qPrintable(QString::number(item.id)));
    }
    // The coil's results are heard as they read, whatever they read.
    for (const int id : {IDC_COIL_TURNS, IDC_COIL_STATUS, IDC_COIL_LENGTH}) {
        QWidget* box = QtAccess::WidgetOf(*m_dialog->GetDlgItem(id));
        m_dialog->GetDlgItem(id)->SetWindowText("Turns = 44");
        // A second, different text follows, so a name fixed at creation or after the first change
        // would fail. The line break and the run of spaces must survive as well.
        QCOMPARE(HeardName(box), QString("Turns = 44"));
        m_dialog->GetDlgItem(id)->SetWindowText("I=8\nD =   0.05");
        QCOMPARE(HeardName(box), QString("I=8\nD =   0.05"));
    }
    const struct {
        int id;
        // An empty name is expected where no fixed one is set; Qt then offers a label's text as
        // its name, which is what the check above relies on. The CLR buttons share a name, so only
        // their descriptions tell them apart.
        const char* name;
        const char* description;
    } cases[] = {
        {IDC_RES_L, "Inductance (uH)", "Resonant Frequency"},
        {IDC_XL_L, "Inductance (uH)", "Inductive Reactance"},
        {IDC_TANK_C2, "C2 (pF)", "Tank Lumbrel"},
        {IDC_RES_L_CLR, "CLR", "Clear Inductance (uH)"},
        {IDC_TANK_L_CLR, "CLR", "Clear L (uH)"},
        {IDC_COIL_STATUS, "", "Coil Calculator: iteration status"},
        {IDOK, "Exit", "Close Lumbrel"},
    };
    for (const auto& c : cases) {
        QWidget* widget = QtAccess::WidgetOf(*m_dialog->GetDlgItem(c.id));
        QCOMPARE(widget->accessibleName(), QString(c.name));
        QCOMPARE(widget->accessibleDescription(), QString(c.description));
    }
}

// At a plain screen's density the pictures are their resources' drawings pixel for pixel, as
// they always were; at twice the density, the drawings made for it, not doubled pixels.
void MainTemplateTest::picturesShowTheDrawingForTheScreensDensity() {
    MainDialog about(IDD_ABOUT);
    QVERIFY(about.Create(IDD_ABOUT));
    QWidget* tank = nullptr;
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (m_template->items[i].imageId == IDB_TANK) tank = m_controls[i];
    }
    QVERIFY(tank != nullptr);
    const struct {
        QWidget* picture;
        std::span<const ImageResource> drawings;
        QSize size;
    } pictures[] = {
        {tank, FindBitmapResource(IDB_TANK), QSize(159, 133)},
        {QtAccess::ControlsOf(about)[0], FindIconResource(IDI_MAIN), QSize(32, 32)},
    };
    for (const auto& p : pictures) {
        const qreal ratio = p.picture->devicePixelRatioF();
        QCOMPARE(p.picture->size(), p.size);
        QVERIFY(!HeardName(p.picture).isEmpty());
        const QImage expected = ExpectedPicture(p.drawings, p.size, ratio,
                                                p.picture->palette().color(QPalette::Window));
        QVERIFY2(!expected.isNull(), "no drawing for this density");
        // QImage's comparison also takes the pixel format into account, so the grab is converted
        // to the format of the expected image.
        const QImage shown =
            p.picture->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), expected.size());
        QVERIFY2(shown == expected, qPrintable(QString("ratio %1").arg(ratio)));
    }
}

void MainTemplateTest::aboutBoxShowsIconTextsAndOk() {
    MainDialog about(IDD_ABOUT);
    QVERIFY(about.Create(IDD_ABOUT));
    QWidget* window = QtAccess::WidgetOf(about);
    QCOMPARE(window->windowTitle(), QString("About Lumbrel"));
    const DialogUnits units(window->font());
    QCOMPARE(window->size(), QSize(units.X(235), units.Y(55)));

    const std::vector<QWidget*> controls = QtAccess::ControlsOf(about);
    QCOMPARE(controls.size(), std::size_t(4));
    auto* icon = qobject_cast<QLabel*>(controls[0]);
    QVERIFY(icon != nullptr);
    // The size is taken in logical pixels: a 64 x 64 pixmap made for ratio 2 counts as 32 x 32.
    QCOMPARE(icon->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
    // Only the icon's position scales with the font; its size stays at 32 logical pixels.
    QCOMPARE(icon->geometry(), QRect(units.X(11), units.Y(17), 32, 32));
    QCOMPARE(qobject_cast<QLabel*>(controls[1])->text(), QString("Lumbrel Version 1.0"));
    QVERIFY(!qobject_cast<QLabel*>(controls[2])->text().isEmpty());
    auto* ok = qobject_cast<QPushButton*>(controls[3]);
    QVERIFY(ok != nullptr);
    QCOMPARE(ok->text(), QString("OK"));
    QVERIFY(ok->isDefault());
    // Looking the same id up twice must return the same object, and that object must stand for the
    // button found in the control list.
    QCOMPARE(about.GetDlgItem(IDOK), about.GetDlgItem(IDOK));
    QCOMPARE(QtAccess::WidgetOf(*about.GetDlgItem(IDOK)), controls[3]);
}

// The tests create widgets, so they need the full application object that this macro sets up.
QTEST_MAIN(MainTemplateTest)
#include "MainTemplateTest.moc"
