// Message maps: the first matching entry of the chain runs, a derived map is searched before
// its base, and a command matches only on both its number and its notification.

#include <QTest>
#include <string>

#include "AfxTypes.h"
#include "MessageMap.h"

namespace {

class BaseTarget : public CCmdTarget {
public:
    // The virtual function gives the map of the object's real class, while the static one names
    // this class's map so that a derived map can link to it.
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap() {
        // The tables are static, so the returned pointer stays valid after the call.
        static constexpr MessageMapEntry kEntries[] = {
            OnBnClicked<&BaseTarget::OnBaseFive>(5),
            OnBnClicked<&BaseTarget::OnBaseEight>(8),
            OnWmSysCommand<&BaseTarget::OnBaseSysCommand>(),
        };
        // The link to the parent is a function, not a map; following it leads from this class to
        // CCmdTarget.
        static constexpr MessageMap kMap{&CCmdTarget::GetThisMessageMap, kEntries};
        return &kMap;
    }

    // Handlers append rather than assign, so a second handler run for the same message would show
    // in the text.
    std::string log;

    void OnBaseFive() { log += "base5;"; }
    void OnBaseEight() { log += "base8;"; }
    void OnBaseSysCommand(UINT id, LPARAM lParam) {
        log += "sys" + std::to_string(id) + "/" + std::to_string(lParam) + ";";
    }
};

// Number 5 appears twice here and once more in the base map, so one click can show both orders:
// first entry before later ones, and derived before base.
class DerivedTarget : public BaseTarget {
public:
    const MessageMap* GetMessageMap() const override {
        static constexpr MessageMapEntry kEntries[] = {
            OnBnClicked<&DerivedTarget::OnFirstFive>(5),
            OnBnClicked<&DerivedTarget::OnSecondFive>(5),
            OnCbnSelChange<&DerivedTarget::OnListChange>(6),
            OnCommand<&DerivedTarget::OnStaticCommand>(-1),
        };
        static constexpr MessageMap kMap{&BaseTarget::GetThisMessageMap, kEntries};
        return &kMap;
    }

    void OnFirstFive() { log += "first5;"; }
    void OnSecondFive() { log += "second5;"; }
    void OnListChange() { log += "list6;"; }
    void OnStaticCommand() { log += "static;"; }
};

}  // namespace

class MessageMapTest : public QObject {
    Q_OBJECT
private slots:
    void routesToTheFirstMatchOfTheChain_data();
    void routesToTheFirstMatchOfTheChain();
    void handlersReceiveTheirParameters();
};

// Each row gives a message and its wParam, then whether Dispatch must report it as handled and the
// exact log it must leave. The column names must match those fetched in the test function.
void MessageMapTest::routesToTheFirstMatchOfTheChain_data() {
    QTest::addColumn<uint>("message");
    QTest::addColumn<qulonglong>("wParam");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QString>("log");

    QTest::newRow("derived entry before base and later derived entries")
        << WM_COMMAND << qulonglong(MAKEWPARAM(5, BN_CLICKED)) << true << "first5;";
    QTest::newRow("falls through to the base map")
        << WM_COMMAND << qulonglong(MAKEWPARAM(8, BN_CLICKED)) << true << "base8;";
    // Both maps have entries for 5, but only for a click, so the search runs through the whole
    // chain and finds nothing.
    QTest::newRow("notification must match as well as the number")
        << WM_COMMAND << qulonglong(MAKEWPARAM(5, CBN_SELCHANGE)) << false << "";
    QTest::newRow("selection change by number")
        << WM_COMMAND << qulonglong(MAKEWPARAM(6, CBN_SELCHANGE)) << true << "list6;";
    QTest::newRow("a click of 6 is not a selection change")
        << WM_COMMAND << qulonglong(MAKEWPARAM(6, BN_CLICKED)) << false << "";
    // The command number travels in the low 16 bits of wParam, where -1 reads as 0xFFFF; the 0
    // above it is the notification.
    QTest::newRow("number -1 arrives as 0xFFFF")
        << WM_COMMAND << qulonglong(MAKEWPARAM(0xFFFF, 0)) << true << "static;";
    QTest::newRow("no entry anywhere")
        << WM_COMMAND << qulonglong(MAKEWPARAM(9, BN_CLICKED)) << false << "";
    // 0xF060 is 61536 in decimal, and the test passes 0 as lParam, hence the expected log.
    QTest::newRow("window message from the base map")
        << WM_SYSCOMMAND << qulonglong(0xF060) << true << "sys61536/0;";
    QTest::newRow("window message without entry") << WM_PAINT << qulonglong(0) << false << "";
}

void MessageMapTest::routesToTheFirstMatchOfTheChain() {
    QFETCH(uint, message);
    QFETCH(qulonglong, wParam);
    QFETCH(bool, handled);
    QFETCH(QString, log);

    DerivedTarget target;
    QCOMPARE(target.Dispatch(message, static_cast<WPARAM>(wParam), 0), handled);
    QCOMPARE(QString::fromStdString(target.log), log);
}

void MessageMapTest::handlersReceiveTheirParameters() {
    BaseTarget target;
    // Starting from -7 shows that Dispatch itself writes the 0 checked below, even though the
    // handler returns nothing.
    LRESULT result = -7;
    // 0x0013 must reach the handler whole, as 19, and 42 as its second argument.
    QVERIFY(target.Dispatch(WM_SYSCOMMAND, 0x0013, 42, &result));
    QCOMPARE(QString::fromStdString(target.log), QString("sys19/42;"));
    QCOMPARE(result, LRESULT(0));
    // The base class alone knows nothing of the derived entries.
    QVERIFY(!target.Dispatch(WM_COMMAND, MAKEWPARAM(6, CBN_SELCHANGE), 0));
}

// Message maps need no widgets, so this runs without a GUI application.
QTEST_GUILESS_MAIN(MessageMapTest)
#include "MessageMapTest.moc"
