#pragma once
#include "CWnd.h"

// A drop-down list with an edit part. Items keep the positions they were inserted at.
class CComboBox : public CWnd {
public:
    int InsertString(int index, const char* text);  // index -1 appends; returns the position
    int SetCurSel(int index);                       // CB_ERR for an index out of range
    int GetCurSel() const;                          // CB_ERR when nothing is selected
    int GetCount() const;
};
