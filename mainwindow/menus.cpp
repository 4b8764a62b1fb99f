#include "mainwindow/menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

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

struct ViewItem {
    int View;
    const char* Name;
    const char* Caption;
};

void AddViews(QMenu* menu, std::map<int, QAction*>& views, std::initializer_list<ViewItem> items) {
    for (const ViewItem& item : items)
        views[item.View] = AddItem(menu, item.Name, QString::fromUtf8(item.Caption));
}

void BuildViewMenu(QMenuBar* bar, MainMenu& m) {
    m.N1 = AddMenu(bar, "N1", QStringLiteral("結果表示"));
    AddViews(AddSubMenu(m.N1, "MenuStandings", QStringLiteral("最新順位")), m.Views,
             {{10, "S10", "最新順位"},
              {11, "S11", "順位推移"},
              {12, "S12", "勝点累計"},
              {13, "S13", "得点累計"},
              {14, "S14", "失点累計"},
              {15, "S15", "得失点差累計"},
              {16, "S16", "得失点マーク"}});
    AddViews(m.N1, m.Views, {{20, "N020", "勝敗一覧"}, {30, "N30", "対戦結果"}});
    AddViews(AddSubMenu(m.N1, "MenuTeams", QStringLiteral("チーム別勝敗")), m.Views,
             {{40, "S40", "基準チーム勝敗"}, {41, "S41", "全チーム対戦表"}});
    AddViews(AddSubMenu(m.N1, "MenuHomeAway", QStringLiteral("Home.Away")), m.Views,
             {{50, "S50", "マーク表示"}, {51, "S51", "得失点表示"}});
    AddViews(AddSubMenu(m.N1, "MenuStreaks", QStringLiteral("連勝連敗")), m.Views,
             {{60, "S60", "色表示"}, {61, "S61", "回数表示"}});
    AddViews(m.N1, m.Views, {{70, "N80", "得失点別試合数"}, {90, "N90", "月別成績"}});
    AddViews(AddSubMenu(m.N1, "MenuAttendance", QStringLiteral("入場者数")), m.Views,
             {{100, "S100", "入場者数"}, {101, "S101", "相手表示"}});
}

void BuildScreenMenu(QMenuBar* bar, MainMenu& m) {
    m.N2 = AddMenu(bar, "N2", QStringLiteral("画面"));
    m.N3 = AddItem(m.N2, "N3", QStringLiteral("文字：大"));
    m.N4 = AddItem(m.N2, "N4", QStringLiteral("文字：小"));
    m.N5 = AddItem(m.N2, "N5", QStringLiteral("選択行解除"), false);
    AddSeparator(m.N2, "N6");
    m.HcopyF = AddItem(m.N2, "HcopyF", QStringLiteral("画面キャプチャ.出力"), false,
                       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
    m.HcopyC = AddItem(m.N2, "HcopyC", QStringLiteral("画面キャプチャ.COPY"), false,
                       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    m.FitSize = AddItem(m.N2, "FitSize", QStringLiteral("画面最適化"), true,
                        QKeySequence(Qt::CTRL | Qt::Key_W));
    m.N9 = AddItem(m.N2, "N9", QStringLiteral("全セルをコピー(&C)"), false,
                   QKeySequence(Qt::CTRL | Qt::Key_C));
    AddSeparator(m.N2, "N7");
    m.ReDisp = AddItem(m.N2, "ReDisp", QStringLiteral("再表示"));
    m.N8 = AddItem(m.N2, "N8", QStringLiteral("初期画面に設定する"));
}

}  // namespace

MainMenu BuildMenus(QMenuBar* bar, QWidget* owner) {
    MainMenu m;
    m.File1 = AddMenu(bar, "File1", QStringLiteral("File"));
    m.Web1 = AddItem(m.File1, "Web1", QStringLiteral("Webサイトを開く"), false);
    m.F2inp = AddItem(m.File1, "F2inp", QStringLiteral("別File開く"), false);
    m.F2out = AddItem(m.File1, "F2out", QStringLiteral("別名で保存"), false);
    AddSeparator(m.File1, "N11");
    m.N12 = AddItem(m.File1, "N12", QStringLiteral("終了"), true,
                    QKeySequence(Qt::CTRL | Qt::Key_Q));

    BuildViewMenu(bar, m);
    BuildScreenMenu(bar, m);

    m.N13 = AddMenu(bar, "N13", QStringLiteral("勝敗予想"));
    m.N14 = AddItem(m.N13, "N14", QStringLiteral("予想画面表示"), false);
    m.N15 = AddItem(m.N13, "N15", QStringLiteral("予想を取り消す"), false);

    m.Info1 = AddMenu(bar, "Info1", QStringLiteral("Info"));
    m.Path1 = AddItem(m.Info1, "Path1", QStringLiteral("アプリフォルダーを開く"), false);
    m.EXEPath1 = AddItem(m.Info1, "EXEPath1", QStringLiteral("EXE.Path"), false);

    m.PopupMenu1 = new QMenu(owner);
    m.PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    m.LineColor = AddItem(m.PopupMenu1, "LineColor", QStringLiteral("この行に色を付ける"), false);
    m.LineColorCLR = AddItem(m.PopupMenu1, "LineColorCLR", QStringLiteral("行の色をクリアー"), false);
    m.sw20Home = AddItem(m.PopupMenu1, "sw20Home", QStringLiteral("Homeのみ"));
    m.sw20Home->setVisible(false);
    return m;
}

}  // namespace kicktab
