// The words of a failure: the message box's text and caption of a Status,
// chosen from the catalogue. The core returns codes; the layer that acts
// for the user reports them through here.
#pragma once

#include <string>

#include "data/platform.h"
#include "data/status.h"

namespace kicktab {

struct MessageText {
    std::string Text;     // UTF-8
    std::string Caption;  // UTF-8
};

// What the user is told of status (empty for success).
MessageText StatusMessage(const Status& status);

// Shows a failure as a message box; success shows nothing. Returns Ok().
bool Report(MessageSink* messages, const Status& status);

}  // namespace kicktab
