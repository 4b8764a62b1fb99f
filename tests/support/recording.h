// Test doubles for the desktop services: they record instead of blocking.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/platform.h"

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

}  // namespace kicktab::test
