/*
 * Reads a page's encoding from a Content-Type value or a byte order mark, maps an encoding label
 * to an ICU converter name, and decodes the page to UTF-8 through ICU. CharsetParameter and
 * MediaType split the header at semicolons, and ConverterForLabel turns a label such as
 * CharsetParameter returns into a converter name. DecodeToUtf8 opens that converter again, with
 * ToReplacement installed, for the actual conversion. ConverterPtr closes each converter opened
 * here when it leaves scope.
 */
#include "web/page_charset.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "data/ascii_case.h"

namespace kicktab {
namespace {

// Strips only space, tab, CR and LF at both ends; an all-blank text becomes empty.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// Bad bytes show as U+FFFD, not as ICU's default control character.
void ToReplacement(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                   UConverterCallbackReason reason, UErrorCode* err) {
    // Reasons above UCNV_IRREGULAR (reset, close, clone) are not byte errors, so they pass
    // untouched; each unassigned, illegal or irregular sequence gets one U+FFFD.
    if (reason > UCNV_IRREGULAR) return;
    static const UChar kReplacement = 0xFFFD;
    *err = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, err);
}

}  // namespace

// Walks the parameters after each semicolon, and the first whose name is charset in any letter
// case wins. For "text/html; Charset = 'Shift_JIS' " the name trims and lowers to charset, the
// value trims to 'Shift_JIS', the matching quotes drop, and Shift_JIS is returned.
std::string CharsetParameter(std::string_view contentType) {
    std::size_t semicolon = contentType.find(';');
    while (semicolon != std::string_view::npos) {
        std::string_view parameter = contentType.substr(semicolon + 1);
        const std::size_t next = parameter.find(';');
        parameter = parameter.substr(0, next);
        const std::size_t equals = parameter.find('=');
        if (equals != std::string_view::npos &&
            AsciiLower(Trim(parameter.substr(0, equals))) == "charset") {
            std::string_view value = Trim(parameter.substr(equals + 1));
            // A quote on one end only, or two different quotes, stays part of the value.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            return std::string(Trim(value));
        }
        // next counts from just after the current semicolon, so it is shifted back into an index
        // of contentType; when no semicolon follows, the loop ends.
        semicolon = next == std::string_view::npos ? next : semicolon + 1 + next;
    }
    return {};
}

std::string MediaType(std::string_view contentType) {
    // Everything before the first semicolon, or the whole value when there is none.
    return AsciiLower(Trim(contentType.substr(0, contentType.find(';'))));
}

std::string ConverterForLabel(std::string_view label) {
    const std::string name = AsciiLower(Trim(label));
    if (name.empty()) return {};
    // Compared after lowering and trimming; a listed label gives its converter name without
    // opening ICU.
    static const std::pair<std::string_view, std::string_view> kLabels[] = {
        {"utf-8", "UTF-8"},
        {"utf8", "UTF-8"},
        {"unicode-1-1-utf-8", "UTF-8"},
        {"shift_jis", "windows-31j"},
        {"shift-jis", "windows-31j"},
        {"sjis", "windows-31j"},
        {"x-sjis", "windows-31j"},
        {"ms_kanji", "windows-31j"},
        {"ms932", "windows-31j"},
        {"windows-31j", "windows-31j"},
        {"cp932", "windows-31j"},
        {"csshiftjis", "windows-31j"},
        {"euc-jp", "EUC-JP"},
        {"eucjp", "EUC-JP"},
        {"x-euc-jp", "EUC-JP"},
        {"cseucpkdfmtjapanese", "EUC-JP"},
    };
    for (const auto& [known, converter] : kLabels)
        if (name == known) return std::string(converter);
    // Any other label ICU knows (iso-8859-1, iso-2022-jp, ...).
    UErrorCode err = U_ZERO_ERROR;
    // An unlisted label is opened only to test that ICU accepts it; the lowered label itself is
    // returned and the probe closes on return.
    const ConverterPtr probe(ucnv_open(name.c_str(), &err));
    return U_SUCCESS(err) && probe ? name : std::string();
}

std::string_view ByteOrderMark(std::string_view page, std::size_t* markBytes) {
    *markBytes = 0;
    if (page.substr(0, 3) == "\xEF\xBB\xBF") {
        *markBytes = 3;
        return "UTF-8";
    }
    if (page.substr(0, 2) == "\xFF\xFE") {
        *markBytes = 2;
        return "UTF-16LE";
    }
    if (page.substr(0, 2) == "\xFE\xFF") {
        *markBytes = 2;
        return "UTF-16BE";
    }
    return {};
}

std::string DecodeToUtf8(std::string_view page, const std::string& converter) {
    UErrorCode err = U_ZERO_ERROR;
    const ConverterPtr c(ucnv_open(converter.c_str(), &err));
    // Empty both when the converter will not open and when conversion fails.
    if (U_FAILURE(err) || !c) return {};
    ucnv_setToUCallBack(c.get(), ToReplacement, nullptr, nullptr, nullptr, &err);
    // At most one UTF-16 unit per byte, for every encoding here.
    std::u16string wide(page.size() + 1, u'\0');
    err = U_ZERO_ERROR;
    // The extra unit leaves room for the terminating zero ucnv_toUChars writes when space remains;
    // n counts only the converted units.
    const int32_t n = ucnv_toUChars(c.get(), reinterpret_cast<UChar*>(wide.data()),
                                    static_cast<int32_t>(wide.size()), page.data(),
                                    static_cast<int32_t>(page.size()), &err);
    if (U_FAILURE(err)) return {};
    std::string out;
    // A read-only alias over the first n units, converted into out.
    icu::UnicodeString(false, reinterpret_cast<const UChar*>(wide.data()), n).toUTF8String(out);
    return out;
}

}  // namespace kicktab
