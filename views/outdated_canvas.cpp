/*
 * Draws through another canvas with every text in OutdatedTextColour. The wrapper mirrors the
 * inner canvas's brush, font colour, bold, pen, pen width and line style. It copies them in on
 * construction, pushes its own back out before each forwarded call, and pushes them out again on
 * destruction.
 */
#include "views/outdated_canvas.h"

namespace kicktab {

namespace {

void CopyState(const Canvas& from, Canvas& to) {
    to.SetBrush(from.Brush());
    to.SetFontColour(from.FontColour());
    to.SetBold(from.Bold());
    to.SetPen(from.Pen());
    to.SetPenWidth(from.PenWidth());
    to.SetLineStyle(from.Style());
}

}  // namespace

OutdatedCanvas::OutdatedCanvas(Canvas& inner) : inner_(inner) { CopyState(inner_, *this); }

// Destruction writes back the wrapper's own font colour, so the inner canvas does not stay grey.
OutdatedCanvas::~OutdatedCanvas() { CopyState(*this, inner_); }

// Every forwarded call, including the measuring ones, passes through here. Grey is set after the
// copy, so it overrides any font colour the caller chose.
Canvas& OutdatedCanvas::Inner() {
    CopyState(*this, inner_);
    inner_.SetFontColour(OutdatedTextColour);
    return inner_;
}

void OutdatedCanvas::Fill(const CellRect& rect) { Inner().Fill(rect); }
void OutdatedCanvas::TextAt(const CellRect& rect, int x, int y, std::string_view text) {
    Inner().TextAt(rect, x, y, text);
}
void OutdatedCanvas::TextLines(const CellRect& rect, std::string_view text) {
    Inner().TextLines(rect, text);
}
void OutdatedCanvas::VLine(int x, int y1, int y2) { Inner().VLine(x, y1, y2); }
void OutdatedCanvas::HLine(int y, int x1, int x2) { Inner().HLine(y, x1, x2); }
void OutdatedCanvas::Line(int x1, int y1, int x2, int y2) { Inner().Line(x1, y1, x2, y2); }
void OutdatedCanvas::Polyline(std::span<const CanvasPoint> points) { Inner().Polyline(points); }
void OutdatedCanvas::SetAntialiasing(bool on) { Inner().SetAntialiasing(on); }
void OutdatedCanvas::TextAligned(int x, int y, TextAlign align, std::string_view text) {
    Inner().TextAligned(x, y, align, text);
}
void OutdatedCanvas::TextRotated(int x, int y, int degrees, std::string_view text) {
    Inner().TextRotated(x, y, degrees, text);
}
int OutdatedCanvas::TextWidth(std::string_view text) { return Inner().TextWidth(text); }
int OutdatedCanvas::TextHeight(std::string_view text) { return Inner().TextHeight(text); }

}  // namespace kicktab
