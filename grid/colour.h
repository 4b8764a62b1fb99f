// Colours in the toolkit's 0x00BBGGRR form, as the league program's design
// gives them. System colours carry the high byte 0xFF and are resolved by
// the user-interface layer (ResolveColour in ui/).
#pragma once

#include <cstdint>

namespace kicktab {

using Colour = uint32_t;

inline constexpr Colour RgbColour(int r, int g, int b) {
    return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}
inline constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
inline constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }
inline constexpr bool IsSystemColour(Colour c) { return (c & 0xFF000000u) == 0xFF000000u; }

inline constexpr Colour clBlack = 0x000000;
inline constexpr Colour clMaroon = 0x000080;
inline constexpr Colour clGreen = 0x008000;
inline constexpr Colour clOlive = 0x008080;
inline constexpr Colour clNavy = 0x800000;
inline constexpr Colour clPurple = 0x800080;
inline constexpr Colour clTeal = 0x808000;
inline constexpr Colour clGray = 0x808080;
inline constexpr Colour clSilver = 0xC0C0C0;
inline constexpr Colour clRed = 0x0000FF;
inline constexpr Colour clLime = 0x00FF00;
inline constexpr Colour clYellow = 0x00FFFF;
inline constexpr Colour clBlue = 0xFF0000;
inline constexpr Colour clFuchsia = 0xFF00FF;
inline constexpr Colour clAqua = 0xFFFF00;
inline constexpr Colour clWhite = 0xFFFFFF;
inline constexpr Colour clMoneyGreen = 0xC0DCC0;
inline constexpr Colour clSkyBlue = 0xF0CAA6;
inline constexpr Colour clCream = 0xF0FBFF;

// System colours (resolved from the desktop's palette).
inline constexpr Colour clBtnFace = 0xFF00000F;
inline constexpr Colour clBtnHighlight = 0xFF000014;
inline constexpr Colour clBtnShadow = 0xFF000010;
inline constexpr Colour clWindow = 0xFF000005;
inline constexpr Colour clWindowText = 0xFF000008;
inline constexpr Colour clHighlight = 0xFF00000D;
inline constexpr Colour clHighlightText = 0xFF00000E;

// Header strip of the grid that receives view commands.
inline constexpr Colour ActiveHeaderColour = 0xB4D2C8;

}  // namespace kicktab
