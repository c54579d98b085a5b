#pragma once
// A top-level window's system menu: the platform's items that make sense on this desktop,
// then whatever the program appends. Choosing an item sends WM_SYSCOMMAND with its number.
// Private to the layer.

#include <QMenu>

#include "CMenu.h"

class DialogWindow;

class SystemMenu : public CMenu {
public:
    explicit SystemMenu(DialogWindow& window);
    ~SystemMenu() override;

    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr) override;
    int GetMenuItemCount() const override;

    QMenu& Widget() { return m_menu; }

private:
    void AppendStandardItems();

    DialogWindow& m_window;
    QMenu m_menu;
};
