// No text is cut at a cell's edge: every grid view of J1 2025 after matchday
// 34, in Japanese and in English (texts and the shipped club names), at the
// smallest, the usual and the largest font step, drawn by the real Qt
// canvas as a saved picture draws it, each text measured by that canvas
// against the cell it is clipped to.
#include <QImage>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "data/club_names.h"
#include "grid/default_drawing.h"
#include "grid/forwarding_canvas.h"
#include "session/main_state.h"
#include "session/shown_analysis.h"
#include "session/view_commands.h"
#include "tests/gui/chart_fixture.h"
#include "texts/language.h"
#include "ui/fonts.h"
#include "ui/picture_export.h"
#include "ui/qt_text_measure.h"
#include "views/cell_renderer.h"
#include "views/shown_names.h"

using namespace kicktab;
using namespace kicktab::test;

namespace {

// Passes every call on to the real canvas and keeps the texts of the cell
// being painted that are still visible, with where the real canvas puts them.
class ClipCheckingCanvas : public ForwardingCanvas {
  public:
    using ForwardingCanvas::ForwardingCanvas;

    // A text as painted: the rectangle it is clipped to, where it starts, its width as measured by
    // the canvas, and the text.
    struct Placed {
        CellRect Clip;
        int X;
        int Width;
        std::string Text;
    };
    // Resets the list, so only the texts of the cell about to be painted are checked.
    void StartCell() { visible_.clear(); }
    const std::vector<Placed>& Visible() const { return visible_; }

    void Fill(const CellRect& rect) override {
        ForwardingCanvas::Fill(rect);
        // Anything that fills a text's whole clip rectangle hides that text, so it is dropped and
        // only texts still showing are checked.
        std::erase_if(visible_, [&](const Placed& t) { return Covers(rect, t.Clip); });
    }
    void TextAt(const CellRect& rect, int x, int y, std::string_view text) override {
        ForwardingCanvas::TextAt(rect, x, y, text);
        // A new text replaces earlier texts whose clip it covers; empty texts are not recorded.
        std::erase_if(visible_, [&](const Placed& t) { return Covers(rect, t.Clip); });
        if (!text.empty()) visible_.push_back({rect, x, TextWidth(text), std::string(text)});
    }
    void TextLines(const CellRect& rect, std::string_view text) override {
        ForwardingCanvas::TextLines(rect, text);
        // Splits on newlines and places each line at the left edge. When find returns npos, min
        // turns it into the end of the text. For "ab\ncd" this gives "ab" and then "cd", and start
        // becomes 6, which ends the loop. An empty line, as after a trailing newline, is skipped.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string_view line = text.substr(start, end - start);
            if (!line.empty())
                visible_.push_back({rect, rect.Left, TextWidth(line), std::string(line)});
            start = end + 1;
        }
    }

  private:
    // True when r contains the whole of clip.
    static bool Covers(const CellRect& r, const CellRect& clip) {
        return clip.Left >= r.Left && clip.Right <= r.Right && clip.Top >= r.Top &&
               clip.Bottom <= r.Bottom;
    }
    std::vector<Placed> visible_;
};

// Pairs a language with the short name used in the data row tags.
struct Language_ {
    Language language;
    const char* name;
};

}  // namespace

class FittingTextsTest : public QObject {
    Q_OBJECT

  private slots:
    // The English club names are read from the shipped translations file and installed for the
    // whole test. The file must load without problems and yield at least one name.
    void initTestCase() {
        ClubNameTable names;
        const auto problems = LoadClubNames(
            {std::filesystem::path(KICKTAB_TEST_DATA_DIR) / "../../translations/club-names-en.txt"},
            names);
        QVERIFY(problems.empty());
        QVERIFY(!names.empty());
        InstallEnglishClubNames(std::move(names));
    }
    // Puts back the language and the empty English name table that the test had changed.
    void cleanupTestCase() {
        SetLanguage(Language::Japanese);
        InstallEnglishClubNames({});
    }
    void noTextIsCut_data();
    void noTextIsCut();
};

