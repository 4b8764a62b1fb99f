// Shows the plain state on the controls after a handler has run.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "mainwindow/main_window.h"
#include "ui/string_grid.h"

namespace kicktab {

namespace {

void SetLabel(QLabel* label, const std::string& utf8) {
    const QString text = QString::fromStdString(utf8);
    if (label->text() == text) return;
    label->setText(text);
    label->adjustSize();
}

// Programmatic index changes must not run the boxes' own handlers.
void SetIndex(QComboBox* box, int index) {
    if (box->currentIndex() == index) return;
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(index);
}

}  // namespace

void TForm1::ShowState() {
    const MainState& s = state_;
    PaintBackground(c_.FixP, fixPColour_);
    SetLabel(c_.Lseason, s.Lseason);
    // The division box follows the season label, which sizes itself to its
    // text, once an import has named the season; until then it keeps its place.
    if (!s.Lseason.empty())
        c_.ComboBox2->move(c_.Lseason->x() + c_.Lseason->width() + 3, c_.ComboBox2->y());
    SetIndex(c_.ComboBox2, s.DivisionIndex);
    SetIndex(c_.ComboBox1, s.LayoutIndex);

    c_.Panel3->setVisible(s.Panel3Visible);
    const QString matchday = QString::fromStdString(s.Edit1Text);
    if (c_.Edit1->text() != matchday) c_.Edit1->setText(matchday);
    SetLabel(c_.LabelSeleTeam, s.LabelSeleTeam);
    SetLabel(c_.Lflnm, s.Lflnm);

    PaintBackground(c_.SubP1, s.SubP1Colour);
    PaintBackground(c_.SubP2, s.SubP2Colour);
    SetLabel(c_.Label101, s.Label101);
    SetLabel(c_.Label102, s.Label102);

    c_.LabelMess->setText(QString::fromStdString(s.LabelMess.Text));
    PaintText(c_.LabelMess, s.LabelMess.FontColour);
    QFont messFont = c_.LabelMess->font();
    if (s.LabelMess.FontSize > 0 && messFont.pointSize() != s.LabelMess.FontSize) {
        messFont.setPointSize(s.LabelMess.FontSize);
        c_.LabelMess->setFont(messFont);
    }

    menu_.sw20Home->setVisible(s.Sw20HomeVisible);
    c_.StringGrid1->refresh();
    c_.StringGrid2->refresh();
}

}  // namespace kicktab
