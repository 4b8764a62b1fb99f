// The language menu on the offscreen platform: a switch changes the menus,
// the pane title, the headers and the message line at once, and back; the
// choice is kept in the settings and read at the next start.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "data/file_io.h"
#include "mainwindow/main_window.h"
#include "tests/gui/main_window_fixture.h"
#include "texts/language.h"
#include "ui/string_grid.h"

using namespace kicktab;
using namespace kicktab::test;

namespace {

// Kana, kanji, the ideographic space and punctuation, full-width forms.
bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF && u != 0x3007) || (u >= 0x4E00 && u <= 0x9FFF) ||
            (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// What a reader sees of the window's words: the menu bar's titles, every
// item of the views' menu, the active pane's title and its header row (club
// names there are data, in their own language), the message line.
struct Words {
    QStringList Menus;
    QString Title;
    QStringList Headers;
    QString MessageLine;
    QImage TitlePixels;
};

Words WordsOf(const MainWindow& form) {
    Words w;
    for (const QAction* menu : form.menuBar()->actions()) w.Menus << menu->text();
    for (const auto& [view, item] : form.Menu().views) w.Menus << item->text();
    const MainControls& c = form.Controls();
    w.Title = c.PaneTitle(1)->text();
    const GridModel* grid = c.Grid(1)->model();
    for (int col = 0; col < grid->ColCount(); ++col)
        w.Headers << QString::fromStdString(grid->Cell(col, 0));
    w.MessageLine = c.messageLine->text();
    w.TitlePixels = c.PaneTitle(1)->grab().toImage();
    return w;
}

}  // namespace

class LanguageSwitchTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { SetLanguage(Language::Japanese); }
    void switchesAtOnceAndBack();
    void choiceIsKeptForTheNextStart();
};

void LanguageSwitchTest::switchesAtOnceAndBack() {
    Window w;
    w.WriteSettings("FILE=2024KT.KTG\nSW=20");
    w.WriteSeason(SmallSeasonText());
    w.Start();
    const MainMenu& m = w.form->Menu();
    QVERIFY(m.languages.at(Language::Japanese)->isChecked());
    const Words japanese = WordsOf(*w.form);
    QCOMPARE(japanese.Title, QStringLiteral("勝敗一覧"));
    QCOMPARE(japanese.Headers.first(), QStringLiteral("節"));

    m.languages.at(Language::English)->trigger();
    QVERIFY(m.languages.at(Language::English)->isChecked());
    QVERIFY(!m.languages.at(Language::Japanese)->isChecked());
    const Words english = WordsOf(*w.form);
    QCOMPARE(english.Title, QStringLiteral("Results list"));
    QCOMPARE(m.viewMenu->title(), QStringLiteral("Views"));
    QCOMPARE(english.MessageLine, QStringLiteral(" 20  〇: win  ◆: loss  △: draw"));
    // The language menu names itself in both languages; the rest is English.
    QCOMPARE(english.Headers.first(), QStringLiteral("MD"));
    QCOMPARE(english.Headers.mid(1), japanese.Headers.mid(1));
    for (const QString& text : english.Menus)
        QVERIFY2(!HasJapanese(text) || text == m.languageMenu->title(), qPrintable(text));
    QVERIFY(english.TitlePixels != japanese.TitlePixels);

    m.languages.at(Language::Japanese)->trigger();
    const Words back = WordsOf(*w.form);
    QCOMPARE(back.Menus, japanese.Menus);
    QCOMPARE(back.Title, japanese.Title);
    QCOMPARE(back.Headers, japanese.Headers);
    QCOMPARE(back.MessageLine, japanese.MessageLine);
    QCOMPARE(back.TitlePixels, japanese.TitlePixels);
}

void LanguageSwitchTest::choiceIsKeptForTheNextStart() {
    {
        Window w;
        w.WriteSettings("FILE=2024KT.KTG\nSW=10");
        w.WriteSeason(SmallSeasonText());
        w.Start();
        w.form->Menu().languages.at(Language::English)->trigger();
        w.form->close();
        std::string settings;
        QVERIFY(ReadWholeFile(w.Program() / "Kicktab.ini", settings, 1 << 20).Ok());
        // Written after every older key.
        QVERIFY2(settings.ends_with("FetchOnStart=0\r\nLanguage=en\r\n"), settings.c_str());
    }
    SetLanguage(Language::Japanese);
    Window w;
    w.WriteSettings("FILE=2024KT.KTG\nSW=10\nLanguage=en");
    w.WriteSeason(SmallSeasonText());
    w.Start();
    QCOMPARE(CurrentLanguage(), Language::English);
    QVERIFY(w.form->Menu().languages.at(Language::English)->isChecked());
    QCOMPARE(w.form->Controls().PaneTitle(1)->text(), QStringLiteral("Latest standings"));
    QCOMPARE(w.form->Menu().fileMenu->title(), QStringLiteral("File"));
    QCOMPARE(w.form->Menu().quit->text(), QStringLiteral("Quit"));
    QCOMPARE(w.form->Controls().seasonLabel->text(), QStringLiteral("Season 2024"));
}

QTEST_MAIN(LanguageSwitchTest)
#include "language_switch_test.moc"
