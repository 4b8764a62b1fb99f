/*
 * Counts the half-width columns UTF-8 text takes, decoding each code point with ICU and sizing it
 * by its East Asian Width.
 */
#include "tools/text_width.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace kicktab {

int HalfWidthColumns(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    int columns = 0;
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        const int32_t start = i;
        // U8_NEXT advances i past the sequence and gives a negative c when it is broken.
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            // U8_NEXT skips a broken sequence whole; each of its bytes counts one.
            columns += i - start;
            continue;
        }
        switch (u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH)) {
            case U_EA_WIDE:
            case U_EA_FULLWIDTH:
            case U_EA_AMBIGUOUS:
                // Example: "A×" is 1 + 2 = 3 columns.
                columns += 2;
                break;
            default:
                columns += 1;
        }
    }
    return columns;
}

}  // namespace kicktab
