#include "SystemMenu.h"

#include <QAction>
#include <QPointer>
#include <QTimer>

#include "CDialog.h"
#include "DialogWindow.h"

SystemMenu::SystemMenu(DialogWindow& window) : m_window(window), m_menu(&window) {
    AppendStandardItems();
}

SystemMenu::~SystemMenu() = default;

// Sizing and maximizing have no place on a fixed-size dialog; the window manager restores a
// minimized window from its own task bar, where this menu cannot be reached anyway.
void SystemMenu::AppendStandardItems() {
    AppendMenu(MF_STRING, SC_MOVE, "&Move");
    AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
    AppendMenu(MF_SEPARATOR);
    AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
}

BOOL SystemMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text) {
    if (flags & MF_SEPARATOR) {
        m_menu.addSeparator();
        return TRUE;
    }
    QAction* action = m_menu.addAction(QString::fromLatin1(text ? text : ""));
    action->setData(QVariant::fromValue<qulonglong>(id));
    // The command arrives after the menu has closed, as a posted message would: a handler
    // that opens a modal box then runs outside the menu's own event handling.
    DialogWindow* window = &m_window;
    QObject::connect(action, &QAction::triggered, window, [window, id] {
        QTimer::singleShot(0, window, [window, id] {
            DialogWindow::BusyScope busy(*window);
            window->Owner().SendMessage(WM_SYSCOMMAND, id, 0);
        });
    });
    return TRUE;
}

int SystemMenu::GetMenuItemCount() const {
    return static_cast<int>(m_menu.actions().size());
}
