// What the main window does in modal loops: its message boxes, the About box, and the ways
// its own DoModal ends.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "MainWindowDriver.h"
#include "resource.h"

namespace {

struct FieldText {
    int id;
    QString text;
};
using FieldTexts = std::vector<FieldText>;

// What the About box showed before a test pressed its OK.
struct SeenAboutBox {
    QString caption;
    QStringList labels;
    bool closedWithOk = false;
};

SeenAboutBox ReadAndCloseAboutBox(QWidget* modal) {
    SeenAboutBox seen;
    seen.caption = modal->windowTitle();
    for (QLabel* label : modal->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) seen.labels << label->text();
    }
    for (QPushButton* button : modal->findChildren<QPushButton*>()) {
        if (button->text() == "OK") {
            QTest::mouseClick(button, Qt::LeftButton);
            seen.closedWithOk = true;
            return seen;
        }
    }
    modal->close();
    return seen;
}

}  // namespace

Q_DECLARE_METATYPE(FieldTexts)

class ModalTest : public QObject {
    Q_OBJECT

private slots:
    void messageBoxesChangeNoField_data() {
        QTest::addColumn<FieldTexts>("typed");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");

        QTest::newRow("Resonant, nothing blank")
            << FieldTexts{{IDC_RES_L, "10"}, {IDC_RES_C, "100"}, {IDC_RES_F, "1000000"}}
            << IDC_RES_CALC << "Nothing to Calculate"
            << "ERROR";
        QTest::newRow("Resonant, a lone space is not blank")
            << FieldTexts{{IDC_RES_L, "10"}, {IDC_RES_C, " "}, {IDC_RES_F, "1000000"}}
            << IDC_RES_CALC << "Nothing to Calculate"
            << "ERROR";
        QTest::newRow("Resonant, C and L blank")
            << FieldTexts{{IDC_RES_F, "1000000"}} << IDC_RES_CALC << "More than one blank field"
            << "Error";
        QTest::newRow("Resonant, L and F blank")
            << FieldTexts{{IDC_RES_C, "100"}} << IDC_RES_CALC << "More than one blank field"
            << "Error";
        QTest::newRow("Resonant, all blank")
            << FieldTexts{} << IDC_RES_CALC << "More than one blank field"
            << "Error";
        QTest::newRow("Inductive, two blank")
            << FieldTexts{{IDC_XL_F, "1000000"}} << IDC_XL_CALC << "Xl:Too Many Blank Paramters"
            << "ERROR";
        QTest::newRow("Inductive, all blank")
            << FieldTexts{} << IDC_XL_CALC << "Xl:Too Many Blank Paramters"
            << "ERROR";
        QTest::newRow("Inductive, nothing blank")
            << FieldTexts{{IDC_XL_L, "10"}, {IDC_XL_F, "1000000"}, {IDC_XL_X, "62.83"}}
            << IDC_XL_CALC << "Nothing to Calculate"
            << "ERROR";
        QTest::newRow("Capacitive, two blank")
            << FieldTexts{{IDC_XC_C, "100"}} << IDC_XC_CALC << "Xc:Too Many Blank Paramters"
            << "ERROR";
        QTest::newRow("Capacitive, nothing blank")
            << FieldTexts{{IDC_XC_C, "100"}, {IDC_XC_F, "1000000"}, {IDC_XC_X, "1592"}}
            << IDC_XC_CALC << "Nothing to Calculate"
            << "ERROR";
    }
    void messageBoxesChangeNoField() {
        QFETCH(FieldTexts, typed);
        QFETCH(int, button);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        OpenMainWindow dialog;
        for (const FieldText& field : typed) TypeInto(*dialog, field.id, field.text);
        const std::map<int, QString> before = ShownTexts(*dialog);

        SeenMessageBox seen;
        ModalWatch watch([&](QWidget* modal) { seen = ReadAndDismissMessageBox(modal); });
        ClickButton(*dialog, button);  // returns once the box is dismissed

        QVERIFY(watch.Seen());
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.caption, caption);
        QVERIFY(seen.criticalIcon);
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QCOMPARE(ShownTexts(*dialog), before);
    }

    void resonantSolveThenPressAgainSaysNothingToCalculate() {
        OpenMainWindow dialog;
        TypeInto(*dialog, IDC_RES_L, "10");
        TypeInto(*dialog, IDC_RES_C, "100");
        ClickButton(*dialog, IDC_RES_CALC);
        QCOMPARE(ShownText(*dialog, IDC_RES_F), QString("5.032921e+006"));

        SeenMessageBox seen;
        ModalWatch watch([&](QWidget* modal) { seen = ReadAndDismissMessageBox(modal); });
        ClickButton(*dialog, IDC_RES_CALC);
        QVERIFY(watch.Seen());
        QCOMPARE(seen.text, QString("Nothing to Calculate"));
    }

    void enterInAFieldPressesExit() {
        CCalculatorDlg dialog;
        ModalDeadline deadline(dialog, kDeadlineResult);
        ModalWatch watch([&](QWidget*) {
            TypeInto(dialog, IDC_RES_L, "10");
            QTest::keyClick(ControlWidget(dialog, IDC_RES_L), Qt::Key_Return);
        });
        QCOMPARE(dialog.DoModal(), INT_PTR{IDOK});
        QVERIFY(watch.Seen());
    }

    void escapeCancels() {
        CCalculatorDlg dialog;
        ModalDeadline deadline(dialog, kDeadlineResult);
        ModalWatch watch(
            [&](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
        QCOMPARE(dialog.DoModal(), INT_PTR{IDCANCEL});
        QVERIFY(watch.Seen());
    }

    void aboutCommandsOpenTheAboutBox() {
        OpenMainWindow dialog;
        // The platform's low four bits of a system command say nothing about the command.
        for (unsigned command = IDM_ABOUT; command <= IDM_ABOUT + 0xF; ++command) {
            SeenAboutBox seen;
            ModalWatch watch([&](QWidget* modal) { seen = ReadAndCloseAboutBox(modal); });
            dialog->SendMessage(WM_SYSCOMMAND, command, 0);  // returns once the box is closed
            QVERIFY2(watch.Seen(), qPrintable(QString::number(command, 16)));
            QCOMPARE(seen.caption, QString("About Lumbrel"));
            QVERIFY(seen.labels.contains("Lumbrel Version 1.0"));
            QCOMPARE(seen.labels.size(), 2);  // the version and the notice under it
            QVERIFY(seen.closedWithOk);
            QVERIFY(QApplication::activeModalWidget() == nullptr);
        }
    }

    void otherSystemCommandsGetTheDefaultHandling() {
        // The close command of the system menu ends the window as Esc does; neither it nor a
        // number next to the About item's range opens the About box.
        CCalculatorDlg dialog;
        ModalDeadline deadline(dialog, kDeadlineResult);
        bool aboutOpened = false;
        ModalWatch watch([&](QWidget*) {
            ModalWatch about([&](QWidget* box) {
                aboutOpened = true;
                box->close();
            });
            dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUT + 0x10, 0);
            dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUT - 1, 0);
            QTest::qWait(200);
            dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        });
        QCOMPARE(dialog.DoModal(), INT_PTR{IDCANCEL});
        QVERIFY(watch.Seen());
        QVERIFY(!aboutOpened);
    }

    void choosingAGaugeShowsItsDiameter() {
        OpenMainWindow dialog;
        auto* list = qobject_cast<QComboBox*>(ControlWidget(*dialog, IDC_WIRE_GAUGE));
        QVERIFY(list != nullptr);
        list->setFocus();
        struct Step {
            Qt::Key key;
            int presses;
            QString gauge;
            QString diameter;
        };
        const Step steps[] = {
            {Qt::Key_Up, 4, "#14 AWG", "0.0682"},
            {Qt::Key_Down, 10, "#34 AWG", "0.0078"},
            {Qt::Key_Up, 1, "#32 AWG", "0.0098"},
            {Qt::Key_Up, 5, "#22 AWG", "0.0281"},
        };
        for (const Step& step : steps) {
            for (int i = 0; i < step.presses; ++i) QTest::keyClick(list, step.key);
            QCOMPARE(ShownText(*dialog, IDC_WIRE_GAUGE), step.gauge);
            QCOMPARE(ShownText(*dialog, IDC_WIRE_DIA), step.diameter);
        }
    }

    void selectionChangeWithNothingSelectedKeepsTheDiameter() {
        OpenMainWindow dialog;
        auto* list = qobject_cast<QComboBox*>(ControlWidget(*dialog, IDC_WIRE_GAUGE));
        QVERIFY(list != nullptr);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(ShownText(*dialog, IDC_WIRE_DIA), QString("0.0227"));
        list->setCurrentIndex(-1);
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIRE_GAUGE, CBN_SELCHANGE), 0);
        QCOMPARE(ShownText(*dialog, IDC_WIRE_DIA), QString("0.0227"));
    }
};

QTEST_MAIN(ModalTest)
#include "ModalTest.moc"
