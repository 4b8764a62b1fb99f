#include "data/cp932.h"

#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>
#include <vector>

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

// The code page 932 form of every character of the Basic Multilingual Plane,
// one entry each: a byte below 0x100, else lead << 8 | second byte (lead
// bytes are 0x81 and up, so the two never meet). Made by one conversion of
// all those characters, with the offsets telling which bytes came from
// which character, so it holds what Utf8ToCp932 gives by construction.
using Cp932Table = std::array<uint16_t, 0x10000>;

std::unique_ptr<Cp932Table> MakeCp932Table() {
    auto table = std::make_unique<Cp932Table>();
    table->fill(static_cast<uint16_t>(kCp932Substitute));
    std::vector<UChar> all;
    all.reserve(0x10000);
    for (uint32_t c = 0; c < 0x10000; ++c)
        if (c < 0xD800 || c > 0xDFFF)
            all.push_back(static_cast<UChar>(c));  // surrogates alone are no characters
    UConverter* converter = Cp932Converter();
    if (converter == nullptr) return table;
    std::vector<char> bytes(all.size() * 2 + 16);
    std::vector<int32_t> offsets(bytes.size(), -1);
    char* target = bytes.data();
    const UChar* source = all.data();
    UErrorCode err = U_ZERO_ERROR;
    ucnv_fromUnicode(converter, &target, bytes.data() + bytes.size(), &source,
                     all.data() + all.size(), offsets.data(), true, &err);
    if (U_FAILURE(err)) return table;
    const std::size_t written = static_cast<std::size_t>(target - bytes.data());
    for (std::size_t k = 0; k < written;) {
        const int32_t from = offsets[k];
        std::size_t n = 1;
        while (k + n < written && offsets[k + n] == from) ++n;
        const auto first = static_cast<unsigned char>(bytes[k]);
        const auto second = static_cast<unsigned char>(bytes[k + n - 1]);
        if (from >= 0)
            (*table)[all[static_cast<std::size_t>(from)]] =
                n == 1 ? first : static_cast<uint16_t>(first << 8 | second);
        k += n;
    }
    return table;
}

}  // namespace

Cp932Char Cp932CharOf(char32_t c) {
    static const std::unique_ptr<Cp932Table> table = MakeCp932Table();
    // Code page 932 holds nothing beyond the Basic Multilingual Plane.
    if (c > 0xFFFF) return {static_cast<uint16_t>(kCp932Substitute), 1};
    const uint16_t code = (*table)[c];
    return {code, static_cast<uint8_t>(code > 0xFF ? 2 : 1)};
}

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

std::string Cp932RoundTrip(std::string_view utf8) { return Cp932ToUtf8(Utf8ToCp932(utf8)); }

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
