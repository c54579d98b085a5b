#pragma once
// The application: runs the main window once and ends with it.

#include "CWinApp.h"

class CCalculatorApp : public CWinApp {
public:
    CCalculatorApp();
    ~CCalculatorApp() override;

    const MessageMap* GetMessageMap() const override;
    BOOL InitInstance() override;
};
