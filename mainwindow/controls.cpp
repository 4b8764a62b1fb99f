#include "mainwindow/controls.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/string_grid.h"

namespace kicktab {

namespace {

constexpr int kFixPHeight = 32;

template <typename W>
W* Make(QWidget* parent, const char* name) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, int x,
                  int y) {
    auto* label = Make<QLabel>(parent, name);
    label->setText(text);
    label->setFont(font);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QComboBox* MakeCombo(QWidget* parent, const char* name, const QStringList& items, const QFont& font,
                     int x, int y, int width) {
    auto* box = Make<QComboBox>(parent, name);
    box->addItems(items);
    box->setCurrentIndex(0);
    box->setFont(font);
    box->setGeometry(x, y, width, box->sizeHint().height());
    return box;
}

QFrame* MakeGridPanel(QSplitter* splitter, int n, MainControls& c) {
    const bool first = n == 1;
    auto* panel = Make<QFrame>(splitter, first ? "Panel1" : "Panel2");
    auto* strip = Make<QFrame>(panel, first ? "SubP1" : "SubP2");
    PaintBackground(strip, clBtnHighlight);
    auto* number = MakeLabel(strip, first ? "L91" : "L92", first ? "<1>" : "<2>",
                             DesignedFont("メイリオ", 15), 10, 1);
    // Both titles use Label101's font.
    auto* title = MakeLabel(strip, first ? "Label101" : "Label102", QString(),
                            DesignedFont("メイリオ", 16), 0, 1);
    if (first) PaintText(title, clBlue);
    auto* grid = Make<StringGrid>(panel, first ? "StringGrid1" : "StringGrid2");
    grid->setGridFont(DesignedFont("ＭＳ 明朝", 12, true));

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addWidget(grid, 1);
    // While the paste panel stands in for the grid, the strip keeps its place.
    QSizePolicy keep = grid->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    grid->setSizePolicy(keep);

    (first ? c.SubP1 : c.SubP2) = strip;
    (first ? c.L91 : c.L92) = number;
    (first ? c.Label101 : c.Label102) = title;
    (first ? c.StringGrid1 : c.StringGrid2) = grid;
    return panel;
}

void BuildTopBar(QWidget* central, MainControls& c) {
    c.FixP = Make<QFrame>(central, "FixP");
    c.FixP->setFixedHeight(kFixPHeight);
    PaintBackground(c.FixP, clBtnHighlight);

    c.Lseason =
        MakeLabel(c.FixP, "Lseason", QString(), DesignedFont("ＭＳ ゴシック", 21, true), 16, 5);
    c.ComboBox2 = MakeCombo(c.FixP, "ComboBox2", {"J1", "J2", "J3"},
                            DesignedFont("ＭＳ ゴシック", 19, true), 113, 2, 49);

    c.Panel3 = Make<QFrame>(c.FixP, "Panel3");
    c.Panel3->setGeometry(183, 1, 93, 27);
    PaintBackground(c.Panel3, clSilver);
    c.Edit1 = Make<QLineEdit>(c.Panel3, "Edit1");
    c.Edit1->setFont(DesignedFont("ＭＳ ゴシック", 15));
    c.Edit1->setGeometry(8, 3, 43, 21);
    c.Edit1->setToolTip(QStringLiteral("F12：次節　F11：前節"));
    c.Label2 = MakeLabel(c.Panel3, "Label2", QStringLiteral("節"), central->font(), 56, 7);

    c.LabelSeleTeam = MakeLabel(c.FixP, "LabelSeleTeam", QStringLiteral("基準Team："),
                                DesignedFont("ＭＳ Ｐゴシック", 16), 296, 8);
    c.ComboBox1 = MakeCombo(c.FixP, "ComboBox1", {"1画面", "横2画面", "縦2画面"},
                            DesignedFont("Tahoma", 13), 475, 5, 75);
    c.Lflnm = MakeLabel(c.FixP, "Lflnm", QString(), central->font(), 600, 8);
    c.L123 = MakeLabel(c.FixP, "L123", QString(), DesignedFont("ＭＳ ゴシック", 24, true), 113, 2);
    c.L123->hide();
}

}  // namespace

void PaintBackground(QWidget* widget, Colour colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ResolveColour(colour, palette));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void PaintText(QWidget* widget, Colour colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ResolveColour(colour, palette));
    widget->setPalette(palette);
}

MainControls BuildControls(QWidget* central) {
    MainControls c;
    c.Bevel1 = Make<QFrame>(central, "Bevel1");
    c.Bevel1->setFixedHeight(1);
    PaintBackground(c.Bevel1, clBtnShadow);
    BuildTopBar(central, c);

    c.BackP = Make<QFrame>(central, "BackP");
    c.Splitter1 = Make<QSplitter>(c.BackP, "Splitter1");
    c.Splitter1->setHandleWidth(3);
    c.Splitter1->setChildrenCollapsible(false);
    c.Splitter1->setStyleSheet(QStringLiteral("QSplitter::handle { background-color: #008080; }"));
    c.Panel1 = MakeGridPanel(c.Splitter1, 1, c);
    c.Panel2 = MakeGridPanel(c.Splitter1, 2, c);
    auto* backLayout = new QVBoxLayout(c.BackP);
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->addWidget(c.Splitter1);

    c.LabelMess = Make<QLabel>(central, "LabelMess");
    c.LabelMess->setFont(DesignedFont("ＭＳ 明朝", 13, true));
    c.Label3 = MakeLabel(central, "Label3", QStringLiteral("Kicktab　"),
                         DesignedFont("ＭＳ 明朝", 15), 0, 0);
    PaintText(c.Label3, clRed);
    c.Label3->hide();

    c.WebP = Make<QFrame>(central, "WebP");
    c.WebP->setGeometry(0, 0, 201, 73);
    PaintBackground(c.WebP, clMoneyGreen);

    // BackP takes the space between the top bar and the message line.
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(c.Bevel1);
    layout->addWidget(c.FixP);
    layout->addWidget(c.BackP, 1);
    layout->addWidget(c.LabelMess);

    ArrangeHeaderStrips(c);
    c.Panel2->hide();
    c.WebP->hide();
    return c;
}

void ArrangeHeaderStrips(const MainControls& c) {
    c.Label102->setFont(c.Label101->font());
    for (int n = 1; n <= 2; ++n) {
        QFrame* strip = n == 1 ? c.SubP1 : c.SubP2;
        QLabel* number = n == 1 ? c.L91 : c.L92;
        QLabel* title = n == 1 ? c.Label101 : c.Label102;
        title->adjustSize();
        number->move(10, 1);
        title->move(number->x() + number->width() + 15, 1);
        strip->setFixedHeight(c.Label101->sizeHint().height() + 2);
    }
}

}  // namespace kicktab
