// The main window as it opens: field texts, the gauge list, the first focus and the tab order.

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "MainWindowDriver.h"
#include "resource.h"

namespace {

// The tab stops in template order; the read-only IDC_TANK_C2 is not one.
const std::vector<int> kTabStops = {
    IDOK,
    IDC_RES_L,
    IDC_RES_C,
    IDC_RES_CALC,
    IDC_COIL_SPACING,
    IDC_COIL_L,
    IDC_COIL_DIAMETER,
    IDC_COIL_CALC,
    IDC_RES_F,
    IDC_RES_L_CLR,
    IDC_RES_C_CLR,
    IDC_RES_F_CLR,
    IDC_XL_L,
    IDC_XL_F,
    IDC_XL_X,
    IDC_XL_L_CLR,
    IDC_XL_F_CLR,
    IDC_XL_X_CLR,
    IDC_XL_CALC,
    IDC_XC_C,
    IDC_XC_F,
    IDC_XC_X,
    IDC_XC_C_CLR,
    IDC_XC_F_CLR,
    IDC_XC_X_CLR,
    IDC_XC_CALC,
    IDC_WIRE_GAUGE,
    IDC_WIRE_DIA,
    IDC_TANK_CALC,
    IDC_TANK_FLOW,
    IDC_TANK_FHIGH,
    IDC_TANK_C1,
    IDC_TANK_L,
    IDC_TANK_FLOW_CLR,
    IDC_TANK_FHIGH_CLR,
    IDC_TANK_C1_CLR,
    IDC_TANK_C2_CLR,
    IDC_TANK_L_CLR,
};

// The control that holds the focus, as its number; the gauge list's edit part counts as the
// list. 0 when the focus is on nothing of the window.
int FocusedControl(const CWnd& dialog) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return 0;
    for (int id : kTabStops) {
        QWidget* control = ControlWidget(dialog, id);
        if (control == focus || control->isAncestorOf(focus)) return id;
    }
    return -1;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void fieldsStartEmptyButTheDiameterAndTheCoilTexts() {
        OpenMainWindow dialog;
        const std::map<int, QString> expected = {
            {IDC_RES_L, ""},
            {IDC_RES_C, ""},
            {IDC_RES_F, ""},
            {IDC_XL_L, ""},
            {IDC_XL_F, ""},
            {IDC_XL_X, ""},
            {IDC_XC_C, ""},
            {IDC_XC_F, ""},
            {IDC_XC_X, ""},
            {IDC_COIL_L, ""},
            {IDC_COIL_DIAMETER, ""},
            {IDC_COIL_SPACING, ""},
            {IDC_COIL_TURNS, "0"},
            {IDC_COIL_STATUS, "Static"},
            {IDC_COIL_LENGTH, "Static"},
            {IDC_TANK_FLOW, ""},
            {IDC_TANK_FHIGH, ""},
            {IDC_TANK_C1, ""},
            {IDC_TANK_C2, ""},
            {IDC_TANK_L, ""},
            {IDC_WIRE_GAUGE, "#22 AWG"},
            {IDC_WIRE_DIA, "0.0281"},
        };
        QCOMPARE(ShownTexts(*dialog), expected);
    }

    void gaugeListHoldsTheEvenGaugesInOrder() {
        OpenMainWindow dialog;
        auto* list = qobject_cast<QComboBox*>(ControlWidget(*dialog, IDC_WIRE_GAUGE));
        QVERIFY(list != nullptr);
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        QCOMPARE(items,
                 QStringList({"#14 AWG", "#16 AWG", "#18 AWG", "#20 AWG", "#22 AWG", "#24 AWG",
                              "#26 AWG", "#28 AWG", "#30 AWG", "#32 AWG", "#34 AWG"}));
        QCOMPARE(list->currentIndex(), 4);
    }

    void focusStartsOnExitAndTabVisitsTheTabStopsInTemplateOrder() {
        CCalculatorDlg dialog;
        ModalDeadline deadline(dialog, kDeadlineResult);
        int firstFocus = 0;
        std::vector<int> visited;
        ModalWatch watch([&](QWidget*) {
            firstFocus = FocusedControl(dialog);
            // One round and one step more, so that the wrap back to Exit shows too.
            for (std::size_t i = 0; i < kTabStops.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                visited.push_back(FocusedControl(dialog));
            }
            dialog.EndDialog(IDCANCEL);
        });
        QCOMPARE(dialog.DoModal(), INT_PTR{IDCANCEL});
        QVERIFY(watch.Seen());
        QVERIFY(watch.WasActive());
        QCOMPARE(firstFocus, IDOK);
        std::vector<int> expected(kTabStops.begin() + 1, kTabStops.end());
        expected.push_back(IDOK);
        QCOMPARE(visited, expected);
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
