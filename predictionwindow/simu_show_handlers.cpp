// Prediction window: showing and closing, the help memo, the layout and the
// painting of the table's cells.
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "prediction/simu_odds.h"
#include "prediction/simu_paint.h"
#include "predictionwindow/prediction_window.h"
#include "session/prediction_odds.h"
#include "session/simu_words.h"
#include "texts/texts.h"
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
    WidenColumnsToShownTexts();
    QPalette memo = c_.helpMemo->palette();
    memo.setColor(QPalette::Base, ResolveColour(kMemoColour));
    c_.helpMemo->setPalette(memo);
    resize(simu_.SimuWidth, height());
    ShowState();
    c_.grid->setFocus();
}

void PredictionWindow::WidenColumnsToShownTexts() {
    GridModel& g = simu_.Grid;
    QFont bold = c_.grid->gridFont();
    bold.setBold(true);
    const QFontMetrics regularMetrics(c_.grid->gridFont());
    const QFontMetrics boldMetrics(bold);
    // Room for the text's left offset (4 at most): the designed widths stay
    // wherever the texts already fit them.
    constexpr int room = 4;
    for (int col = 0; col < g.ColCount(); ++col) {
        if (g.ColWidth(col) == 0) continue;  // a hidden carrier stays hidden
        int widest = 0;
        for (int row = 0; row < g.RowCount(); ++row) {
            const QFontMetrics& metrics =
                DecideSimuCellPaint(g, col, row).Bold ? boldMetrics : regularMetrics;
            const auto measure = [&](const std::string& text) {
                widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(text)));
            };
            measure(SimuShownText(g, col, row));
            // A winner still to be predicted is either club or the draw.
            if (col == kSimuColWinner && row > 0) {
                measure(SimuShownText(g, kSimuColHome, row));
                measure(SimuShownText(g, kSimuColAway, row));
                measure(std::string(Text(TextId::SimuDrawWinner)));
            }
        }
        const int missing = widest + room - g.ColWidth(col);
        if (missing <= 0) continue;
        g.SetColWidth(col, g.ColWidth(col) + missing);
        simu_.SimuWidth += missing;
    }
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
    const std::string text = SimuShownText(g, col, row);
    if (paint.Background) canvas.SetBrush(*paint.Background);
    if (paint.TextColour) canvas.SetFontColour(*paint.TextColour);
    if (paint.Bold) canvas.SetBold(true);
    switch (paint.Place) {
        case SimuTextPlace::Default:
            // The grid's own drawing painted the cell's text: a club shown
            // by another name is painted again over it.
            if (paint.Background || text != g.Cell(col, row))
                canvas.TextAt(rect, rect.Left + 2, rect.Top + 2, text);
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
