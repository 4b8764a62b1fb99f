#include "ui/program_icon.h"

namespace kicktab {

// The resource is the SVG of packaging/, drawn at any size by Qt's SVG icon engine.
QIcon ProgramIcon() { return QIcon(QStringLiteral(":/kicktab/program-icon.svg")); }

}  // namespace kicktab
