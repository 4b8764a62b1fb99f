// A canvas that draws every text in grey on another canvas: the cells of
// an analysis view whose numbers answer an earlier question are painted
// through it, so that they stay readable but plainly not current.
#pragma once

#include "grid/canvas.h"

namespace kicktab {

inline constexpr Colour OutdatedTextColour = clGray;

class OutdatedCanvas : public Canvas {
  public:
    // Starts with inner's colours, pen and bold flag and hands them back
    // when it goes, so that they carry over to the next cell as usual.
    explicit OutdatedCanvas(Canvas& inner);
    ~OutdatedCanvas() override;
    OutdatedCanvas(const OutdatedCanvas&) = delete;
    OutdatedCanvas& operator=(const OutdatedCanvas&) = delete;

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

  private:
    // This canvas's state onto inner, the text colour made grey.
    Canvas& Inner();

    Canvas& inner_;
};

}  // namespace kicktab
