#include "data/text_file.h"

#include "data/cp932.h"
#include "data/utf8.h"

namespace kicktab {

namespace {

// Valid UTF-8 holding at least one character beyond ASCII.
bool IsUtf8BeyondAscii(std::string_view bytes) {
    bool beyondAscii = false;
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const Utf8Char c = DecodeUtf8(bytes, i);
        if (!c.Valid) return false;
        beyondAscii = true;
        i += c.Length;
    }
    return beyondAscii;
}

// The text with every malformed sequence as U+FFFD, as the conversion from
// code page 932 leaves bytes that are no character.
std::string WithReplacements(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const Utf8Char c = DecodeUtf8(bytes, i);
        if (c.Valid)
            out.append(bytes.substr(i, c.Length));
        else
            out.append("\xEF\xBF\xBD");
        i += c.Length;
    }
    return out;
}

}  // namespace

TextEncoding DetectTextEncoding(std::string_view bytes) {
    if (bytes.starts_with(kUtf8ByteOrderMark)) return TextEncoding::Utf8;
    return IsUtf8BeyondAscii(bytes) ? TextEncoding::Utf8 : TextEncoding::Cp932;
}

std::string TextFileToUtf8(std::string_view bytes) {
    if (DetectTextEncoding(bytes) == TextEncoding::Cp932) return Cp932ToUtf8(bytes);
    if (!bytes.starts_with(kUtf8ByteOrderMark)) return std::string(bytes);
    // Only a marked file can still hold bytes that are no UTF-8.
    return WithReplacements(bytes.substr(kUtf8ByteOrderMark.size()));
}

}  // namespace kicktab
