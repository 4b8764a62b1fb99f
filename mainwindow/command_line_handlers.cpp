// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line named: a result file from anywhere. The start-up
// (lifecycle.cpp) runs it; a results page named there is fetched as
// 「Webから結果を取得」 fetches (fetch_handlers.cpp).
#include "data/adopted_file.h"
#include "mainwindow/desktop_services.h"
#include "mainwindow/main_window.h"
#include "texts/status_text.h"
#include "texts/texts.h"

namespace kicktab {

std::optional<std::string> MainWindow::AdoptStartFile() {
    if (startFile_.empty()) return std::nullopt;
    AdoptedFile adopted;
    // A file that cannot be read is shown, and the start goes on with the
    // settings' result file.
    if (!Report(state_.Messages, AdoptResultFile(folder_, startFile_, &adopted)))
        return std::nullopt;
    if (adopted.Copied) startFileCopy_ = adopted.Name;
    return adopted.Name;
}

void MainWindow::SayStartFileCopied() {
    if (startFileCopy_.empty()) return;
    state_.MessageLine.Text =
        Format<TextId::AdoptedMessage>(startFile_.string(), (folder_ / startFileCopy_).string());
}

}  // namespace kicktab
