#include "session/startup.h"

#include "data/import.h"
#include "data/program_folder.h"
#include "data/season_files.h"
#include "data/settings.h"
#include "session/language_choice.h"
#include "session/layout.h"
#include "session/previous_season.h"
#include "session/view_commands.h"
#include "texts/status_text.h"
#include "texts/texts.h"
#include "views/chart_data.h"

namespace kicktab {

namespace {

constexpr const char* kDivisions[] = {"J1", "J2", "J3"};

void ApplySettings(MainState& s, const Settings& settings) {
    s.DataFileName = settings.DataFileName;
    s.WebAddress = settings.WebAddress;
    s.WebTemplate = settings.WebTemplate;
    s.FetchOnStart = settings.FetchOnStart;
    s.LayoutIndex = settings.LayoutIndex;
    s.BaseTeam = settings.BaseTeam;
    s.GridFontSize = settings.FontSize;
    s.DivisionIndex = settings.DivisionIndex;
    s.RunOnPastUnplayed = settings.RunOnPastUnplayed;
    s.SimulationRuns = settings.SimulationRuns;
    s.DivisionZones = settings.DivisionZones;
    s.ChosenLanguage = settings.Language;
    // Before anything below writes a text.
    SetLanguage(StartLanguage(settings.Language));
    // A start view that names no view (an older file, a hand edit) starts
    // with the latest standings instead of an empty grid.
    s.StartView = ViewOfNumber(settings.StartView).value_or(ViewId::LatestStandings);
}

Settings CurrentSettings(const MainState& s) {
    Settings settings;
    settings.DataFileName = s.DataFileName;
    settings.WebAddress = s.WebAddress;
    settings.WebTemplate = s.WebTemplate;
    settings.FetchOnStart = s.FetchOnStart;
    settings.LayoutIndex = s.LayoutIndex;
    settings.BaseTeam = s.BaseTeam;
    // The font steps of this run take effect at the next start.
    settings.FontSize = s.GridFontSize + s.FontAdjust;
    settings.DivisionIndex = s.DivisionIndex;
    settings.RunOnPastUnplayed = s.RunOnPastUnplayed;
    settings.StartView = ViewNumber(s.StartView);
    settings.SimulationRuns = s.SimulationRuns;
    settings.DivisionZones = s.DivisionZones;
    settings.Language = s.ChosenLanguage;
    return settings;
}

}  // namespace

void SetStartValues(MainState& s) {
    ClearTables(s.Data);
    s.TallRowFactor = 3.9;
    s.FontAdjust = 0;
    s.StartView = ViewId::LatestStandings;
    s.Panes[0].View = ViewId::LatestStandings;
    s.LayoutNo = 0;
    s.RunOnPastUnplayed = 0;
}

void ShowSeasonLabel(MainState& s) { s.SeasonLabel = Format<TextId::SeasonLabel>(s.Data.Season); }

std::string DivisionText(int index) { return index >= 0 && index < 3 ? kDivisions[index] : ""; }

bool StartUp(MainState& s, const std::filesystem::path& folder, const std::string* openFile) {
    SetStartValues(s);

    Settings settings;  // the start values; a key the file lacks keeps its own
    // No settings file is a first start, not a fault: nothing to say.
    const std::filesystem::path settingsFile = folder / kSettingsFileName;
    std::error_code error;
    if (std::filesystem::exists(settingsFile, error) || error)
        Report(s.Messages, ReadSettings(settingsFile, settings));
    ApplySettings(s, settings);
    if (openFile && *openFile != s.DataFileName) {
        s.DataFileName = *openFile;
        s.BaseTeam = std::string(kNoBaseTeam);
    }
    if (s.Measure) {
        const GridMeasure measure = MeasureGridFont(*s.Measure, s.GridFontSize);
        s.CellUnit = measure.CellUnit;
        for (GridPane& pane : s.Panes) pane.Grid.SetDefaultRowHeight(measure.RowHeight);
    }

    s.Panes[0].View = s.StartView;
    // The program always starts with one grid, whatever layout was saved.
    s.LayoutIndex = kLayoutOneGrid;
    s.ActiveGrid = 1;
    ApplyLayoutState(s);

    // No season yet, or the one named has gone: the window shows its guide,
    // and a named file is mentioned once in the message line, not in a box.
    if (s.DataFileName.empty()) return false;
    const std::filesystem::path file = FolderFile(folder, s.DataFileName);
    if (!std::filesystem::exists(file, error) && !error) {
        s.MessageLine.Text = Format<TextId::SeasonFileMissing>(file.string());
        return false;
    }
    if (!ReadResultFile(s, folder)) return false;
    ImportAndShow(s, folder, TextSource::ResultFile);
    return true;
}

void ShowCreatedFolder(MainState& s, const std::filesystem::path& folder) {
    s.MessageLine.Text = Format<TextId::ProgramFolderCreated>(folder.string());
    s.MessageLine.FontColour = clBlue;
    s.MessageLine.FontSize = 10;
}

bool ReadResultFile(MainState& s, const std::filesystem::path& folder) {
    if (!Report(s.Messages, ReadResultFile(s.Data, folder.string(), s.DataFileName))) return false;
    s.FileLabel = s.DataFileName;
    return true;
}

bool ImportAndShow(MainState& s, const std::filesystem::path& folder, TextSource source) {
    const std::string shownSeason = SeasonCaption(s.Data);
    if (!Report(s.Messages, ImportResultText(s.Data, DivisionText(s.DivisionIndex), s.Busy)))
        return false;
    // A club picked on a chart belongs to the season it was picked in; new
    // results of the same season keep it.
    if (SeasonCaption(s.Data) != shownSeason)
        for (int n = 1; n <= 2; ++n) s.Pane(n).ChartHighlight.clear();
    s.Previous = FindPreviousSeason(folder, s.Data.Season, DivisionText(s.DivisionIndex));
    // View 30 reads its matchday from the box, so the box is set before the redisplay.
    s.MatchdayBoxText = std::to_string(s.Data.LastPlayedMatchday);
    Redisplay(s);
    ShowSeasonLabel(s);
    if (source == TextSource::Paste) SaveSeasonFile(s, folder);
    return true;
}

void SaveSeasonFile(MainState& s, const std::filesystem::path& folder) {
    std::string name;
    if (!Report(s.Messages, SaveSeasonFile(folder, s.Data.Season, &name)) || name.empty()) return;
    s.DataFileName = name;
    s.FileLabel = name;
}

bool WriteSettingsAtClose(MainState& s, const std::filesystem::path& folder) {
    return Report(s.Messages, WriteSettings(folder / kSettingsFileName, CurrentSettings(s)));
}

}  // namespace kicktab
