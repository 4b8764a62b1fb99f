#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "data/status.h"
#include "tests/support/recording.h"
#include "texts/status_text.h"
#include "texts/texts.h"
#include "views/zone_words.h"

namespace kicktab {
namespace {

constexpr int kIds = static_cast<int>(TextId::Count);

// A %n the text still holds after its arguments were filled in.
bool HasPlaceholder(const std::string& text) {
    return std::regex_search(text, std::regex("%[1-9]"));
}

// Every id has a source text, and its placeholders are %1..%n, n being
// what Format's callers must pass.
TEST(Catalogue, EveryIdHasATextWithTheArgumentsItsCallersPass) {
    for (int i = 0; i < kIds; ++i) {
        const auto id = static_cast<TextId>(i);
        SCOPED_TRACE("id " + std::to_string(i) + ": " + std::string(Text(id)));
        EXPECT_FALSE(Text(id).empty());
        EXPECT_EQ(Text(id), SourceText(id));
        EXPECT_TRUE(PlaceholdersComplete(Text(id)));
        EXPECT_EQ(HighestPlaceholder(Text(id)), ArgumentCount(id));
    }
}

// Every failure has a message box's text and caption, every argument it
// names filled in, whatever wraps it.
TEST(Catalogue, EveryStatusCodeHasWords) {
    const Status cause =
        Status::Failure(StatusCode::FileOpenFailed, "/data/cause.KTG").WithReason("No such file");
    for (int c = static_cast<int>(StatusCode::Ok) + 1;
         c <= static_cast<int>(StatusCode::NoGameOfAnyDivision); ++c) {
        const auto code = static_cast<StatusCode>(c);
        SCOPED_TRACE("code " + std::to_string(c));
        for (const Status& s :
             {Status::Failure(code, "/data/2025.KTG")
                  .WithName("J2")
                  .WithDetail("2024")
                  .WithReason("Permission denied"),
              cause.Within(code, "/data/2025.KTG").WithName("J2").WithDetail("2024")}) {
            const MessageText shown = StatusMessage(s);
            EXPECT_FALSE(shown.Text.empty());
            EXPECT_FALSE(shown.Caption.empty());
            EXPECT_FALSE(HasPlaceholder(shown.Text)) << shown.Text;
            test::RecordingMessages messages;
            EXPECT_FALSE(Report(&messages, s));
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].first, shown.Text);
            EXPECT_EQ(messages.shown[0].second, shown.Caption);
        }
    }
    test::RecordingMessages messages;
    EXPECT_TRUE(Report(&messages, Status()));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(StatusMessage(Status()).Text.empty());
}

// A wrapping failure shows its cause's words, and a file's failure names
// the file and the system's reason.
TEST(Catalogue, FailuresNameTheirArguments) {
    const Status open =
        Status::Failure(StatusCode::FileOpenFailed, "/d/a.KTG").WithReason("No such file");
    EXPECT_EQ(StatusMessage(open).Text, "cannot open /d/a.KTG: No such file");
    const MessageText adopted =
        StatusMessage(open.Within(StatusCode::AdoptedFileUnreadable, "/d/a.KTG"));
    EXPECT_EQ(adopted.Text, "結果ファイルを開けません\ncannot open /d/a.KTG: No such file");
    EXPECT_EQ(adopted.Caption, "/d/a.KTG");
    const MessageText mismatch = StatusMessage(
        Status::Failure(StatusCode::PredictionSeasonMismatch).WithDetail("2024").WithName("J2"));
    EXPECT_EQ(mismatch.Text, "年度（2024）またはカテゴリー（J2）が違います");
    EXPECT_EQ(mismatch.Caption, "ファイルの誤り");
}

