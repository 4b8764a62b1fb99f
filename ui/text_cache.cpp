#include "ui/text_cache.h"

#include <QFontMetrics>
#include <QString>

namespace kicktab {

namespace {
// Enough for every text of the largest view; past it the cache starts over
// rather than grow without bound.
constexpr size_t kMaxEntries = 8192;
}  // namespace

void TextCache::SetFont(const QFont& font) {
    if (hasFont_ && font == font_) return;
    hasFont_ = true;
    font_ = font;
    boldFont_ = font;
    boldFont_.setBold(true);
    entries_[0].clear();
    entries_[1].clear();
}

const TextCache::Entry& TextCache::Get(std::string_view utf8, bool bold) {
    auto& map = entries_[bold ? 1 : 0];
    std::string key(utf8);
    auto it = map.find(key);
    if (it != map.end()) return it->second;
    if (map.size() >= kMaxEntries) map.clear();
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // A one-line text: a line feed is shown as a blank, not as a line break.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QFont& font = bold ? boldFont_ : font_;
    Entry entry;
    entry.text.setText(text);
    entry.text.setTextFormat(Qt::PlainText);
    entry.text.setPerformanceHint(QStaticText::AggressiveCaching);
    entry.text.prepare(QTransform(), font);
    entry.width = QFontMetrics(font).horizontalAdvance(text);
    return map.emplace(std::move(key), std::move(entry)).first->second;
}

}  // namespace kicktab
