#pragma once
// The units a dialog template is laid out in. Private to the layer (and its tests).

#include "DialogUnits.h"
#include "Resources.h"

// The font's own dialog units, made just wide and tall enough that every one-line text of the
// template (a label, a button, a frame's title) shows whole in this font. Where the font keeps
// the proportions the templates were drawn for, these are the font's units unchanged.
DialogUnits TemplateUnits(const QFont& font, const DialogTemplate& dialogTemplate);
