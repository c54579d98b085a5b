#include "Lumbrel.h"

#include "LumbrelDlg.h"
#include "MessageMap.h"

CCalculatorApp::CCalculatorApp() = default;

CCalculatorApp::~CCalculatorApp() = default;

const MessageMap* CCalculatorApp::GetMessageMap() const {
    static constexpr MessageMapEntry kEntries[] = {
        OnCommand<&CWinApp::OnHelp>(ID_HELP),
    };
    static constexpr MessageMap kMap{&CWinApp::GetThisMessageMap, kEntries};
    return &kMap;
}

BOOL CCalculatorApp::InitInstance() {
    CCalculatorDlg dialog;
    m_pMainWnd = &dialog;
    // However the window ends, even when it cannot be made, the program ends with it.
    dialog.DoModal();
    // The window is gone with this function; leave no pointer to it behind.
    m_pMainWnd = nullptr;
    // FALSE: the program has no message loop of its own to run after its one window.
    return FALSE;
}

// The one application object; the layer's entry point finds it through AfxGetApp.
CCalculatorApp theApp;
