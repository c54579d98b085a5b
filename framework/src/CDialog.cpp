#include "CDialog.h"

#include <QApplication>

#include "CDataExchange.h"
#include "CWinApp.h"
#include "DialogBuilder.h"
#include "DialogWindow.h"
#include "WindowHandle.h"

// Makes the platform window of a dialog and drives it through its life. The friend of CDialog
// that the layer's platform side goes through.
class DialogDriver {
public:
    static DialogWindow* CreateWindow(CDialog& dialog, UINT templateId, CWnd* parent) {
        const DialogTemplate* dialogTemplate = FindDialogTemplate(static_cast<int>(templateId));
        if (dialogTemplate == nullptr) return nullptr;
        auto* window = new DialogWindow(dialog, *dialogTemplate, OwnerWidget(parent));
        BuildDialog(*window, *dialogTemplate);
        dialog.Attach(window->Handle());
        return window;
    }

    static void Show(DialogWindow& window, BOOL focusFirstTabStop, bool modal) {
        if (modal) window.setWindowModality(Qt::ApplicationModal);
        window.CenterOnScreen();
        window.show();
        window.activateWindow();
        if (focusFirstTabStop) window.FocusFirstTabStop();
    }

    static void Destroy(DialogWindow* window) {
        // A dialog destroyed from one of its own handlers while DoModal runs: DoModal returns
        // at once rather than looping on a window that is gone.
        window->EndModalLoopForDestruction();
        window->DetachWrappers();
        window->hide();
        // A window that is still inside one of its own event handlers is deleted once that
        // handler has returned.
        if (window->Busy()) {
            window->deleteLater();
        } else {
            delete window;
        }
    }

private:
    // A dialog without a parent still belongs to the window it was opened from, so that it
    // stays above it and the desktop treats the two as one application.
    static QWidget* OwnerWidget(CWnd* parent) {
        if (parent && parent->GetSafeHwnd()) return parent->GetSafeHwnd()->widget->window();
        const auto& modal = DialogWindow::ModalStack();
        if (!modal.empty()) return modal.back();
        return nullptr;
    }
};

namespace {

DialogWindow* WindowOf(HWND handle) {
    return handle ? handle->dialog : nullptr;
}

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
    DestroyWindow();
}

const MessageMap* CDialog::GetThisMessageMap() {
    static constexpr MessageMapEntry kEntries[] = {
        OnBnClicked<&CDialog::OnOKCommand>(IDOK),
        OnBnClicked<&CDialog::OnCancelCommand>(IDCANCEL),
    };
    static constexpr MessageMap kMap{&CWnd::GetThisMessageMap, kEntries};
    return &kMap;
}

const MessageMap* CDialog::GetMessageMap() const {
    return GetThisMessageMap();
}

INT_PTR CDialog::DoModal() {
    if (GetSafeHwnd() != nullptr) return -1;
    DialogWindow* window = DialogDriver::CreateWindow(*this, m_templateId, m_pParentWnd);
    if (window == nullptr) return -1;
    const BOOL focusFirstTabStop = OnInitDialog();
    // OnInitDialog may have destroyed the window already.
    if (GetSafeHwnd() == nullptr) return -1;
    int result = window->Result();
    if (!window->Ended()) {
        DialogDriver::Show(*window, focusFirstTabStop, true);
        result = window->RunModalLoop();
    }
    DestroyWindow();
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    if (GetSafeHwnd() != nullptr) return FALSE;
    m_templateId = templateId;
    if (parent) m_pParentWnd = parent;
    DialogWindow* window = DialogDriver::CreateWindow(*this, m_templateId, m_pParentWnd);
    if (window == nullptr) return FALSE;
    const BOOL focusFirstTabStop = OnInitDialog();
    if (GetSafeHwnd() && (window->Template().style & kWsVisible))
        DialogDriver::Show(*window, focusFirstTabStop, false);
    return TRUE;
}

BOOL CDialog::DestroyWindow() {
    DialogWindow* window = WindowOf(GetSafeHwnd());
    if (window == nullptr) return FALSE;
    const bool wasMainWindow = AfxGetApp() && AfxGetApp()->m_pMainWnd == this;
    DialogDriver::Destroy(window);
    // The application's loop runs as long as its main window does.
    if (wasMainWindow && DialogWindow::ModalStack().empty()) QApplication::quit();
    return TRUE;
}

void CDialog::EndDialog(int result) {
    if (DialogWindow* window = WindowOf(GetSafeHwnd())) window->EndDialog(result);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    if (GetSafeHwnd() == nullptr) return FALSE;
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}
