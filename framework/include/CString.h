#pragma once
// Just enough of a string class to load the program's string resources.

#include <string>

#include "AfxTypes.h"

class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}

    // Empty when the resource is missing; FALSE then.
    BOOL LoadString(UINT id);
    bool IsEmpty() const { return m_text.empty(); }
    const char* GetString() const { return m_text.c_str(); }
    operator const char*() const { return m_text.c_str(); }

private:
    std::string m_text;
};
