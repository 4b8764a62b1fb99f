// The cell canvas on a QPainter. One canvas lives for one paint, so the
// colours and pen it carries start afresh (1-pixel pen) with every paint.
//
// A one-line text is drawn lazily: when the next thing drawn is a fill that
// covers it (the renderer repaints most cells over the default drawing),
// it is never drawn at all. Flush() draws what is pending; call it before
// changing the painter's clip or drawing on the painter directly.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QPen>

#include "grid/canvas.h"
#include "ui/text_cache.h"

class QPainter;

namespace kicktab {

class QtCanvas : public Canvas {
  public:
    // The painter and the cache must outlive the canvas; the cache is set to
    // the grid's font; palette resolves system colours.
    QtCanvas(QPainter& painter, TextCache& cache, const QFont& font, const QPalette& palette);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void Fill(const CellRect& rect) override;
    void TextAt(const CellRect& rect, int x, int y, std::string_view text) override;
    void TextLines(const CellRect& rect, std::string_view text) override;
    void VLine(int x, int y1, int y2) override;
    void HLine(int y, int x1, int x2) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Polyline(std::span<const CanvasPoint> points) override;
    void SetAntialiasing(bool on) override;
    void TextAligned(int x, int y, TextAlign align, std::string_view text) override;
    void TextRotated(int x, int y, int degrees, std::string_view text) override;
    int TextWidth(std::string_view text) override;
    int TextHeight(std::string_view text) override;

    void Flush();

  private:
    struct Pending {
        bool valid = false;
        CellRect rect;
        int x = 0;
        int y = 0;
        TextCache::Entry entry;  // a copy: the cache may start over meanwhile
        QColor colour;
        bool bold = false;
    };

    void DropIfCovered(const CellRect& fill);
    void Draw(const CellRect& rect, int x, int y, const TextCache::Entry& entry,
              const QColor& colour, bool bold);
    const QColor& Resolve(Colour c);
    void UseFont(bool bold);
    QPen LinePen();

    QPainter& painter_;
    TextCache& cache_;
    QFontMetrics metrics_;
    QPalette palette_;
    bool painterBold_ = false;
    Pending pending_;
    Colour lastColour_ = 0xFFFFFFFFu;
    QColor lastResolved_;
    QFont font_;
    QFont boldFont_;
};

}  // namespace kicktab
