// Every line of a multi-line cell is seen on screen: views with two-line
// cells (goal bars, home/away digits, dates over kick-off times, the base
// team's home and away results, two-line headers) are drawn by the real
// window with the real grid fonts at small and large sizes, and the band of
// each line must hold ink.
#include <QImage>
#include <QtTest>

#include "data/cp932.h"
#include "mainwindow/main_window.h"
#include "tests/gui/main_window_fixture.h"
#include "ui/string_grid.h"

using namespace kicktab;
using namespace kicktab::test;

namespace {

// The colour most pixels of the area have: the cell's background.
QRgb Background(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

bool HasInkOn(const QImage& image, const QRect& band, QRgb background) {
    const int paper = qGray(background);
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (qGray(image.pixel(x, y)) < paper - 80) return true;
    return false;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t lf = text.find('\n', start);
        lines.push_back(text.substr(start, lf == std::string::npos ? lf : lf - start));
        if (lf == std::string::npos) return lines;
        start = lf + 1;
    }
}

}  // namespace

class MultilineCellsTest : public QObject {
    Q_OBJECT

  private slots:
    void everyLineHasInk_data();
    void everyLineHasInk();
};

void MultilineCellsTest::everyLineHasInk_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("points");
    for (const int points : {6, 9, 12, 20})
        for (const int view : {16, 30, 40, 51})
            QTest::newRow(qPrintable(QStringLiteral("view %1 at %2 pt").arg(view).arg(points)))
                << view << points;
}

void MultilineCellsTest::everyLineHasInk() {
    QFETCH(int, view);
    QFETCH(int, points);
    Window w(/*realFonts=*/true);
    w.WriteSeason(ReadBytes(std::filesystem::path(KICKTAB_SAMPLES_DIR) / "j1-2025.KTG"));
    // A real-looking season with a base team; matchday 20 keeps view 30 on a
    // matchday with both dates and kick-off times.
    w.WriteSettings("FILE=2024KT.KTG\nFont=" + std::to_string(points) +
                    "\nTeam=" + Utf8ToCp932("鹿島") + "\nSW=" + std::to_string(view));
    w.form->resize(1800, 1400);
    w.Start();
    if (view == 30) {
        w.form->State().MatchdayBoxText = "20";
        w.form->ShowView(ViewId::MatchdayResults);
    }
    StringGrid* grid = w.form->Controls().Grid(1);
    QVERIFY(grid->model()->RowCount() > 2);
    const QImage image = grid->viewport()->grab().toImage();

    int checked = 0;
    const GridModel& model = *grid->model();
    for (int row = 0; row < model.RowCount(); ++row) {
        for (int col = 0; col < model.ColCount(); ++col) {
            const std::string& text = model.Cell(col, row);
            if (text.find('\n') == std::string::npos) continue;
            const CellRect r = grid->cellRect(col, row);
            if (r.Width() <= 2 || r.Height() <= 2 || r.Right > image.width() ||
                r.Bottom > image.height())
                continue;
            const QRect cell(r.Left, r.Top, r.Width(), r.Height());
            const QRgb paper = Background(image, cell);
            const std::vector<std::string> lines = Lines(text);
            const int n = static_cast<int>(lines.size());
            for (int i = 0; i < n; ++i) {
                if (lines[i].find_first_not_of(' ') == std::string::npos) continue;
                // The middle of the line's share of the cell: a neighbouring
                // line's ink may touch its edges.
                const int top = r.Top + i * r.Height() / n;
                const int bottom = r.Top + (i + 1) * r.Height() / n - 1;
                const QRect band(r.Left, top + (i > 0 ? 2 : 0), r.Width(),
                                 bottom - top - (i > 0 ? 2 : 0));
                QVERIFY2(HasInkOn(image, band, paper),
                         qPrintable(QStringLiteral("cell %1,%2 line %3 \"%4\" has no ink")
                                        .arg(col)
                                        .arg(row)
                                        .arg(i + 1)
                                        .arg(QString::fromStdString(lines[i]))));
                ++checked;
            }
        }
    }
    // The views do have two-line cells on screen.
    QVERIFY2(checked >= 4, qPrintable(QStringLiteral("only %1 lines checked").arg(checked)));
}

QTEST_MAIN(MultilineCellsTest)
#include "test_multiline_cells.moc"
