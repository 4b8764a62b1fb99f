// View 113 and view 111's tool tip filled from the coming matchday's
// conditions: blocks in table order with the base team first, every
// condition in words, and the lines that stand in when there are none.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "session/shown_analysis.h"
#include "session/view_commands.h"
#include "tests/views/fill_season.h"
#include "texts/texts.h"
#include "views/analysis_rows.h"
#include "views/condition_words.h"
#include "views/view_paint.h"

namespace kicktab::filltest {
namespace {

// Four clubs; the last matchday (D-A, C-B) is still to come. Standings
// after matchday 5: A 15, B 7, C 4, D 2.
std::vector<GameSpec> Games() {
    return {
        {1, "25/03/01", "A", "B", 2, 0}, {1, "25/03/01", "C", "D", 1, 0},
        {2, "25/03/08", "A", "C", 1, 0}, {2, "25/03/08", "B", "D", 1, 1},
        {3, "25/03/15", "A", "D", 3, 1}, {3, "25/03/15", "B", "C", 2, 0},
        {4, "25/03/22", "B", "A", 0, 1}, {4, "25/03/22", "D", "C", 0, 0},
        {5, "25/03/29", "C", "A", 0, 2}, {5, "25/03/29", "D", "B", 0, 1},
        {6, "25/04/05", "D", "A"},       {6, "25/04/05", "C", "B"},
    };
}

// The title and staying out of the last place.
void UseZones(MainState& s) {
    s.DivisionZones[0] = {Zone{ZoneKind::Top, 1}, Zone{ZoneKind::Bottom, 1}};
}

using Line = std::tuple<std::string, std::string, std::string, std::string>;

std::vector<Line> Lines(const GridModel& g) {
    std::vector<Line> lines;
    for (int r = 1; r < g.RowCount(); ++r)
        lines.emplace_back(g.Cell(0, r), g.Cell(1, r), g.Cell(2, r), g.Cell(3, r));
    return lines;
}

TEST(ComingConditionsView, ListsEveryConditionWithTheBaseTeamsBlockFirstAndMarked) {
    Season season(6, {"A", "B", "C", "D"}, Games());
    season.Compute();
    MainState& s = season.s;
    UseZones(s);
    s.BaseTeam = "D";
    ChooseView(s, ViewId::ComingConditions);
    const GridModel& g = s.Panes[0].Grid;
    EXPECT_EQ(s.MessageLine.Text, Text(TextId::AnalysisWait));
    EXPECT_EQ(g.RowCount(), 1);
    EXPECT_EQ(s.Panes[0].Title, "今節の条件（第5節終了時点）");

    CompleteAnalysis(s);
    EXPECT_EQ(s.Panes[0].Title, "第6節で決まる条件");
    const char* const headers[] = {"チーム", "圏", "決まる", "条件"};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(g.Cell(c, 0), headers[c]);
    // Worked out by hand over the nine outcomes: C and D are level on 5
    // when D wins and C draws, and nobody has a game left after.
    const std::set<Line> want = {
        {"D", "残留", "残留確定", "D 勝、C 負"}, {"D", "残留", "降格確定", "D 分か負"},
        {"D", "残留", "降格確定", "C 勝"},       {"D", "残留", "得失点差次第", "D 勝、C 分"},
        {"C", "残留", "残留確定", "C 勝"},       {"C", "残留", "残留確定", "D 分か負"},
        {"C", "残留", "降格確定", "C 負、D 勝"}, {"C", "残留", "得失点差次第", "C 分、D 勝"},
    };
    const std::vector<Line> lines = Lines(g);
    EXPECT_EQ(std::set<Line>(lines.begin(), lines.end()), want);
    ASSERT_EQ(lines.size(), want.size());
    // D's block comes first though C stands above it; its rows are marked.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const bool base = i < 4;
        EXPECT_EQ(std::get<0>(lines[i]), base ? "D" : "C") << r;
        EXPECT_EQ(s.Panes[0].ShadeAt(0, r),
                  base ? std::optional<Colour>(BaseRowColour) : std::nullopt)
            << r;
    }
    EXPECT_EQ(s.Panes[0].BaseRow, 1);
    EXPECT_EQ(s.MessageLine.Text, Text(TextId::LegendComingConditions));

