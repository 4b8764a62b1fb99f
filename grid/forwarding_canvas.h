// A canvas that passes every call on to another canvas, for canvases that
// change or watch a little of what a paint does and leave the rest alone.
#pragma once

#include "grid/canvas.h"

namespace kicktab {

class ForwardingCanvas : public Canvas {
  public:
    // Starts with inner's colours, pen and bold flag and hands them back
    // when it goes, so that they carry over to the next cell as usual.
    explicit ForwardingCanvas(Canvas& inner);
    ~ForwardingCanvas() override;
    ForwardingCanvas(const ForwardingCanvas&) = delete;
    ForwardingCanvas& operator=(const ForwardingCanvas&) = delete;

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

  protected:
    // What a canvas changes on inner after this canvas's state was put
    // onto it, before each call.
    virtual void Adjust(Canvas& /*inner*/) {}

  private:
    // The drawing state lives in each canvas: inner takes this one's.
    Canvas& Inner();

    Canvas& inner_;
};

}  // namespace kicktab
