/*
 * Builds the menu bar and the grid's pop-up menu and returns their actions in a MainMenu, which
 * the window's Connect... groups connect and enable. Captions are set by TextId so that
 * ReapplyCaptions can set them again after a change of language; only the language menu has fixed
 * text in both languages. The views menu is generated from the view table, and each group's
 * submenu is made when its first view appears. Items whose handlers belong to later groups start
 * disabled.
 */
#include "mainwindow/menus.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <string>

#include "texts/language.h"
#include "ui/captions.h"
#include "ui/qt_text.h"
#include "views/view_def.h"

namespace kicktab {

namespace {

// Menus and items take their captions by id, so that a change of
// language sets them again (ReapplyCaptions).
QMenu* AddMenu(QMenuBar* bar, const char* name, TextId title) {
    QMenu* menu = bar->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    SetCaption(menu, title);
    return menu;
}

QMenu* AddSubMenu(QMenu* parent, const char* name, TextId title) {
    QMenu* menu = parent->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    SetCaption(menu, title);
    return menu;
}

// Items of later command groups are created disabled: present in the menu
// with their names, doing nothing until their handlers are connected.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, bool enabled = true,
                 const QKeySequence& shortcut = {}) {
    // Every item takes a name, a shortcut (none when empty) and its enabled state; this overload
    // uses the caption text as given, as the language menu does.
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setEnabled(enabled);
    return action;
}

QAction* AddItem(QMenu* menu, const char* name, TextId caption, bool enabled = true,
                 const QKeySequence& shortcut = {}) {
    // The item is made with empty text and then captioned by id, as the menus are.
    QAction* action = AddItem(menu, name, QString(), enabled, shortcut);
    SetCaption(action, caption);
    return action;
}

void AddSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

// The submenus of the views' menu, by the group a view names in its definition.
struct GroupMenu {
    MenuGroup Group;
    const char* Name;
    TextId Caption;
};
// Each group other than TopLevel that a view names finds its submenu's object name and caption
// here.
constexpr GroupMenu kGroupMenus[] = {
    {MenuGroup::Standings, "MenuStandings", TextId::MenuGroupStandings},
    {MenuGroup::Teams, "MenuTeams", TextId::MenuGroupTeams},
    {MenuGroup::HomeAway, "MenuHomeAway", TextId::MenuGroupHomeAway},
    {MenuGroup::Streaks, "MenuStreaks", TextId::MenuGroupStreaks},
    {MenuGroup::Attendance, "MenuAttendance", TextId::MenuGroupAttendance},
};

// A view item's tool tip: the number that names the view elsewhere
// (kicktab-table --view, the start view in the settings).

// One item per view in table order; a group's submenu appears where its
// first view does.
void BuildViewMenu(QMenuBar* bar, MainMenu& m) {
    m.viewMenu = AddMenu(bar, "N1", TextId::MenuViews);
    m.viewMenu->setToolTipsVisible(true);
    // Submenus are made on demand, so a group appears where its first view does and later views of
    // that group join it. For example, views in the order Standings, TopLevel, Teams, Standings
    // give a Standings submenu, a top-level item and a Teams submenu, with the second Standings
    // view going into the first submenu.
    std::map<MenuGroup, QMenu*> groups;
    for (const ViewDef& view : AllViews()) {
        QMenu* menu = m.viewMenu;
        if (view.Group != MenuGroup::TopLevel) {
            // The reference points to a map slot that is null when newly inserted, so setting it
            // also records the submenu for later views.
            QMenu*& group = groups[view.Group];
            if (group == nullptr) {
                for (const GroupMenu& g : kGroupMenus)
                    if (g.Group == view.Group) group = AddSubMenu(m.viewMenu, g.Name, g.Caption);
                group->setToolTipsVisible(true);
            }
            menu = group;
        }
        const std::string name(view.MenuName);
        // Each view's action is kept in m.views under the view's id.
        m.views[view.Id] = AddItem(menu, name.c_str(), view.MenuCaption);
        // The number kicktab-table's --view takes for this view.
        SetToolTipCaption(m.views[view.Id], TextId::MenuViewNumberTip,
                          QString::number(ViewNumber(view.Id)));
    }
    // Recompute comes after every view, below a separator.
    AddSeparator(m.viewMenu, "RecomputeSep");
    m.recompute = AddItem(m.viewMenu, "Recompute", TextId::MenuRecompute);
}

void BuildScreenMenu(QMenuBar* bar, MainMenu& m) {
    m.screenMenu = AddMenu(bar, "N2", TextId::MenuScreen);
    // Of the screen items, the font steps, fit size, redisplay and start view are enabled at once;
    // the others wait for their handlers.
    m.enlargeFont = AddItem(m.screenMenu, "N3", TextId::MenuEnlargeFont);
    m.reduceFont = AddItem(m.screenMenu, "N4", TextId::MenuReduceFont);
    m.clearLineMarks = AddItem(m.screenMenu, "N5", TextId::MenuClearLineMarks, false);
    AddSeparator(m.screenMenu, "N6");
    // The shortcuts are Ctrl+Alt+F and Ctrl+Alt+C for the captures, Ctrl+W for fit size and Ctrl+C
    // for copying all cells.
    m.captureToFile = AddItem(m.screenMenu, "HcopyF", TextId::MenuCaptureToFile, false,
                              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
    m.captureToClipboard = AddItem(m.screenMenu, "HcopyC", TextId::MenuCaptureToClipboard, false,
                                   QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    m.fitSize = AddItem(m.screenMenu, "FitSize", TextId::MenuFitSize, true,
                        QKeySequence(Qt::CTRL | Qt::Key_W));
    m.copyAllCells = AddItem(m.screenMenu, "N9", TextId::MenuCopyAllCells, false,
                             QKeySequence(Qt::CTRL | Qt::Key_C));
    m.savePicture = AddItem(m.screenMenu, "SavePicture", TextId::MenuSavePicture, false);
    AddSeparator(m.screenMenu, "N7");
    m.redisplay = AddItem(m.screenMenu, "ReDisp", TextId::MenuRedisplay);
    m.setStartView = AddItem(m.screenMenu, "N8", TextId::MenuSetStartView);
}

// The language menu names itself and its languages in both languages, so
// that a reader of either finds it whichever is shown.
void BuildLanguageMenu(QMenuBar* bar, MainMenu& m) {
    // The title is plain text rather than a caption by id, so ReapplyCaptions leaves it unchanged.
    m.languageMenu = bar->addMenu(QStringLiteral("表示言語 / Language"));
    m.languageMenu->setObjectName(QStringLiteral("LanguageMenu"));
    // The exclusive group allows only one checked language at a time; it is a child of the menu
    // and is deleted with it.
    auto* group = new QActionGroup(m.languageMenu);
    group->setExclusive(true);
    const auto add = [&](const char* name, const QString& caption, Language language) {
        QAction* action = AddItem(m.languageMenu, name, caption);
        action->setCheckable(true);
        // The check reflects the language at build time; ShowLanguage sets the checks again after
        // each choice, with the actions' signals blocked.
        action->setChecked(CurrentLanguage() == language);
        group->addAction(action);
        // ConnectLanguageHandlers and ShowLanguage both walk this map.
        m.languages[language] = action;
    };
    add("LanguageJapanese", QStringLiteral("日本語"), Language::Japanese);
    add("LanguageEnglish", QStringLiteral("English"), Language::English);
}

}  // namespace

MainMenu BuildMenus(QMenuBar* bar, QWidget* owner) {
    MainMenu m;
    // Menus appear on the bar in the order they are added here: file, views, screen, predictions,
    // info, language.
    m.fileMenu = AddMenu(bar, "File1", TextId::MenuFile);
    m.fetchResults =
        AddItem(m.fileMenu, "WebFetch", TextId::MenuFetchResults, false, QKeySequence(Qt::Key_F5));
    m.fetchSeason = AddItem(m.fileMenu, "WebFetchSeason", TextId::MenuFetchSeason, false);
    m.fetchOnStart = AddItem(m.fileMenu, "WebFetchOnStart", TextId::MenuFetchOnStart, false);
    // The start-up sets this item's check from state_.FetchOnStart, with its signals blocked.
    m.fetchOnStart->setCheckable(true);
    AddSeparator(m.fileMenu, "WebFetchEnd");
    m.openWebPage = AddItem(m.fileMenu, "Web1", TextId::MenuOpenWebPage, false);
    m.openResultFile = AddItem(m.fileMenu, "F2inp", TextId::MenuOpenResultFile, false);
    m.saveResultFileAs = AddItem(m.fileMenu, "F2out", TextId::MenuSaveResultFileAs, false);
    AddSeparator(m.fileMenu, "N11");
    m.quit = AddItem(m.fileMenu, "N12", TextId::MenuQuit, true, QKeySequence(Qt::CTRL | Qt::Key_Q));

    BuildViewMenu(bar, m);
    BuildScreenMenu(bar, m);

    m.predictionMenu = AddMenu(bar, "N13", TextId::MenuPredictions);
    m.showPredictions = AddItem(m.predictionMenu, "N14", TextId::MenuShowPredictions, false);
    m.cancelPredictions = AddItem(m.predictionMenu, "N15", TextId::MenuCancelPredictions, false);

    m.infoMenu = AddMenu(bar, "Info1", TextId::MenuInfo);
    m.openProgramFolder = AddItem(m.infoMenu, "Path1", TextId::MenuOpenProgramFolder, false);
    m.showProgramPath = AddItem(m.infoMenu, "EXEPath1", TextId::MenuShowProgramPath, false);

    // The pop-up is parented to the owner, not the bar; the window gives it to both grids as their
    // context menu.
    m.gridPopup = new QMenu(owner);
    m.gridPopup->setObjectName(QStringLiteral("PopupMenu1"));
    m.markLine = AddItem(m.gridPopup, "LineColor", TextId::MarkRowStart, false);
    m.clearLineColours = AddItem(m.gridPopup, "LineColorCLR", TextId::MenuClearLineColours, false);
    // The home-only item is created enabled but hidden.
    m.homeOnly = AddItem(m.gridPopup, "sw20Home", TextId::MenuHomeOnly);
    m.homeOnly->setVisible(false);

    BuildLanguageMenu(bar, m);
    return m;
}

}  // namespace kicktab
