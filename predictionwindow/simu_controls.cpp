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

#include "prediction/simu_table.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/string_grid.h"
#include "grid/colour.h"

namespace kicktab {

namespace {

// The desktop's default for clGradientInactiveCaption, which Qt's palette
// has no role for.
const QColor kGradientInactiveCaption(215, 228, 242);

template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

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
    label->adjustSize();
    return label;
}

void BuildPanel1(SimuControls& c) {
    c.Panel1 = Named(new QFrame(c.Client), "Panel1");
    c.Panel1->setFixedHeight(65);
    Colour(c.Panel1, kGradientInactiveCaption);
    c.Label2 = AddLabel(c.Panel1, "Label2", QStringLiteral("基準チーム： "),
                        DesignedFont(QStringLiteral("ＭＳ Ｐゴシック"), 13), 8, 6);
    c.Label2->setMinimumWidth(200);
    const QFont legend = DesignedFont(QStringLiteral("ＭＳ ゴシック"), 15);
    c.Label6 = AddLabel(c.Panel1, "Label6", QStringLiteral("H: Homeの勝 (1-0)"), legend, 224, 4);
    c.Label7 = AddLabel(c.Panel1, "Label7", QStringLiteral("A: Awayの勝 (0-1)"), legend, 224, 23);
    c.Label8 = AddLabel(c.Panel1, "Label8", QStringLiteral("D: ドロー   (0-0)"), legend, 224, 42);

    c.Button1 = Named(new QPushButton(QStringLiteral("元画面に反映"), c.Panel1), "Button1");
    c.Button1->setFont(DesignedFont(QStringLiteral("ＭＳ Ｐゴシック"), 13, true));
    // Red while it can be pressed; the disabled group keeps the style's
    // greyed text so that a disabled button looks disabled.
    QPalette red = c.Button1->palette();
    red.setColor(QPalette::Active, QPalette::ButtonText, ResolveColour(clRed));
    red.setColor(QPalette::Inactive, QPalette::ButtonText, ResolveColour(clRed));
    c.Button1->setPalette(red);
    c.Button1->setGeometry(8, 28, 120, 30);
    c.Button2 = Named(new QPushButton(QStringLiteral("閉じる"), c.Panel1), "Button2");
    c.Button2->setGeometry(136, 28, 72, 30);
}

void BuildPanel2(SimuControls& c) {
    c.Panel2 = Named(new QFrame(c.Client), "Panel2");
    c.Panel2->setFrameShape(QFrame::Panel);
    c.Panel2->resize(301, 73);
    Colour(c.Panel2, ResolveColour(clMoneyGreen));
    const QFont font = c.Client->font();
    c.Label3 = AddLabel(c.Panel2, "Label3", QStringLiteral("出力File名"), font, 8, 6);
    c.Label4 = AddLabel(c.Panel2, "Label4", QString(), font, 8, 26);
    c.Label5 = AddLabel(c.Panel2, "Label5", QString(), font, 8, 46);
    c.Label4->setFixedWidth(210);
    c.Label5->setFixedWidth(210);
    c.Button3 = Named(new QPushButton(QStringLiteral("確認"), c.Panel2), "Button3");
    c.Button3->setGeometry(224, 38, 68, 26);
    c.Panel2->hide();
}

void BuildMemo1(SimuControls& c) {
    c.Memo1 = Named(new QPlainTextEdit(c.Client), "Memo1");
    c.Memo1->setFont(DesignedFont(QStringLiteral("メイリオ"), 15));
    c.Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.Memo1->resize(369, 194);
    QStringList lines;
    for (const char* line : kSimuHelpLines) lines << QString::fromUtf8(line);
    c.Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    c.Memo1->hide();
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

void AddSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

}  // namespace

SimuControls BuildSimuControls(QMainWindow* window) {
    SimuControls c;
    c.Client = Named(new QWidget(window), "SimuClient");
    window->setCentralWidget(c.Client);
    auto* column = new QVBoxLayout(c.Client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    BuildPanel1(c);
    column->addWidget(c.Panel1);

    c.StringGrid1 = Named(new StringGrid(c.Client), "StringGrid1");
    c.StringGrid1->setGridFont(DesignedFont(QStringLiteral("ＭＳ 明朝"), 16));
    c.StringGrid1->setRangeSelect(true);
    c.StringGrid1->setEditingEnabled(true);
    column->addWidget(c.StringGrid1, 1);

    c.Label1 = Named(new QLabel(QStringLiteral("色付きチーム：上位チーム"), c.Client), "Label1");
    c.Label1->setFont(DesignedFont(QStringLiteral("ＭＳ Ｐゴシック"), 16));
    column->addWidget(c.Label1);

    BuildMemo1(c);
    BuildPanel2(c);
    return c;
}

SimuMenu BuildSimuMenu(QMainWindow* window) {
    SimuMenu m;
    QMenuBar* bar = window->menuBar();
    m.Process = bar->addMenu(QStringLiteral("処理"));
    m.N3 = AddItem(m.Process, "N3", QStringLiteral("前回予想FLを開く"));
    m.N6 = AddItem(m.Process, "N6", QStringLiteral("予想を保管"));
    AddSeparator(m.Process, "N4");
    m.N5 = AddItem(m.Process, "N5", QStringLiteral("元画面に反映"));
    m.Operate = bar->addMenu(QStringLiteral("操作"));
    m.N9 = AddItem(m.Operate, "N9", QStringLiteral("基準チームを勝にする"));
    AddSeparator(m.Operate, "N8");
    m.extCopy1 = AddItem(m.Operate, "extCopy1", QStringLiteral("コピー(&C)"),
                         QKeySequence(Qt::CTRL | Qt::Key_C));
    m.Copy1 = AddItem(m.Operate, "Copy1", QStringLiteral("画像コピー(&G)"),
                      QKeySequence(Qt::CTRL | Qt::Key_G));
    m.Help1 = bar->addAction(QStringLiteral("Help"));
    m.Help1->setObjectName(QStringLiteral("Help1"));
    m.Ver1 = bar->addAction(QStringLiteral("Ver"));
    m.Ver1->setObjectName(QStringLiteral("Ver1"));
    return m;
}

}  // namespace kicktab
