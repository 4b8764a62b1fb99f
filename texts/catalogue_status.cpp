// Failures: the message boxes' texts and captions. A file's own failure
// reads as the system reports it, the file named.
#include "texts/catalogue.h"

namespace kicktab {

namespace {

using T = TextId;

const CatalogueEntry kStatusTexts[] = {
    {T::FileOpenFailed, QT_TRANSLATE_NOOP("Kicktab", "cannot open %1: %2")},
    {T::FileNotRegular, QT_TRANSLATE_NOOP("Kicktab", "not a regular file: %1: %2")},
    {T::FileTooLarge, QT_TRANSLATE_NOOP("Kicktab", "too large: %1: %2")},
    {T::FileReadFailed, QT_TRANSLATE_NOOP("Kicktab", "cannot read %1: %2")},
    {T::FileNotWritable, QT_TRANSLATE_NOOP("Kicktab", "cannot write %1: %2")},
    {T::FileCreateFailed, QT_TRANSLATE_NOOP("Kicktab", "cannot create %1: %2")},
    {T::FileWriteFailed, QT_TRANSLATE_NOOP("Kicktab", "write failed: %1: %2")},
    {T::FileSyncFailed, QT_TRANSLATE_NOOP("Kicktab", "sync failed: %1: %2")},
    {T::FileCloseFailed, QT_TRANSLATE_NOOP("Kicktab", "close failed: %1: %2")},
    {T::FileReplaceFailed, QT_TRANSLATE_NOOP("Kicktab", "cannot replace %1: %2")},

    {T::ResultFileUnreadable, QT_TRANSLATE_NOOP("Kicktab", "INP-OPEN出来ません")},
    {T::NoGameOfDivision, QT_TRANSLATE_NOOP("Kicktab", "登録がゼロ件です。")},
    {T::NoGameOfDivisionCaption, QT_TRANSLATE_NOOP("Kicktab", "GameL->Count")},
    {T::FileNotWritten, QT_TRANSLATE_NOOP("Kicktab", "書込み出来ません\n%1")},
    {T::SettingsFileFailed, QT_TRANSLATE_NOOP("Kicktab", "OPEN不可")},
    {T::AdoptedFileUnreadable, QT_TRANSLATE_NOOP("Kicktab", "結果ファイルを開けません\n%1")},
    {T::AdoptedFileNotCopied,
     QT_TRANSLATE_NOOP("Kicktab", "結果ファイルをデータフォルダーに写せません\n%1")},
    {T::AdoptedFileNoFreeName,
     QT_TRANSLATE_NOOP(
         "Kicktab", "結果ファイルをデータフォルダーに写せません\n同じ名前のファイルが多すぎます")},

    {T::PredictionNotANumber, QT_TRANSLATE_NOOP("Kicktab", "数値が入力されませんでした")},
    {T::PredictionNoBaseTeam, QT_TRANSLATE_NOOP("Kicktab", "基準チームが指定されていません")},
    {T::PredictionScoreOutOfRange, QT_TRANSLATE_NOOP("Kicktab", "予想得点が範囲外です")},
    {T::PredictionClubNotFound, QT_TRANSLATE_NOOP("Kicktab", "List内　見つからない")},
    {T::PredictionFileNotWritten, QT_TRANSLATE_NOOP("Kicktab", "予想ファイル　OPEN不可")},
    {T::PredictionFileUnreadable, QT_TRANSLATE_NOOP("Kicktab", "DATA-FL  OPEN不可")},
    {T::PredictionSeasonMismatch,
     QT_TRANSLATE_NOOP("Kicktab", "年度（%1）またはカテゴリー（%2）が違います")},
    {T::InputErrorCaption, QT_TRANSLATE_NOOP("Kicktab", "入力エラー")},
    {T::PredictionFileErrorCaption, QT_TRANSLATE_NOOP("Kicktab", "ファイルの誤り")},

    {T::PictureNotDrawn, QT_TRANSLATE_NOOP("Kicktab", "画像を作れませんでした")},
    {T::PictureTooSmall,
     QT_TRANSLATE_NOOP("Kicktab",
                       "この大きさではグラフが読めません。%1×%2ピクセル以上で保存してください")},
    // The model's evaluation is a developer's tool; its words stay English.
    {T::PictureNotEncoded, QT_TRANSLATE_NOOP("Kicktab", "the picture cannot be encoded")},
    {T::PicturesNotBuilt,
     QT_TRANSLATE_NOOP("Kicktab", "this build draws no pictures (built without Qt)")},
    {T::NoGameOfAnyDivision, QT_TRANSLATE_NOOP("Kicktab", "no game of J1, J2 or J3")},
    {T::ClubNameLineBad,
     QT_TRANSLATE_NOOP("Kicktab", "%1 の %2 行目は「日本語名<TAB>表示名」ではないので読みません")},

    // A results page; the caption names its address.
    {T::WebRead, QT_TRANSLATE_NOOP("Kicktab", "結果ページを読み込みました")},
    {T::WebUnchanged, QT_TRANSLATE_NOOP("Kicktab", "結果ページは前回の取得から変わっていません")},
    {T::WebCancelled, QT_TRANSLATE_NOOP("Kicktab", "結果ページの取得を取り消しました")},
    {T::WebBadAddress,
     QT_TRANSLATE_NOOP("Kicktab", "http:// または https:// で始まるアドレスではありません")},
    {T::WebBusy, QT_TRANSLATE_NOOP("Kicktab", "ほかのページを取得しているところです")},
    {T::WebNoNetwork, QT_TRANSLATE_NOOP("Kicktab", "ネットワークにつながりません")},
    {T::WebHostNotFound, QT_TRANSLATE_NOOP("Kicktab", "ホスト名が見つかりません")},
    {T::WebConnectionFailed,
     QT_TRANSLATE_NOOP("Kicktab", "サーバーが接続を拒んだか、接続が途中で切れました")},
    {T::WebTlsFailure, QT_TRANSLATE_NOOP("Kicktab", "安全な接続（TLS）を確立できません")},
    {T::WebHttpError, QT_TRANSLATE_NOOP("Kicktab", "サーバーの応答：%1")},
    {T::WebTooManyRedirects, QT_TRANSLATE_NOOP("Kicktab", "転送が多すぎます（転送の繰り返し？）")},
    {T::WebInsecureRedirect,
     QT_TRANSLATE_NOOP("Kicktab", "https から http への転送なので、たどりません")},
    {T::WebTimeout, QT_TRANSLATE_NOOP("Kicktab", "時間内に応答が終わりません")},
    {T::WebCutOff, QT_TRANSLATE_NOOP("Kicktab", "ページが途中で切れています")},
    {T::WebTooLarge, QT_TRANSLATE_NOOP("Kicktab", "ページが大きすぎます（%1 MiB 超）")},
    {T::WebNotHtml, QT_TRANSLATE_NOOP("Kicktab", "HTML のページではありません")},
    {T::WebTooDeep, QT_TRANSLATE_NOOP("Kicktab", "ページの要素の入れ子が深すぎて読めません")},
    {T::WebNoResultsTable, QT_TRANSLATE_NOOP("Kicktab", "ページに試合結果の表がありません")},
    {T::WebMissingColumns, QT_TRANSLATE_NOOP("Kicktab", "試合結果の表に列がありません：%1")},
    {T::WebTooManyPages,
     QT_TRANSLATE_NOOP("Kicktab", "試合結果が %1 ページより多くのページに分かれています")},
    {T::WebFetchFailed, QT_TRANSLATE_NOOP("Kicktab", "ページを取得できません")},
    {T::WebNotReadable, QT_TRANSLATE_NOOP("Kicktab", "ページを読めません")},
    // The system's own reason after a cause.
    {T::WebReason, QT_TRANSLATE_NOOP("Kicktab", "（%1）")},
    {T::WebNoFetching, QT_TRANSLATE_NOOP("Kicktab", "この版はページを取得できません")},
};

}  // namespace

// Hands out the static table as a span without copying it. The span views storage that lives for
// the whole program, so a caller may keep it, and its size is the entry count fixed at compile
// time. Lookups go through this span rather than the array, which stays private to this
// translation unit. A text added above becomes visible to them with no other change here.
std::span<const CatalogueEntry> StatusTexts() { return kStatusTexts; }

}  // namespace kicktab
