#pragma once
#include "CWnd.h"

// An edit field, of one line or of several (ES_MULTILINE). Its text is read and written through
// CWnd.
class CEdit : public CWnd {};
