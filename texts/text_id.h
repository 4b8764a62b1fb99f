// The ids of the texts a user reads, grouped by where they are read. The
// catalogue (catalogue_*.cpp) gives each its Japanese source text; texts.h
// reads them. An id whose text takes arguments is listed in ArgumentCount.
#pragma once

#include <cstdint>

namespace kicktab {

// Each value is an index into the arrays texts.cpp builds. Those arrays are filled by the id each
// catalogue entry names, not by its position, so an id may be inserted anywhere within a group.
// The uint16_t base limits the number of ids to 65535.
enum class TextId : uint16_t {
    // Failures (texts/status_text.cpp): a file's own failure, in the
    // system's words ...
    FileOpenFailed,
    // Every file failure from FileOpenFailed to FileReplaceFailed takes two arguments in
    // ArgumentCount, so Format needs exactly two values for each. A new id of this kind must also
    // join that case list, or every caller that passes two values fails the static_assert.
    FileNotRegular,
    FileTooLarge,
    FileReadFailed,
    FileNotWritable,
    FileCreateFailed,
    FileWriteFailed,
    FileSyncFailed,
    FileCloseFailed,
    FileReplaceFailed,
    // ... the season's files and the settings ...
    ResultFileUnreadable,
    // Of this group, only FileNotWritten, AdoptedFileUnreadable and AdoptedFileNotCopied take an
    // argument, one each. ResultFileUnreadable, NoGameOfDivision, its caption, SettingsFileFailed
    // and AdoptedFileNoFreeName fall to the default of none.
    NoGameOfDivision,
    NoGameOfDivisionCaption,
    FileNotWritten,
    SettingsFileFailed,
    AdoptedFileUnreadable,
    AdoptedFileNotCopied,
    AdoptedFileNoFreeName,
    // ... the prediction table and its files ...
    PredictionNotANumber,
    // Only PredictionSeasonMismatch takes arguments here, two of them. The other input and file
    // failures and both captions are plain texts.
    PredictionNoBaseTeam,
    PredictionScoreOutOfRange,
    PredictionClubNotFound,
    PredictionFileNotWritten,
    PredictionFileUnreadable,
    PredictionSeasonMismatch,
    InputErrorCaption,
    PredictionFileErrorCaption,
    // ... pictures and seasons of the model's evaluation ...
    PictureNotDrawn,
    // ClubNameLineBad and PictureTooSmall take two arguments each. PictureNotDrawn,
    // PictureNotEncoded, PicturesNotBuilt and NoGameOfAnyDivision are plain.
    PictureNotEncoded,
    PicturesNotBuilt,
    PictureTooSmall,
    NoGameOfAnyDivision,
    ClubNameLineBad,
    // ... and a results page that could not be fetched or read.
    WebRead,
    // WebHttpError, WebTooLarge, WebMissingColumns, WebTooManyPages and WebReason take one
    // argument each, and every other Web text is plain. Among the FetchFailed texts further down,
    // only FetchFailed (two) and FetchFailedMissingColumns (one) take any.
    WebUnchanged,
    WebCancelled,
    WebBadAddress,
    WebBusy,
    WebNoNetwork,
    WebHostNotFound,
    WebConnectionFailed,
    WebTlsFailure,
    WebHttpError,
    WebTooManyRedirects,
    WebInsecureRedirect,
    WebTimeout,
    WebCutOff,
    WebTooLarge,
    WebNotHtml,
    WebTooDeep,
    WebNoResultsTable,
    WebMissingColumns,
    WebTooManyPages,
    WebFetchFailed,
    WebNotReadable,
    WebReason,
    WebNoFetching,

