// A catalogue text as Qt shows it: the windows' menus, buttons, labels and
// dialogs read their words through here.
#pragma once

#include <QString>
#include <string>

#include "texts/texts.h"

namespace kicktab {

inline QString QtText(TextId id) {
    const std::string_view text = Text(id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kicktab
