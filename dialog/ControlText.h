#pragma once
// A control's text as the dialogs read it, by the control's number in its dialog.

#include <string>

class CWnd;

// What a read of `maxCount` characters, its terminator included, gets of control `id` of
// `dialog`: the most a panel's field read takes. Empty for a control the dialog has not.
std::string ControlText(const CWnd& dialog, int id, int maxCount);

// The control's whole text, however long: a figure kept for later is kept as it was shown.
std::string WholeControlText(const CWnd& dialog, int id);
