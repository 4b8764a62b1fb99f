// The text encoding of a page: from a byte order mark, the HTTP
// Content-Type header, or the page's <meta>, and the page turned into UTF-8
// with ICU. Japanese pages come as UTF-8, Shift_JIS (read as code page 932,
// as browsers read it) or EUC-JP.
#pragma once

#include <string>
#include <string_view>

namespace kicktab {

// The "charset" parameter of a Content-Type value ("text/html;
// charset=Shift_JIS"), unquoted; empty when it has none.
std::string CharsetParameter(std::string_view contentType);

// The media type of a Content-Type value, lower case ("text/html").
std::string MediaType(std::string_view contentType);

// ICU's name of the converter for an encoding label, as browsers map the
// labels: the Shift_JIS family reads as code page 932, UTF-8 and EUC-JP as
// themselves, any other label that ICU knows by that name. Empty when the
// label names no encoding that can be used.
std::string ConverterForLabel(std::string_view label);

// The converter named by a byte order mark at the start of page ("UTF-8",
// "UTF-16LE", "UTF-16BE"), and the mark's length; empty when there is none.
std::string_view ByteOrderMark(std::string_view page, std::size_t* markBytes);

// page in the given converter's encoding to UTF-8; byte sequences that do
// not decode become U+FFFD. "UTF-8" input is checked the same way.
std::string DecodeToUtf8(std::string_view page, const std::string& converter);

}  // namespace kicktab
