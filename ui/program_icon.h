// The program's icon, the same drawing as the installed one, built into the
// executable so that a window shows it wherever the program runs from.
#pragma once

#include <QIcon>

namespace kicktab {

QIcon ProgramIcon();

}  // namespace kicktab
