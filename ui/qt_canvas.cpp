#include "ui/qt_canvas.h"

#include <QPainter>
#include <QString>

#include "ui/colours.h"

namespace kicktab {

namespace {

QString FromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QFont Bolded(QFont f) {
    f.setBold(true);
    return f;
}

QRect ToQRect(const CellRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

}  // namespace

QtCanvas::QtCanvas(QPainter& painter, const QFont& font, const QPalette& palette)
    : painter_(painter),
      font_(font),
      boldFont_(Bolded(font)),
      metrics_(font_),
      boldMetrics_(boldFont_),
      palette_(palette) {
    painter_.setFont(font_);
}

QColor QtCanvas::Resolve(Colour c) const { return ResolveColour(c, palette_); }

const QFontMetrics& QtCanvas::Metrics() {
    if (painterBold_ != Bold()) {
        painterBold_ = Bold();
        painter_.setFont(painterBold_ ? boldFont_ : font_);
    }
    return painterBold_ ? boldMetrics_ : metrics_;
}

void QtCanvas::Fill(const CellRect& rect) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    painter_.fillRect(ToQRect(rect), Resolve(Brush()));
}

void QtCanvas::DrawClipped(const CellRect& rect, int x, int y, const QString& text) {
    const QFontMetrics& fm = Metrics();
    painter_.setPen(Resolve(FontColour()));
    const int width = fm.horizontalAdvance(text);
    const bool inside = x >= rect.Left && x + width <= rect.Right && y >= rect.Top &&
                        y + fm.height() <= rect.Bottom;
    // Clipping costs a state save per text; most texts fit their cell.
    if (inside) {
        painter_.drawText(x, y + fm.ascent(), text);
        return;
    }
    painter_.save();
    painter_.setClipRect(ToQRect(rect), Qt::IntersectClip);
    painter_.drawText(x, y + fm.ascent(), text);
    painter_.restore();
}

void QtCanvas::TextAt(const CellRect& rect, int x, int y, std::string_view text) {
    Fill(rect);
    if (text.empty() || rect.Width() <= 0 || rect.Height() <= 0) return;
    DrawClipped(rect, x, y, FromUtf8(text));
}

void QtCanvas::TextLines(const CellRect& rect, std::string_view text) {
    if (text.empty() || rect.Width() <= 0 || rect.Height() <= 0) return;
    const int lineHeight = Metrics().height();
    const QStringList lines = FromUtf8(text).split(QLatin1Char('\n'));
    int y = rect.Top;
    for (qsizetype i = 0; i < lines.size(); ++i, y += lineHeight) {
        if (i > 0 && y + lineHeight > rect.Bottom) break;
        if (!lines[i].isEmpty()) DrawClipped(rect, rect.Left, y, lines[i]);
    }
}

void QtCanvas::VLine(int x, int y1, int y2) {
    const int w = std::max(1, PenWidth());
    if (y2 <= y1) return;
    painter_.fillRect(QRect(x - w / 2, y1, w, y2 - y1), Resolve(Pen()));
}

void QtCanvas::HLine(int y, int x1, int x2) {
    const int w = std::max(1, PenWidth());
    if (x2 <= x1) return;
    painter_.fillRect(QRect(x1, y - w / 2, x2 - x1, w), Resolve(Pen()));
}

int QtCanvas::TextWidth(std::string_view text) {
    return Metrics().horizontalAdvance(FromUtf8(text));
}

int QtCanvas::TextHeight(std::string_view text) {
    (void)text;
    return Metrics().height();
}

}  // namespace kicktab