    // Views: menu items and titles, in menu order.
    ViewMenuLatestStandings,
    // Each view has a menu id followed at once by its title id, and none of these takes an
    // argument. A new view therefore adds both ids together at its place in menu order.
    ViewTitleLatestStandings,
    ViewMenuRankHistory,
    ViewTitleRankHistory,
    ViewMenuCumulativePoints,
    ViewTitleCumulativePoints,
    ViewMenuCumulativeGoalsFor,
    ViewTitleCumulativeGoalsFor,
    ViewMenuCumulativeGoalsAgainst,
    ViewTitleCumulativeGoalsAgainst,
    ViewMenuCumulativeGoalDifference,
    ViewTitleCumulativeGoalDifference,
    ViewMenuGoalMarks,
    ViewTitleGoalMarks,
    ViewMenuWinLossList,
    ViewTitleWinLossList,
    ViewMenuMatchdayResults,
    ViewTitleMatchdayResults,
    ViewMenuBaseTeamResults,
    ViewTitleBaseTeamResults,
    ViewMenuHeadToHead,
    ViewTitleHeadToHead,
    ViewMenuHomeAwayMarks,
    ViewTitleHomeAwayMarks,
    ViewMenuHomeAwayGoals,
    ViewTitleHomeAwayGoals,
    ViewMenuPlayOrderPoints,
    ViewTitlePlayOrderPoints,
    ViewMenuStreakCounts,
    ViewTitleStreakCounts,
    ViewMenuGoalCounts,
    ViewTitleGoalCounts,
    ViewMenuMonthlyRecord,
    ViewTitleMonthlyRecord,
    ViewMenuAttendance,
    ViewTitleAttendance,
    ViewMenuAttendanceByOpponent,
    ViewTitleAttendanceByOpponent,
    ViewMenuRankOutlook,
    ViewTitleRankOutlook,
    ViewMenuGameOdds,
    ViewTitleGameOdds,
    ViewMenuComingConditions,
    ViewTitleComingConditions,
    ViewMenuClinchTable,
    ViewTitleClinchTable,
    ViewMenuRankChart,
    ViewTitleRankChart,
    ViewMenuPointsChart,
    ViewTitlePointsChart,
    // Column headers.
    HeaderRankTeam,
    // Of the headers, HeaderMatchdayNumber, HeaderZonePercent and HeaderRank take one argument and
    // HeaderGoalScale takes two. All the others are plain.
    HeaderColour,
    HeaderGames,
    HeaderGamesTall,
    HeaderPoints,
    HeaderPointsTall,
    HeaderGoalsFor,
    HeaderGoalsAgainst,
    HeaderGoalDifference,
    HeaderForAgainstTall,
    HeaderWins,
    HeaderDraws,
    HeaderLosses,
    HeaderMatchday,
    HeaderMatchdayNumber,
    HeaderPreviousMatchday,
    HeaderShownMatchday,
    HeaderSeason,
    HeaderWonTwice,
    HeaderLostTwice,
    HeaderDrewTwice,
    HeaderBetter,
    HeaderWorse,
    HeaderHome,
    HeaderAway,
    HeaderHomeAway,
    HeaderWinDrawLoss,
    HeaderHomeRecord,
    HeaderAwayRecord,
    HeaderWinStreak2,
    HeaderWinStreak3,
    HeaderWinStreak4,
    HeaderLossStreak2,
    HeaderLossStreak3,
    HeaderLossStreak4,
    HeaderFivePlus,
    HeaderScored0,
    HeaderScored1,
    HeaderScored2,
    HeaderScored3,
    HeaderConceded0,
    HeaderConceded1,
    HeaderConceded2,
    HeaderConceded3,
    HeaderFourPlus,
    HeaderAverageAttendance,
    HeaderRankClub,
    HeaderPlayed,
    HeaderGamesLeft,
    HeaderMaxPoints,
    HeaderBestWorst,
    HeaderMagic,
    HeaderExpectedPoints,
    HeaderZonePercent,
    HeaderRank,
    HeaderGoalScale,
    // Cells and titles that fills write.
    MatchdayTitle,
    // MatchdayTitle, ZoneTopPlaces, ZoneStayWithin, MagicNeedsEveryWin, OutlookTitle,
    // OutlookTitleWithPredictions and both Runs texts take one argument. TitleAsOfMatchday takes
    // two and BaseTeamGameHeader three. NotPlayedYet, ZoneChampion, ZoneStay, OutlookCertain and
    // OutlookImpossible are plain.
    TitleAsOfMatchday,
    BaseTeamGameHeader,
    NotPlayedYet,
    ZoneChampion,
    ZoneTopPlaces,
    ZoneStay,
    ZoneStayWithin,
    MagicNeedsEveryWin,
    OutlookTitle,
    OutlookTitleWithPredictions,
    RunsTenThousands,
    RunsHundredMillions,
    OutlookCertain,
    OutlookImpossible,
    // Zone status words (clinch), the coming matchday's verdicts and the
    // results a condition asks of a club.
    StatusGuaranteed,
    // None of the status words, verdicts or result words takes an argument, so each can be read
    // with Text(id) or with Format and no values.
    StatusSelfReliant,
    StatusNeedsHelp,
    StatusEliminated,
    StatusStaysUp,
    StatusStaysUpSelfReliant,
    StatusRelegated,
    VerdictGoalsDecide,
    ResultWin,
    ResultDraw,
    ResultLoss,
    ResultWinOrDraw,
    ResultDrawOrLoss,
    ResultWinOrLoss,
    AnyResult,
    // Message-line legends of the views.
    ViewNumberMessage,
    // ViewNumberMessage and LegendBaseTeamResults take one argument each. The other legends,
    // NoBaseTeamChosen and AnalysisWait are plain.
    LegendCumulativePoints,
    LegendCumulativeGoalsFor,
    LegendCumulativeGoalsAgainst,
    LegendCumulativeGoalDifference,
    LegendGoalMarks,
    LegendWinLossList,
    LegendMatchdayResults,
    LegendBaseTeamResults,
    NoBaseTeamChosen,
    LegendHeadToHead,
    LegendHomeAwayMarks,
    LegendHomeAwayGoals,
    LegendPlayOrderPoints,
    LegendStreakCounts,
    LegendGoalCounts,
    LegendMonthlyRecord,
    LegendAttendance,
    LegendAttendanceByOpponent,
    LegendRankOutlook,
    LegendClinchTable,
    AnalysisWait,
    LegendRankChart,
    LegendPointsChart,
    // Charts.
    ChartRankTitle,
    // PictureTitle is the only text of the charts that takes arguments, two of them.
    ChartPointsTitle,
    ChartRankAxis,
    ChartPointsAxis,
    ChartMatchdayAxis,
    ChartGamesAxis,
    ChartPredictedNote,
    PictureTitle,
    // The coming matchday's conditions and the games' odds.
    AsOfMatchday,
    // AsOfMatchday, ComingConditionsTitle, ConditionsTitle, ConditionsNotDecidable and
    // PredictedScore take one argument. ConditionsTooManyGames takes two and ConditionTipLine
    // three. The headers, ConditionTermSeparator, NoGameLeft and both odds legends are plain.
    ComingConditionsTitle,
    HeaderConditionClub,
    HeaderConditionZone,
    HeaderConditionDecided,
    HeaderCondition,
    ConditionTermSeparator,
    ConditionsTitle,
    ConditionTipLine,
    NoGameLeft,
    ConditionsTooManyGames,
    ConditionsNotDecidable,
    LegendComingConditions,
    HeaderGameDate,
    HeaderHomeClub,
    HeaderAwayClub,
    HeaderHomeWinPercent,
    HeaderDrawPercent,
    HeaderAwayWinPercent,
    HeaderExpectedHomeGoals,
    HeaderExpectedAwayGoals,
    HeaderLikeliestScore,
    PredictedScore,
    LegendGameOdds,
    LegendGameOddsWithPrior,

