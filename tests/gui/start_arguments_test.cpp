// What the kicktab command line names: how the arguments are read, and what
// the main window does with a result file at start (a results page at start
// is fetched: web_fetch_gui_test.cpp). The
// windows run on the offscreen platform with recorded message boxes and
// desktop services.
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QtTest>
#include <sstream>

#include "app/command_line.h"
#include "data/cp932.h"
#include "tests/gui/interaction_fixture.h"
#include "ui/string_grid.h"

namespace kicktab::test {

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void arguments_data();
    void arguments();
};

class StartArgumentsTest : public QObject {
    Q_OBJECT

  private slots:
    void resultFileAtStart_data();
    void resultFileAtStart();
    void unreadableFileKeepsTheSettingsSeason();
    void windowShowsTheProgramIcon();
};

// ----- the arguments

void CommandLineTest::arguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");     // the start file, "" for none
    QTest::addColumn<QString>("address");  // the start address, "" for none
    QTest::addColumn<QString>("error");    // the start of the usage error's text

    const CommandLine::Kind start = CommandLine::Start, refused = CommandLine::UsageError;
    const struct {
        const char* name;
        QStringList arguments;
        CommandLine::Kind kind;
        const char* file;
        const char* address;
        const char* error;
    } rows[] = {
        {"nothing", {}, start, "", "", ""},
        {"relative file", {"2025KT.KTG"}, start, "/work/here/2025KT.KTG", "", ""},
        {"absolute file", {"/media/usb/結果.KTG"}, start, "/media/usb/結果.KTG", "", ""},
        {"file address", {"file:///tmp/a%20b.KTG"}, start, "/tmp/a b.KTG", "", ""},
        {"file after --", {"--", "-odd.KTG"}, start, "/work/here/-odd.KTG", "", ""},
        {"https",
         {"https://example.org/r?y=2025&d=1"},
         start,
         "",
         "https://example.org/r?y=2025&d=1",
         ""},
        {"HTTP in capitals", {"HTTP://example.org/"}, start, "", "http://example.org/", ""},
        // Qt's own options and their values are the toolkit's, not a file.
        {"toolkit options",
         {"-platform", "offscreen", "-reverse", "-style=fusion", "a.KTG"},
         start,
         "/work/here/a.KTG",
         "",
         ""},
        {"help", {"--help"}, CommandLine::Help, "", "", ""},
        {"help-all", {"--help-all"}, CommandLine::Help, "", "", ""},
        {"version", {"-v"}, CommandLine::Version, "", "", ""},
        {"unknown long option", {"--colour", "red"}, refused, "", "", "unknown option '--colour'"},
        {"unknown short option", {"-x", "a.KTG"}, refused, "", "", "unknown option '-x'"},
        {"two files", {"a.KTG", "b.KTG"}, refused, "", "", "one result file or address at a time"},
        {"other scheme", {"ftp://example.org/a.KTG"}, refused, "", "", "only http:// and https://"},
        {"address without host", {"https://"}, refused, "", "", "not a web address"},
        {"empty name", {""}, refused, "", "", "an empty file name"},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.arguments << int(r.kind) << QString::fromUtf8(r.file)
                              << QString::fromUtf8(r.address) << QString::fromUtf8(r.error);
}

void CommandLineTest::arguments() {
    QFETCH(QStringList, arguments);
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(QString, address);
    QFETCH(QString, error);
    arguments.prepend(QStringLiteral("kicktab"));
    const CommandLine command = ParseCommandLine(arguments, "/work/here");
    QCOMPARE(int(command.What), kind);
    QCOMPARE(QString::fromStdU16String(command.Options.File.u16string()), file);
    QCOMPARE(command.Options.Address.toString(), address);
    QVERIFY2(error.isEmpty() ? command.Error.isEmpty() : command.Error.startsWith(error),
             qPrintable(command.Error));
}

// ----- the window

namespace {

// The settings name the small 2024 season, with a base team.
void WriteSettingsWithBase(const std::filesystem::path& folder) {
    WriteBytes(folder / "Kicktab.ini", "FILE=2024KT.KTG\r\nTeam=" + Utf8ToCp932("ベータ") + "\r\n");
    WriteBytes(folder / "2024KT.KTG", SmallSeasonText());
}

std::string SettingsLine(const std::filesystem::path& folder, const std::string& key) {
    std::istringstream in(ReadBytes(folder / "Kicktab.ini"));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(key + "=", 0) == 0) return line;
    }
    return {};
}

}  // namespace

