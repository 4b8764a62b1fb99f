#include "data/file_name.h"

namespace kicktab {

namespace {

bool IsSeparator(unsigned char b) { return b == '/' || b == '\\'; }

bool IsUnsafeByte(unsigned char b) { return IsSeparator(b) || b == ':' || b < 0x20 || b == 0x7F; }

}  // namespace

std::string SafeFileNamePart(std::string_view text) {
    std::string out(text);
    const std::size_t n = out.size();
    std::size_t componentStart = 0;
    // A component ends at a separator or at the end; ".." is only
    // recognised as a whole component, so "a..b" stays as it is.
    auto closeComponent = [&](std::size_t end) {
        if (end - componentStart == 2 && out[componentStart] == '.' &&
            out[componentStart + 1] == '.')
            out[componentStart] = out[componentStart + 1] = '_';
    };
    for (std::size_t i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (IsSeparator(b)) {
            closeComponent(i);
            componentStart = i + 1;
        }
        if (IsUnsafeByte(b)) out[i] = '_';
    }
    closeComponent(n);
    return out;
}

}  // namespace kicktab
