#include "data/file_name.h"

#include "data/text_field.h"

namespace kicktab {

namespace {

bool IsSeparator(unsigned char b) { return b == '/' || b == '\\'; }

bool IsUnsafeByte(unsigned char b) { return IsSeparator(b) || b == ':' || b < 0x20 || b == 0x7F; }

}  // namespace

std::string SafeFileNamePart(std::string_view cp932) {
    std::string out(cp932);
    const std::size_t n = out.size();
    std::size_t componentStart = 0;
    std::size_t i = 0;
    // A component ends at a single-byte separator or at the end; ".." is only
    // recognised as a whole component, so "a..b" stays as it is.
    auto closeComponent = [&](std::size_t end) {
        if (end - componentStart == 2 && out[componentStart] == '.' &&
            out[componentStart + 1] == '.')
            out[componentStart] = out[componentStart + 1] = '_';
    };
    while (i < n) {
        const auto b = static_cast<unsigned char>(cp932[i]);
        if (IsCp932LeadByte(b) && i + 1 < n) {
            i += 2;
            continue;
        }
        if (IsSeparator(b)) {
            closeComponent(i);
            componentStart = i + 1;
        }
        if (IsUnsafeByte(b)) out[i] = '_';
        ++i;
    }
    closeComponent(n);
    return out;
}

}  // namespace kicktab
