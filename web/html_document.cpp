#include "web/html_document.h"

#include <cstring>

namespace kicktab {
namespace {

constexpr std::size_t kBlockBytes = 1u << 20;
constexpr std::size_t kAlignment = alignof(std::max_align_t);

}  // namespace

HtmlDocument::HtmlDocument(std::string_view utf8) {
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &HtmlDocument::Allocate;
    options.deallocator = &HtmlDocument::Release;
    options.userdata = this;
    output_ = gumbo_parse_with_options(&options, utf8.data(), utf8.size());
}

void* HtmlDocument::Allocate(void* arena, std::size_t bytes) {
    auto* self = static_cast<HtmlDocument*>(arena);
    bytes = (bytes + kAlignment - 1) / kAlignment * kAlignment;
    if (bytes > self->left_) {
        // A large request (a long text) gets a block of its own, so that the
        // rest of the current block stays in use.
        const std::size_t size = bytes > kBlockBytes / 4 ? bytes : kBlockBytes;
        self->blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
        if (size != kBlockBytes) return self->blocks_.back().get();
        self->free_ = self->blocks_.back().get();
        self->left_ = size;
    }
    void* out = self->free_;
    self->free_ += bytes;
    self->left_ -= bytes;
    return out;
}

std::string_view Attribute(const GumboNode* element, const char* name) {
    const GumboAttribute* a = gumbo_get_attribute(&element->v.element.attributes, name);
    return a ? std::string_view(a->value) : std::string_view();
}

}  // namespace kicktab
