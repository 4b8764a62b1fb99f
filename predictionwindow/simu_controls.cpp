/*
 * Builds the prediction window's widgets and menu bar in their designed places and fonts and
 * returns raw pointers to them in SimuControls and SimuMenu. The widgets are parented to the
 * window's client widget or menu bar, so Qt owns them. A vertical layout stacks the top panel, the
 * grid and the info line. The help memo and the save-name panel are children of the client but
 * stay out of the layout, so they float over the grid and start hidden. Texts that follow the
 * language are tied to their TextId through SetCaption after creation.
 */
#include "predictionwindow/simu_controls.h"

#include <QAction>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "grid/colour.h"
#include "prediction/simu_table.h"
#include "ui/captions.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/qt_text.h"
#include "ui/string_grid.h"

namespace kicktab {

namespace {

// The desktop's default for clGradientInactiveCaption, which Qt's palette
// has no role for.
const QColor kGradientInactiveCaption(215, 228, 242);

// Returns the same pointer it was given, so a widget can be created and named in one expression.
template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The palette's Window role is painted only when auto-fill is on, so both steps are needed for the
// colour to show.
void Colour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, int x,
                 int y) {
    auto* label = Named(new QLabel(text, parent), name);
    label->setFont(font);
    label->move(x, y);
    // Sizes the label to its text at creation time; later text changes need their own adjustSize,
    // as ShowBaseTeam does.
    label->adjustSize();
    return label;
}

void BuildTopPanel(SimuControls& c) {
    c.topPanel = Named(new QFrame(c.client), "Panel1");
    // The legends sit at y 4, 23 and 42, 19 pixels apart; with their font they end inside this
    // fixed height of 65.
    c.topPanel->setFixedHeight(65);
    Colour(c.topPanel, kGradientInactiveCaption);
    c.baseTeamLabel =
        AddLabel(c.topPanel, "Label2", QString::fromStdString(Format<TextId::BaseTeamLabel>("")),
                 DesignedFont(QStringLiteral("ＭＳ Ｐゴシック"), 13), 8, 6);
    // Starts with the label's text for an empty name. The minimum width keeps room for a club's
    // name before the legends at x 224.
    c.baseTeamLabel->setMinimumWidth(200);
    const QFont legend = DesignedFont(QStringLiteral("ＭＳ ゴシック"), 15);
    c.homeWinLegend =
        AddLabel(c.topPanel, "Label6", QtText(TextId::SimuHomeWinsKey), legend, 224, 4);
    c.awayWinLegend =
        AddLabel(c.topPanel, "Label7", QtText(TextId::SimuAwayWinsKey), legend, 224, 23);
    c.drawLegend = AddLabel(c.topPanel, "Label8", QtText(TextId::SimuDrawKey), legend, 224, 42);

    c.pushButton = Named(new QPushButton(QtText(TextId::SimuPush), c.topPanel), "Button1");
    c.pushButton->setFont(DesignedFont(QStringLiteral("ＭＳ Ｐゴシック"), 13, true));
    // Red while it can be pressed; the disabled group keeps the style's
    // greyed text so that a disabled button looks disabled.
    QPalette red = c.pushButton->palette();
    // Only the Active and Inactive groups turn red. The Disabled group keeps the style's greyed
    // text, which ShowState relies on when PushEnabled is false.
    red.setColor(QPalette::Active, QPalette::ButtonText, ResolveColour(clRed));
    red.setColor(QPalette::Inactive, QPalette::ButtonText, ResolveColour(clRed));
    c.pushButton->setPalette(red);
    // Push spans x 8 to 128 and Close spans 136 to 208. Fill starts at 392, right of the legends
    // at 224.
    c.pushButton->setGeometry(8, 28, 120, 30);
    c.closeButton = Named(new QPushButton(QtText(TextId::SimuClose), c.topPanel), "Button2");
    c.closeButton->setGeometry(136, 28, 72, 30);
    // Right of the entry legend: every open game at the model's most likely score.
    c.fillButton = Named(new QPushButton(QtText(TextId::SimuFillButton), c.topPanel), "FillButton");
    c.fillButton->setGeometry(392, 28, 150, 30);
    SetCaption(c.homeWinLegend, TextId::SimuHomeWinsKey);
    SetCaption(c.awayWinLegend, TextId::SimuAwayWinsKey);
    SetCaption(c.drawLegend, TextId::SimuDrawKey);
    SetCaption(c.pushButton, TextId::SimuPush);
    SetCaption(c.closeButton, TextId::SimuClose);
    SetCaption(c.fillButton, TextId::SimuFillButton);
}

// Not part of the layout: the panel keeps its designed size of 301 by 73 and stays hidden until
// ShowState makes it visible.
void BuildSaveNamePanel(SimuControls& c) {
    c.saveNamePanel = Named(new QFrame(c.client), "Panel2");
    c.saveNamePanel->setFrameShape(QFrame::Panel);
    c.saveNamePanel->resize(301, 73);
    Colour(c.saveNamePanel, ResolveColour(clMoneyGreen));
    const QFont font = c.client->font();
    c.saveNameCaption =
        AddLabel(c.saveNamePanel, "Label3", QtText(TextId::SimuSaveNameCaption), font, 8, 6);
    c.saveNameLine1 = AddLabel(c.saveNamePanel, "Label4", QString(), font, 8, 26);
    c.saveNameLine2 = AddLabel(c.saveNamePanel, "Label5", QString(), font, 8, 46);
    // A fixed width of 210 from x 8 ends the lines at 218, short of the Confirm button at x 224,
    // so long paths cannot run under it.
    c.saveNameLine1->setFixedWidth(210);
    c.saveNameLine2->setFixedWidth(210);
    c.confirmButton =
        Named(new QPushButton(QtText(TextId::SimuConfirm), c.saveNamePanel), "Button3");
    c.confirmButton->setGeometry(224, 38, 68, 26);
    SetCaption(c.saveNameCaption, TextId::SimuSaveNameCaption);
    SetCaption(c.confirmButton, TextId::SimuConfirm);
    c.saveNamePanel->hide();
}

void BuildHelpMemo(SimuControls& c) {
    c.helpMemo = Named(new QPlainTextEdit(c.client), "Memo1");
    c.helpMemo->setFont(DesignedFont(QStringLiteral("メイリオ"), 15));
    // The vertical scroll bar always shows, so the text area's width does not change as the help
    // text grows or shrinks.
    c.helpMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.helpMemo->resize(369, 194);
    c.helpMemo->setPlainText(QtText(TextId::SimuHelp));
    c.helpMemo->hide();
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    // The default empty QKeySequence leaves the item without a shortcut.
    action->setShortcut(shortcut);
    return action;
}

void AddSeparator(QMenu* menu, const char* name) {
    // Separators are named as well, so they can be found by name like the other items.
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

}  // namespace

SimuControls BuildSimuControls(QMainWindow* window) {
    SimuControls c;
    c.client = Named(new QWidget(window), "SimuClient");
    window->setCentralWidget(c.client);
    auto* column = new QVBoxLayout(c.client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    BuildTopPanel(c);
    column->addWidget(c.topPanel);

    c.grid = Named(new StringGrid(c.client), "StringGrid1");
    c.grid->setGridFont(DesignedFont(QStringLiteral("ＭＳ 明朝"), 16));
    c.grid->setRangeSelect(true);
    c.grid->setEditingEnabled(true);
    // The stretch factor 1 gives the grid all spare height, so the top panel and the info line
    // keep their natural heights.
    column->addWidget(c.grid, 1);

    c.infoLine = Named(new QLabel(QtText(TextId::SimuInfoTopClubs), c.client), "Label1");
    c.infoLine->setFont(DesignedFont(QStringLiteral("ＭＳ Ｐゴシック"), 16));
    column->addWidget(c.infoLine);

    // Built after the grid, the memo and the panel are later siblings, which Qt draws on top of
    // the grid where they overlap.
    BuildHelpMemo(c);
    BuildSaveNamePanel(c);
    return c;
}

SimuMenu BuildSimuMenu(QMainWindow* window) {
    SimuMenu m;
    QMenuBar* bar = window->menuBar();
    // Menus and items are created with empty text, and their captions come from SetCaption in the
    // current language.
    m.processMenu = bar->addMenu(QString());
    SetCaption(m.processMenu, TextId::SimuMenuProcess);
    m.openLastPredictions = AddItem(m.processMenu, "N3", QString());
    SetCaption(m.openLastPredictions, TextId::SimuMenuOpenLast);
    m.savePredictions = AddItem(m.processMenu, "N6", QString());
    SetCaption(m.savePredictions, TextId::SimuMenuSave);
    AddSeparator(m.processMenu, "N4");
    m.push = AddItem(m.processMenu, "N5", QString());
    SetCaption(m.push, TextId::SimuPush);
    m.operateMenu = bar->addMenu(QString());
    SetCaption(m.operateMenu, TextId::SimuMenuOperate);
    m.baseTeamWins = AddItem(m.operateMenu, "N9", QString());
    SetCaption(m.baseTeamWins, TextId::SimuMenuBaseTeamWins);
    AddSeparator(m.operateMenu, "N8");
    m.copyCells = AddItem(m.operateMenu, "extCopy1", QString(), QKeySequence(Qt::CTRL | Qt::Key_C));
    SetCaption(m.copyCells, TextId::SimuMenuCopyCells);
    m.copyPicture = AddItem(m.operateMenu, "Copy1", QString(), QKeySequence(Qt::CTRL | Qt::Key_G));
    SetCaption(m.copyPicture, TextId::SimuMenuCopyPicture);
    // Help and version are actions directly on the menu bar, with no drop-down menu.
    m.help = bar->addAction(QString());
    SetCaption(m.help, TextId::SimuMenuHelp);
    m.help->setObjectName(QStringLiteral("Help1"));
    m.version = bar->addAction(QString());
    SetCaption(m.version, TextId::SimuMenuVersion);
    m.version->setObjectName(QStringLiteral("Ver1"));
    return m;
}

}  // namespace kicktab
