#include "web/html_document.h"

#include <cstring>

namespace kicktab {
namespace {

constexpr std::size_t kBlockBytes = 1u << 20;
constexpr std::size_t kAlignment = alignof(std::max_align_t);
// Blocks kept for the thread's next document; a season's page takes about a
// dozen, the 1,140 games of three divisions about thirty.
constexpr std::size_t kKeptBlocks = 32;

std::vector<std::unique_ptr<std::byte[]>>& KeptBlocks() {
    thread_local std::vector<std::unique_ptr<std::byte[]>> kept;
    return kept;
}

}  // namespace

HtmlDocument::~HtmlDocument() {
    auto& kept = KeptBlocks();
    for (std::size_t i = 0; i < blocks_.size(); ++i)
        if (!ownBlock_[i] && kept.size() < kKeptBlocks) kept.push_back(std::move(blocks_[i]));
}

HtmlDocument::HtmlDocument(std::string_view utf8) {
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &HtmlDocument::Allocate;
    options.deallocator = &HtmlDocument::Release;
    options.userdata = this;
    // Parse errors are not looked at; recording each costs time on broken pages.
    options.max_errors = 0;
    output_ = gumbo_parse_with_options(&options, utf8.data(), utf8.size());
}

void* HtmlDocument::Allocate(void* arena, std::size_t bytes) {
    auto* self = static_cast<HtmlDocument*>(arena);
    bytes = (bytes + kAlignment - 1) / kAlignment * kAlignment;
    if (bytes > self->left_) {
        // A large request (a long text) gets a block of its own, so that the
        // rest of the current block stays in use.
        const bool own = bytes > kBlockBytes / 4;
        auto& kept = KeptBlocks();
        if (!own && !kept.empty()) {
            self->blocks_.push_back(std::move(kept.back()));
            kept.pop_back();
        } else {
            self->blocks_.push_back(
                std::make_unique_for_overwrite<std::byte[]>(own ? bytes : kBlockBytes));
        }
        self->ownBlock_.push_back(own);
        if (own) return self->blocks_.back().get();
        self->free_ = self->blocks_.back().get();
        self->left_ = kBlockBytes;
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
