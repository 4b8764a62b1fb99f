#include "data/cp932.h"

#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unistr.h>

#include <memory>

namespace kicktab {
namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// ICU's default for a bad byte sequence of this table is U+001A, a control
// character that would vanish on screen; show the replacement character.
void ToUnicodeReplacement(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                          UConverterCallbackReason reason, UErrorCode* err) {
    if (reason > UCNV_IRREGULAR) return;  // reset, close, clone: nothing to write
    static const UChar kReplacement = 0xFFFD;
    *err = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, err);
}

UConverter* OpenCp932() {
    UErrorCode err = U_ZERO_ERROR;
    UConverter* c = ucnv_open("windows-31j", &err);
    if (U_FAILURE(err) || c == nullptr) return nullptr;
    // Best-fit forms like Windows' own conversion; '?' for the rest, as
    // the table's two-byte substitute lies in the user-defined area.
    ucnv_setFallback(c, true);
    ucnv_setSubstChars(c, &kCp932Substitute, 1, &err);
    ucnv_setToUCallBack(c, ToUnicodeReplacement, nullptr, nullptr, nullptr, &err);
    return c;
}

// One converter per thread: a converter holds state and is not shareable.
UConverter* Cp932Converter() {
    thread_local ConverterPtr converter(OpenCp932());
    ucnv_reset(converter.get());
    return converter.get();
}

}  // namespace

std::string Utf16ToCp932(std::u16string_view utf16) {
    if (utf16.empty()) return {};
    UConverter* c = Cp932Converter();
    if (c == nullptr) return {};
    // Two bytes per UTF-16 unit are always enough for code page 932.
    std::string out(utf16.size() * 2 + 2, '\0');
    UErrorCode err = U_ZERO_ERROR;
    const int32_t n = ucnv_fromUChars(c, out.data(), static_cast<int32_t>(out.size()),
                                      reinterpret_cast<const UChar*>(utf16.data()),
                                      static_cast<int32_t>(utf16.size()), &err);
    if (U_FAILURE(err)) return {};
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::u16string Cp932ToUtf16(std::string_view cp932) {
    if (cp932.empty()) return {};
    UConverter* c = Cp932Converter();
    if (c == nullptr) return {};
    // Every byte gives at most one UTF-16 unit.
    std::u16string out(cp932.size() + 1, u'\0');
    UErrorCode err = U_ZERO_ERROR;
    const int32_t n =
        ucnv_toUChars(c, reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                      cp932.data(), static_cast<int32_t>(cp932.size()), &err);
    if (U_FAILURE(err)) return {};
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string Cp932ToUtf8(std::string_view cp932) {
    // The common case in the grids: plain ASCII needs no conversion at all.
    bool ascii = true;
    for (unsigned char b : cp932) {
        if (b >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) return std::string(cp932);
    const std::u16string wide = Cp932ToUtf16(cp932);
    std::string out;
    icu::UnicodeString(false, reinterpret_cast<const UChar*>(wide.data()),
                       static_cast<int32_t>(wide.size()))
        .toUTF8String(out);
    return out;
}

std::string Utf8ToCp932(std::string_view utf8) {
    bool ascii = true;
    for (unsigned char b : utf8) {
        if (b >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) return std::string(utf8);
    const icu::UnicodeString wide = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    return Utf16ToCp932(std::u16string_view(reinterpret_cast<const char16_t*>(wide.getBuffer()),
                                            static_cast<std::size_t>(wide.length())));
}

std::u16string ToHalfWidth(std::u16string_view text) {
    thread_local std::unique_ptr<icu::Transliterator> fullToHalf([] {
        UErrorCode err = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(
            icu::Transliterator::createInstance("Fullwidth-Halfwidth", UTRANS_FORWARD, err));
        return U_FAILURE(err) ? nullptr : t.release();
    }());
    if (!fullToHalf) return std::u16string(text);
    icu::UnicodeString s(reinterpret_cast<const UChar*>(text.data()),
                         static_cast<int32_t>(text.size()));
    fullToHalf->transliterate(s);
    return std::u16string(reinterpret_cast<const char16_t*>(s.getBuffer()),
                          static_cast<std::size_t>(s.length()));
}

std::string PastedTextToCp932(std::u16string_view clipboardText) {
    return WithCrLf(Utf16ToCp932(ToHalfWidth(clipboardText)));
}

std::string WithCrLf(std::string_view text) {
    // LF and CR are single bytes that never occur inside a double-byte
    // character, so a plain byte scan is safe on code page 932.
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

}  // namespace kicktab