void FittingTextsTest::noTextIsCut_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("points");
    // Two languages times three point sizes give six rows, tagged like "en 9 pt". The language is
    // passed as an int.
    for (const Language_ l : {Language_{Language::Japanese, "ja"}, {Language::English, "en"}})
        for (const int points : {6, 9, 12})
            QTest::addRow("%s %d pt", l.name, points) << static_cast<int>(l.language) << points;
}

void FittingTextsTest::noTextIsCut() {
    QFETCH(int, language);
    QFETCH(int, points);
    SetLanguage(static_cast<Language>(language));
    if (static_cast<Language>(language) == Language::English) QVERIFY(LanguageTextsLoaded());

    MainState s;
    QVERIFY(LoadAfter34(s.Data));
    s.BaseTeam = "鹿島";
    s.SimulationRuns = 2000;  // the words and widths, not the odds, are looked at
    s.GridFontSize = points;
    // Texts are measured with the Qt font of the current size, and CellUnit is taken from that
    // same measurement.
    QtTextMeasure measure(ResultGridFont(points));
    s.Measure = &measure;
    const GridMeasure grid = MeasureGridFont(measure, points);
    s.CellUnit = grid.CellUnit;

    int cellsWithText = 0;
    for (const ViewDef& v : AllViews()) {
        // Chart views have no grid, so they are skipped.
        if (v.DrawChart != nullptr) continue;
        // Each view is given the row height measured for this font size before it is chosen and
        // filled.
        for (GridPane& pane : s.Panes) pane.Grid.SetDefaultRowHeight(grid.RowHeight);
        s.MatchdayBoxText = "34";  // the analysis views stand after the last matchday played
        ChooseView(s, v.Id);
        CompleteAnalysis(s);
        const GridPane& pane = s.Panes[0];
        QStringList cut;
        const std::string png = GridPicture(
            pane.Grid,
            [&](Canvas& real, int col, int row, const CellRect& rect, CellState state) {
                // A fresh checking canvas wraps the real one for each cell. The default background
                // is drawn first, then the renderer, and only the texts left visible afterwards
                // are judged.
                ClipCheckingCanvas canvas(real);
                canvas.StartCell();
                DrawCellDefault(canvas, pane.Grid, col, row, rect, state);
                DrawGridCell(pane, s.CellUnit, canvas, col, row, rect, state);
                for (const auto& t : canvas.Visible()) {
                    ++cellsWithText;
                    // A text counts as cut if it starts left of its clip or ends past the clip's
                    // right edge: X 10 with width 50 in a clip from 0 to 55 ends at 60.
                    if (t.X < t.Clip.Left || t.X + t.Width > t.Clip.Right)
                        cut << QStringLiteral("col %1 row %2 \"%3\": %4 px in %5..%6")
                                   .arg(col)
                                   .arg(row)
                                   .arg(QString::fromStdString(t.Text))
                                   .arg(t.Width)
                                   .arg(t.X - t.Clip.Left)
                                   .arg(t.Clip.Right - t.Clip.Left);
                }
            },
            ResultGridFont(points), PictureFormat::Png);
        QVERIFY(!png.empty());
        // If KICKTAB_FIT_PICTURES names a folder, each view's picture is saved there, named by
        // view number and data tag.
        if (qEnvironmentVariableIsSet("KICKTAB_FIT_PICTURES")) {
            QImage image;
            image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                               static_cast<int>(png.size()));
            image.save(QStringLiteral("%1/view%2-%3.png")
                           .arg(qEnvironmentVariable("KICKTAB_FIT_PICTURES"))
                           .arg(ViewNumber(v.Id))
                           .arg(QTest::currentDataTag()));
        }
        // The failure message lists at most the first eight cut texts.
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("view %1: ").arg(ViewNumber(v.Id)) +
                                           cut.mid(0, 8).join(QStringLiteral("; "))));
    }
    // Ensures texts were checked at all, so that an empty drawing cannot pass.
    QVERIFY(cellsWithText > 0);
}

QTEST_MAIN(FittingTextsTest)
#include "fitting_texts_test.moc"
