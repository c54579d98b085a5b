#pragma once
// Painting. A CPaintDC exists only inside a WM_PAINT handler: it begins the paint when it is
// made and ends it when it goes away.
//
// Coordinates are logical units, pixels of the window under MM_TEXT; under MM_ANISOTROPIC the
// window extent in logical units maps onto the viewport extent in pixels, from the viewport
// origin, so that a picture is drawn to scale in units of its own. Outlines use the selected
// pen, fills the selected brush, and texts the selected font and the text colour; before any
// selection, the window's text colour and font and a hollow brush.

#include "AfxTypes.h"

class CBrush;
class CFont;
class CPen;
class CWnd;

class CDC {
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() = default;

    BOOL DrawIcon(int x, int y, HICON icon);
    HDC GetSafeHdc() const { return m_hDC; }

    // Each returns what was selected before: nullptr for the default.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    COLORREF SetTextColor(COLORREF color);
    // TA_LEFT, TA_CENTER or TA_RIGHT, with TA_BASELINE or not (top). A font with an escapement
    // turns its texts about their reference point.
    UINT SetTextAlign(UINT flags);

    int SetMapMode(int mode);
    CSize SetWindowExt(int cx, int cy);
    CSize SetViewportExt(int cx, int cy);
    CPoint SetViewportOrg(int x, int y);

    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Ellipse(int x1, int y1, int x2, int y2);  // the ellipse within that rectangle
    // Lines through the points, joined, neither using nor moving the current position; a
    // polygon joins its last point to its first and fills the inside.
    BOOL Polyline(const CPoint* points, int count);
    BOOL Polygon(const CPoint* points, int count);
    BOOL TextOut(int x, int y, const char* text);

    HDC m_hDC = nullptr;

private:
    CPen* m_pen = nullptr;
    CBrush* m_brush = nullptr;
    CFont* m_font = nullptr;
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;

private:
    CWnd* m_pWnd;
};
