// Small interfaces through which the plain code reaches the desktop:
// message boxes, the busy cursor and text measurement. The windows give the
// real ones; tests and the command-line tools give recording or quiet ones.
#pragma once

#include <string>
#include <string_view>

namespace kicktab {

// A message box with an OK button. Text and caption are UTF-8.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(std::string_view text, std::string_view caption) = 0;
};

// The hourglass cursor. Begin/End nest; see BusyScope.
class BusyCursor {
  public:
    virtual ~BusyCursor() = default;
    virtual void Begin() = 0;
    virtual void End() = 0;
};

// Shows the busy cursor for one scope and restores the previous one on every path.
class BusyScope {
  public:
    explicit BusyScope(BusyCursor* cursor) : cursor_(cursor) {
        if (cursor_) cursor_->Begin();
    }
    ~BusyScope() {
        if (cursor_) cursor_->End();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    BusyCursor* cursor_;
};

// Pixel width of a UTF-8 text in the grid font, for column fitting and
// CellUnit. fontPointSize is the grid's drawing font size in points.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual int TextWidth(std::string_view utf8, int fontPointSize) = 0;
};

}  // namespace kicktab
