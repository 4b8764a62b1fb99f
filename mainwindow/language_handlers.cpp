// The menu 「表示言語 / Language」: every text of the windows in the chosen
// language at once, without a restart.
#include <QAction>
#include <QSignalBlocker>

#include "mainwindow/main_window.h"
#include "predictionwindow/prediction_window.h"
#include "session/grid_interaction.h"
#include "session/language_choice.h"
#include "ui/captions.h"
#include "ui/chart_widget.h"

namespace kicktab {

void MainWindow::ConnectLanguageHandlers() {
    for (const auto& [language, action] : menu_.languages)
        connect(action, &QAction::triggered, this,
                [this, language = language] { ChooseLanguage(language); });
}

void MainWindow::ChooseLanguage(Language language) {
    kicktab::ChooseLanguage(state_, language);
    ShowLanguage();
    ShowState();
}

void MainWindow::ShowLanguage() {
    InstallQtTranslations(CurrentLanguage());
    ReapplyCaptions(this);
    for (const auto& [language, action] : menu_.languages) {
        const QSignalBlocker quiet(action);
        action->setChecked(language == CurrentLanguage());
    }
    // Charts read their words when they paint.
    for (int n = 1; n <= 2; ++n) c_.Pane(n).chart->update();
    if (predictions_) predictions_->ShowLanguage();
}

void MainWindow::ShowLineMarkCaption(const std::string& caption, int row) {
    if (caption == NoLineMarkCaption())
        SetCaption(menu_.markLine, TextId::NoLineMark);
    else
        SetCaption(menu_.markLine, TextId::MarkRow, QString::number(row));
}

}  // namespace kicktab
