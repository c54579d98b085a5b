#pragma once
// Makes the controls of a dialog template on a DialogWindow: one Qt widget per item, each a
// direct child of the dialog at its template rectangle, with the template's tab order.
// Private to the layer.

#include "Resources.h"

class DialogWindow;

void BuildDialog(DialogWindow& window, const DialogTemplate& dialogTemplate);
