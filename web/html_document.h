// A page parsed by gumbo, which builds the tree by the HTML5 parsing rules
// that browsers follow, so broken markup reads as a browser shows it. The
// tree's memory comes from an arena freed whole with the document: gumbo's
// own clean-up walks the tree by recursion, which deep nesting would run out
// of stack with. The arena's blocks are kept for the thread's next document,
// since fresh memory from the system costs more than the parse itself.
#pragma once

#include <gumbo.h>

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace kicktab {

class HtmlDocument {
  public:
    // utf8: the page as UTF-8 (bad sequences read as U+FFFD).
    explicit HtmlDocument(std::string_view utf8);
    ~HtmlDocument();
    HtmlDocument(const HtmlDocument&) = delete;
    HtmlDocument& operator=(const HtmlDocument&) = delete;

    const GumboNode* Root() const { return output_ ? output_->root : nullptr; }

  private:
    static void* Allocate(void* arena, std::size_t bytes);
    static void Release(void*, void*) {}

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::vector<bool> ownBlock_;  // a block of one large piece, not kept
    std::byte* free_ = nullptr;
    std::size_t left_ = 0;
    GumboOutput* output_ = nullptr;
};

// The value of an element's attribute; empty when it has none.
std::string_view Attribute(const GumboNode* element, const char* name);

// Every element below root (root included) in document order, without
// recursion. visit(node) returns false to leave that element's children out.
template <typename Visit>
void ForEachElement(const GumboNode* root, Visit&& visit) {
    std::vector<const GumboNode*> stack;
    if (root) stack.push_back(root);
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) continue;
        if (!visit(node)) continue;
        const GumboVector& children = node->v.element.children;
        for (unsigned i = children.length; i-- > 0;)
            stack.push_back(static_cast<const GumboNode*>(children.data[i]));
    }
}

// The element children of node, in order.
template <typename Visit>
void ForEachChildElement(const GumboNode* node, Visit&& visit) {
    const GumboVector& children = node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto* child = static_cast<const GumboNode*>(children.data[i]);
        if (child->type == GUMBO_NODE_ELEMENT) visit(child);
    }
}

}  // namespace kicktab
