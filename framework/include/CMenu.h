#pragma once
// A window's system menu. Choosing an item sends WM_SYSCOMMAND with the item's number.

#include "AfxTypes.h"

class CMenu {
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    virtual ~CMenu() = default;

    // MF_STRING with a number and a text ('&' marks the access key), or MF_SEPARATOR.
    virtual BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr) = 0;
    virtual int GetMenuItemCount() const = 0;
};