void StartArgumentsTest::resultFileAtStart_data() {
    QTest::addColumn<bool>("inFolder");     // the file named lies in the program's folder
    QTest::addColumn<QByteArray>("clash");  // a 2025KT.KTG already there, "" for none
    QTest::addColumn<QString>("opened");    // the name the window reads
    QTest::addColumn<QString>("season");    // the season label
    QTest::addColumn<QString>("baseTeam");
    QTest::addColumn<bool>("copied");
    QTest::newRow("from elsewhere") << false << QByteArray() << "2025KT.KTG"
                                    << "2025年"
                                    << "Non" << true;
    QTest::newRow("clash with another 2025KT.KTG")
        << false << QByteArray("an older season") << "2025KT (2).KTG"
        << "2025年"
        << "Non" << true;
    // Double-clicking the season in use keeps the base team.
    QTest::newRow("the settings' own file") << true << QByteArray() << "2024KT.KTG"
                                            << "2024年"
                                            << "ベータ" << false;
}

void StartArgumentsTest::resultFileAtStart() {
    QFETCH(bool, inFolder);
    QFETCH(QByteArray, clash);
    QFETCH(QString, opened);
    QFETCH(QString, season);
    QFETCH(QString, baseTeam);
    QFETCH(bool, copied);
    DesktopWindow w;
    WriteSettingsWithBase(w.Program());
    if (!clash.isEmpty()) WriteBytes(w.Program() / "2025KT.KTG", clash.toStdString());
    const auto downloads = w.folder.Outside() / "downloads";
    std::filesystem::create_directory(downloads);
    const std::string season2025 = SmallSeasonText("2025");
    WriteBytes(downloads / "2025KT.KTG", season2025);
    const auto file = inFolder ? w.Program() / "2024KT.KTG" : downloads / "2025KT.KTG";

    w.form->OpenAtStart(file);
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));

    QVERIFY(w.messages.shown.empty());
    QCOMPARE(w.C().seasonLabel->text(), season);
    QCOMPARE(QString::fromStdString(w.S().DataFileName), opened);
    QCOMPARE(QString::fromStdString(w.S().BaseTeam), baseTeam);
    QCOMPARE(w.C().Grid(1)->model()->Cell(0, 1), std::string("01 アルファ"));
    const QString line = w.C().messageLine->text();
    QCOMPARE(line.contains(QStringLiteral("データフォルダーに写しました")), copied);
    // The copy is whole; the file named and the folder's other files are as they were.
    const auto openedPath = w.Program() / opened.toStdU16String();
    QCOMPARE(ReadBytes(openedPath), inFolder ? SmallSeasonText() : season2025);
    QCOMPARE(ReadBytes(downloads / "2025KT.KTG"), season2025);
    if (!clash.isEmpty()) QCOMPARE(ReadBytes(w.Program() / "2025KT.KTG"), clash.toStdString());
    QCOMPARE(EntriesOutsideProgram(w), 1);  // downloads/

    // The next start reads the same file from the folder.
    w.form->close();
    QCOMPARE(SettingsLine(w.Program(), "FILE"), "FILE=" + Utf8ToCp932(opened.toStdString()));
}

void StartArgumentsTest::unreadableFileKeepsTheSettingsSeason() {
    DesktopWindow w;
    WriteSettingsWithBase(w.Program());
    const auto missing = w.folder.Outside() / "missing.KTG";
    w.form->OpenAtStart(missing);
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));

    QCOMPARE(w.messages.shown.size(), size_t{1});
    QVERIFY2(w.messages.shown[0].first.rfind("結果ファイルを開けません\n", 0) == 0,
             w.messages.shown[0].first.c_str());
    QCOMPARE(w.messages.shown[0].second, missing.string());
    QCOMPARE(w.C().seasonLabel->text(), QStringLiteral("2024年"));
    QCOMPARE(w.S().DataFileName, std::string("2024KT.KTG"));
    QCOMPARE(w.S().BaseTeam, std::string("ベータ"));
}

// The icon drawn at task-bar size: the green tile and the white table.
void StartArgumentsTest::windowShowsTheProgramIcon() {
    DesktopWindow w;
    const QIcon icon = w.form->windowIcon();
    QVERIFY(!icon.isNull());
    const QImage picture = icon.pixmap(64, 64).toImage();
    QCOMPARE(picture.size(), QSize(64, 64));
    const struct {
        QPoint at;
        QColor colour;
    } samples[] = {
        {{5, 32}, QColor(0x2e, 0x7d, 0x32)},   // the tile's left edge
        {{25, 40}, QColor(Qt::white)},         // a row of the table
        {{20, 10}, QColor(0x15, 0x65, 0xc0)},  // the table's header
        {{0, 0}, QColor(0, 0, 0, 0)},          // outside the rounded corner
    };
    for (const auto& s : samples)
        QVERIFY2(picture.pixelColor(s.at) == s.colour,
                 qPrintable(QStringLiteral("%1,%2: %3")
                                .arg(s.at.x())
                                .arg(s.at.y())
                                .arg(picture.pixelColor(s.at).name(QColor::HexArgb))));
}

}  // namespace kicktab::test

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int failed = 0;
    {
        kicktab::test::CommandLineTest t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        kicktab::test::StartArgumentsTest t;
        failed += QTest::qExec(&t, argc, argv);
    }
    return failed == 0 ? 0 : 1;
}

#include "start_arguments_test.moc"