TEST(Catalogue, ClinchAnswersReadAsFansSayThem) {
    using S = ClinchStatus;
    const struct {
        S status;
        const char* top;
        const char* bottom;
    } words[] = {
        {S::Guaranteed, "確定", "残留確定"},
        {S::SelfReliant, "自力", "自力残留"},
        {S::NeedsHelp, "他力", "他力"},
        {S::Eliminated, "消滅", "降格確定"},
    };
    for (const auto& w : words) {
        EXPECT_EQ(ZoneStatusWord(w.status, false), w.top);
        EXPECT_EQ(ZoneStatusWord(w.status, true), w.bottom);
    }
    EXPECT_EQ(Text(VerdictText(ZoneVerdict::Guaranteed, true)), "残留確定");
    EXPECT_EQ(Text(VerdictText(ZoneVerdict::Eliminated, false)), "消滅");
    EXPECT_EQ(Text(VerdictText(ZoneVerdict::GoalsDecide, false)), "得失点差次第");
    const struct {
        uint8_t results;
        const char* word;
    } asked[] = {{kClubWins, "勝"},
                 {kClubDraws, "分"},
                 {kClubLoses, "負"},
                 {kClubWins | kClubDraws, "勝か分"},
                 {kClubDraws | kClubLoses, "分か負"},
                 {kClubWins | kClubLoses, "勝か負"}};
    for (const auto& a : asked) EXPECT_EQ(Text(*ClubResultsText(a.results)), a.word);
    EXPECT_FALSE(ClubResultsText(0).has_value());
    EXPECT_FALSE(ClubResultsText(kClubWins | kClubDraws | kClubLoses).has_value());
    EXPECT_EQ(ZoneTitle(Zone{ZoneKind::Top, 1}), "優勝");
    EXPECT_EQ(ZoneTitle(Zone{ZoneKind::Top, 3}), "3位以内");
    EXPECT_EQ(ZoneTitle(Zone{ZoneKind::Bottom, 3}), "残留");
}

// The charts draw the predicted stretch of a line dashed: the legends of
// both chart views and the note inside the picture call it by one word.
TEST(Catalogue, ThePredictedLineHasOneNameInEveryChartText) {
    const std::string note(Text(TextId::ChartPredictedNote));
    const std::string word = note.substr(0, note.find("："));
    EXPECT_EQ(word, "破線");
    for (const TextId legend : {TextId::LegendRankChart, TextId::LegendPointsChart}) {
        const std::string text(Text(legend));
        EXPECT_NE(text.find(word + "："), std::string::npos) << text;
        EXPECT_EQ(text.find("点線"), std::string::npos) << text;
    }
}

TEST(Catalogue, FormatFillsPlaceholdersInTheTextsOrder) {
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"%1 と %2", "A と B"},      {"%2 then %1", "B then A"}, {"%1%1", "AA"},
        {"100% of %1", "100% of A"}, {"%3 stays", "%3 stays"},   {"%", "%"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatText(c.text, {"A", "B"}), c.filled) << c.text;
    EXPECT_EQ(FormatText("%1 %10", {1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"}), "1 ten");
    EXPECT_EQ(Format<TextId::ZoneTopPlaces>(6), "6位以内");
}

// A translator's answers replace the source texts; an empty answer or one
// that loses or adds a placeholder keeps the source; removing it restores
// the source texts.
TEST(Catalogue, TranslatorReplacesTextsThatKeepTheirPlaceholders) {
    InstallTranslator([](TextId id, std::string_view source) -> std::string {
        if (id == TextId::ZoneTopPlaces) return "top %1";
        if (id == TextId::ZoneChampion) return "champion %1";  // a placeholder too many
        if (id == TextId::PredictionSeasonMismatch) return "season %1 (%2)";
        if (id == TextId::ZoneStay) return "";
        return std::string(source);
    });
    EXPECT_EQ(Format<TextId::ZoneTopPlaces>(3), "top 3");
    EXPECT_EQ(Text(TextId::ZoneChampion), "優勝");
    EXPECT_EQ(Text(TextId::ZoneStay), "残留");
    EXPECT_EQ(SourceText(TextId::ZoneTopPlaces), "%1位以内");
    EXPECT_EQ(
        StatusMessage(
            Status::Failure(StatusCode::PredictionSeasonMismatch).WithDetail("2024").WithName("J3"))
            .Text,
        "season 2024 (J3)");
    InstallTranslator({});
    EXPECT_EQ(Format<TextId::ZoneTopPlaces>(3), "3位以内");
}

}  // namespace
}  // namespace kicktab
