#include "AboutBox.h"

#include "MessageMap.h"
#include "resource.h"

CAboutBox::CAboutBox() : CDialog(IDD_ABOUT) {}

CAboutBox::~CAboutBox() = default;

// OK and Esc are the dialog's own: nothing of the box's needs a handler.
const MessageMap* CAboutBox::GetMessageMap() const {
    static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, {}};
    return &kMap;
}

// The box shows fixed texts only; no control is bound.
void CAboutBox::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}
