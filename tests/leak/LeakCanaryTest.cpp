// A leak planted in a click handler of the main window, for the sanitizer run to find: it shows
// that the leak suppressions leave the window code's own allocations in view. The click reaches
// the handler as a user's does, through Qt's event and signal delivery and the window's message
// map, so the block's allocation stack passes through Qt like that of any real handler.
//
// Built only with the sanitizers; expect_leak_report.sh runs it and requires the report.

#include <QTest>
#include <cstring>

#include "MainWindowDriver.h"
#include "resource.h"

namespace {

constexpr std::size_t kLeakBytes = 4000;

}  // namespace

class LeakingCalculatorDlg : public CCalculatorDlg {
public:
    const MessageMap* GetMessageMap() const override {
        static constexpr MessageMapEntry kEntries[] = {
            OnBnClicked<&LeakingCalculatorDlg::OnCalcRes>(IDC_RES_CALC),
        };
        // One button is all this window needs to handle.
        static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
        return &kMap;
    }

    int handled = 0;

private:
    void OnCalcRes() {
        // The planted fault: a block that nothing frees, and nothing points to once the
        // handler has returned.
        char* block = new char[kLeakBytes];
        std::memset(block, 'L', kLeakBytes);
        handled += block[kLeakBytes - 1] == 'L';
    }
};

class LeakCanaryTest : public QObject {
    Q_OBJECT

private slots:
    void clickReachesTheLeakingHandler() {
        LeakingCalculatorDlg dialog;
        dialog.Create(IDD_MAIN);
        ClickButton(dialog, IDC_RES_CALC);
        QCOMPARE(dialog.handled, 1);
        dialog.DestroyWindow();
    }
};

QTEST_MAIN(LeakCanaryTest)
#include "LeakCanaryTest.moc"
