#include "ui/colours.h"

#include <QGuiApplication>

namespace kicktab {

// Turns the views' colour numbers into QColor: plain ones are split into red, green and blue, and
// system ones are looked up in the active group of a palette, either the one given or the
// application's.
QColor ResolveColour(Colour colour, const QPalette& palette) {
    if (!IsSystemColour(colour)) return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
    // Only the Active group is read, so system colours look the same whether or not the window has
    // focus.
    switch (colour) {
        case clBtnFace:
            return palette.color(QPalette::Active, QPalette::Button);
        case clBtnHighlight:
            return palette.color(QPalette::Active, QPalette::Light);
        case clBtnShadow:
            return palette.color(QPalette::Active, QPalette::Dark);
        case clWindow:
            return palette.color(QPalette::Active, QPalette::Base);
        case clWindowText:
            return palette.color(QPalette::Active, QPalette::Text);
        case clHighlight:
            return palette.color(QPalette::Active, QPalette::Highlight);
        case clHighlightText:
            return palette.color(QPalette::Active, QPalette::HighlightedText);
        default:
            // An unknown system colour: the window colour is the least surprising.
            return palette.color(QPalette::Active, QPalette::Base);
    }
}

QColor ResolveColour(Colour colour) { return ResolveColour(colour, QGuiApplication::palette()); }

}  // namespace kicktab
