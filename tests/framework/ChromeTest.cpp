// Window chrome: the system menu and system commands, icons, painting through the map, and
// Help reaching the application.

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "CDC.h"
#include "CGdiObject.h"
#include "CMenu.h"
#include "CString.h"
#include "CWinApp.h"
#include "TestDialog.h"

namespace {

class TestApp : public CWinApp {
public:
    const MessageMap* GetMessageMap() const override {
        static constexpr MessageMapEntry kEntries[] = {
            OnCommand<&TestApp::OnHelpCommand>(ID_HELP),
        };
        static constexpr MessageMap kMap{&CWinApp::GetThisMessageMap, kEntries};
        return &kMap;
    }
    int helpCount = 0;

private:
    void OnHelpCommand() { ++helpCount; }
};

TestApp theApp;

// Records system commands and, while minimized, paints the icon centred as a minimized window
// does; hands everything else to the default handling.
class ChromeDialog : public TestDialog {
public:
    explicit ChromeDialog(bool handlesHelp = false) : m_handlesHelp(handlesHelp) {}

    const MessageMap* GetMessageMap() const override {
        static constexpr MessageMapEntry kEntries[] = {
            OnWmSysCommand<&ChromeDialog::OnSysCommand>(),
            OnWmPaint<&ChromeDialog::OnPaint>(),
            OnCommand<&ChromeDialog::OnHelpCommand>(ID_HELP),
        };
        static constexpr MessageMap kMap{&TestDialog::GetThisMessageMap, kEntries};
        static constexpr MessageMap kWithoutHelp{&TestDialog::GetThisMessageMap,
                                                 std::span(kEntries, 2)};
        return m_handlesHelp ? &kMap : &kWithoutHelp;
    }

    std::string commands;
    bool paintAsIcon = false;
    HICON icon = nullptr;
    int paints = 0;
    // Paints with these drawing calls instead, when set.
    std::function<void(CDC&)> draw;

private:
    void OnSysCommand(UINT id, LPARAM lParam) {
        commands += std::to_string(id) + ";";
        if ((id & 0xFFF0) == 0x0010) return;  // the program's own item
        CDialog::OnSysCommand(id, lParam);
    }
    void OnPaint() {
        ++paints;
        if (draw) {
            CPaintDC dc(this);
            draw(dc);
            return;
        }
        if (!paintAsIcon) {
            CDialog::OnPaint();
            return;
        }
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
        CRect client;
        GetClientRect(&client);
        const int x = (client.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2;
        const int y = (client.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2;
        dc.DrawIcon(x, y, icon);
    }
    void OnHelpCommand() { commands += "help;"; }

    bool m_handlesHelp;
};

QStringList MenuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QString("-") : action->text());
    return texts;
}

}  // namespace

class ChromeTest : public QObject {
    Q_OBJECT
private slots:
    void systemMenuHoldsTheStandardItemsAndTheProgramsOwn();
    void systemMenuOpensOnFreeAreaAndKeyboardOnly();
    void choosingAnItemSendsItsSystemCommand();
    void closeCommandEndsTheModalLoopThroughOnCancel_data();
    void closeCommandEndsTheModalLoopThroughOnCancel();
    void iconsAndTheMinimizedPaint();
    void paintWithoutAnEntryIsTheDefault();
    void drawingCallsMapLogicalUnitsOntoPixels();
    void polylinesJoinTheirPointsAndPolygonsFillThem();
    void helpGoesToTheDialogThenTheApplication();
    void stringsLoadByNumber();
};

void ChromeTest::systemMenuHoldsTheStandardItemsAndTheProgramsOwn() {
    ChromeDialog dialog;
    QVERIFY(dialog.Create(IDD_TEST));
    CMenu* menu = dialog.GetSystemMenu(FALSE);
    QVERIFY(menu != nullptr);
    QCOMPARE(dialog.GetSystemMenu(FALSE), menu);
    const int standard = menu->GetMenuItemCount();
    QVERIFY(menu->AppendMenu(MF_SEPARATOR));
    QVERIFY(menu->AppendMenu(MF_STRING, 0x0010, "&About Test..."));
    QCOMPARE(menu->GetMenuItemCount(), standard + 2);

    QMenu* qmenu = QtAccess::SystemMenuOf(dialog);
    QVERIFY(qmenu != nullptr);
    const QStringList expected{"&Move", "Mi&nimize", "-", "&Close\tAlt+F4", "-", "&About Test..."};
    QCOMPARE(MenuTexts(qmenu), expected);
    QCOMPARE(qmenu->actions().at(3)->data().toULongLong(), qulonglong(SC_CLOSE));

    // A control has no system menu; reverting gives the window its standard menu back.
    QCOMPARE(dialog.m_editName.GetSystemMenu(FALSE), nullptr);
    QCOMPARE(dialog.GetSystemMenu(TRUE), nullptr);
    QCOMPARE(dialog.GetSystemMenu(FALSE)->GetMenuItemCount(), standard);
}

