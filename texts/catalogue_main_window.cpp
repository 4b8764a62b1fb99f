// The main window: its title, menus and pop-up menu, controls, dialogs,
// message boxes and the message line's texts.
#include "texts/catalogue.h"

namespace kicktab {

namespace {

using T = TextId;

// Pairs each main-window TextId with its Japanese source text. QT_TRANSLATE_NOOP under the
// "Kicktab" context leaves the array holding the plain UTF-8 string, while marking it for lupdate
// to extract. Entries follow the window's areas: menus, controls, dialogs, then the message line
// and the fetch texts. Placeholders are numbered by argument, not by position in the text. For
// example, FetchDone and FetchProgressKilobytes put %2 before %1, so callers must pass the address
// first. FetchFailed's %1 is filled with one of the FetchFailed... texts.
const CatalogueEntry kMainWindowTexts[] = {
    {T::MainWindowTitle, QT_TRANSLATE_NOOP("Kicktab", "Kicktab Jリーグ試合結果")},
    {T::MenuViews, QT_TRANSLATE_NOOP("Kicktab", "結果表示")},
    {T::MenuGroupStandings, QT_TRANSLATE_NOOP("Kicktab", "最新順位")},
    {T::MenuGroupTeams, QT_TRANSLATE_NOOP("Kicktab", "チーム別勝敗")},
    {T::MenuGroupHomeAway, QT_TRANSLATE_NOOP("Kicktab", "Home.Away")},
    {T::MenuGroupStreaks, QT_TRANSLATE_NOOP("Kicktab", "連勝連敗")},
    {T::MenuGroupAttendance, QT_TRANSLATE_NOOP("Kicktab", "入場者数")},
    {T::MenuViewNumberTip, QT_TRANSLATE_NOOP("Kicktab", "表示番号 %1")},
    {T::MenuScreen, QT_TRANSLATE_NOOP("Kicktab", "画面")},
    {T::MenuEnlargeFont, QT_TRANSLATE_NOOP("Kicktab", "文字：大")},
    {T::MenuReduceFont, QT_TRANSLATE_NOOP("Kicktab", "文字：小")},
    {T::MenuClearLineMarks, QT_TRANSLATE_NOOP("Kicktab", "選択行解除")},
    {T::MenuCaptureToFile, QT_TRANSLATE_NOOP("Kicktab", "画面キャプチャ.出力")},
    {T::MenuCaptureToClipboard, QT_TRANSLATE_NOOP("Kicktab", "画面キャプチャ.COPY")},
    {T::MenuFitSize, QT_TRANSLATE_NOOP("Kicktab", "画面最適化")},
    {T::MenuCopyAllCells, QT_TRANSLATE_NOOP("Kicktab", "全セルをコピー(&C)")},
    {T::MenuSavePicture, QT_TRANSLATE_NOOP("Kicktab", "画像として保存…")},
    {T::MenuRedisplay, QT_TRANSLATE_NOOP("Kicktab", "再表示")},
    {T::MenuSetStartView, QT_TRANSLATE_NOOP("Kicktab", "初期画面に設定する")},
    {T::MenuFile, QT_TRANSLATE_NOOP("Kicktab", "File")},
    {T::MenuOpenWebPage, QT_TRANSLATE_NOOP("Kicktab", "Webサイトを開く")},
    {T::MenuOpenResultFile, QT_TRANSLATE_NOOP("Kicktab", "別File開く")},
    {T::MenuSaveResultFileAs, QT_TRANSLATE_NOOP("Kicktab", "別名で保存")},
    {T::MenuQuit, QT_TRANSLATE_NOOP("Kicktab", "終了")},
    {T::MenuPredictions, QT_TRANSLATE_NOOP("Kicktab", "勝敗予想")},
    {T::MenuShowPredictions, QT_TRANSLATE_NOOP("Kicktab", "予想画面表示")},
    {T::MenuCancelPredictions, QT_TRANSLATE_NOOP("Kicktab", "予想を取り消す")},
    {T::MenuInfo, QT_TRANSLATE_NOOP("Kicktab", "Info")},
    {T::MenuOpenProgramFolder, QT_TRANSLATE_NOOP("Kicktab", "アプリフォルダーを開く")},
    {T::MenuShowProgramPath, QT_TRANSLATE_NOOP("Kicktab", "EXE.Path")},
    // The pop-up menu's marking item: before the first click, with the
    // clicked row, and in the views that offer no marking.
    {T::MarkRowStart, QT_TRANSLATE_NOOP("Kicktab", "この行に色を付ける")},
    {T::MarkRow, QT_TRANSLATE_NOOP("Kicktab", "%1行に色を付ける")},
    {T::NoLineMark, QT_TRANSLATE_NOOP("Kicktab", "***")},
    {T::MenuClearLineColours, QT_TRANSLATE_NOOP("Kicktab", "行の色をクリアー")},
    {T::MenuHomeOnly, QT_TRANSLATE_NOOP("Kicktab", "Homeのみ")},

    {T::PaneNumber, QT_TRANSLATE_NOOP("Kicktab", "<%1>")},
    {T::MatchdayBoxTip, QT_TRANSLATE_NOOP("Kicktab", "F12：次節　F11：前節")},
    {T::MatchdayBoxLabel, QT_TRANSLATE_NOOP("Kicktab", "節")},
    {T::BaseTeamLabelInitial, QT_TRANSLATE_NOOP("Kicktab", "基準Team：")},
    // The base team's name, or the settings' word for none.
    {T::BaseTeamLabel, QT_TRANSLATE_NOOP("Kicktab", "基準チーム： %1")},
    {T::SeasonLabel, QT_TRANSLATE_NOOP("Kicktab", "%1年")},
    {T::LayoutOneGrid, QT_TRANSLATE_NOOP("Kicktab", "1画面")},
    {T::LayoutSideBySide, QT_TRANSLATE_NOOP("Kicktab", "横2画面")},
    {T::LayoutStacked, QT_TRANSLATE_NOOP("Kicktab", "縦2画面")},
    {T::CancelButton, QT_TRANSLATE_NOOP("Kicktab", "キャンセル")},
    {T::ProductLabel, QT_TRANSLATE_NOOP("Kicktab", "Kicktab　")},
    {T::PastePanelLabel, QT_TRANSLATE_NOOP("Kicktab", "Webサイトを貼り付ける")},
    {T::PasteButton, QT_TRANSLATE_NOOP("Kicktab", "貼付け")},
    {T::OpenResultTitle, QT_TRANSLATE_NOOP("Kicktab", "読込む結果Fileを指定")},
    {T::OpenResultFilter,
     QT_TRANSLATE_NOOP("Kicktab", "結果File (*.KTG);;TEXT (*.txt);;全てのファイル (*.*)")},
    {T::SavePictureTitle, QT_TRANSLATE_NOOP("Kicktab", "画像として保存")},

    {T::InfoCaption, QT_TRANSLATE_NOOP("Kicktab", "Info")},
    // The program's path and version.
    {T::ProgramPathMessage, QT_TRANSLATE_NOOP("Kicktab", "%1 \n  Ver %2")},
    {T::StartViewCaption, QT_TRANSLATE_NOOP("Kicktab", "初期画面の設定")},
    {T::StartViewSet, QT_TRANSLATE_NOOP("Kicktab", "画面<%1>を初期画面としてセットしました")},
    {T::ExceptionCaption, QT_TRANSLATE_NOOP("Kicktab", "Kicktab")},
    {T::UnknownException, QT_TRANSLATE_NOOP("Kicktab", "例外が発生しました")},

    {T::LoadedFileMessage, QT_TRANSLATE_NOOP("Kicktab", "  読込ファイル%1")},
    {T::SavedAsMessage, QT_TRANSLATE_NOOP("Kicktab", "  出力ファイル名： %1")},
    // The active grid and the layout's number.
    {T::LayoutMessage, QT_TRANSLATE_NOOP("Kicktab", " アクティブSG=%1  レイアウト番号：%2")},
    {T::NoViewForStartView,
     QT_TRANSLATE_NOOP("Kicktab", "表示中の画面がないため、初期画面は変わりません")},
    {T::StartViewNextTime,
     QT_TRANSLATE_NOOP("Kicktab", "次回起動時に、初期画面として表示されます")},
    // The font's step from its default, signed ("+1", "-2").
    {T::FontEnlarged,
     QT_TRANSLATE_NOOP("Kicktab", " ◎Fontサイズを%1調整します。再起動すると有効になります。")},
    {T::FontReduced,
     QT_TRANSLATE_NOOP("Kicktab", " ◆Fontサイズを%1調整します。再起動すると有効になります。")},
    {T::ProgramFolderCreated, QT_TRANSLATE_NOOP("Kicktab", "データフォルダーを作成しました：%1")},
    // The view's number and the row double-clicked.
    {T::BaseTeamPicked, QT_TRANSLATE_NOOP("Kicktab", " %1 %2行目　基準チーム　選択完了")},
    // Seconds since midnight, the part of the file's name that varies.
    {T::CaptureFileMessage, QT_TRANSLATE_NOOP("Kicktab", "出力File名   FormYYYYMMDD_%1.JPG")},
    {T::CaptureCopied,
     QT_TRANSLATE_NOOP("Kicktab", " 画面キャプチャをクリップボードにコピーしました")},
    // The file given at start and its copy in the program's folder.
    {T::AdoptedMessage, QT_TRANSLATE_NOOP("Kicktab", " %1 をデータフォルダーに写しました：%2")},
    {T::WebAddressNotOpened, QT_TRANSLATE_NOOP("Kicktab", " Webアドレスを開けません：%1")},
    {T::NoViewForPicture,
     QT_TRANSLATE_NOOP("Kicktab", "表示中の画面がないため、画像は保存できません")},
    {T::PictureSaved, QT_TRANSLATE_NOOP("Kicktab", " 画像を保存しました：%1")},
    {T::AnalysisCancelled, QT_TRANSLATE_NOOP("Kicktab", " 計算を取り消しました")},

    {T::MenuFetchResults, QT_TRANSLATE_NOOP("Kicktab", "Webから結果を取得")},
    {T::MenuFetchSeason, QT_TRANSLATE_NOOP("Kicktab", "シーズンを選んで取得…")},
    {T::MenuFetchOnStart, QT_TRANSLATE_NOOP("Kicktab", "起動時に取得")},
    {T::SeasonDialogTitle, QT_TRANSLATE_NOOP("Kicktab", "シーズンを選んで取得")},
    {T::SeasonDialogYear, QT_TRANSLATE_NOOP("Kicktab", "年度")},
    {T::SeasonDialogDivision, QT_TRANSLATE_NOOP("Kicktab", "カテゴリー")},
    {T::SeasonDialogFetch, QT_TRANSLATE_NOOP("Kicktab", "取得")},
    {T::PasteFetchButton, QT_TRANSLATE_NOOP("Kicktab", "Webから取得")},
    // The page's address; then the kilobytes received so far.
    {T::FetchProgress, QT_TRANSLATE_NOOP("Kicktab", " 結果を取得しています：%1")},
    {T::FetchProgressKilobytes, QT_TRANSLATE_NOOP("Kicktab", " 結果を取得しています（%2 KB）：%1")},
    // The page's address and the number of games read.
    {T::FetchDone, QT_TRANSLATE_NOOP("Kicktab", " %2試合を取得しました：%1")},
    {T::FetchUnchanged, QT_TRANSLATE_NOOP("Kicktab", " 前回の取得から変わっていません：%1")},
    {T::FetchCancelled, QT_TRANSLATE_NOOP("Kicktab", " 取得を取り消しました：%1")},
    // The cause (one of the FetchFailed... texts) and the page's address.
    {T::FetchFailed, QT_TRANSLATE_NOOP("Kicktab", " 結果を取得できません（%1）：%2")},
    {T::FetchFailedBadAddress, QT_TRANSLATE_NOOP("Kicktab", "Webアドレスではありません")},
    {T::FetchFailedBusy, QT_TRANSLATE_NOOP("Kicktab", "ほかの取得が続いています")},
    {T::FetchFailedNoNetwork, QT_TRANSLATE_NOOP("Kicktab", "ネットワークにつながりません")},
    {T::FetchFailedHostNotFound, QT_TRANSLATE_NOOP("Kicktab", "サーバーの名前が見つかりません")},
    {T::FetchFailedNoConnection, QT_TRANSLATE_NOOP("Kicktab", "サーバーにつながりません")},
    {T::FetchFailedTls, QT_TRANSLATE_NOOP("Kicktab", "安全な接続ができません")},
    {T::FetchFailedServerAnswer, QT_TRANSLATE_NOOP("Kicktab", "サーバーの応答")},
    {T::FetchFailedTooManyRedirects, QT_TRANSLATE_NOOP("Kicktab", "転送が多すぎます")},
    {T::FetchFailedInsecureRedirect,
     QT_TRANSLATE_NOOP("Kicktab", "httpsからhttpへの転送には従いません")},
    {T::FetchFailedTimeout, QT_TRANSLATE_NOOP("Kicktab", "時間内に応答がありません")},
    {T::FetchFailedCutOff, QT_TRANSLATE_NOOP("Kicktab", "ページが途中で切れています")},
    {T::FetchFailedTooLarge, QT_TRANSLATE_NOOP("Kicktab", "ページが32MiBを超えています")},
    {T::FetchFailedNotHtml, QT_TRANSLATE_NOOP("Kicktab", "HTMLのページではありません")},
    {T::FetchFailedTooDeep, QT_TRANSLATE_NOOP("Kicktab", "ページの入れ子が深すぎます")},
    {T::FetchFailedNoResultsTable,
     QT_TRANSLATE_NOOP("Kicktab", "ページに試合結果の表がありません")},
    // The columns the table lacks, as the page reader names them.
    {T::FetchFailedMissingColumns, QT_TRANSLATE_NOOP("Kicktab", "結果の表に列がありません：%1")},
    {T::FetchFailedTooManyPages, QT_TRANSLATE_NOOP("Kicktab", "ページが50を超えて続いています")},
    {T::FetchFailedOther, QT_TRANSLATE_NOOP("Kicktab", "取得に失敗しました")},
    {T::SeasonFileMissing, QT_TRANSLATE_NOOP("Kicktab", " 結果ファイルがありません：%1")},

    {T::GuideTitle, QT_TRANSLATE_NOOP("Kicktab", "Jリーグの試合結果を読み込みましょう")},
    {T::GuideText,
     QT_TRANSLATE_NOOP(
         "Kicktab",
         "試合結果を読み込むと、順位表・勝敗表・順位推移・優勝や降格の条件などを表示します。\n"
         "結果はJリーグの公式データサイトから取得できます（シーズンは「File」→"
         "「シーズンを選んで取得…」で選べます）。")},
    {T::GuideFetch, QT_TRANSLATE_NOOP("Kicktab", "今シーズンの結果を取得")},
    {T::GuideFetchNote,
     QT_TRANSLATE_NOOP("Kicktab", "公式データサイトから今年の結果を読み込みます")},
    {T::GuideOpen, QT_TRANSLATE_NOOP("Kicktab", "結果ファイルを開く…")},
    {T::GuideOpenNote, QT_TRANSLATE_NOOP("Kicktab", "保存してある結果ファイル（.KTG）を開きます")},
    {T::GuideSample, QT_TRANSLATE_NOOP("Kicktab", "サンプルで試す")},
    {T::GuideSampleNote, QT_TRANSLATE_NOOP("Kicktab", "2025年のJ1全試合で試します")},
    {T::SampleCopied, QT_TRANSLATE_NOOP("Kicktab", " サンプルの結果ファイルを写しました：%1")},
    {T::SampleNotFound,
     QT_TRANSLATE_NOOP("Kicktab", " サンプルの結果ファイルが見つかりません：%1")},
};

}  // namespace

// The span takes its size from the array, so an entry added above is handed out without any other
// change.
std::span<const CatalogueEntry> MainWindowTexts() { return kMainWindowTexts; }

}  // namespace kicktab