    // Without a base team the blocks follow the table: C, then D.
    s.BaseTeam = "Non";
    Redisplay(s);
    EXPECT_EQ(g.Cell(0, 1), "C");
    EXPECT_EQ(g.Cell(0, g.RowCount() - 1), "D");
    EXPECT_EQ(s.Panes[0].BaseRow, 0);
}

TEST(ComingConditionsView, ALineSaysSoWhenNothingIsSettled) {
    Season season(6, {"A", "B", "C", "D"}, Games());
    season.Compute();
    MainState& s = season.s;
    UseZones(s);
    // C wins its last game, pushed: every zone is settled, the matchday
    // has one game left and it decides nothing.
    season.Write({6, "25/04/05", "C", "B", 1, 0, 0, 1});
    season.Compute();
    ChooseView(s, ViewId::ComingConditions);
    CompleteAnalysis(s);
    const GridModel& g = s.Panes[0].Grid;
    ASSERT_EQ(g.RowCount(), 2);
    EXPECT_EQ(Lines(g)[0], Line("", "", "", "第6節の結果だけで決まることはありません"));

    // As of the last matchday nothing is left to play.
    s.MatchdayBoxText = "6";
    Redisplay(s);
    CompleteAnalysis(s);
    ASSERT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.Cell(3, 1), "結果の出ていない試合はもうありません");
}

TEST(ComingConditionsView, AMatchdayWithTooManyGamesSaysSo) {
    MatchdayConditions many;
    many.Matchday = 12;
    many.TooManyGames = true;
    EXPECT_EQ(NoConditionsText(many), "第12節は結果の出ていない試合が12を超えるため調べていません");
}

TEST(ClinchTableView, TheBaseTeamsRowTellsItsConditionsForTheComingMatchday) {
    Season season(6, {"A", "B", "C", "D"}, Games());
    season.Compute();
    MainState& s = season.s;
    UseZones(s);
    s.BaseTeam = "C";
    ChooseView(s, ViewId::ClinchTable);
    EXPECT_TRUE(PendingAnalysis(s)->WithConditions);
    CompleteAnalysis(s);
    const GridPane& pane = s.Panes[0];
    ASSERT_EQ(pane.BaseRow, 3);
    const std::string tip = pane.BaseRowTip;
    EXPECT_EQ(tip.substr(0, tip.find('\n')), "第6節で決まる条件");
    for (const char* line : {"\n残留 残留確定：C 勝", "\n残留 残留確定：D 分か負",
                             "\n残留 降格確定：C 負、D 勝", "\n残留 得失点差次第：C 分、D 勝"})
        EXPECT_NE(tip.find(line), std::string::npos) << line << " in " << tip;
    EXPECT_EQ(tip.find("：D 勝、C 負"), std::string::npos) << "only the base team's own";

    // A has nothing left to settle.
    s.BaseTeam = "A";
    Redisplay(s);
    EXPECT_EQ(s.Panes[0].BaseRowTip, "第6節の結果だけで決まることはありません");
}

// The views stand after the matchday box's matchday: later results are
// not yet played, and the title and the table's corner say so.
TEST(ClinchTableView, FollowsTheMatchdayBox) {
    Season season(6, {"A", "B", "C", "D"}, Games());
    season.Compute();
    MainState& s = season.s;
    UseZones(s);
    s.MatchdayBoxText = "4";
    ChooseView(s, ViewId::ClinchTable);
    CompleteAnalysis(s);
    const GridModel& g = s.Panes[0].Grid;
    EXPECT_EQ(s.Panes[0].Title, "優勝・残留の条件　第4節終了時点");
    EXPECT_EQ(g.Cell(0, 0), "第4節終了時点");
    // After matchday 4: A 12, B 4, D 2 and C 4 with four games played, two left.
    EXPECT_EQ(g.Cell(0, 1), "01 A");
    EXPECT_EQ(g.Cell(2, 1), "4");
    EXPECT_EQ(g.Cell(3, 1), "12");
    EXPECT_EQ(g.Cell(4, 1), "2");
    // The box out of range is brought back into it, as view 30 does.
    s.MatchdayBoxText = "99";
    Redisplay(s);
    EXPECT_EQ(s.MatchdayBoxText, "6");
    EXPECT_EQ(g.Cell(0, 0), "第6節終了時点");

    // Every view that stands after the box shows it, so that F11, F12 and
    // Enter reach it.
    for (ViewId view : {ViewId::RankOutlook, ViewId::ClinchTable, ViewId::ComingConditions,
                        ViewId::RankChart, ViewId::PointsChart}) {
        ChooseView(s, ViewId::LatestStandings);
        ChooseView(s, view);
        EXPECT_TRUE(s.MatchdayBoxVisible) << ViewNumber(view);
        StepMatchday(s, MatchdayKey::PreviousF11);
        EXPECT_EQ(s.MatchdayBoxText, "5") << ViewNumber(view);
        EXPECT_EQ(g.Cell(0, 0), view == ViewId::ComingConditions ? "チーム" : "第5節終了時点");
        s.MatchdayBoxText = "6";
    }
}

}  // namespace
}  // namespace kicktab::filltest
