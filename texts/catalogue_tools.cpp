// The command lines of kicktab and kicktab-table: help, usage errors and
// the tool's own messages. They have always been English, so that scripts
// and terminals of any locale read them; they are kept as they are.
#include "texts/catalogue.h"

namespace kicktab {

namespace {

using T = TextId;

// Same "Kicktab" context as the status texts, so one translations file serves both tables. Most
// sources are English. The FILE failures from TableFileMissing on are Japanese and reach English
// only through that file. Several help texts state limits: matchday 1-999, timeout 0.1-600
// seconds, runs 1-100000000, picture sides 200-8000 pixels. Nothing here checks them, so a limit
// changed where options are parsed needs its text changed as well. AppUsageError and AppNoDesktop
// name the program and end in a newline themselves. TableUsageError only wraps %1 with a hint.
const CatalogueEntry kToolTexts[] = {
    {T::AppDescription,
     QT_TRANSLATE_NOOP(
         "Kicktab",
         "Kicktab: tables of one season of the J.League (J1, J2, J3) from its results.")},
    {T::AppQuitAfterFirstPaintHelp,
     QT_TRANSLATE_NOOP("Kicktab",
                       "For tests: end the program once its first window has been painted.")},
    {T::AppTargetHelp,
     QT_TRANSLATE_NOOP("Kicktab",
                       "A result file to open (copied into the program's folder when it lies "
                       "elsewhere), or the http:// or https:// address of a results page.")},
    {T::AppEmptyFileName, QT_TRANSLATE_NOOP("Kicktab", "an empty file name")},
    {T::AppNotWebAddress, QT_TRANSLATE_NOOP("Kicktab", "not a web address: %1")},
    {T::AppNotLocalFile, QT_TRANSLATE_NOOP("Kicktab", "not a local file: %1")},
    {T::AppOnlyWebAddresses,
     QT_TRANSLATE_NOOP("Kicktab", "only http:// and https:// addresses can be read: %1")},
    {T::AppUnknownOption, QT_TRANSLATE_NOOP("Kicktab", "unknown option '%1'")},
    {T::AppOneTarget, QT_TRANSLATE_NOOP("Kicktab", "one result file or address at a time, not %1")},
    {T::AppUsageError,
     QT_TRANSLATE_NOOP("Kicktab", "kicktab: %1\nTry 'kicktab --help' for the options.\n")},
    // The values of DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM.
    {T::AppNoDesktop,
     QT_TRANSLATE_NOOP(
         "Kicktab",
         "kicktab: needs a desktop session (X11 or Wayland), and none could be opened "
         "(DISPLAY %1, WAYLAND_DISPLAY %2, QT_QPA_PLATFORM %3).\n")},

    {T::TableDescription,
     QT_TRANSLATE_NOOP(
         "Kicktab",
         "Prints one view of a result file as tab-separated text, as the main window's\n"
         "\"全セルをコピー(&C)\" copies it, or draws it into a PNG or SVG picture.")},
    {T::TableFooter,
     QT_TRANSLATE_NOOP(
         "Kicktab",
         "Exit status: 0 done; 1 the result or prediction file cannot be used, the\n"
         "page cannot be fetched or read, or a picture cannot be written; 2 usage error.")},
    {T::TableVersionHelp, QT_TRANSLATE_NOOP("Kicktab", "Print the version and exit")},
    {T::TableFileHelp,
     QT_TRANSLATE_NOOP("Kicktab",
                       "The result file (code page 932 or UTF-8), a saved results page,\n"
                       "the http:// or https:// address of the results page, or - for\n"
                       "standard input")},
    {T::TableDivisionHelp, QT_TRANSLATE_NOOP("Kicktab", "The division (default J1)")},
    {T::TableViewHelp,
     QT_TRANSLATE_NOOP("Kicktab", "The view by its number (--list-views; default 10)")},
    {T::TableBaseHelp,
     QT_TRANSLATE_NOOP("Kicktab",
                       "The base club of views 40, 113, 120 and 121: the league's "
                       "name (UTF-8) or the club's English name")},
    {T::TableMatchdayHelp,
     QT_TRANSLATE_NOOP("Kicktab",
                       "The matchday box, 1-999: view 30's, and the one views 110-121 stand after "
                       "(default: the last one played)")},
    {T::TableHomeOnlyHelp, QT_TRANSLATE_NOOP("Kicktab", "View 20 with home games only")},
    {T::TableRuiDispHelp,
     QT_TRANSLATE_NOOP("Kicktab", "Views 12-16: not 0 runs on past the last result")},
    {T::TableCellUnitHelp,
     QT_TRANSLATE_NOOP("Kicktab", "Pixels per half-width character (default 7)")},
    {T::TableEncodingHelp,
     QT_TRANSLATE_NOOP("Kicktab", "The encoding of the output (default utf-8)")},
    {T::TablePredictionsHelp,
     QT_TRANSLATE_NOOP("Kicktab", "Count a prediction file's games (*.jsm) first")},
    {T::TablePreviousHelp,
     QT_TRANSLATE_NOOP("Kicktab", "Views 110, 112: the season before, as the model's prior")},
    {T::TableTimeoutHelp,
     QT_TRANSLATE_NOOP("Kicktab", "Seconds a fetched page may take, 0.1-600 (default 30)")},
    {T::TableRunsHelp,
     QT_TRANSLATE_NOOP("Kicktab", "View 110: runs, 1-100000000 (default 100000)")},
    {T::TableSeedHelp,
     QT_TRANSLATE_NOOP("Kicktab", "View 110: the simulation's seed, 0-2^64-1 (default 1)")},
    {T::TableZonesHelp,
     QT_TRANSLATE_NOOP("Kicktab", "Zones of views 110, 111, 113, 120, 121, as T1,T3,B3")},
    {T::TableVerboseHelp,
     QT_TRANSLATE_NOOP("Kicktab", "Say the runs, seed, zones and matchday on standard error")},
    {T::TableListViewsHelp,
     QT_TRANSLATE_NOOP("Kicktab", "List the views: number, menu item and submenu, and exit")},
    {T::TablePngHelp,
     QT_TRANSLATE_NOOP("Kicktab", "Draw the view as a PNG picture instead of text")},
    {T::TableSvgHelp,
     QT_TRANSLATE_NOOP("Kicktab", "Draw the view as an SVG picture instead of text")},
    {T::TableWidthHelp,
     QT_TRANSLATE_NOOP("Kicktab", "A chart's picture width, 200-8000 (default 1200)")},
    {T::TableHeightHelp,
     QT_TRANSLATE_NOOP("Kicktab", "A chart's picture height, 200-8000 (default 800)")},
    {T::TableLangHelp,
     QT_TRANSLATE_NOOP("Kicktab",
                       "The language of the table's words and of --help (default: the locale's, "
                       "ja for ja_*, C and POSIX, else en)")},
    {T::TableUsageError, QT_TRANSLATE_NOOP("Kicktab", "%1 (try --help)")},
    {T::TableOneFile, QT_TRANSLATE_NOOP("Kicktab", "give exactly one result file")},
    {T::TableTakesNoValue, QT_TRANSLATE_NOOP("Kicktab", "%1 takes no value")},
    {T::TableNeedsValue, QT_TRANSLATE_NOOP("Kicktab", "%1 needs a value")},
    {T::TableUnknownOption, QT_TRANSLATE_NOOP("Kicktab", "unknown option %1")},
    {T::TableBadValue, QT_TRANSLATE_NOOP("Kicktab", "bad value for %1")},
    {T::TableHomeOnlyView, QT_TRANSLATE_NOOP("Kicktab", "--home-only is for view 20")},
    {T::TableSizeNeedsPicture,
     QT_TRANSLATE_NOOP("Kicktab", "--width and --height need --png or --svg")},
    {T::TableTextOptionsOnly,
     QT_TRANSLATE_NOOP("Kicktab", "--cell-unit and --encoding are for text, not --png or --svg")},
    {T::TableSizeForCharts,
     QT_TRANSLATE_NOOP("Kicktab",
                       "--width and --height are for a chart view; a grid is drawn whole")},
    {T::TableNothingToDraw, QT_TRANSLATE_NOOP("Kicktab", "%1: the view leaves nothing to draw")},
    // What went wrong with the FILE, and why, where the window's message
    // boxes keep their shorter texts; %1 the system's reason.
    {T::TableFileMissing, QT_TRANSLATE_NOOP("Kicktab", "結果ファイルがありません（%1）")},
    {T::TableFileIsFolder,
     QT_TRANSLATE_NOOP("Kicktab", "フォルダです。結果ファイルを指定してください")},
    {T::TableFileNotRegular,
     QT_TRANSLATE_NOOP("Kicktab", "通常のファイルではありません。結果ファイルを指定してください")},
    // The largest size in MiB.
    {T::TableFileTooLarge,
     QT_TRANSLATE_NOOP("Kicktab", "結果ファイルとしては大きすぎます（%1 MiBまで）")},
    {T::TableFileUnreadable, QT_TRANSLATE_NOOP("Kicktab", "結果ファイルを読めません（%1）")},
    {T::TableInputUnreadable, QT_TRANSLATE_NOOP("Kicktab", "標準入力を読めません（%1）")},
    // The division asked for and the divisions the file holds.
    {T::TableNoGameOfDivision,
     QT_TRANSLATE_NOOP("Kicktab", "このファイルには%1の試合がありません。あるのは %2 の試合です")},
    {T::TableNoGameAtAll, QT_TRANSLATE_NOOP("Kicktab", "このファイルには試合の行がありません")},
    {T::TableZoneTooLarge,
     QT_TRANSLATE_NOOP("Kicktab", "--zones %1: %2 has %3 clubs, too few for that zone")},
};

}  // namespace

// Like StatusTexts, returns a span over a static table without copying, valid for the program's
// whole life. Keeping the command-line texts in their own table lets them be looked up alongside
// the window's texts through the same CatalogueEntry shape. A new tool text needs only an entry
// above.
std::span<const CatalogueEntry> ToolTexts() { return kToolTexts; }

}  // namespace kicktab
