#pragma once
// For tests only: the Qt widgets behind the layer's windows, so a test can drive the real
// controls with QTest. Nothing in the program includes this.

#include <vector>

class CWnd;
class QMenu;
class QWidget;
struct WindowHandle;

namespace QtAccess {

// The widget behind a window handle or an attached CWnd; nullptr when there is none.
QWidget* WidgetOf(const WindowHandle* window);
QWidget* WidgetOf(const CWnd& window);

// The dialog whose modal loop runs innermost (DoModal), or nullptr.
QWidget* CurrentModalDialog();

// The CWnd of a dialog whose widget is given (a dialog window), or nullptr.
CWnd* DialogOf(const QWidget* widget);

// A dialog's controls in template order.
std::vector<QWidget*> ControlsOf(const CWnd& dialog);

// A top-level window's system menu as a Qt menu; nullptr until the menu has been made.
QMenu* SystemMenuOf(const CWnd& window);

}  // namespace QtAccess
