// kicktab-table built without Qt (KICKTAB_GUI=OFF) prints text only: the
// picture options are still read, so that a command line means the same
// in every build, and fail here with a message.
#include <iostream>

#include "tools/table_picture.h"

namespace kicktab {

int DrawTablePictures(MainState&, const TableOptions&, const std::function<void(MainState&)>&) {
    std::cerr << "kicktab-table: this build draws no pictures (it was built without Qt)\n";
    return 1;
}

}  // namespace kicktab
