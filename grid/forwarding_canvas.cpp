/*
 * Wraps another canvas and sends every call through Inner, which first copies this canvas's
 * colours, bold flag, pen and line style onto the inner one, then lets a subclass's Adjust change
 * them. State flows inward before each call and back when the wrapper is destroyed.
 */
#include "grid/forwarding_canvas.h"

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

// Starts from inner's state, so the wrapper continues where the previous cell left off.
ForwardingCanvas::ForwardingCanvas(Canvas& inner) : inner_(inner) { CopyState(inner_, *this); }

// Hands back this canvas's own state, so whatever Adjust changed on inner does not outlive the
// wrapper.
ForwardingCanvas::~ForwardingCanvas() { CopyState(*this, inner_); }

Canvas& ForwardingCanvas::Inner() {
    // The copy must come before Adjust: Adjust then overrides the wrapper's current state, and
    // because the copy repeats on every call, its change never sticks in the wrapper itself.
    CopyState(*this, inner_);
    Adjust(inner_);
    return inner_;
}

void ForwardingCanvas::Fill(const CellRect& rect) { Inner().Fill(rect); }
void ForwardingCanvas::TextAt(const CellRect& rect, int x, int y, std::string_view text) {
    Inner().TextAt(rect, x, y, text);
}
void ForwardingCanvas::TextLines(const CellRect& rect, std::string_view text) {
    Inner().TextLines(rect, text);
}
void ForwardingCanvas::VLine(int x, int y1, int y2) { Inner().VLine(x, y1, y2); }
void ForwardingCanvas::HLine(int y, int x1, int x2) { Inner().HLine(y, x1, x2); }
void ForwardingCanvas::Line(int x1, int y1, int x2, int y2) { Inner().Line(x1, y1, x2, y2); }
void ForwardingCanvas::Polyline(std::span<const CanvasPoint> points) { Inner().Polyline(points); }
void ForwardingCanvas::SetAntialiasing(bool on) { Inner().SetAntialiasing(on); }
void ForwardingCanvas::TextAligned(int x, int y, TextAlign align, std::string_view text) {
    Inner().TextAligned(x, y, align, text);
}
void ForwardingCanvas::TextRotated(int x, int y, int degrees, std::string_view text) {
    Inner().TextRotated(x, y, degrees, text);
}
int ForwardingCanvas::TextWidth(std::string_view text) { return Inner().TextWidth(text); }
int ForwardingCanvas::TextHeight(std::string_view text) { return Inner().TextHeight(text); }

}  // namespace kicktab
