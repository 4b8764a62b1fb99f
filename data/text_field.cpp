#include "data/text_field.h"

namespace kicktab {

std::size_t FitLength(std::string_view text, std::size_t maxBytes) {
    // Short texts (nearly all) fit whole unless a zero byte ends them early.
    if (text.size() <= maxBytes) {
        const std::size_t zero = text.find('\0');
        return zero == std::string_view::npos ? text.size() : zero;
    }
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] != '\0') {
        const std::size_t step =
            (IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < n) ? 2 : 1;
        if (i + step > maxBytes) break;
        i += step;
    }
    return i;
}

std::string FitField(std::string_view text, std::size_t maxBytes) {
    return std::string(text.substr(0, FitLength(text, maxBytes)));
}

}  // namespace kicktab
