#include "QtAccess.h"

#include "CDialog.h"
#include "CWnd.h"
#include "DialogWindow.h"
#include "SystemMenu.h"
#include "WindowHandle.h"

namespace QtAccess {

QWidget* WidgetOf(const WindowHandle* window) {
    return window ? window->widget : nullptr;
}

QWidget* WidgetOf(const CWnd& window) {
    return WidgetOf(window.GetSafeHwnd());
}

QWidget* CurrentModalDialog() {
    const auto& stack = DialogWindow::ModalStack();
    return stack.empty() ? nullptr : stack.back();
}

CWnd* DialogOf(const QWidget* widget) {
    auto* dialog = dynamic_cast<const DialogWindow*>(widget);
    return dialog ? &dialog->Owner() : nullptr;
}

std::vector<QWidget*> ControlsOf(const CWnd& dialog) {
    HWND handle = dialog.GetSafeHwnd();
    if (handle == nullptr || handle->widget != handle->dialog) return {};
    return handle->dialog->Controls();
}

QMenu* SystemMenuOf(const CWnd& window) {
    HWND handle = window.GetSafeHwnd();
    if (handle == nullptr || handle->widget != handle->dialog || !handle->dialog->HasMenu())
        return nullptr;
    return &handle->dialog->Menu().Widget();
}

}  // namespace QtAccess
