// Tables of a parsed page as rows of cell texts, and the text of a cell as
// a copy of it gives it.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "web/html_document.h"

namespace kicktab {

// Columns past this many in a row are left out: a results table has
// eleven, and a bound keeps a page of wide spans from filling the memory.
inline constexpr std::size_t kMaxTableColumns = 64;

// An element's text content: tags removed (their text kept), entities
// decoded, scripts, styles and elements marked hidden left out; <br> and
// the edges of block elements count as white space; every run of white
// space (ASCII white space, no-break and ideographic spaces) becomes one
// space, and the text is trimmed. UTF-8. Collecting stops once the text is
// longer than maxBytes, for callers that only compare it with short texts
// (a cell of many nested tables holds them all).
std::string ElementText(const GumboNode* element,
                        std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// The <tr> rows of a table, in document order (head, bodies, foot as
// written), without the rows of tables nested in its cells.
std::vector<const GumboNode*> TableRows(const GumboNode* table);

// Lays the cells of successive rows of one table out in columns: a cell
// spanning columns gives its text to the first of them and leaves the rest
// empty; a cell spanning rows repeats its text in the rows below.
class RowLayout {
  public:
    // cellBytes: the longest cell text wanted (see ElementText).
    explicit RowLayout(std::size_t cellBytes = std::numeric_limits<std::size_t>::max())
        : cellBytes_(cellBytes) {}

    // The texts of row's cells by column; headerOnly tells whether every
    // cell of the row is a <th>.
    std::vector<std::string> Next(const GumboNode* row, bool* headerOnly = nullptr);

  private:
    struct Carry {
        int Rows = 0;
        std::string Text;
    };
    std::size_t cellBytes_;
    std::vector<Carry> carried_;
};

}  // namespace kicktab
