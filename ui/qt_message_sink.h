// Message boxes and the busy cursor on Qt.
#pragma once

#include "data/platform.h"

class QWidget;

namespace kicktab {

// A modal message box with one OK button over the parent window.
class QtMessageSink : public MessageSink {
  public:
    explicit QtMessageSink(QWidget* parent = nullptr) : parent_(parent) {}
    void ShowMessage(std::string_view text, std::string_view caption) override;

  private:
    QWidget* parent_;
};

// The wait cursor over the whole application; Begin/End nest as Qt's
// override-cursor stack does.
class QtBusyCursor : public BusyCursor {
  public:
    void Begin() override;
    void End() override;

  private:
    int depth_ = 0;
};

}  // namespace kicktab