void ChromeTest::systemMenuOpensOnFreeAreaAndKeyboardOnly() {
    ChromeDialog dialog;
    QVERIFY(dialog.Create(IDD_TEST));
    QWidget* window = QtAccess::WidgetOf(dialog);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    dialog.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, 0x0010, "&About Test...");
    QMenu* menu = QtAccess::SystemMenuOf(dialog);

    struct Case {
        const char* name;
        QWidget* receiver;
        QContextMenuEvent::Reason reason;
        QPoint pos;
        bool opens;
    };
    QWidget* label = Control(dialog, IDC_T_STATUS);
    const QPoint freeArea(window->width() * 300 / 436, window->height() * 200 / 231);
    const Case cases[] = {
        {"right click on the free area", window, QContextMenuEvent::Mouse, freeArea, true},
        {"right click on a label", label, QContextMenuEvent::Mouse, QPoint(2, 2), false},
        {"menu key", window, QContextMenuEvent::Keyboard, QPoint(0, 0), true},
    };
    for (const Case& c : cases) {
        QContextMenuEvent event(c.reason, c.pos, c.receiver->mapToGlobal(c.pos));
        QApplication::sendEvent(c.receiver, &event);
        QVERIFY2(menu->isVisible() == c.opens, c.name);
        menu->hide();
    }

    QTest::keyClick(Control(dialog, IDC_T_NAME), Qt::Key_Space, Qt::AltModifier);
    QVERIFY2(menu->isVisible(), "Alt+Space");
    menu->hide();
    QCOMPARE(QString::fromStdString(dialog.commands), QString());
}

void ChromeTest::choosingAnItemSendsItsSystemCommand() {
    ChromeDialog dialog;
    QVERIFY(dialog.Create(IDD_TEST));
    dialog.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, 0x0010, "&About Test...");
    QMenu* menu = QtAccess::SystemMenuOf(dialog);
    menu->actions().last()->trigger();
    QTRY_COMPARE(QString::fromStdString(dialog.commands), QString("16;"));

    // Minimize through the menu reaches the map first, then the default handling.
    menu->actions().at(1)->trigger();
    QTRY_COMPARE(QString::fromStdString(dialog.commands), QString("16;61472;"));
    QTRY_VERIFY(dialog.IsIconic());
    dialog.SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    QTRY_VERIFY(!dialog.IsIconic());
    QCOMPARE(QString::fromStdString(dialog.log), QString("init;"));
}

void ChromeTest::closeCommandEndsTheModalLoopThroughOnCancel_data() {
    QTest::addColumn<uint>("command");
    QTest::newRow("SC_CLOSE") << uint(SC_CLOSE);
    QTest::newRow("SC_CLOSE with the low bits set") << uint(SC_CLOSE | 0x2);
}

void ChromeTest::closeCommandEndsTheModalLoopThroughOnCancel() {
    QFETCH(uint, command);
    ChromeDialog dialog;
    const INT_PTR result = RunModal(dialog, [command](QWidget* modal) {
        CWnd* window = QtAccess::DialogOf(modal);
        // Commands the layer does not know are ignored.
        window->SendMessage(WM_SYSCOMMAND, 0xF0F0, 0);
        window->SendMessage(WM_SYSCOMMAND, command, 0);
    });
    QCOMPARE(result, INT_PTR(IDCANCEL));
    QCOMPARE(QString::fromStdString(dialog.log), QString("init;cancel;"));
    QCOMPARE(QString::fromStdString(dialog.commands), QString("61680;%1;").arg(command));
}

