// Prediction window: showing and closing, the help memo, the layout and the
// painting of the table's cells.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "prediction/simu_odds.h"
#include "prediction/simu_paint.h"
#include "predictionwindow/prediction_window.h"
#include "session/prediction_odds.h"
#include "ui/colours.h"
#include "ui/string_grid.h"

namespace kicktab {

namespace {

// Memo1's colour, 0x00BBGGRR.
constexpr Colour kMemoColour = 0xFFFFC8;

}  // namespace

void PredictionWindow::ConnectShowHandlers() {
    connect(menu_.help, &QAction::triggered, this, [this] { ShowHelp(); });
    connect(c_.closeButton, &QPushButton::clicked, this, [this] { CloseSimuWindow(); });
    c_.grid->setDrawCell([this](Canvas& canvas, int col, int row, const CellRect& rect, CellState) {
        DrawCell(canvas, col, row, rect);
    });
}

void PredictionWindow::FillOnShow() {
    ShowSimuTable(simu_, main_.Data, main_.BaseTeam, GridUnit());
    ShowSimuOdds(simu_, PredictionTableOdds(main_), GridUnit());
    QPalette memo = c_.helpMemo->palette();
    memo.setColor(QPalette::Base, ResolveColour(kMemoColour));
    c_.helpMemo->setPalette(memo);
    resize(simu_.SimuWidth, height());
    ShowState();
    c_.grid->setFocus();
}

void PredictionWindow::Activated() {
    // A base team chosen in the main window meanwhile shows at once.
    simu_.BaseTeam = main_.BaseTeam;
    ShowBaseTeam();
}

void PredictionWindow::Resized() {
    if (c_.helpMemo->isVisible()) PlaceHelpMemo();
    Activated();
}

void PredictionWindow::PlaceHelpMemo() {
    const StringGrid& grid = *c_.grid;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int top = grid.height() + c_.topPanel->height() - c_.helpMemo->height();
    c_.helpMemo->setGeometry(grid.x(), top, grid.width() - scrollBar - 3, c_.helpMemo->height());
    c_.helpMemo->raise();
}

void PredictionWindow::ShowHelp() {
    c_.helpMemo->setVisible(!c_.helpMemo->isVisible());
    if (c_.helpMemo->isVisible()) PlaceHelpMemo();
}

void PredictionWindow::CloseSimuWindow() {
    kicktab::CloseSimuWindow(simu_);
    hide();
}

void PredictionWindow::DrawCell(Canvas& canvas, int col, int row, const CellRect& rect) {
    const GridModel& g = simu_.Grid;
    const SimuCellPaint paint = DecideSimuCellPaint(g, col, row);
    const std::string& text = g.Cell(col, row);
    if (paint.Background) canvas.SetBrush(*paint.Background);
    if (paint.TextColour) canvas.SetFontColour(*paint.TextColour);
    if (paint.Bold) canvas.SetBold(true);
    switch (paint.Place) {
        case SimuTextPlace::Default:
            if (paint.Background) canvas.TextAt(rect, rect.Left + 2, rect.Top + 2, text);
            break;
        case SimuTextPlace::Left4:
            canvas.TextAt(rect, rect.Left + 4, rect.Top + 2, text);
            break;
        case SimuTextPlace::Left2:
            canvas.TextAt(rect, rect.Left + 2, rect.Top + 2, text);
            break;
        case SimuTextPlace::Centred:
            canvas.TextAt(rect,
                          rect.Left + CentredTextOffset(g.ColWidth(col), canvas.TextWidth(text)),
                          rect.Top + 2, text);
            break;
    }
    canvas.SetPenWidth(1);
    if (paint.BottomLine) {
        canvas.SetPen(kSimuMatchdayLine);
        canvas.HLine(rect.Bottom, rect.Left, rect.Right + 1);
    }
    if (paint.RightLine) {
        canvas.SetPen(kSimuWinnerLine);
        canvas.VLine(rect.Right, rect.Top, rect.Bottom + 1);
    }
    // The default drawing of the next cell sets colours but not the weight.
    if (paint.Bold) canvas.SetBold(false);
}

}  // namespace kicktab
