// The drawing surface a grid cell is painted on. The renderer and the
// windows' draw-cell handlers paint through it; ui/ gives the QPainter one
// and tests give a recording one.
//
// Like the toolkit canvas the views were designed for, it keeps a current
// background (brush) colour, text (font) colour, bold flag, pen colour and
// pen width; they carry over from one cell to the next within one paint.
// Coordinates are pixels; a rectangle's Right and Bottom lie just outside it.
// Texts are UTF-8.
//
// The charts draw free lines and texts as well: Line and Polyline follow a
// line style next to the pen (VLine and HLine are always solid), and the
// drawing may be smoothed (antialiasing, off until asked for). The grid
// drawing uses none of them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "grid/colour.h"

namespace kicktab {

struct CellRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

struct CanvasPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

enum class LineStyle : uint8_t { Solid, Dashed };
// Which point of a text's line the x of TextAligned gives.
enum class TextAlign : uint8_t { Left, Centre, Right };

// How the grid sees the cell being painted.
struct CellState {
    bool Selected = false;  // inside the selected range
    bool Focused = false;   // the current cell
    bool Fixed = false;     // a fixed row or fixed column
};

class Canvas {
  public:
    virtual ~Canvas() = default;

    // Fills the rectangle with the brush colour.
    virtual void Fill(const CellRect& rect) = 0;
    // Fills the rectangle with the brush colour, then draws the text as one
    // line with its top-left corner at (x, y), clipped to the rectangle.
    virtual void TextAt(const CellRect& rect, int x, int y, std::string_view text) = 0;
    // Draws the text with its line feeds as separate lines, left-aligned from
    // the rectangle's top-left corner, clipped to it. Every line is drawn:
    // where the rectangle is lower than the lines, they share its height
    // evenly. Does not fill.
    virtual void TextLines(const CellRect& rect, std::string_view text) = 0;
    // Pen lines: x from y1 up to (not including) y2, and y from x1 up to x2.
    // A wide pen is centred on the line.
    virtual void VLine(int x, int y1, int y2) = 0;
    virtual void HLine(int y, int x1, int x2) = 0;
    // Chart drawing. A line from (x1, y1) to (x2, y2), both end pixels
    // included, in the pen colour, width and line style, with round ends;
    // one of no length is a round dot as wide as the pen.
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // Connected lines through the points, joined round; fewer than two
    // points draw nothing. A dash pattern runs on across the joints.
    virtual void Polyline(std::span<const CanvasPoint> points) = 0;
    // Smooths the edges of what is drawn after it (lines, texts, fills).
    virtual void SetAntialiasing(bool on) = 0;
    // The text as one line in the font colour and bold flag, without fill
    // and unclipped: its top at y, x its left edge, centre or right edge.
    virtual void TextAligned(int x, int y, TextAlign align, std::string_view text) = 0;
    // The text as one line turned `degrees` anticlockwise about its centre,
    // which lies at (x, y) (90: read from bottom to top, as an axis title).
    virtual void TextRotated(int x, int y, int degrees, std::string_view text) = 0;

    // Size of the text as one line in the current font.
    virtual int TextWidth(std::string_view text) = 0;
    virtual int TextHeight(std::string_view text) = 0;

    Colour Brush() const { return brush_; }
    Colour FontColour() const { return fontColour_; }
    bool Bold() const { return bold_; }
    Colour Pen() const { return pen_; }
    int PenWidth() const { return penWidth_; }
    LineStyle Style() const { return lineStyle_; }
    void SetBrush(Colour c) { brush_ = c; }
    void SetFontColour(Colour c) { fontColour_ = c; }
    void SetBold(bool b) { bold_ = b; }
    void SetPen(Colour c) { pen_ = c; }
    void SetPenWidth(int w) { penWidth_ = w; }
    void SetLineStyle(LineStyle style) { lineStyle_ = style; }

  private:
    Colour brush_ = clWindow;
    Colour fontColour_ = clWindowText;
    bool bold_ = false;
    Colour pen_ = clBlack;
    int penWidth_ = 1;
    LineStyle lineStyle_ = LineStyle::Solid;
};

}  // namespace kicktab