    // The main window: title, menus, pop-up menu, controls, dialogs and
    // the message line.
    MainWindowTitle,
    // ProgramPathMessage, LayoutMessage, BaseTeamPicked and AdoptedMessage take two arguments.
    // MenuViewNumberTip, MarkRow, PaneNumber, BaseTeamLabel, SeasonLabel, StartViewSet,
    // LoadedFileMessage, SavedAsMessage, FontEnlarged, FontReduced, ProgramFolderCreated,
    // CaptureFileMessage, WebAddressNotOpened, PictureSaved and PictureReplaceQuestion take one.
    // Every other id of the main window is plain.
    MenuViews,
    MenuGroupStandings,
    MenuGroupTeams,
    MenuGroupHomeAway,
    MenuGroupStreaks,
    MenuGroupAttendance,
    MenuViewNumberTip,
    MenuScreen,
    MenuEnlargeFont,
    MenuReduceFont,
    MenuClearLineMarks,
    MenuCaptureToFile,
    MenuCaptureToClipboard,
    MenuFitSize,
    MenuCopyAllCells,
    MenuSavePicture,
    MenuRedisplay,
    MenuRecompute,
    MenuSetStartView,
    MenuFile,
    MenuOpenWebPage,
    MenuOpenResultFile,
    MenuSaveResultFileAs,
    MenuQuit,
    MenuPredictions,
    MenuShowPredictions,
    MenuCancelPredictions,
    MenuInfo,
    MenuOpenProgramFolder,
    MenuShowProgramPath,
    MarkRowStart,
    MarkRow,
    NoLineMark,
    MenuClearLineColours,
    MenuHomeOnly,
    PaneNumber,
    MatchdayBoxTip,
    MatchdayBoxLabel,
    BaseTeamLabelInitial,
    BaseTeamLabel,
    SeasonLabel,
    LayoutOneGrid,
    LayoutSideBySide,
    LayoutStacked,
    CancelButton,
    ProductLabel,
    PastePanelLabel,
    PasteButton,
    OpenResultTitle,
    OpenResultFilter,
    SavePictureTitle,
    InfoCaption,
    ProgramPathMessage,
    StartViewCaption,
    StartViewSet,
    ExceptionCaption,
    UnknownException,
    LoadedFileMessage,
    SavedAsMessage,
    LayoutMessage,
    NoViewForStartView,
    StartViewNextTime,
    FontEnlarged,
    FontReduced,
    ProgramFolderCreated,
    BaseTeamPicked,
    CaptureFileMessage,
    CaptureCopied,
    AdoptedMessage,
    WebAddressNotOpened,
    NoViewForPicture,
    PictureSaved,
    PictureReplaceQuestion,
    AnalysisCancelled,
    // Fetching results from the web: the menu, the season dialog, the
    // paste panel's button, the message line and the causes of a failure.
    MenuFetchResults,
    // FetchProgress, FetchUnchanged, FetchCancelled and SeasonFileMissing take one argument, and
    // FetchProgressKilobytes and FetchDone take two. The menu items, the season dialog's labels
    // and PasteFetchButton are plain.
    MenuFetchSeason,
    MenuFetchOnStart,
    SeasonDialogTitle,
    SeasonDialogYear,
    SeasonDialogDivision,
    SeasonDialogFetch,
    PasteFetchButton,
    FetchProgress,
    FetchProgressKilobytes,
    FetchDone,
    FetchUnchanged,
    FetchCancelled,
    FetchFailed,
    FetchFailedBadAddress,
    FetchFailedBusy,
    FetchFailedNoNetwork,
    FetchFailedHostNotFound,
    FetchFailedNoConnection,
    FetchFailedTls,
    FetchFailedServerAnswer,
    FetchFailedTooManyRedirects,
    FetchFailedInsecureRedirect,
    FetchFailedTimeout,
    FetchFailedCutOff,
    FetchFailedTooLarge,
    FetchFailedNotHtml,
    FetchFailedTooDeep,
    FetchFailedNoResultsTable,
    FetchFailedMissingColumns,
    FetchFailedTooManyPages,
    FetchFailedOther,
    SeasonFileMissing,
    // The first start's guide.
    GuideTitle,
    // SampleCopied and SampleNotFound take one argument each; the guide's own texts are plain.
    GuideText,
    GuideFetch,
    GuideFetchNote,
    GuideOpen,
    GuideOpenNote,
    GuideSample,
    GuideSampleNote,
    SampleCopied,
    SampleNotFound,

