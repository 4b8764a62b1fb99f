// Fitting texts into the fixed-width fields of the league data. Text inside
// the program is UTF-8, but the fields keep the widths the files have always
// had, in code page 932 bytes (club names 15, per-matchday texts 14): a text
// is cut where its code page 932 form would be cut, at a character
// boundary, so that what is shown and what is written back to a file stay
// the same as with code page 932 inside.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kicktab {

// Bytes of the code page 932 form of a UTF-8 text (Utf8ToCp932's length),
// reckoned without converting it.
std::size_t Cp932Length(std::string_view utf8);

// The longest prefix of whole characters of utf8 whose code page 932 form
// takes at most maxBytes bytes. Stops at a zero byte.
std::string FitField(std::string_view utf8, std::size_t maxBytes);

// The UTF-8 byte length of FitField's result, without building it.
std::size_t FitLength(std::string_view utf8, std::size_t maxBytes);

// dst = FitField(utf8, maxBytes), reusing dst's storage.
inline void AssignFitted(std::string& dst, std::string_view utf8, std::size_t maxBytes) {
    dst.assign(utf8.data(), FitLength(utf8, maxBytes));
}

// What follows the first skipBytes bytes of the code page 932 form. A
// character that the cut would split is dropped whole.
std::string_view AfterCp932Bytes(std::string_view utf8, std::size_t skipBytes);

// The order of the code page 932 forms of two texts, byte by byte, unsigned
// (negative: a first). UTF-8 byte order differs from it: code page 932
// orders kanji by reading (愛媛 before 京都), UTF-8 by radical (京都 before
// 愛媛). The standings have always put level clubs in this order.
int CompareInCp932Order(std::string_view a, std::string_view b);

}  // namespace kicktab
