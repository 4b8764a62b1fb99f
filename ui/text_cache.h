// Shaped texts kept between paints: a grid draws the same few hundred
// numbers and names on every repaint, and shaping them each time costs more
// than all the rest of a paint. One cache belongs to one font.
#pragma once

#include <QFont>
#include <QStaticText>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kicktab {

class TextCache {
  public:
    struct Entry {
        QStaticText text;
        int width = 0;
    };

    // Sets the font; a different font empties the cache.
    void SetFont(const QFont& font);
    // The shaped one-line text (UTF-8) in the font or its bold variant.
    const Entry& Get(std::string_view utf8, bool bold);

  private:
    bool hasFont_ = false;
    QFont font_;
    QFont boldFont_;
    std::unordered_map<std::string, Entry> entries_[2];
};

}  // namespace kicktab
