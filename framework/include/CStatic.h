#pragma once
#include "CWnd.h"

// A static text; a line feed in its text starts a new line.
class CStatic : public CWnd {};
