#include "mainwindow/menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <string>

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

// The submenus of "結果表示", by the group a view names in its definition.
struct GroupMenu {
    MenuGroup Group;
    const char* Name;
    const char* Caption;
};
constexpr GroupMenu kGroupMenus[] = {
    {MenuGroup::Standings, "MenuStandings", "最新順位"},
    {MenuGroup::Teams, "MenuTeams", "チーム別勝敗"},
    {MenuGroup::HomeAway, "MenuHomeAway", "Home.Away"},
    {MenuGroup::Streaks, "MenuStreaks", "連勝連敗"},
    {MenuGroup::Attendance, "MenuAttendance", "入場者数"},
};

// One item per view in table order; a group's submenu appears where its
// first view does.
void BuildViewMenu(QMenuBar* bar, MainMenu& m) {
    m.viewMenu = AddMenu(bar, "N1", QStringLiteral("結果表示"));
    std::map<MenuGroup, QMenu*> groups;
    for (const ViewDef& view : AllViews()) {
        QMenu* menu = m.viewMenu;
        if (view.Group != MenuGroup::TopLevel) {
            QMenu*& group = groups[view.Group];
            if (group == nullptr) {
                for (const GroupMenu& g : kGroupMenus)
                    if (g.Group == view.Group)
                        group = AddSubMenu(m.viewMenu, g.Name, QString::fromUtf8(g.Caption));
            }
            menu = group;
        }
        const std::string name(view.MenuName);
        m.views[view.Id] = AddItem(
            menu, name.c_str(),
            QString::fromUtf8(view.MenuCaption.data(), static_cast<int>(view.MenuCaption.size())));
    }
}

void BuildScreenMenu(QMenuBar* bar, MainMenu& m) {
    m.screenMenu = AddMenu(bar, "N2", QStringLiteral("画面"));
    m.enlargeFont = AddItem(m.screenMenu, "N3", QStringLiteral("文字：大"));
    m.reduceFont = AddItem(m.screenMenu, "N4", QStringLiteral("文字：小"));
    m.clearLineMarks = AddItem(m.screenMenu, "N5", QStringLiteral("選択行解除"), false);
    AddSeparator(m.screenMenu, "N6");
    m.captureToFile = AddItem(m.screenMenu, "HcopyF", QStringLiteral("画面キャプチャ.出力"), false,
                              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
    m.captureToClipboard = AddItem(m.screenMenu, "HcopyC", QStringLiteral("画面キャプチャ.COPY"),
                                   false, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    m.fitSize = AddItem(m.screenMenu, "FitSize", QStringLiteral("画面最適化"), true,
                        QKeySequence(Qt::CTRL | Qt::Key_W));
    m.copyAllCells = AddItem(m.screenMenu, "N9", QStringLiteral("全セルをコピー(&C)"), false,
                             QKeySequence(Qt::CTRL | Qt::Key_C));
    m.savePicture = AddItem(m.screenMenu, "SavePicture", QStringLiteral("画像として保存…"), false);
    AddSeparator(m.screenMenu, "N7");
    m.redisplay = AddItem(m.screenMenu, "ReDisp", QStringLiteral("再表示"));
    m.setStartView = AddItem(m.screenMenu, "N8", QStringLiteral("初期画面に設定する"));
}

}  // namespace

MainMenu BuildMenus(QMenuBar* bar, QWidget* owner) {
    MainMenu m;
    m.fileMenu = AddMenu(bar, "File1", QStringLiteral("File"));
    m.fetchResults = AddItem(m.fileMenu, "WebFetch", QStringLiteral("Webから結果を取得"), false,
                             QKeySequence(Qt::Key_F5));
    m.fetchSeason =
        AddItem(m.fileMenu, "WebFetchSeason", QStringLiteral("シーズンを選んで取得…"), false);
    m.fetchOnStart = AddItem(m.fileMenu, "WebFetchOnStart", QStringLiteral("起動時に取得"), false);
    m.fetchOnStart->setCheckable(true);
    AddSeparator(m.fileMenu, "WebFetchEnd");
    m.openWebPage = AddItem(m.fileMenu, "Web1", QStringLiteral("Webサイトを開く"), false);
    m.openResultFile = AddItem(m.fileMenu, "F2inp", QStringLiteral("別File開く"), false);
    m.saveResultFileAs = AddItem(m.fileMenu, "F2out", QStringLiteral("別名で保存"), false);
    AddSeparator(m.fileMenu, "N11");
    m.quit = AddItem(m.fileMenu, "N12", QStringLiteral("終了"), true,
                     QKeySequence(Qt::CTRL | Qt::Key_Q));

    BuildViewMenu(bar, m);
    BuildScreenMenu(bar, m);

    m.predictionMenu = AddMenu(bar, "N13", QStringLiteral("勝敗予想"));
    m.showPredictions = AddItem(m.predictionMenu, "N14", QStringLiteral("予想画面表示"), false);
    m.cancelPredictions = AddItem(m.predictionMenu, "N15", QStringLiteral("予想を取り消す"), false);

    m.infoMenu = AddMenu(bar, "Info1", QStringLiteral("Info"));
    m.openProgramFolder =
        AddItem(m.infoMenu, "Path1", QStringLiteral("アプリフォルダーを開く"), false);
    m.showProgramPath = AddItem(m.infoMenu, "EXEPath1", QStringLiteral("EXE.Path"), false);

    m.gridPopup = new QMenu(owner);
    m.gridPopup->setObjectName(QStringLiteral("PopupMenu1"));
    m.markLine = AddItem(m.gridPopup, "LineColor", QStringLiteral("この行に色を付ける"), false);
    m.clearLineColours =
        AddItem(m.gridPopup, "LineColorCLR", QStringLiteral("行の色をクリアー"), false);
    m.homeOnly = AddItem(m.gridPopup, "sw20Home", QStringLiteral("Homeのみ"));
    m.homeOnly->setVisible(false);
    return m;
}

}  // namespace kicktab
