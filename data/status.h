// The outcome of a step that can fail in a way the user is told of. A
// routine of the season core returns it instead of 0/-1, a bool or an
// error text, and shows nothing itself: the routine that acts for the user
// reports it (Report) and decides how to go on.
#pragma once

#include <string>
#include <utility>

#include "data/platform.h"

namespace kicktab {

class Status {
  public:
    // Success.
    Status() = default;
    // A failure: the message box's text and caption, UTF-8 as shown.
    static Status Failure(std::string text, std::string caption) {
        Status s;
        s.failed_ = true;
        s.text_ = std::move(text);
        s.caption_ = std::move(caption);
        return s;
    }

    bool Ok() const { return !failed_; }
    const std::string& Text() const { return text_; }
    const std::string& Caption() const { return caption_; }

  private:
    bool failed_ = false;
    std::string text_;
    std::string caption_;
};

// Shows a failure as a message box; success shows nothing. Returns Ok().
inline bool Report(MessageSink* messages, const Status& status) {
    if (!status.Ok() && messages) messages->ShowMessage(status.Text(), status.Caption());
    return status.Ok();
}

}  // namespace kicktab
