#include "CDataExchange.h"
#include "CWnd.h"
#include "DialogWindow.h"
#include "WindowHandle.h"

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (pDX == nullptr || pDX->m_pDlgWnd == nullptr || control.GetSafeHwnd() != nullptr) return;
    HWND dialog = pDX->m_pDlgWnd->GetSafeHwnd();
    if (dialog == nullptr || dialog->dialog == nullptr) return;
    WindowHandle* handle = dialog->dialog->FindControl(id);
    // A control already bound to another wrapper stays with it.
    if (handle == nullptr || handle->wrapper != nullptr) return;
    control.Attach(handle);
}
