// SPDX-License-Identifier: GPL-3.0-or-later
// A result file opened from anywhere on the disk (kicktab FILE, a file
// manager's "open with"). The program reads result files by name from its
// own folder, and the settings remember only that name, so a file from
// elsewhere is copied into the folder and opened there: the original is
// never moved or changed, and the next start still finds the season when
// the original has gone (a download folder emptied, a USB stick removed).
#pragma once

#include <filesystem>
#include <string>

#include "data/status.h"

namespace kicktab {

struct AdoptedFile {
    std::string Name;     // the name in the folder, as DataFileName holds it
    bool Copied = false;  // false: the file was in the folder, or its copy was
};

// Makes source a result file of folder and says which in *adopted:
//  - a file already in folder is used as it is, nothing is written;
//  - otherwise it is copied whole under its own name, or reused when a file
//    of that name holds the same bytes;
//  - a file of that name with other bytes, the settings file and the work
//    file are never replaced: the copy takes the first free "name (2).KTG",
//    "name (3).KTG", ...
// The name is the one the settings file (code page 932) gives back: a
// character the code page cannot hold is '_', a best-fit one takes the code
// page's character. A source
// that cannot be read (missing, a folder, larger than any season) or a copy
// that cannot be written is a failure naming the path and the reason;
// nothing is then written.
Status AdoptResultFile(const std::filesystem::path& folder, const std::filesystem::path& source,
                       AdoptedFile* adopted);

}  // namespace kicktab
