#include "CWinApp.h"

#include <QApplication>
#include <string>

#include "CWnd.h"
#include "DialogWindow.h"
#include "HelpWindow.h"
#include "Icons.h"
#include "WindowHandle.h"

namespace {

CWinApp* g_application = nullptr;

// The application's name when the program gives none: the file name it was started as.
const char* ProgramName(const char* path) {
    static std::string name;
    name = path ? path : "";
    const std::size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    return name.c_str();
}

}  // namespace

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName) {
    g_application = this;
}

CWinApp::~CWinApp() {
    if (g_application == this) g_application = nullptr;
}

CWinApp* AfxGetApp() {
    return g_application;
}

const MessageMap* CWinApp::GetThisMessageMap() {
    static constexpr MessageMapEntry kEntries[] = {
        OnCommand<&CWinApp::OnHelp>(ID_HELP),
    };
    static constexpr MessageMap kMap{&CCmdTarget::GetThisMessageMap, kEntries};
    return &kMap;
}

const MessageMap* CWinApp::GetMessageMap() const {
    return GetThisMessageMap();
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

// Runs until the main window goes away (its DestroyWindow ends the loop).
int CWinApp::Run() {
    if (m_pMainWnd == nullptr || m_pMainWnd->GetSafeHwnd() == nullptr) return ExitInstance();
    QApplication::exec();
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    return 0;
}

HICON CWinApp::LoadIcon(UINT resourceId) const {
    return LoadIconResource(resourceId);
}

// F1 in any window arrives here unless that window handles it itself. The help belongs to the
// window it was asked from: the main window, or, when the program runs a dialog without one,
// the innermost modal dialog, whose loop is the one running.
void CWinApp::OnHelp() {
    ShowHelpAt(nullptr);
}

void CWinApp::ShowHelpAt(const char* section) {
    QWidget* owner = nullptr;
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd()) {
        owner = m_pMainWnd->GetSafeHwnd()->widget->window();
    } else if (const auto& modal = DialogWindow::ModalStack(); !modal.empty()) {
        owner = modal.back();
    }
    ShowHelpWindow(owner, section ? QString::fromLatin1(section) : QString());
}

int AfxWinMain(int argc, char** argv) {
    QApplication application(argc, argv);
    // Modal loops end windows by hiding them; closing the last one must not end the program
    // behind the loops' backs.
    QApplication::setQuitOnLastWindowClosed(false);
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return 0;
    if (app->m_pszAppName == nullptr) app->m_pszAppName = ProgramName(argc > 0 ? argv[0] : nullptr);
    QApplication::setApplicationName(QString::fromLatin1(app->m_pszAppName));
    if (!app->InitInstance()) return app->ExitInstance();
    return app->Run();
}
