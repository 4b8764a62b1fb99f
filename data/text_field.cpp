#include "data/text_field.h"

namespace kicktab {

std::string FitField(std::string_view text, std::size_t maxBytes) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] != '\0') {
        const std::size_t step =
            (IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < n) ? 2 : 1;
        if (i + step > maxBytes) break;
        i += step;
    }
    return std::string(text.substr(0, i));
}

}  // namespace kicktab