void ChromeTest::iconsAndTheMinimizedPaint() {
    QCOMPARE(GetSystemMetrics(SM_CXICON), 32);
    QCOMPARE(GetSystemMetrics(SM_CYICON), 32);
    const HICON icon = theApp.LoadIcon(IDI_TEST);
    QVERIFY(icon != nullptr);
    QCOMPARE(theApp.LoadIcon(IDI_TEST), icon);  // loaded once
    QCOMPARE(theApp.LoadIcon(4242), HICON(nullptr));

    ChromeDialog dialog;
    QVERIFY(dialog.Create(IDD_TEST));
    QCOMPARE(dialog.SetIcon(icon, TRUE), HICON(nullptr));
    QCOMPARE(dialog.SetIcon(icon, FALSE), HICON(nullptr));
    QCOMPARE(dialog.GetIcon(TRUE), icon);
    QWidget* window = QtAccess::WidgetOf(dialog);
    QVERIFY(!window->windowIcon().isNull());

    // Painting as a minimized window does: background erased, icon centred.
    dialog.paintAsIcon = true;
    dialog.icon = icon;
    const QImage image = window->grab().toImage();
    QVERIFY(dialog.paints > 0);
    CRect client;
    dialog.GetClientRect(&client);
    QCOMPARE(client.Width(), window->width());
    const int x = (client.Width() - 32 + 1) / 2;
    const int y = (client.Height() - 32 + 1) / 2;
    const qreal ratio = image.devicePixelRatio();
    QCOMPARE(image.pixelColor(QPoint(x + 16, y + 16) * ratio), QColor(Qt::red));
    QCOMPARE(image.pixelColor(QPoint(x - 2, y + 16) * ratio),
             window->palette().color(QPalette::Window));
    QCOMPARE(image.pixelColor(QPoint(x + 33, y + 16) * ratio),
             window->palette().color(QPalette::Window));
}

void ChromeTest::paintWithoutAnEntryIsTheDefault() {
    // Outside a paint the context draws nothing and says so.
    ChromeDialog dialog;
    QVERIFY(dialog.Create(IDD_TEST));
    CPaintDC dc(&dialog);
    QCOMPARE(dc.GetSafeHdc(), HDC(nullptr));
    QCOMPARE(dc.DrawIcon(0, 0, theApp.LoadIcon(IDI_TEST)), FALSE);

    TestDialog plain;
    QVERIFY(plain.Create(IDD_TEST));
    const QImage image = QtAccess::WidgetOf(plain)->grab().toImage();
    QVERIFY(!image.isNull());
    QVERIFY(image.pixelColor(image.width() / 2, 2) != QColor(Qt::red));
}

void ChromeTest::drawingCallsMapLogicalUnitsOntoPixels() {
    // A disc of 1000 logical units drawn 100 pixels across from (400, 40), right of the test
    // template's controls, a line beside it, and a hatched square below: each lands where the
    // mapping puts it, in its own colour.
    ChromeDialog dialog;
    QVERIFY(dialog.Create(IDD_TEST));
    CPen* penBefore = reinterpret_cast<CPen*>(1);
    CBrush* brushAfterRestore = reinterpret_cast<CBrush*>(1);
    dialog.draw = [&](CDC& dc) {
        CPen none(PS_NULL, 0, RGB(0, 0, 0));
        CPen blue(PS_SOLID, 0, RGB(0, 0, 255));
        CBrush red(RGB(255, 0, 0));
        CBrush hatch(HS_DIAGCROSS, RGB(0, 160, 0));
        QCOMPARE(dc.SetMapMode(MM_ANISOTROPIC), MM_TEXT);
        dc.SetWindowExt(1000, 1000);
        dc.SetViewportExt(100, 100);
        dc.SetViewportOrg(400, 40);
        penBefore = dc.SelectObject(&none);
        CBrush* brushBefore = dc.SelectObject(&red);
        dc.Ellipse(0, 0, 1000, 1000);
        dc.SelectObject(&blue);
        dc.MoveTo(1200, 0);
        dc.LineTo(1200, 1000);
        dc.SelectObject(&none);
        dc.SelectObject(&hatch);
        dc.Rectangle(0, 1100, 1000, 2100);
        QCOMPARE(dc.SelectObject(brushBefore), &hatch);
        brushAfterRestore = dc.SelectObject(brushBefore);
        dc.SelectObject(penBefore);
    };
    const QImage image = QtAccess::WidgetOf(dialog)->grab().toImage();
    QCOMPARE(penBefore, static_cast<CPen*>(nullptr));  // the default pen
    QCOMPARE(brushAfterRestore, static_cast<CBrush*>(nullptr));
    const qreal ratio = image.devicePixelRatio();
    const QColor background = QtAccess::WidgetOf(dialog)->palette().color(QPalette::Window);
    const auto at = [&](int x, int y) { return image.pixelColor(QPoint(x, y) * ratio); };
    QCOMPARE(at(450, 90), QColor(Qt::red));  // the disc's centre
    QCOMPARE(at(402, 42), background);       // its bounding box's corner, outside the disc
    QCOMPARE(at(505, 90), background);       // between the disc and the line
    // The line at x = 1200 units, 120 pixels from the origin, one pixel wide (smoothed).
    int blue = 0;
    for (int x = 515; x <= 525; ++x) {
        const QColor c = at(x, 90);
        if (c.blue() > c.red() + 60) ++blue;
    }
    QVERIFY2(blue >= 1 && blue <= 2, qPrintable(QString::number(blue)));
    int hatched = 0;
    int clear = 0;
    for (int y = 152; y < 249; ++y) {
        for (int x = 402; x < 499; ++x) {
            const QColor c = at(x, y);
            if (c.green() > 100 && c.red() < 100) ++hatched;
            if (c == background) ++clear;
        }
    }
    // A hatch leaves what lies beneath showing between its lines.
    QVERIFY2(hatched > 500 && clear > 500, qPrintable(QString("%1 %2").arg(hatched).arg(clear)));
}

