// Quiet stand-ins for the desktop services the fuzz targets drive: nothing
// is shown, every text is measured and painted into nowhere, but each text
// is still walked so that a bad length or pointer shows up under ASan.
#pragma once

#include <string_view>

#include "data/platform.h"
#include "grid/canvas.h"

namespace kicktab::fuzz {

// Touches every byte so that a view into freed or foreign memory is caught.
inline int Walk(std::string_view text) {
    int sum = 0;
    for (unsigned char c : text) sum += c;
    return sum;
}

struct QuietMessages : MessageSink {
    int shown = 0;
    void ShowMessage(std::string_view text, std::string_view caption) override {
        shown += Walk(text) + Walk(caption);
    }
};

// Seven pixels per byte: widths grow with the text as real fonts do.
struct CountingMeasure : TextMeasure {
    int TextWidth(std::string_view utf8, int /*fontPointSize*/) override {
        Walk(utf8);
        return static_cast<int>(utf8.size()) * 7;
    }
};

struct NullCanvas : Canvas {
    int touched = 0;
    void Fill(const CellRect& /*rect*/) override {}
    void TextAt(const CellRect& /*rect*/, int /*x*/, int /*y*/, std::string_view text) override {
        touched += Walk(text);
    }
    void TextLines(const CellRect& /*rect*/, std::string_view text) override {
        touched += Walk(text);
    }
    void VLine(int /*x*/, int /*y1*/, int /*y2*/) override {}
    void HLine(int /*y*/, int /*x1*/, int /*x2*/) override {}
    void Line(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) override {}
    void Polyline(std::span<const CanvasPoint> points) override {
        touched += static_cast<int>(points.size());
    }
    void SetAntialiasing(bool /*on*/) override {}
    void TextAligned(int /*x*/, int /*y*/, TextAlign /*align*/, std::string_view text) override {
        touched += Walk(text);
    }
    void TextRotated(int /*x*/, int /*y*/, int /*degrees*/, std::string_view text) override {
        touched += Walk(text);
    }
    int TextWidth(std::string_view text) override {
        return Walk(text) >= 0 ? static_cast<int>(text.size()) * 7 : 0;
    }
    int TextHeight(std::string_view /*text*/) override { return 12; }
};

}  // namespace kicktab::fuzz
