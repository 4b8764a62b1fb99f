// The prediction window: caption, labels, buttons, menus, its help memo,
// the table's headers and the open dialog.
#include "texts/catalogue.h"

namespace kicktab {

namespace {

using T = TextId;

const CatalogueEntry kPredictionWindowTexts[] = {
    // The division and the season.
    {T::SimuCaption, QT_TRANSLATE_NOOP("Kicktab", "Simulation  <%1>  %2年")},
    {T::SimuInfoTopClubs, QT_TRANSLATE_NOOP("Kicktab", "色付きチーム：上位チーム")},
    {T::SimuPictureCopied, QT_TRANSLATE_NOOP("Kicktab", "画面画像をクリップボードにCOPYしました")},
    {T::SimuHomeWinsKey, QT_TRANSLATE_NOOP("Kicktab", "H: Homeの勝 (1-0)")},
    {T::SimuAwayWinsKey, QT_TRANSLATE_NOOP("Kicktab", "A: Awayの勝 (0-1)")},
    {T::SimuDrawKey, QT_TRANSLATE_NOOP("Kicktab", "D: ドロー   (0-0)")},
    {T::SimuPush, QT_TRANSLATE_NOOP("Kicktab", "元画面に反映")},
    {T::SimuClose, QT_TRANSLATE_NOOP("Kicktab", "閉じる")},
    {T::SimuSaveNameCaption, QT_TRANSLATE_NOOP("Kicktab", "出力File名")},
    {T::SimuConfirm, QT_TRANSLATE_NOOP("Kicktab", "確認")},
    {T::SimuMenuProcess, QT_TRANSLATE_NOOP("Kicktab", "処理")},
    {T::SimuMenuOpenLast, QT_TRANSLATE_NOOP("Kicktab", "前回予想FLを開く")},
    {T::SimuMenuSave, QT_TRANSLATE_NOOP("Kicktab", "予想を保管")},
    {T::SimuMenuOperate, QT_TRANSLATE_NOOP("Kicktab", "操作")},
    {T::SimuMenuBaseTeamWins, QT_TRANSLATE_NOOP("Kicktab", "基準チームを勝にする")},
    {T::SimuMenuCopyCells, QT_TRANSLATE_NOOP("Kicktab", "コピー(&C)")},
    {T::SimuMenuCopyPicture, QT_TRANSLATE_NOOP("Kicktab", "画像コピー(&G)")},
    {T::SimuMenuHelp, QT_TRANSLATE_NOOP("Kicktab", "Help")},
    {T::SimuMenuVersion, QT_TRANSLATE_NOOP("Kicktab", "Ver")},
    // The memo's lines; ideographic spaces indent them.
    {T::SimuHelp, QT_TRANSLATE_NOOP("Kicktab",
                                    "\u3000 \u3000＜勝敗予想の入力方法＞\n"
                                    "「H.得点」または「A.得点」をダブルクリック\n"
                                    "数字入力も可能\n"
                                    "文字入力する場合\n"
                                    "\u3000'H'入力：Homeが1-0で勝つ\n"
                                    "\u3000'A'入力：Awayが0-1で勝つ\n"
                                    "\u3000'D'入力：0-0の引分け\n"
                                    "\n"
                                    "「基準チームを勝にする」は、\n"
                                    "\u3000基準チームを変更しMenuから実行\n"
                                    "\u3000複数回可\n"
                                    "\n"
                                    "Helpの消し方\n"
                                    "\u3000\u3000メニュー[Help]")},
    {T::SimuHeaderMatchday, QT_TRANSLATE_NOOP("Kicktab", "節")},
    {T::SimuHeaderDate, QT_TRANSLATE_NOOP("Kicktab", "日付")},
    {T::SimuHeaderHome, QT_TRANSLATE_NOOP("Kicktab", "Home")},
    {T::SimuHeaderAway, QT_TRANSLATE_NOOP("Kicktab", "Away")},
    {T::SimuHeaderWinner, QT_TRANSLATE_NOOP("Kicktab", "勝者")},
    {T::SimuHeaderHomeGoals, QT_TRANSLATE_NOOP("Kicktab", "H.得点")},
    {T::SimuHeaderAwayGoals, QT_TRANSLATE_NOOP("Kicktab", "A.得点")},
    {T::SimuHeaderHomeRank, QT_TRANSLATE_NOOP("Kicktab", "Home順")},
    {T::SimuHeaderAwayRank, QT_TRANSLATE_NOOP("Kicktab", "Away順")},
    {T::SimuHeaderMatchdayNumber, QT_TRANSLATE_NOOP("Kicktab", "節")},
    {T::SimuHeaderGameNumber, QT_TRANSLATE_NOOP("Kicktab", "Seq")},
    // A game's matchday in two digits.
    {T::SimuMatchday, QT_TRANSLATE_NOOP("Kicktab", "%1節")},
    {T::SimuOpenTitle, QT_TRANSLATE_NOOP("Kicktab", "保管済み予想ファイルを指定")},
    // Pairs of a name and a pattern, split by '|'.
    {T::SimuOpenFilter, QT_TRANSLATE_NOOP("Kicktab", "jsm|*.jsm|全てのファイル|*.*")},
    // The match model's columns beside the classic ones, and the button
    // that fills every open game with its most likely score.
    {T::SimuHeaderHomeWinOdds, QT_TRANSLATE_NOOP("Kicktab", "勝%")},
    {T::SimuHeaderDrawOdds, QT_TRANSLATE_NOOP("Kicktab", "分%")},
    {T::SimuHeaderAwayWinOdds, QT_TRANSLATE_NOOP("Kicktab", "負%")},
    {T::SimuHeaderLikeliestScore, QT_TRANSLATE_NOOP("Kicktab", "最多スコア")},
    {T::SimuHeaderFilledScore, QT_TRANSLATE_NOOP("Kicktab", "埋めた予想")},
    {T::SimuFillButton, QT_TRANSLATE_NOOP("Kicktab", "予想スコアで埋める")},
    // A predicted draw in the winner's column, as the table shows it; the
    // cell and the prediction file keep the file's own word.
    {T::SimuDrawWinner, QT_TRANSLATE_NOOP("Kicktab", "引分け")},
};

}  // namespace

std::span<const CatalogueEntry> PredictionWindowTexts() { return kPredictionWindowTexts; }

}  // namespace kicktab
