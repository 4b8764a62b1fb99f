// kicktab-table --png / --svg on J1 2025 after matchday 34: the built tool
// is run as a user would, with a desktop's platform asked for and no
// display, and its pictures are read back.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "data/cp932.h"
#include "session/main_state.h"
#include "session/view_commands.h"
#include "tests/gui/chart_fixture.h"
#include "ui/fonts.h"
#include "ui/qt_text_measure.h"
#include "views/cell_renderer.h"

using namespace kicktab;
using namespace kicktab::test;

namespace {

// The defaults are what RunTable returns when the tool times out or does not exit normally: status
// -1 fails every check for status 0 or 1, and err is then empty.
struct ToolRun {
    int status = -1;
    QString err;
};

// The tool with a desktop's platform set and no display: it must draw all
// the same.
ToolRun RunTable(const QStringList& args) {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // xcb is asked for while both display variables are removed, so the tool has no display to
    // connect to even when the test itself runs on a desktop.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    tool.setProcessEnvironment(env);
    // The caller's options come first and the season file kAfter34 is always appended as the last
    // argument; the executable's path comes from the KICKTAB_TABLE_EXE macro.
    tool.start(QStringLiteral(KICKTAB_TABLE_EXE),
               args + QStringList{QString::fromStdString(kAfter34.string())});
    // Waits up to 120000 ms, two minutes; standard output is never read, only the exit code and
    // standard error.
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit) return {};
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
}

// View 90 of the season as the tool lays it out: measured in the result
// grids' font, as the window's start-up measures.
void FillAsTheTool(MainState& s, ViewId view) {
    // Static so that the pointer stored in s.Measure stays valid after this function returns.
    static QtTextMeasure measure(ResultGridFont(s.GridFontSize));
    s.Measure = &measure;
    // Cell unit and row height come from the measured font and are set on the state before
    // ChooseView lays out the view.
    const GridMeasure grid = MeasureGridFont(measure, s.GridFontSize);
    s.CellUnit = grid.CellUnit;
    for (GridPane& pane : s.Panes) pane.Grid.SetDefaultRowHeight(grid.RowHeight);
    ChooseView(s, view);
}

// An empty array when the file cannot be opened; the SVG test then finds no root element and its
// root comparison fails.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TablePicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void gridViewIsDrawnWhole();
    void chartHasTheSizeAskedFor_data();
    void chartHasTheSizeAskedFor();
    void chartSvgIsWellFormedAndNamesEveryClub();
    void failedWriteLeavesNothing();
};

void TablePicturesTest::gridViewIsDrawnWhole() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("月別.png"));
    const ToolRun run =
        RunTable({QStringLiteral("--view"), QStringLiteral("90"), QStringLiteral("--png"), png});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // Both this picture and the expected one are converted to RGB32, so the comparison does not
    // depend on the pixel format each PNG decodes to.
    const QImage picture = QImage(png, "PNG").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());

    MainState s;
    QVERIFY(LoadAfter34(s.Data));
    FillAsTheTool(s, ViewId::MonthlyRecord);
    const GridPane& pane = s.Panes[0];
    // The pane's row count is checked first, so a view laid out differently fails here rather than
    // in the picture comparison.
    QVERIFY(pane.Grid.RowCount() == 21);
    QCOMPARE(picture.size(), GridPictureSize(pane.Grid));
    // Painted cell by cell as the window paints them, not only sized alike.
    const std::string expected = GridPicture(
        pane.Grid,
        [&](Canvas& c, int col, int row, const CellRect& rect, CellState state) {
            DrawGridCell(pane, s.CellUnit, c, col, row, rect, state);
        },
        ResultGridFont(s.GridFontSize), PictureFormat::Png);
    QCOMPARE(picture, QImage::fromData(QByteArray::fromStdString(expected), "PNG")
                          .convertToFormat(QImage::Format_RGB32));
}

void TablePicturesTest::chartHasTheSizeAskedFor_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QSize>("size");
    // Without --width and --height the tool draws 1200 x 800.
    QTest::newRow("rank chart, default size") << QStringList{"--view", "120"} << QSize(1200, 800);
    QTest::newRow("points chart, asked size")
        << QStringList{"--view", "121", "--width", "640", "--height", "480"} << QSize(640, 480);
    // The options are also accepted in the --option=value form.
    QTest::newRow("smallest, tall")
        << QStringList{"--view=120", "--width=200", "--height=1600"} << QSize(200, 1600);
}

void TablePicturesTest::chartHasTheSizeAskedFor() {
    QFETCH(QStringList, args);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("chart.png"));
    const ToolRun run = RunTable(args + QStringList{QStringLiteral("--png"), png});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QImage picture(png, "PNG");
    QCOMPARE(picture.size(), size);
    // Something is drawn on the white ground.
    int inked = 0;
    // Every fourth pixel in each direction is sampled, and a pixel counts as ink when its grey
    // value is below 128; a 1200 x 800 chart gives 300 x 200 = 60000 samples, of which more than
    // 100 must be inked.
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4) inked += qGray(picture.pixel(x, y)) < 128;
    QVERIFY2(inked > 100, qPrintable(QString::number(inked)));
}

void TablePicturesTest::chartSvgIsWellFormedAndNamesEveryClub() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString svg = dir.filePath(QStringLiteral("順位.svg"));
    const QString png = dir.filePath(QStringLiteral("順位.png"));
    const ToolRun run = RunTable({QStringLiteral("--view"), QStringLiteral("120"),
                                  QStringLiteral("--base"), QStringLiteral("鹿島"),
                                  QStringLiteral("--svg"), svg, QStringLiteral("--png"), png});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // The PNG written in the same run as the SVG keeps the default size.
    QCOMPARE(QImage(png, "PNG").size(), QSize(1200, 800));

    QXmlStreamReader xml(ReadFile(svg));
    QString root;
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        // Only the first start element is recorded, so root is the document's outermost element.
        if (xml.isStartElement() && root.isEmpty()) root = xml.name().toString();
        if (xml.isCharacters()) text += xml.text();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(root, QStringLiteral("svg"));
    // Qt writes a text in pieces where its script changes ("川崎" "F").
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    SeasonData data;
    QVERIFY(LoadAfter34(data));
    // Every one of the 20 clubs' names must appear somewhere in the joined SVG text.
    QCOMPARE(data.TeamL.size(), std::size_t{20});
    for (const auto& club : data.TeamL) {
        const std::string name = club->Name;
        QVERIFY2(text.contains(QString::fromStdString(name)), name.c_str());
    }
}

void TablePicturesTest::failedWriteLeavesNothing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder missing does not exist, so the tool cannot write the file.
    const QString png = dir.filePath(QStringLiteral("missing/chart.png"));
    const ToolRun run =
        RunTable({QStringLiteral("--view"), QStringLiteral("121"), QStringLiteral("--png"), png});
    // The failure exits with code 1 and a message that starts with the tool's name and names the
    // path asked for.
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("kicktab-table: ")) && run.err.contains(png),
             qPrintable(run.err));
    // The tool must not create the missing folder while trying to write.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing"))));
}

// QTEST_MAIN supplies this program's main, which builds the application object and runs this
// single test class.
QTEST_MAIN(TablePicturesTest)
#include "table_pictures_test.moc"
