// Look of a label the views write: text (UTF-8), font colour and size.
#pragma once

#include <string>

#include "grid/colour.h"

namespace kicktab {

struct LabelState {
    std::string Text;
    Colour FontColour = clWindowText;
    int FontSize = 10;  // points
};

}  // namespace kicktab
