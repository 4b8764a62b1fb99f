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

void MainWindow::ShowState() {
    const MainState& s = state_;
    PaintBackground(c_.topBar, fixPColour_);
    SetLabel(c_.seasonLabel, s.SeasonLabel);
    // The division box follows the season label, which sizes itself to its
    // text, once an import has named the season; until then it keeps its place.
    if (!s.SeasonLabel.empty())
        c_.divisionBox->move(c_.seasonLabel->x() + c_.seasonLabel->width() + 3,
                             c_.divisionBox->y());
    SetIndex(c_.divisionBox, s.DivisionIndex);
    SetIndex(c_.layoutBox, s.LayoutIndex);

    c_.matchdayPanel->setVisible(s.MatchdayBoxVisible);
    const QString matchday = QString::fromStdString(s.MatchdayBoxText);
    if (c_.matchdayBox->text() != matchday) c_.matchdayBox->setText(matchday);
    SetLabel(c_.baseTeamLabel, s.BaseTeamLabel);
    SetLabel(c_.fileLabel, s.FileLabel);

    for (int n = 1; n <= 2; ++n) {
        PaintBackground(c_.HeaderStrip(n), s.Pane(n).HeaderColour);
        SetLabel(c_.PaneTitle(n), s.Pane(n).Title);
    }

    c_.messageLine->setText(QString::fromStdString(s.MessageLine.Text));
    PaintText(c_.messageLine, s.MessageLine.FontColour);
    QFont messFont = c_.messageLine->font();
    if (s.MessageLine.FontSize > 0 && messFont.pointSize() != s.MessageLine.FontSize) {
        messFont.setPointSize(s.MessageLine.FontSize);
        c_.messageLine->setFont(messFont);
    }

    menu_.homeOnly->setVisible(s.HomeOnlyItemVisible);
    c_.Grid(1)->refresh();
    c_.Grid(2)->refresh();
}

}  // namespace kicktab