    // The prediction window.
    SimuCaption,
    // SimuCaption takes two arguments and SimuMatchday one; every other text of the prediction
    // window is plain.
    SimuInfoTopClubs,
    SimuPictureCopied,
    SimuHomeWinsKey,
    SimuAwayWinsKey,
    SimuDrawKey,
    SimuPush,
    SimuClose,
    SimuSaveNameCaption,
    SimuConfirm,
    SimuMenuProcess,
    SimuMenuOpenLast,
    SimuMenuSave,
    SimuMenuOperate,
    SimuMenuBaseTeamWins,
    SimuMenuCopyCells,
    SimuMenuCopyPicture,
    SimuMenuHelp,
    SimuMenuVersion,
    SimuHelp,
    SimuHeaderMatchday,
    SimuHeaderDate,
    SimuHeaderHome,
    SimuHeaderAway,
    SimuHeaderWinner,
    SimuHeaderHomeGoals,
    SimuHeaderAwayGoals,
    SimuHeaderHomeRank,
    SimuHeaderAwayRank,
    SimuHeaderMatchdayNumber,
    SimuHeaderGameNumber,
    SimuMatchday,
    SimuOpenTitle,
    SimuOpenFilter,
    SimuHeaderHomeWinOdds,
    SimuHeaderDrawOdds,
    SimuHeaderAwayWinOdds,
    SimuHeaderLikeliestScore,
    SimuHeaderFilledScore,
    SimuFillButton,
    SimuDrawWinner,

