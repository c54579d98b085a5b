#pragma once
// The application object. The layer's entry point (main) builds the platform's application,
// calls InitInstance on the one CWinApp, runs Run only if it returned TRUE, and returns the
// exit status.

#include "AfxTypes.h"
#include "MessageMap.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance();

    // Icon resource at the platform's standard icon size; nullptr when it is missing.
    HICON LoadIcon(UINT resourceId) const;

    // The standard help action for ID_HELP: the help from its start.
    void OnHelp();
    // The help at the section that the help text names `section` (its <a name>), for a window
    // that has a section of its own: opened there, or, already open, moved there.
    void ShowHelpAt(const char* section);

    const MessageMap* GetMessageMap() const override;
    static const MessageMap* GetThisMessageMap();

    CWnd* m_pMainWnd = nullptr;
    const char* m_pszAppName;
};

CWinApp* AfxGetApp();

// The layer's entry point; main() calls it.
int AfxWinMain(int argc, char** argv);
