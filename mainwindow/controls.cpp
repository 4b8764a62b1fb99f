/*
 * Builds the main window's widgets into the central widget. Each widget is created with its parent
 * and an object name. The top bar's children and the floating panels sit at fixed coordinates. The
 * grid area, the message line and the panes are arranged by layouts. The two grid panes share one
 * splitter, and the start guide sits beside it in the same layout. ArrangeHeaderStrips runs last
 * because the strips' label positions and heights depend on the title fonts.
 */
#include "mainwindow/controls.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "ui/captions.h"
#include "ui/chart_widget.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/qt_text.h"
#include "ui/string_grid.h"

namespace kicktab {

namespace {

// The top bar's children are placed at absolute coordinates, and their heights all fit within this
// height.
constexpr int kTopBarHeight = 32;

// The parent takes ownership under Qt's parent rules, so callers never delete these widgets.
template <typename W>
W* Make(QWidget* parent, const char* name) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// adjustSize sizes the label to its text; the position is absolute within the parent, not a layout
// slot.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, int x,
                  int y) {
    auto* label = Make<QLabel>(parent, name);
    label->setText(text);
    label->setFont(font);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// Only the width is fixed; the height follows the font through sizeHint. The first item starts
// selected.
QComboBox* MakeCombo(QWidget* parent, const char* name, const QStringList& items, const QFont& font,
                     int x, int y, int width) {
    auto* box = Make<QComboBox>(parent, name);
    box->addItems(items);
    box->setCurrentIndex(0);
    box->setFont(font);
    box->setGeometry(x, y, width, box->sizeHint().height());
    return box;
}

// n == 1 builds pane 1; any other value builds pane 2 and takes pane 2's object names.
PaneControls MakeGridPane(QSplitter* splitter, int n) {
    const bool first = n == 1;
    PaneControls p;
    p.panel = Make<QFrame>(splitter, first ? "Panel1" : "Panel2");
    p.headerStrip = Make<QFrame>(p.panel, first ? "SubP1" : "SubP2");
    PaintBackground(p.headerStrip, clBtnHighlight);
    p.number = MakeLabel(p.headerStrip, first ? "L91" : "L92",
                         QString::fromStdString(Format<TextId::PaneNumber>(n)),
                         DesignedFont("メイリオ", 15), 10, 1);
    // Both titles use the first title's font.
    p.title = MakeLabel(p.headerStrip, first ? "Label101" : "Label102", QString(),
                        DesignedFont("メイリオ", 16), 0, 1);
    // Only pane 1's title is painted blue; pane 2 keeps the palette's text colour.
    if (first) PaintText(p.title, clBlue);
    p.grid = Make<StringGrid>(p.panel, first ? "StringGrid1" : "StringGrid2");
    p.grid->setGridFont(DesignedFont("ＭＳ 明朝", 12, true));
    p.chart = Make<ChartWidget>(p.panel, first ? "Chart1" : "Chart2");
    // The grid and the chart share the panel with equal stretch; the chart starts hidden, so the
    // grid fills the panel.
    p.chart->hide();

    auto* layout = new QVBoxLayout(p.panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(p.headerStrip);
    layout->addWidget(p.grid, 1);
    layout->addWidget(p.chart, 1);
    // While the paste panel stands in for the grid, the strip keeps its place.
    QSizePolicy keep = p.grid->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    p.grid->setSizePolicy(keep);
    return p;
}

// The top bar's x positions leave gaps between controls: the division box spans 113 to 162, and
// the matchday panel starts at 183.
void BuildTopBar(QWidget* central, MainControls& c) {
    c.topBar = Make<QFrame>(central, "FixP");
    c.topBar->setFixedHeight(kTopBarHeight);
    PaintBackground(c.topBar, clBtnHighlight);

    c.seasonLabel = MakeLabel(c.topBar, "SeasonLabel", QString(),
                              DesignedFont("ＭＳ ゴシック", 21, true), 16, 5);
    // The divisions' names are data: the result files name them so.
    c.divisionBox = MakeCombo(c.topBar, "ComboBox2", {"J1", "J2", "J3"},
                              DesignedFont("ＭＳ ゴシック", 19, true), 113, 2, 49);

    // The panel spans x 183 to 276. Inside it, the edit spans 8 to 51 and the unit label starts at
    // 56.
    c.matchdayPanel = Make<QFrame>(c.topBar, "Panel3");
    c.matchdayPanel->setGeometry(183, 1, 93, 27);
    PaintBackground(c.matchdayPanel, clSilver);
    c.matchdayBox = Make<QLineEdit>(c.matchdayPanel, "Edit1");
    c.matchdayBox->setFont(DesignedFont("ＭＳ ゴシック", 15));
    c.matchdayBox->setGeometry(8, 3, 43, 21);
    SetToolTipCaption(c.matchdayBox, TextId::MatchdayBoxTip);
    c.matchdayUnit = MakeLabel(c.matchdayPanel, "MatchdayUnit", QString(), central->font(), 56, 7);
    SetCaption(c.matchdayUnit, TextId::MatchdayBoxLabel);

    c.baseTeamLabel = MakeLabel(c.topBar, "BaseTeamLabel", QtText(TextId::BaseTeamLabelInitial),
                                DesignedFont("ＭＳ Ｐゴシック", 16), 296, 8);
    c.layoutBox = MakeCombo(c.topBar, "ComboBox1",
                            {QtText(TextId::LayoutOneGrid), QtText(TextId::LayoutSideBySide),
                             QtText(TextId::LayoutStacked)},
                            DesignedFont("Tahoma", 13), 475, 5, 75);
    SetItemCaptions(c.layoutBox,
                    {TextId::LayoutOneGrid, TextId::LayoutSideBySide, TextId::LayoutStacked});
    c.fileLabel = MakeLabel(c.topBar, "FileLabel", QString(), central->font(), 600, 8);
    // Sits at the division box's own position, 113 by 2, and stays hidden except during a capture.
    c.boxesInCapture =
        MakeLabel(c.topBar, "L123", QString(), DesignedFont("ＭＳ ゴシック", 24, true), 113, 2);
    c.boxesInCapture->hide();
}

// Puts the button in column 0 and its note in column 1 of the given row, and returns the button
// for connecting.
QPushButton* MakeGuideButton(QFrame* guide, QGridLayout* rows, int row, const char* name,
                             TextId caption, TextId note) {
    auto* button = Make<QPushButton>(guide, name);
    SetCaption(button, caption);
    button->setFont(DesignedFont("メイリオ", 13, true));
    button->setMinimumSize(260, 40);
    button->setCursor(Qt::PointingHandCursor);
    auto* label = new QLabel(guide);
    label->setFont(DesignedFont("メイリオ", 12));
    SetCaption(label, note);
    rows->addWidget(button, row, 0);
    rows->addWidget(label, row, 1);
    return button;
}

void BuildStartGuide(QFrame* gridArea, MainControls& c) {
    c.startGuide = Make<QFrame>(gridArea, "StartGuide");
    PaintBackground(c.startGuide, clWindow);
    auto* title = new QLabel(c.startGuide);
    title->setObjectName(QStringLiteral("StartGuideTitle"));
    title->setFont(DesignedFont("メイリオ", 20, true));
    SetCaption(title, TextId::GuideTitle);
    PaintText(title, clNavy);
    auto* text = new QLabel(c.startGuide);
    text->setFont(DesignedFont("メイリオ", 13));
    text->setWordWrap(true);
    SetCaption(text, TextId::GuideText);
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(16);
    rows->setVerticalSpacing(12);
    c.guideFetch = MakeGuideButton(c.startGuide, rows, 0, "GuideFetch", TextId::GuideFetch,
                                   TextId::GuideFetchNote);
    c.guideOpen = MakeGuideButton(c.startGuide, rows, 1, "GuideOpen", TextId::GuideOpen,
                                  TextId::GuideOpenNote);
    c.guideSample = MakeGuideButton(c.startGuide, rows, 2, "GuideSample", TextId::GuideSample,
                                    TextId::GuideSampleNote);
    // The default button answers Enter, so Enter on the guide starts a fetch.
    c.guideFetch->setDefault(true);

    auto* column = new QVBoxLayout(c.startGuide);
    column->setContentsMargins(48, 40, 48, 40);
    column->setSpacing(20);
    column->addWidget(title);
    column->addWidget(text);
    column->addLayout(rows);
    column->addStretch(1);
    // Only the empty third column stretches, so the button and note columns keep their natural
    // widths.
    rows->setColumnStretch(2, 1);
    c.startGuide->hide();
}

}  // namespace

// Automatic background fill is needed for a child widget to paint its Window colour. The palette
// is passed so system colours resolve against it.
void PaintBackground(QWidget* widget, Colour colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ResolveColour(colour, palette));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Changes only WindowText, so the background stays whatever the parent paints.
void PaintText(QWidget* widget, Colour colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ResolveColour(colour, palette));
    widget->setPalette(palette);
}

MainControls BuildControls(QWidget* central) {
    MainControls c;
    c.topBevel = Make<QFrame>(central, "Bevel1");
    c.topBevel->setFixedHeight(1);
    PaintBackground(c.topBevel, clBtnShadow);
    BuildTopBar(central, c);

    c.gridArea = Make<QFrame>(central, "BackP");
    c.splitter = Make<QSplitter>(c.gridArea, "Splitter1");
    c.splitter->setHandleWidth(3);
    // Neither pane can be dragged down to zero width or height.
    c.splitter->setChildrenCollapsible(false);
    c.splitter->setStyleSheet(QStringLiteral("QSplitter::handle { background-color: #008080; }"));
    // panes[0] is pane 1 and panes[1] is pane 2, matching MainControls::Pane.
    c.panes = {MakeGridPane(c.splitter, 1), MakeGridPane(c.splitter, 2)};
    auto* backLayout = new QVBoxLayout(c.gridArea);
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->addWidget(c.splitter);
    BuildStartGuide(c.gridArea, c);
    backLayout->addWidget(c.startGuide);

    c.messageLine = Make<QLabel>(central, "MessageLine");
    c.messageLine->setFont(DesignedFont("ＭＳ 明朝", 13, true));
    // A stretch comes first in the row, so the bar and button sit at the message line's right end;
    // both start hidden.
    c.analysisProgress = Make<QProgressBar>(c.messageLine, "AnalysisProgress");
    c.analysisProgress->setFixedWidth(160);
    c.analysisProgress->setTextVisible(false);
    c.analysisCancel = Make<QPushButton>(c.messageLine, "AnalysisCancel");
    SetCaption(c.analysisCancel, TextId::CancelButton);
    auto* progressRow = new QHBoxLayout(c.messageLine);
    progressRow->setContentsMargins(0, 0, 4, 0);
    progressRow->addStretch(1);
    progressRow->addWidget(c.analysisProgress);
    progressRow->addWidget(c.analysisCancel);
    c.analysisProgress->hide();
    c.analysisCancel->hide();
    // Placed at 0,0 because a capture moves it next to the message line before showing it.
    c.productName =
        MakeLabel(central, "ProductName", QString(), DesignedFont("ＭＳ 明朝", 15), 0, 0);
    SetCaption(c.productName, TextId::ProductLabel);
    PaintText(c.productName, clRed);
    c.productName->hide();

    // Not in any layout: it floats over the central widget at a fixed 297 by 73.
    c.pastePanel = Make<QFrame>(central, "WebP");
    c.pastePanel->setGeometry(0, 0, 297, 73);
    PaintBackground(c.pastePanel, clMoneyGreen);

    // The grid area takes the space between the top bar and the message line.
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(c.topBevel);
    layout->addWidget(c.topBar);
    layout->addWidget(c.gridArea, 1);
    layout->addWidget(c.messageLine);

    // Needs every title label to exist first, because pane 2 takes pane 1's title font.
    ArrangeHeaderStrips(c);
    // The start arrangement shows only pane 1.
    c.Panel(2)->hide();
    c.pastePanel->hide();
    return c;
}

// After adjustSize, each number label goes to 10,1 and its title 15 pixels past it: a number 30
// wide puts the title at x 55.
void ArrangeHeaderStrips(const MainControls& c) {
    c.PaneTitle(2)->setFont(c.PaneTitle(1)->font());
    for (const PaneControls& p : c.panes) {
        p.title->adjustSize();
        p.number->move(10, 1);
        p.title->move(p.number->x() + p.number->width() + 15, 1);
        // Both strips take pane 1's title height plus 2, so they stay equal even if pane 2's title
        // is empty.
        p.headerStrip->setFixedHeight(c.PaneTitle(1)->sizeHint().height() + 2);
    }
}

}  // namespace kicktab
