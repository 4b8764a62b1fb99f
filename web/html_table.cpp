#include "web/html_table.h"

#include <algorithm>
#include <string_view>

namespace kicktab {
namespace {

// Collapses white space while text is appended: a run becomes one space,
// none at the start, and a space is written only when text follows it.
class TextCollector {
  public:
    void Append(std::string_view text) {
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t blank = BlankAt(text, i);
            if (blank > 0) {
                spacePending_ = !out_.empty();
                i += blank;
                continue;
            }
            if (spacePending_) out_ += ' ';
            spacePending_ = false;
            out_ += text[i++];
        }
    }
    void Break() { spacePending_ = !out_.empty(); }
    std::string Take() { return std::move(out_); }
    std::size_t Size() const { return out_.size(); }

  private:
    // The length of the white-space character at text[i], 0 when none.
    static std::size_t BlankAt(std::string_view text, std::size_t i) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') return 1;
        if (text.substr(i, 2) == "\xC2\xA0") return 2;      // U+00A0 no-break space
        if (text.substr(i, 3) == "\xE3\x80\x80") return 3;  // U+3000 ideographic space
        return 0;
    }

    std::string out_;
    bool spacePending_ = false;
};

bool IsSkipped(const GumboNode* node) {
    switch (node->v.element.tag) {
        case GUMBO_TAG_SCRIPT:
        case GUMBO_TAG_STYLE:
        case GUMBO_TAG_TEMPLATE:
        case GUMBO_TAG_NOSCRIPT:
        case GUMBO_TAG_HEAD:
            return true;
        default:
            return gumbo_get_attribute(&node->v.element.attributes, "hidden") != nullptr;
    }
}

// Elements whose edges separate words when a page is shown or copied.
bool IsBlock(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_BR:
        case GUMBO_TAG_P:
        case GUMBO_TAG_DIV:
        case GUMBO_TAG_LI:
        case GUMBO_TAG_UL:
        case GUMBO_TAG_OL:
        case GUMBO_TAG_DL:
        case GUMBO_TAG_DT:
        case GUMBO_TAG_DD:
        case GUMBO_TAG_TABLE:
        case GUMBO_TAG_TR:
        case GUMBO_TAG_TD:
        case GUMBO_TAG_TH:
        case GUMBO_TAG_H1:
        case GUMBO_TAG_H2:
        case GUMBO_TAG_H3:
        case GUMBO_TAG_H4:
        case GUMBO_TAG_H5:
        case GUMBO_TAG_H6:
        case GUMBO_TAG_HR:
        case GUMBO_TAG_SECTION:
        case GUMBO_TAG_ARTICLE:
        case GUMBO_TAG_HEADER:
        case GUMBO_TAG_FOOTER:
        case GUMBO_TAG_NAV:
        case GUMBO_TAG_ASIDE:
        case GUMBO_TAG_BLOCKQUOTE:
        case GUMBO_TAG_PRE:
        case GUMBO_TAG_ADDRESS:
        case GUMBO_TAG_FIGURE:
        case GUMBO_TAG_FIGCAPTION:
        case GUMBO_TAG_CAPTION:
        case GUMBO_TAG_FORM:
        case GUMBO_TAG_FIELDSET:
            return true;
        default:
            return false;
    }
}

// The number of a span attribute as HTML reads it: leading blanks, then
// digits, held at `most`; -1 when there is no number.
int SpanNumber(std::string_view text, int most) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    long value = -1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long>(std::max<long>(value, 0) * 10 + (text[i] - '0'), most);
    return static_cast<int>(value);
}

}  // namespace

std::string ElementText(const GumboNode* element, std::size_t maxBytes) {
    TextCollector text;
    // Nodes still to visit; nullptr marks the end of a block element.
    std::vector<const GumboNode*> stack{element};
    while (!stack.empty() && text.Size() <= maxBytes) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (node == nullptr) {
            text.Break();
            continue;
        }
        switch (node->type) {
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_WHITESPACE:
            case GUMBO_NODE_CDATA:
                text.Append(node->v.text.text);
                break;
            case GUMBO_NODE_ELEMENT:
            case GUMBO_NODE_TEMPLATE: {
                if (node != element && IsSkipped(node)) break;
                const bool block = IsBlock(node->v.element.tag);
                if (block) {
                    text.Break();
                    stack.push_back(nullptr);
                }
                const GumboVector& children = node->v.element.children;
                for (unsigned i = children.length; i-- > 0;)
                    stack.push_back(static_cast<const GumboNode*>(children.data[i]));
                break;
            }
            default:  // comments, the document
                break;
        }
    }
    return text.Take();
}

std::vector<const GumboNode*> TableRows(const GumboNode* table) {
    std::vector<const GumboNode*> rows;
    ForEachChildElement(table, [&](const GumboNode* child) {
        const GumboTag tag = child->v.element.tag;
        if (tag == GUMBO_TAG_TR) {
            rows.push_back(child);
        } else if (tag == GUMBO_TAG_THEAD || tag == GUMBO_TAG_TBODY || tag == GUMBO_TAG_TFOOT) {
            ForEachChildElement(child, [&](const GumboNode* row) {
                if (row->v.element.tag == GUMBO_TAG_TR) rows.push_back(row);
            });
        }
    });
    return rows;
}

std::vector<std::string> RowLayout::Next(const GumboNode* row, bool* headerOnly) {
    std::vector<std::string> cells;
    bool allHeaders = true;
    bool anyCell = false;
    // Fills the columns up to `end` that cells of rows above still span,
    // leaving the gaps between them empty.
    const auto takeCarried = [&](std::size_t end) {
        while (cells.size() < end) {
            Carry& carry = carried_[cells.size()];
            cells.push_back(carry.Rows > 0 ? carry.Text : std::string());
            if (carry.Rows > 0) --carry.Rows;
        }
    };
    // The first column from `from` on that no cell above spans.
    const auto freeColumn = [&](std::size_t from) {
        while (from < carried_.size() && carried_[from].Rows > 0) ++from;
        return from;
    };
    ForEachChildElement(row, [&](const GumboNode* cell) {
        const GumboTag tag = cell->v.element.tag;
        if (tag != GUMBO_TAG_TD && tag != GUMBO_TAG_TH) return;
        anyCell = true;
        allHeaders = allHeaders && tag == GUMBO_TAG_TH;
        takeCarried(std::min(freeColumn(cells.size()), kMaxTableColumns));
        if (cells.size() >= kMaxTableColumns) return;
        const std::size_t column = cells.size();
        const int columns = std::max(SpanNumber(Attribute(cell, "colspan"), 1000), 1);
        // rowspan="0" spans the rest of the table.
        const int rowspan = SpanNumber(Attribute(cell, "rowspan"), 65534);
        const int rows = rowspan == 0 ? 65534 : std::max(rowspan, 1);
        cells.push_back(ElementText(cell, cellBytes_));
        for (int c = 1; c < columns && cells.size() < kMaxTableColumns; ++c) cells.emplace_back();
        if (rows > 1) {
            const std::size_t end = cells.size();
            if (carried_.size() < end) carried_.resize(end);
            for (std::size_t c = column; c < end; ++c)
                carried_[c] = Carry{rows - 1, c == column ? cells[column] : std::string()};
        }
    });
    // Columns to the right that rows above still span.
    std::size_t spanned = carried_.size();
    while (spanned > cells.size() && carried_[spanned - 1].Rows == 0) --spanned;
    takeCarried(spanned);
    if (headerOnly) *headerOnly = anyCell && allHeaders;
    return cells;
}

}  // namespace kicktab