void ChromeTest::polylinesJoinTheirPointsAndPolygonsFillThem() {
    // Right of the test template's controls, at one logical unit a pixel: an open L from
    // (440, 40) down to (440, 100) and across to (500, 100), then a red triangle filled below
    // it, and a line from where the current position was left before the two.
    ChromeDialog dialog;
    QVERIFY(dialog.Create(IDD_TEST));
    dialog.draw = [&](CDC& dc) {
        CPen blue(PS_SOLID, 3, RGB(0, 0, 255));
        CPen none(PS_NULL, 0, RGB(0, 0, 0));
        CBrush red(RGB(255, 0, 0));
        CPen* oldPen = dc.SelectObject(&blue);
        dc.MoveTo(540, 40);
        const CPoint corner[] = {{440, 40}, {440, 100}, {500, 100}};
        dc.Polyline(corner, 3);
        dc.LineTo(600, 40);
        dc.SelectObject(&none);
        CBrush* oldBrush = dc.SelectObject(&red);
        const CPoint triangle[] = {{440, 120}, {520, 120}, {440, 200}};
        dc.Polygon(triangle, 3);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    };
    const QImage image = QtAccess::WidgetOf(dialog)->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QColor background = QtAccess::WidgetOf(dialog)->palette().color(QPalette::Window);
    const auto at = [&](int x, int y) { return image.pixelColor(QPoint(x, y) * ratio); };
    const QColor blue(Qt::blue);
    QCOMPARE(at(440, 70), blue);              // down the L
    QCOMPARE(at(470, 100), blue);             // and across
    QCOMPARE(at(470, 70), background);        // an open polyline: its ends are not joined
    QCOMPARE(at(570, 40), blue);              // the line from where MoveTo left the position
    QCOMPARE(at(490, 40), background);        // the polyline did not move it
    QCOMPARE(at(460, 140), QColor(Qt::red));  // inside the triangle
    QCOMPARE(at(510, 190), background);       // beyond its slanted side
}

void ChromeTest::helpGoesToTheDialogThenTheApplication() {
    for (const bool dialogHandlesHelp : {false, true}) {
        ChromeDialog dialog(dialogHandlesHelp);
        QVERIFY(dialog.Create(IDD_TEST));
        QWidget* window = QtAccess::WidgetOf(dialog);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const int before = theApp.helpCount;
        QTest::keyClick(Control(dialog, IDC_T_NAME), Qt::Key_F1);
        QCOMPARE(theApp.helpCount - before, dialogHandlesHelp ? 0 : 1);
        QCOMPARE(QString::fromStdString(dialog.commands),
                 QString(dialogHandlesHelp ? "help;" : ""));
    }
}

void ChromeTest::stringsLoadByNumber() {
    CString text;
    QVERIFY(text.LoadString(IDS_TEST));
    QCOMPARE(QString(text.GetString()), QString("&Test item"));
    QVERIFY(!text.LoadString(IDS_TEST + 1));
    QVERIFY(text.IsEmpty());
}

QTEST_MAIN(ChromeTest)
#include "ChromeTest.moc"
