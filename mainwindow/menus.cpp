#include "mainwindow/menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <string>

#include "ui/qt_text.h"
#include "views/view_def.h"

namespace kicktab {

namespace {

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& title) {
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QMenu* AddSubMenu(QMenu* parent, const char* name, const QString& title) {
    QMenu* menu = parent->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// Items of later command groups are created disabled: present in the menu
// with their names, doing nothing until their handlers are connected.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, bool enabled = true,
                 const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setEnabled(enabled);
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
constexpr GroupMenu kGroupMenus[] = {
    {MenuGroup::Standings, "MenuStandings", TextId::MenuGroupStandings},
    {MenuGroup::Teams, "MenuTeams", TextId::MenuGroupTeams},
    {MenuGroup::HomeAway, "MenuHomeAway", TextId::MenuGroupHomeAway},
    {MenuGroup::Streaks, "MenuStreaks", TextId::MenuGroupStreaks},
    {MenuGroup::Attendance, "MenuAttendance", TextId::MenuGroupAttendance},
};

// A view item's tool tip: the number that names the view elsewhere
// (kicktab-table --view, the start view in the settings).
QString ViewNumberTip(int number) {
    return QString::fromStdString(Format<TextId::MenuViewNumberTip>(number));
}

// One item per view in table order; a group's submenu appears where its
// first view does.
void BuildViewMenu(QMenuBar* bar, MainMenu& m) {
    m.viewMenu = AddMenu(bar, "N1", QtText(TextId::MenuViews));
    m.viewMenu->setToolTipsVisible(true);
    std::map<MenuGroup, QMenu*> groups;
    for (const ViewDef& view : AllViews()) {
        QMenu* menu = m.viewMenu;
        if (view.Group != MenuGroup::TopLevel) {
            QMenu*& group = groups[view.Group];
            if (group == nullptr) {
                for (const GroupMenu& g : kGroupMenus)
                    if (g.Group == view.Group)
                        group = AddSubMenu(m.viewMenu, g.Name, QtText(g.Caption));
                group->setToolTipsVisible(true);
            }
            menu = group;
        }
        const std::string name(view.MenuName);
        m.views[view.Id] = AddItem(menu, name.c_str(), QtText(view.MenuCaption));
        // The number kicktab-table's --view takes for this view.
        m.views[view.Id]->setToolTip(ViewNumberTip(ViewNumber(view.Id)));
    }
    AddSeparator(m.viewMenu, "RecomputeSep");
    m.recompute = AddItem(m.viewMenu, "Recompute", QtText(TextId::MenuRecompute));
}

void BuildScreenMenu(QMenuBar* bar, MainMenu& m) {
    m.screenMenu = AddMenu(bar, "N2", QtText(TextId::MenuScreen));
    m.enlargeFont = AddItem(m.screenMenu, "N3", QtText(TextId::MenuEnlargeFont));
    m.reduceFont = AddItem(m.screenMenu, "N4", QtText(TextId::MenuReduceFont));
    m.clearLineMarks = AddItem(m.screenMenu, "N5", QtText(TextId::MenuClearLineMarks), false);
    AddSeparator(m.screenMenu, "N6");
    m.captureToFile = AddItem(m.screenMenu, "HcopyF", QtText(TextId::MenuCaptureToFile), false,
                              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
    m.captureToClipboard = AddItem(m.screenMenu, "HcopyC", QtText(TextId::MenuCaptureToClipboard),
                                   false, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    m.fitSize = AddItem(m.screenMenu, "FitSize", QtText(TextId::MenuFitSize), true,
                        QKeySequence(Qt::CTRL | Qt::Key_W));
    m.copyAllCells = AddItem(m.screenMenu, "N9", QtText(TextId::MenuCopyAllCells), false,
                             QKeySequence(Qt::CTRL | Qt::Key_C));
    m.savePicture = AddItem(m.screenMenu, "SavePicture", QtText(TextId::MenuSavePicture), false);
    AddSeparator(m.screenMenu, "N7");
    m.redisplay = AddItem(m.screenMenu, "ReDisp", QtText(TextId::MenuRedisplay));
    m.setStartView = AddItem(m.screenMenu, "N8", QtText(TextId::MenuSetStartView));
}

}  // namespace

MainMenu BuildMenus(QMenuBar* bar, QWidget* owner) {
    MainMenu m;
    m.fileMenu = AddMenu(bar, "File1", QtText(TextId::MenuFile));
    m.fetchResults = AddItem(m.fileMenu, "WebFetch", QtText(TextId::MenuFetchResults), false,
                             QKeySequence(Qt::Key_F5));
    m.fetchSeason = AddItem(m.fileMenu, "WebFetchSeason", QtText(TextId::MenuFetchSeason), false);
    m.fetchOnStart =
        AddItem(m.fileMenu, "WebFetchOnStart", QtText(TextId::MenuFetchOnStart), false);
    m.fetchOnStart->setCheckable(true);
    AddSeparator(m.fileMenu, "WebFetchEnd");
    m.openWebPage = AddItem(m.fileMenu, "Web1", QtText(TextId::MenuOpenWebPage), false);
    m.openResultFile = AddItem(m.fileMenu, "F2inp", QtText(TextId::MenuOpenResultFile), false);
    m.saveResultFileAs = AddItem(m.fileMenu, "F2out", QtText(TextId::MenuSaveResultFileAs), false);
    AddSeparator(m.fileMenu, "N11");
    m.quit = AddItem(m.fileMenu, "N12", QtText(TextId::MenuQuit), true,
                     QKeySequence(Qt::CTRL | Qt::Key_Q));

    BuildViewMenu(bar, m);
    BuildScreenMenu(bar, m);

    m.predictionMenu = AddMenu(bar, "N13", QtText(TextId::MenuPredictions));
    m.showPredictions =
        AddItem(m.predictionMenu, "N14", QtText(TextId::MenuShowPredictions), false);
    m.cancelPredictions =
        AddItem(m.predictionMenu, "N15", QtText(TextId::MenuCancelPredictions), false);

    m.infoMenu = AddMenu(bar, "Info1", QtText(TextId::MenuInfo));
    m.openProgramFolder =
        AddItem(m.infoMenu, "Path1", QtText(TextId::MenuOpenProgramFolder), false);
    m.showProgramPath = AddItem(m.infoMenu, "EXEPath1", QtText(TextId::MenuShowProgramPath), false);

    m.gridPopup = new QMenu(owner);
    m.gridPopup->setObjectName(QStringLiteral("PopupMenu1"));
    m.markLine = AddItem(m.gridPopup, "LineColor", QtText(TextId::MarkRowStart), false);
    m.clearLineColours =
        AddItem(m.gridPopup, "LineColorCLR", QtText(TextId::MenuClearLineColours), false);
    m.homeOnly = AddItem(m.gridPopup, "sw20Home", QtText(TextId::MenuHomeOnly));
    m.homeOnly->setVisible(false);
    return m;
}

}  // namespace kicktab
