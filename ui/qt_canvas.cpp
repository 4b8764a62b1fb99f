#include "ui/qt_canvas.h"

#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "ui/colours.h"

namespace kicktab {

namespace {

QRect ToQRect(const CellRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

bool Contains(const CellRect& outer, const CellRect& inner) {
    return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
           outer.Bottom >= inner.Bottom;
}

bool IsEmpty(const CellRect& r) { return r.Width() <= 0 || r.Height() <= 0; }

// An odd-width line is centred on the middle of its pixels, so that a
// 1-pixel line through (x, y) covers exactly the pixel (x, y).
double LineOffset(int penWidth) { return std::max(1, penWidth) % 2 == 1 ? 0.5 : 0.0; }

}  // namespace

QtCanvas::QtCanvas(QPainter& painter, TextCache& cache, const QFont& font, const QPalette& palette)
    : painter_(painter), cache_(cache), metrics_(font), palette_(palette), font_(font) {
    boldFont_ = font;
    boldFont_.setBold(true);
    cache_.SetFont(font);
    painter_.setFont(font_);
}

QtCanvas::~QtCanvas() { Flush(); }

const QColor& QtCanvas::Resolve(Colour c) {
    if (c != lastColour_) {
        lastColour_ = c;
        lastResolved_ = ResolveColour(c, palette_);
    }
    return lastResolved_;
}

void QtCanvas::Flush() {
    if (!pending_.valid) return;
    pending_.valid = false;
    Draw(pending_.rect, pending_.x, pending_.y, pending_.entry, pending_.colour, pending_.bold);
}

void QtCanvas::DropIfCovered(const CellRect& fill) {
    // Text is clipped to its rectangle, so a fill over all of it hides it.
    if (pending_.valid && Contains(fill, pending_.rect)) pending_.valid = false;
    Flush();
}

void QtCanvas::UseFont(bool bold) {
    if (bold != painterBold_) {
        // The shaped text was prepared in this font; drawing it in another reshapes it.
        painterBold_ = bold;
        painter_.setFont(bold ? boldFont_ : font_);
    }
}

void QtCanvas::Draw(const CellRect& rect, int x, int y, const TextCache::Entry& entry,
                    const QColor& colour, bool bold) {
    UseFont(bold);
    painter_.setPen(colour);
    const int height = metrics_.height();
    const bool inside = x >= rect.Left && x + entry.width <= rect.Right && y >= rect.Top &&
                        y + height <= rect.Bottom;
    if (inside) {
        painter_.drawStaticText(x, y, entry.text);
        return;
    }
    // Clipping costs a state save; most texts fit their cell and skip it.
    painter_.save();
    painter_.setClipRect(ToQRect(rect), Qt::IntersectClip);
    painter_.drawStaticText(x, y, entry.text);
    painter_.restore();
}

void QtCanvas::Fill(const CellRect& rect) {
    if (IsEmpty(rect)) return;
    DropIfCovered(rect);
    painter_.fillRect(ToQRect(rect), Resolve(Brush()));
}

void QtCanvas::TextAt(const CellRect& rect, int x, int y, std::string_view text) {
    Fill(rect);
    if (text.empty() || IsEmpty(rect)) return;
    pending_ = Pending{true, rect, x, y, cache_.Get(text, Bold()), Resolve(FontColour()), Bold()};
}

void QtCanvas::TextLines(const CellRect& rect, std::string_view text) {
    Flush();
    if (text.empty() || IsEmpty(rect)) return;
    // Every line is drawn. Where the cell is lower than the font's lines
    // (two lines of the grid fonts ask more than a tall row gives), the
    // lines share its height and each is clipped to the cell.
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    const int pitch = std::max(1, std::min(metrics_.height(), rect.Height() / lines));
    const QColor colour = Resolve(FontColour());
    int y = rect.Top;
    size_t start = 0;
    for (int i = 0; i < lines; ++i, y += pitch) {
        const size_t end = std::min(text.find('\n', start), text.size());
        if (end > start)
            Draw(rect, rect.Left, y, cache_.Get(text.substr(start, end - start), Bold()), colour,
                 Bold());
        start = end + 1;
    }
}

void QtCanvas::VLine(int x, int y1, int y2) {
    Flush();
    const int w = std::max(1, PenWidth());
    if (y2 <= y1) return;
    painter_.fillRect(QRect(x - w / 2, y1, w, y2 - y1), Resolve(Pen()));
}

void QtCanvas::HLine(int y, int x1, int x2) {
    Flush();
    const int w = std::max(1, PenWidth());
    if (x2 <= x1) return;
    painter_.fillRect(QRect(x1, y - w / 2, x2 - x1, w), Resolve(Pen()));
}

QPen QtCanvas::LinePen() {
    QPen pen(Resolve(Pen()), std::max(1, PenWidth()));
    if (Style() == LineStyle::Dashed) {
        // In pen widths; flat ends keep the gaps as long as the pattern says.
        pen.setDashPattern({3.0, 2.0});
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setCapStyle(Qt::RoundCap);
    }
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void QtCanvas::Line(int x1, int y1, int x2, int y2) {
    Flush();
    const double o = LineOffset(PenWidth());
    if (x1 == x2 && y1 == y2) {
        // The painter draws no caps on a line of no length.
        const double r = std::max(1, PenWidth()) / 2.0;
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(Resolve(Pen()));
        painter_.drawEllipse(QPointF(x1 + o, y1 + o), r, r);
        painter_.setBrush(Qt::NoBrush);
        return;
    }
    painter_.setPen(LinePen());
    painter_.drawLine(QPointF(x1 + o, y1 + o), QPointF(x2 + o, y2 + o));
}

void QtCanvas::Polyline(std::span<const CanvasPoint> points) {
    Flush();
    if (points.size() < 2) return;
    const double o = LineOffset(PenWidth());
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const CanvasPoint& p : points) polygon.append(QPointF(p.X + o, p.Y + o));
    painter_.setPen(LinePen());
    painter_.drawPolyline(polygon);
}

void QtCanvas::SetAntialiasing(bool on) {
    Flush();
    painter_.setRenderHint(QPainter::Antialiasing, on);
}

void QtCanvas::TextAligned(int x, int y, TextAlign align, std::string_view text) {
    Flush();
    if (text.empty()) return;
    const TextCache::Entry& entry = cache_.Get(text, Bold());
    if (align == TextAlign::Right) x -= entry.width;
    if (align == TextAlign::Centre) x -= entry.width / 2;
    UseFont(Bold());
    painter_.setPen(Resolve(FontColour()));
    painter_.drawStaticText(x, y, entry.text);
}

void QtCanvas::TextRotated(int x, int y, int degrees, std::string_view text) {
    Flush();
    if (text.empty()) return;
    const TextCache::Entry& entry = cache_.Get(text, Bold());
    UseFont(Bold());
    painter_.setPen(Resolve(FontColour()));
    painter_.save();
    painter_.translate(x, y);
    painter_.rotate(-degrees);  // Qt turns clockwise, y pointing down
    painter_.drawStaticText(-entry.width / 2, -metrics_.height() / 2, entry.text);
    painter_.restore();
}

int QtCanvas::TextWidth(std::string_view text) { return cache_.Get(text, Bold()).width; }

int QtCanvas::TextHeight(std::string_view) { return metrics_.height(); }

}  // namespace kicktab
