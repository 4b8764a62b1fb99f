// Colours of the views (0x00BBGGRR numbers and system colours) as QColor.
#pragma once

#include <QColor>
#include <QPalette>

#include "grid/colour.h"

namespace kicktab {

// A plain colour maps to its RGB triple; a system colour (high byte 0xFF) to
// the palette's role for it: clBtnFace the button colour, clWindow the base,
// clWindowText the text, clHighlight and clHighlightText the selection.
QColor ResolveColour(Colour colour, const QPalette& palette);
// As above with the application's palette.
QColor ResolveColour(Colour colour);

}  // namespace kicktab
