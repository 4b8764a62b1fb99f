#pragma once

#include <QObject>

namespace kicktab::test {

// "元画面に反映" and taking pushed predictions back out.
class SimuPushTest : public QObject {
    Q_OBJECT

  private slots:
    void pushChangesTheStandings();
    void secondPushAddsButDoesNotOverwrite();
    void cancelRestoresTheStandings();
    void fillButtonGivesOpenGamesTheirLikelyScore();
};

// Prediction files, the text copy and the picture copy.
class SimuFilesTest : public QObject {
    Q_OBJECT

  private slots:
    void saveAndReloadIntoANewerSeason();
    void loadRefusesAnotherSeason();
    void loadCancelledOrUnreadable();
    void copyOneCellOrASelection();
    void copyShortcutWhileTypingCommitsAndCopiesTheTable();
    void copyPicture();
};

// The window in English: clubs by their English names, the draw's word,
// every other word from the translations, and back to Japanese.
class SimuLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup();
    void showsEnglishNamesButSavesTheLeagues();
    void switchingTheLanguageRecaptionsAnOpenWindow();
};

}  // namespace kicktab::test
