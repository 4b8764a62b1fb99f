// Test doubles for the desktop services and the drawing surface: they
// record instead of blocking or painting.
#pragma once

#include <cstdio>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/platform.h"
#include "grid/canvas.h"

namespace kicktab {

// Readable points in failed GoogleTest comparisons.
inline void PrintTo(const CanvasPoint& p, std::ostream* out) {
    *out << "(" << p.X << ", " << p.Y << ")";
}

}  // namespace kicktab

namespace kicktab::test {

struct RecordingMessages : MessageSink {
    std::vector<std::pair<std::string, std::string>> shown;  // text, caption
    void ShowMessage(std::string_view text, std::string_view caption) override {
        shown.emplace_back(std::string(text), std::string(caption));
    }
};

struct RecordingBusy : BusyCursor {
    int depth = 0;
    int begun = 0;
    void Begin() override {
        ++depth;
        ++begun;
    }
    void End() override { --depth; }
};

// Every character is `unit` pixels wide per UTF-8 code point, so widths are
// predictable in tests.
struct FixedWidthMeasure : TextMeasure {
    int unit = 7;
    int TextWidth(std::string_view utf8, int /*fontPointSize*/) override {
        int n = 0;
        for (unsigned char c : utf8)
            if ((c & 0xC0) != 0x80) ++n;
        return n * unit;
    }
};

// Records what it is asked to draw. Text is 7 pixels per UTF-8 code point
// and 12 high, so positions work out by hand. Every call is kept as a
// readable line in ops; chart lines and texts also as values in strokes and
// labels, for tests that look at positions and colours.
class RecordingCanvas : public Canvas {
  public:
    struct Stroke {
        std::vector<CanvasPoint> Points;  // a Line has two
        Colour Pen = clBlack;
        int Width = 1;
        LineStyle Style = LineStyle::Solid;
    };
    struct Label {
        int X = 0;  // as given: the left edge, centre or right edge (TextAligned), the centre
                    // (TextRotated)
        int Y = 0;  // the top (TextAligned), the centre (TextRotated)
        TextAlign Align = TextAlign::Left;
        int Degrees = 0;
        std::string Text;
        Colour FontColour = clBlack;
        bool Bold = false;
    };

    std::vector<std::string> ops;
    std::vector<Stroke> strokes;
    std::vector<Label> labels;
    bool antialiased = false;

    void Fill(const CellRect& r) override {
        ops.push_back("Fill " + Rect(r) + " bg=" + Hex(Brush()));
    }
    void TextAt(const CellRect& r, int x, int y, std::string_view text) override {
        ops.push_back("TextAt " + Rect(r) + " @" + std::to_string(x) + "," + std::to_string(y) +
                      " '" + std::string(text) + "' bg=" + Hex(Brush()) +
                      " fg=" + Hex(FontColour()));
    }
    void TextLines(const CellRect& r, std::string_view text) override {
        ops.push_back("Lines " + Rect(r) + " '" + std::string(text) + "' bg=" + Hex(Brush()));
    }
    void VLine(int x, int y1, int y2) override {
        ops.push_back("VLine x=" + std::to_string(x) + " " + std::to_string(y1) + "-" +
                      std::to_string(y2) + " pen=" + Hex(Pen()) +
                      " w=" + std::to_string(PenWidth()));
    }
    void HLine(int y, int x1, int x2) override {
        ops.push_back("HLine y=" + std::to_string(y) + " " + std::to_string(x1) + "-" +
                      std::to_string(x2));
    }
    void Line(int x1, int y1, int x2, int y2) override {
        const CanvasPoint points[] = {{x1, y1}, {x2, y2}};
        Record("Line", points);
    }
    void Polyline(std::span<const CanvasPoint> points) override { Record("Polyline", points); }
    void SetAntialiasing(bool on) override {
        antialiased = on;
        ops.push_back(on ? "Antialiasing on" : "Antialiasing off");
    }
    void TextAligned(int x, int y, TextAlign align, std::string_view text) override {
        labels.push_back({x, y, align, 0, std::string(text), FontColour(), Bold()});
        ops.push_back("Text @" + std::to_string(x) + "," + std::to_string(y) + " '" +
                      std::string(text) + "' fg=" + Hex(FontColour()));
    }
    void TextRotated(int x, int y, int degrees, std::string_view text) override {
        labels.push_back(
            {x, y, TextAlign::Centre, degrees, std::string(text), FontColour(), Bold()});
        ops.push_back("Rotated " + std::to_string(degrees) + " @" + std::to_string(x) + "," +
                      std::to_string(y) + " '" + std::string(text) + "'");
    }
    int TextWidth(std::string_view text) override {
        int n = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80) ++n;
        return 7 * n;
    }
    int TextHeight(std::string_view) override { return 12; }

    static std::string Hex(Colour c) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%08X", c);
        return buf;
    }
    static std::string Rect(const CellRect& r) {
        return std::to_string(r.Left) + "," + std::to_string(r.Top) + "-" +
               std::to_string(r.Right) + "," + std::to_string(r.Bottom);
    }

  private:
    void Record(const char* kind, std::span<const CanvasPoint> points) {
        strokes.push_back({{points.begin(), points.end()}, Pen(), PenWidth(), Style()});
        std::string line = std::string(kind) + " pen=" + Hex(Pen()) +
                           " w=" + std::to_string(PenWidth()) +
                           (Style() == LineStyle::Dashed ? " dashed" : "");
        for (const CanvasPoint& p : points)
            line += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
        ops.push_back(std::move(line));
    }
};

}  // namespace kicktab::test
