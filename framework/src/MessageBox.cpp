#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "CWinApp.h"
#include "CWnd.h"
#include "DialogWindow.h"
#include "WindowHandle.h"

namespace {

QMessageBox::Icon IconFor(UINT type) {
    switch (type & 0x00F0u) {
        case MB_ICONERROR:
            return QMessageBox::Critical;
        default:
            return QMessageBox::NoIcon;
    }
}

// A box without a caption of its own is titled with the application's name.
QString TitleFor(const char* caption) {
    if (caption) return QString::fromLatin1(caption);
    const CWinApp* app = AfxGetApp();
    return QString::fromLatin1(app && app->m_pszAppName ? app->m_pszAppName : "");
}

}  // namespace

int CWnd::MessageBox(const char* text, const char* caption, UINT type) {
    QWidget* owner = m_hWnd ? m_hWnd->widget->window() : QApplication::activeModalWidget();
    QMessageBox box(IconFor(type), TitleFor(caption), QString::fromLatin1(text ? text : ""),
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    // The control that had the focus gets it back once the box is gone, as on the platform,
    // so that a user who pressed Enter in a field is back in that field to mend it.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    box.exec();
    if (focused && focused->isVisible() && focused->isEnabled()) {
        focused->activateWindow();
        focused->setFocus(Qt::ActiveWindowFocusReason);
    }
    return IDOK;
}
