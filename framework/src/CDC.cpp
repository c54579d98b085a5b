#include "CDC.h"

#include <QPainter>

#include "CWnd.h"
#include "DialogWindow.h"
#include "Icons.h"
#include "WindowHandle.h"

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    PaintHandle* paint = m_hDC;
    if (paint == nullptr || paint->painter == nullptr || icon == nullptr) return FALSE;
    paint->painter->drawPixmap(QPoint(x, y), IconPixmap(icon));
    return TRUE;
}

// Qt lets a widget be painted only inside its paint event, so a paint context outside the
// dispatch of WM_PAINT has no painter and draws nothing.
CPaintDC::CPaintDC(CWnd* window) : m_pWnd(window) {
    HWND handle = window ? window->GetSafeHwnd() : nullptr;
    if (handle == nullptr || handle->dialog == nullptr || !handle->dialog->InPaint()) return;
    auto* paint = new PaintHandle;
    paint->widget = handle->widget;
    paint->painter = new QPainter(handle->widget);
    m_hDC = paint;
}

CPaintDC::~CPaintDC() {
    PaintHandle* paint = m_hDC;
    if (paint == nullptr) return;
    paint->painter->end();
    delete paint->painter;
    delete paint;
    m_hDC = nullptr;
}
