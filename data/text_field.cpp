#include "data/text_field.h"

#include "data/cp932.h"
#include "data/utf8.h"

namespace kicktab {

namespace {

// Bytes of one character's code page 932 form; ASCII, the most of every
// text, without the table.
std::size_t Cp932Bytes(char32_t c) { return c < 0x80 ? 1 : Cp932CharOf(c).Bytes; }

// A character's code page 932 bytes as one number that orders like them:
// a single byte b as b << 8. No single byte equals a lead byte, so two
// characters always differ in their first byte or in their second.
uint32_t OrderKey(char32_t c) {
    if (c < 0x80) return static_cast<uint32_t>(c) << 8;
    const Cp932Char form = Cp932CharOf(c);
    return form.Bytes == 1 ? static_cast<uint32_t>(form.Code) << 8 : form.Code;
}

}  // namespace

std::size_t Cp932Length(std::string_view utf8) {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Char c = DecodeUtf8(utf8, i);
        bytes += Cp932Bytes(c.Code);
        i += c.Length;
    }
    return bytes;
}

std::size_t FitLength(std::string_view text, std::size_t maxBytes) {
    // A character never takes more bytes in code page 932 than in UTF-8, so
    // a short text (nearly every one) fits whole unless a zero byte ends it.
    if (text.size() <= maxBytes) {
        const std::size_t zero = text.find('\0');
        return zero == std::string_view::npos ? text.size() : zero;
    }
    std::size_t i = 0;
    std::size_t bytes = 0;
    while (i < text.size() && text[i] != '\0') {
        const Utf8Char c = DecodeUtf8(text, i);
        bytes += Cp932Bytes(c.Code);
        if (bytes > maxBytes) break;
        i += c.Length;
    }
    return i;
}

std::string FitField(std::string_view text, std::size_t maxBytes) {
    return std::string(text.substr(0, FitLength(text, maxBytes)));
}

std::string_view AfterCp932Bytes(std::string_view text, std::size_t skipBytes) {
    std::size_t i = 0;
    std::size_t bytes = 0;
    while (i < text.size() && bytes < skipBytes) {
        const Utf8Char c = DecodeUtf8(text, i);
        bytes += Cp932Bytes(c.Code);
        i += c.Length;
    }
    return text.substr(i);
}

int CompareInCp932Order(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const Utf8Char x = DecodeUtf8(a, i);
        const Utf8Char y = DecodeUtf8(b, j);
        if (x.Code != y.Code) {
            const uint32_t kx = OrderKey(x.Code);
            const uint32_t ky = OrderKey(y.Code);
            // Two characters with one best-fit form (¥ and \) compare equal.
            if (kx != ky) return kx < ky ? -1 : 1;
        }
        i += x.Length;
        j += y.Length;
    }
    // The shorter text, a prefix of the other, comes first.
    const bool aLeft = i < a.size();
    const bool bLeft = j < b.size();
    return aLeft == bLeft ? 0 : (aLeft ? 1 : -1);
}

}  // namespace kicktab