    // The command lines: kicktab and kicktab-table.
    AppDescription,
    // AppNotWebAddress, AppNotLocalFile, AppOnlyWebAddresses, AppUnknownOption, AppOneTarget and
    // AppUsageError take one argument, and AppNoDesktop takes three. The help texts and
    // AppEmptyFileName are plain.
    AppQuitAfterFirstPaintHelp,
    AppTargetHelp,
    AppEmptyFileName,
    AppNotWebAddress,
    AppNotLocalFile,
    AppOnlyWebAddresses,
    AppUnknownOption,
    AppOneTarget,
    AppUsageError,
    AppNoDesktop,
    TableDescription,
    // TableUsageError, TableTakesNoValue, TableNeedsValue, TableUnknownOption, TableBadValue,
    // TableNothingToDraw, TableFileMissing, TableFileTooLarge, TableFileUnreadable and
    // TableInputUnreadable take one argument. TableNoGameOfDivision takes two and
    // TableZoneTooLarge three; the rest are plain.
    TableFooter,
    TableVersionHelp,
    TableFileHelp,
    TableDivisionHelp,
    TableViewHelp,
    TableBaseHelp,
    TableMatchdayHelp,
    TableHomeOnlyHelp,
    TableRuiDispHelp,
    TableCellUnitHelp,
    TableEncodingHelp,
    TablePredictionsHelp,
    TablePreviousHelp,
    TableTimeoutHelp,
    TableRunsHelp,
    TableSeedHelp,
    TableZonesHelp,
    TableVerboseHelp,
    TableListViewsHelp,
    TablePngHelp,
    TableSvgHelp,
    TableWidthHelp,
    TableHeightHelp,
    TableLangHelp,
    TableUsageError,
    TableOneFile,
    TableTakesNoValue,
    TableNeedsValue,
    TableUnknownOption,
    TableBadValue,
    TableHomeOnlyView,
    TableSizeNeedsPicture,
    TableTextOptionsOnly,
    TableSizeForCharts,
    TableNothingToDraw,
    TableFileMissing,
    TableFileIsFolder,
    TableFileNotRegular,
    TableFileTooLarge,
    TableFileUnreadable,
    TableInputUnreadable,
    TableNoGameOfDivision,
    TableNoGameAtAll,
    TableZoneTooLarge,

