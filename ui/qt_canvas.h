// The cell canvas on a QPainter. One canvas lives for one paint, so the
// colours and pen it carries start afresh (1-pixel pen) with every paint.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPalette>

#include "views/canvas.h"

class QPainter;

namespace kicktab {

class QtCanvas : public Canvas {
  public:
    // The painter must outlive the canvas; font is the grid's font (its bold
    // variant is used while Bold() is set); palette resolves system colours.
    QtCanvas(QPainter& painter, const QFont& font, const QPalette& palette);

    void Fill(const CellRect& rect) override;
    void TextAt(const CellRect& rect, int x, int y, std::string_view text) override;
    void TextLines(const CellRect& rect, std::string_view text) override;
    void VLine(int x, int y1, int y2) override;
    void HLine(int y, int x1, int x2) override;
    int TextWidth(std::string_view text) override;
    int TextHeight(std::string_view text) override;

  private:
    void DrawClipped(const CellRect& rect, int x, int y, const QString& text);
    const QFontMetrics& Metrics();
    QColor Resolve(Colour c) const;

    QPainter& painter_;
    QFont font_;
    QFont boldFont_;
    QFontMetrics metrics_;
    QFontMetrics boldMetrics_;
    QPalette palette_;
    bool painterBold_ = false;
};

}  // namespace kicktab
