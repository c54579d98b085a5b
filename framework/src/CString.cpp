#include "CString.h"

#include "Resources.h"

BOOL CString::LoadString(UINT id) {
    const char* text = FindStringResource(static_cast<int>(id));
    m_text = text ? text : "";
    return text != nullptr && *text != '\0';
}