    // Count is not a text. Its value is the number of ids before it, which texts.cpp uses as the
    // size of its arrays, so it must stay last. Text and SourceText give an empty view for Count
    // or any value beyond it.
    Count
};

// How many arguments the id's text takes (%1 to %n); 0 for a plain text.
constexpr int ArgumentCount(TextId id) {
    // The count is what Format checks with static_assert: Format<TextId::FetchDone>(a, b)
    // compiles, while Format<TextId::FetchDone>(a) does not. An id left out of every case list
    // counts as 0, so its text can only be formatted with no values, and FormatText then leaves
    // any %1 in it as written.
    switch (id) {
        case TextId::FileOpenFailed:
        case TextId::FileNotRegular:
        case TextId::FileTooLarge:
        case TextId::FileReadFailed:
        case TextId::FileNotWritable:
        case TextId::FileCreateFailed:
        case TextId::FileWriteFailed:
        case TextId::FileSyncFailed:
        case TextId::FileCloseFailed:
        case TextId::FileReplaceFailed:
        case TextId::PredictionSeasonMismatch:
        case TextId::ClubNameLineBad:
        case TextId::BaseTeamPicked:
        case TextId::LayoutMessage:
        case TextId::ProgramPathMessage:
        case TextId::AdoptedMessage:
        case TextId::TitleAsOfMatchday:
        case TextId::HeaderGoalScale:
        case TextId::SimuCaption:
        case TextId::PictureTooSmall:
        case TextId::FetchProgressKilobytes:
        case TextId::FetchDone:
        case TextId::FetchFailed:
        case TextId::ConditionsTooManyGames:
        case TextId::TableNoGameOfDivision:
        case TextId::PictureTitle:
            // These ids take two arguments, %1 and %2.
            return 2;
        case TextId::ConditionTipLine:
            return 3;
        case TextId::BaseTeamGameHeader:
            return 3;
        case TextId::FileNotWritten:
        case TextId::AdoptedFileUnreadable:
        case TextId::AdoptedFileNotCopied:
        case TextId::WebHttpError:
        case TextId::WebTooLarge:
        case TextId::WebMissingColumns:
        case TextId::WebTooManyPages:
        case TextId::WebReason:
        case TextId::HeaderMatchdayNumber:
        case TextId::HeaderZonePercent:
        case TextId::HeaderRank:
        case TextId::MatchdayTitle:
        case TextId::ZoneTopPlaces:
        case TextId::ZoneStayWithin:
        case TextId::MagicNeedsEveryWin:
        case TextId::ViewNumberMessage:
        case TextId::MenuViewNumberTip:
        case TextId::LegendBaseTeamResults:
        case TextId::MarkRow:
        case TextId::PaneNumber:
        case TextId::BaseTeamLabel:
        case TextId::SeasonLabel:
        case TextId::StartViewSet:
        case TextId::LoadedFileMessage:
        case TextId::SavedAsMessage:
        case TextId::FontEnlarged:
        case TextId::FontReduced:
        case TextId::ProgramFolderCreated:
        case TextId::CaptureFileMessage:
        case TextId::WebAddressNotOpened:
        case TextId::PictureSaved:
        case TextId::PictureReplaceQuestion:
        case TextId::FetchProgress:
        case TextId::FetchUnchanged:
        case TextId::FetchCancelled:
        case TextId::FetchFailedMissingColumns:
        case TextId::SeasonFileMissing:
        case TextId::SampleCopied:
        case TextId::SampleNotFound:
        case TextId::AsOfMatchday:
        case TextId::ComingConditionsTitle:
        case TextId::ConditionsTitle:
        case TextId::ConditionsNotDecidable:
        case TextId::PredictedScore:
        case TextId::TableFileMissing:
        case TextId::TableFileTooLarge:
        case TextId::TableFileUnreadable:
        case TextId::TableInputUnreadable:
        case TextId::SimuMatchday:
        case TextId::AppNotWebAddress:
        case TextId::AppNotLocalFile:
        case TextId::AppOnlyWebAddresses:
        case TextId::AppUnknownOption:
        case TextId::AppOneTarget:
        case TextId::AppUsageError:
        case TextId::TableUsageError:
        case TextId::TableTakesNoValue:
        case TextId::TableNeedsValue:
        case TextId::TableUnknownOption:
        case TextId::TableBadValue:
        case TextId::TableNothingToDraw:
        case TextId::OutlookTitle:
        case TextId::OutlookTitleWithPredictions:
        case TextId::RunsTenThousands:
        case TextId::RunsHundredMillions:
            // These ids take one argument, %1.
            return 1;
        case TextId::AppNoDesktop:
        case TextId::TableZoneTooLarge:
            return 3;
        default:
            // Plain texts, and Count itself, take no argument, so the only call to Format that
            // compiles for them passes no values.
            return 0;
    }
}

}  // namespace kicktab
