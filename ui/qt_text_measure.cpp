/*
 * Measures the advance width of UTF-8 text in a copy of the base font, resized only when a
 * positive point size is given.
 */
#include "ui/qt_text_measure.h"

#include <QFontMetrics>
#include <QString>

namespace kicktab {

int QtTextMeasure::TextWidth(std::string_view utf8, int fontPointSize) {
    QFont font = base_;
    if (fontPointSize > 0) font.setPointSize(fontPointSize);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace kicktab
