#pragma once
// Binding of template controls to the dialog's member wrappers.

#include "AfxTypes.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

// Attaches `control` to the dialog's control `id` the first time; later calls change nothing.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
