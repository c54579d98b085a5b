// What the main window's panels do beyond their worked cases (PanelCasesTest.cpp): the CLR
// buttons, and a field holding more than a press reads of it.

#include <QTest>

#include "MainWindowDriver.h"
#include "resource.h"

namespace {

struct FieldText {
    int id;
    QString text;
};
using FieldTexts = std::vector<FieldText>;

}  // namespace

Q_DECLARE_METATYPE(FieldTexts)

class PanelsTest : public QObject {
    Q_OBJECT

private slots:
    void clrEmptiesItsOwnFieldOnly_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("field");
        QTest::newRow("Resonant L") << IDC_RES_L_CLR << IDC_RES_L;
        QTest::newRow("Resonant C") << IDC_RES_C_CLR << IDC_RES_C;
        QTest::newRow("Resonant F") << IDC_RES_F_CLR << IDC_RES_F;
        QTest::newRow("Inductive L") << IDC_XL_L_CLR << IDC_XL_L;
        QTest::newRow("Inductive F") << IDC_XL_F_CLR << IDC_XL_F;
        QTest::newRow("Inductive X") << IDC_XL_X_CLR << IDC_XL_X;
        QTest::newRow("Capacitive C") << IDC_XC_C_CLR << IDC_XC_C;
        QTest::newRow("Capacitive F") << IDC_XC_F_CLR << IDC_XC_F;
        QTest::newRow("Capacitive X") << IDC_XC_X_CLR << IDC_XC_X;
        QTest::newRow("Tank low") << IDC_TANK_FLOW_CLR << IDC_TANK_FLOW;
        QTest::newRow("Tank high") << IDC_TANK_FHIGH_CLR << IDC_TANK_FHIGH;
        QTest::newRow("Tank C1") << IDC_TANK_C1_CLR << IDC_TANK_C1;
        QTest::newRow("Tank C2, read-only") << IDC_TANK_C2_CLR << IDC_TANK_C2;
        QTest::newRow("Tank L, read-only") << IDC_TANK_L_CLR << IDC_TANK_L;
    }
    void clrEmptiesItsOwnFieldOnly() {
        QFETCH(int, button);
        QFETCH(int, field);
        OpenMainWindow dialog;
        // Every edit gets a text of its own, so that a CLR that empties the wrong one shows.
        for (int id : TextControlIds()) SetShownText(*dialog, id, QString("text of %1").arg(id));
        std::map<int, QString> expected = ShownTexts(*dialog);
        expected[field] = "";

        ClickButton(*dialog, button);
        QCOMPARE(ShownTexts(*dialog), expected);

        ClickButton(*dialog, button);  // an empty field stays empty
        QCOMPARE(ShownTexts(*dialog), expected);
    }

    // Each text is 300 characters long; the number in its first 255 (254 in the tank panel)
    // differs from the one a longer read would find, and so does one character fewer.
    void longFieldIsReadUpToTheLimit_data() {
        QTest::addColumn<FieldTexts>("typed");
        QTest::addColumn<int>("button");
        QTest::addColumn<FieldTexts>("shown");
        const auto padded = [](const QString& number, int limit) {
            return QString(limit - number.size(), ' ') + number + QString(300 - limit, '0');
        };
        QTest::newRow("Resonant L")
            << FieldTexts{{IDC_RES_L, padded("10", 255)}, {IDC_RES_C, "100"}} << IDC_RES_CALC
            << FieldTexts{{IDC_RES_F, "5.032921e+006"}, {IDC_COIL_STATUS, "3.1416"}};
        QTest::newRow("Inductive F")
            << FieldTexts{{IDC_XL_L, "10"}, {IDC_XL_F, padded("1000000", 255)}} << IDC_XL_CALC
            << FieldTexts{{IDC_XL_X, "6.283e+001"}};
        QTest::newRow("Capacitive C")
            << FieldTexts{{IDC_XC_C, padded("100", 255)}, {IDC_XC_F, "1000000"}} << IDC_XC_CALC
            << FieldTexts{{IDC_XC_X, "1.592e+003"}};
        QTest::newRow("Coil diameter") << FieldTexts{{IDC_COIL_L, "10"},
                                                     {IDC_COIL_DIAMETER, padded("1", 255)},
                                                     {IDC_COIL_SPACING, "0.1"}}
                                       << IDC_COIL_CALC
                                       << FieldTexts{{IDC_COIL_TURNS, "Turns = 44"},
                                                     {IDC_COIL_LENGTH, "Len= 4.404"},
                                                     {IDC_COIL_STATUS, "I=8\nD =   0.05"}};
        QTest::newRow("Tank low") << FieldTexts{{IDC_TANK_FLOW, padded("530000", 254)},
                                                {IDC_TANK_FHIGH, "1700000"},
                                                {IDC_TANK_C1, "365"}}
                                  << IDC_TANK_CALC
                                  << FieldTexts{{IDC_TANK_L, "223.042971"},
                                                {IDC_TANK_C2, "39.296501"}};
    }
    void longFieldIsReadUpToTheLimit() {
        QFETCH(FieldTexts, typed);
        QFETCH(int, button);
        QFETCH(FieldTexts, shown);
        OpenMainWindow dialog;
        for (const FieldText& field : typed) SetShownText(*dialog, field.id, field.text);
        ClickButton(*dialog, button);
        for (const FieldText& field : shown) {
            QCOMPARE(ShownText(*dialog, field.id), field.text);
        }
        for (const FieldText& field : typed) {
            QCOMPARE(ShownText(*dialog, field.id), field.text);  // the long text stays whole
        }
    }
};

QTEST_MAIN(PanelsTest)
#include "PanelsTest.moc"
