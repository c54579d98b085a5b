#pragma once
#include "CWnd.h"

// A single-line edit field. Its text is read and written through CWnd.
class CEdit : public CWnd {};
