/*
 * Generates a made-up season as result text. It builds club names and a double round robin by the
 * circle method, with the second leg's venues swapped, on weekend dates from mid-February. Random
 * scores fill the games up to the Played matchday, with a few postponements and one called-off
 * game. Everything is written as tab-separated CRLF lines and converted to code page 932, and one
 * seeded engine makes the same options give the same text.
 */
#include "tools/season_gen.h"

#include <chrono>
#include <cstdio>
#include <random>

#include "data/cp932.h"

namespace kicktab::gen {
namespace {

// Made-up clubs: half-width katakana, ASCII-led names, and names holding ソ
// and 表, whose second byte in code page 932 is 0x5C.
const char* const kBaseNames[] = {
    "北浜FC",       "ｱｵｿﾞﾗ港",    "AC霧ヶ丘",   "白鷺シティ",   "風見野SC",  "ソレイユ表町",
    "南湊",         "FC銀杏台",   "ｶﾞﾙｰﾀﾞ東雲", "青嶺ヴェント", "灯台岬",    "琴浦マリナ",
    "桜坂レグルス", "霞ヶ原",     "月見川FC",   "雲雀野",       "ﾐﾗﾝﾀﾞ高原", "紅葉台",
    "大凧町SC",     "Stella七海", "湖畔ボルテ", "星見坂",
};
constexpr int kBaseCount = sizeof kBaseNames / sizeof kBaseNames[0];
const char* const kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};

struct Game {
    int Home, Away;
};

// Circle method: rounds[r] holds the pairs of round r; team `teams` - 1 is
// the bye when the number of clubs is odd.
std::vector<std::vector<Game>> SingleRoundRobin(int clubs) {
    // An odd count is padded to even with a bye index: 5 clubs give n = 6, so five rounds of two
    // real games each.
    const int n = clubs + (clubs % 2);
    std::vector<int> ring(n);
    for (int i = 0; i < n; ++i) ring[i] = i;
    std::vector<std::vector<Game>> rounds;
    for (int r = 0; r < n - 1; ++r) {
        std::vector<Game> games;
        for (int k = 0; k < n / 2; ++k) {
            int a = ring[k], b = ring[n - 1 - k];
            if (a >= clubs || b >= clubs) continue;  // the bye
            // Alternate home rights so that every club plays home about half.
            if ((k == 0 && r % 2 == 1) || (k > 0 && k % 2 == 1)) std::swap(a, b);
            games.push_back({a, b});
        }
        rounds.push_back(games);
        // Keep ring[0] fixed, rotate the rest by one.
        const int lastOne = ring[n - 1];
        for (int i = n - 1; i > 1; --i) ring[i] = ring[i - 1];
        ring[1] = lastOne;
    }
    return rounds;
}

std::string DateText(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd(day);
    const std::chrono::weekday wd(day);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02u/%02u(", static_cast<int>(ymd.year()) % 100,
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    // c_encoding is 0 for Sunday, matching the table's order; the caller adds the closing
    // parenthesis.
    return std::string(buf) + kWeekdays[wd.c_encoding()];
}

std::string WithCommas(int n) {
    std::string digits = std::to_string(n);
    // Commas go in from the right every three digits: 12345 becomes 12,345.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, ",");
    return digits;
}

}  // namespace

std::vector<std::string> ClubNames(int clubs, bool longName) {
    std::vector<std::string> names;
    for (int i = 0; i < clubs; ++i) {
        std::string name = kBaseNames[i % kBaseCount];
        // Past the base names, names repeat with a number: club 22 becomes the first name plus 2.
        if (i >= kBaseCount) name += std::to_string(i / kBaseCount + 1);
        names.push_back(name);
    }
    if (longName && clubs > 0) names.back() = "ロングネーム雲海台FC";
    return names;
}

std::string HeaderLine() {
    return "年度\t大会\t節\t試合日\tK/O時刻\tホーム\tスコア\tアウェイ\tスタジアム\t入場者数\t"
           "インターネット中継・TV放送";
}

// Two legs of n - 1 rounds, with n padded to even: 5 clubs give 10 matchdays, and fewer than 2
// give none.
int MatchdayCount(int clubs) { return clubs < 2 ? 0 : 2 * (clubs + clubs % 2 - 1); }

std::string GenerateSeasonText(const SeasonGenOptions& o) {
    using namespace std::chrono;
    std::mt19937 rng(o.Seed);
    // Every call advances the one engine, so changing the order or number of draws changes every
    // later game for a seed.
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    const std::vector<std::string> names = ClubNames(o.Clubs, o.LongName);
    const std::vector<std::vector<Game>> firstLeg = SingleRoundRobin(o.Clubs);
    const int perLeg = static_cast<int>(firstLeg.size());

    // The first Saturday on or after 14 February opens the season.
    sys_days start = sys_days(year(o.Season) / February / 14);
    while (weekday(start) != Saturday) start += days(1);

    std::string out = HeaderLine() + "\r\n";
    const int total = MatchdayCount(o.Clubs);
    bool calledOffDone = false;
    for (int md = 1; md <= total; ++md) {
        // The second leg replays the first leg's rounds in order, with home and away swapped.
        const bool second = md > perLeg;
        const std::vector<Game>& round = firstLeg[(md - 1) % perLeg];
        const sys_days saturday = start + weeks(md - 1);
        const int shownMd = (o.TwoStage && second) ? md - perLeg : md;
        std::string division = o.Division;
        if (o.TwoStage) division += second ? " 2nd" : " 1st";
        for (std::size_t k = 0; k < round.size(); ++k) {
            Game g = round[k];
            if (second) std::swap(g.Home, g.Away);
            // The later half of a round plays on Sunday: with 5 games, indices 3 and 4.
            const bool sunday = k >= (round.size() + 1) / 2;
            sys_days day = saturday + days(sunday ? 1 : 0);
            int playedWeek = md;
            bool undecided = false;
            std::string kickOff = sunday ? "14:00" : "19:00";
            // About one played game in forty is postponed to a Wednesday three weeks on.
            if (md <= o.Played && pick(40) == 0) {
                playedWeek = md + 3;
                day = saturday + days(4) + weeks(3);
                kickOff = "19:30";
                // A postponement past the last played week is written without a date or kick-off.
                undecided = playedWeek > o.Played;
            }
            std::string score = "VS";
            std::string attendance;
            // At most one game is called off: the first of matchday Played / 2, and none when that
            // is 0.
            const bool calledOff = !calledOffDone && md == o.Played / 2 && k == 0;
            if (calledOff) {
                score = "中止";
                calledOffDone = true;
            } else if (playedWeek <= o.Played) {
                // Repeated entries weight the goals, so 1 is drawn with chance 3/9.
                static const int kGoals[] = {0, 0, 1, 1, 1, 2, 2, 3, 4};
                score = std::to_string(kGoals[pick(9)]) + "-" + std::to_string(kGoals[pick(9)]);
                attendance = WithCommas(3000 + pick(37000));
            }
            out += std::to_string(o.Season) + "\t" + division + "\t第" + std::to_string(shownMd) +
                   "節第" + (sunday ? "2" : "1") + "日\t" +
                   (undecided ? "未定" : DateText(day) + ")") + "\t" + (undecided ? "" : kickOff) +
                   "\t" + names[g.Home] + "\t" + score + "\t" + names[g.Away] + "\t" +
                   names[g.Home] + "スタジアム\t" + attendance + "\t配信\r\n";
        }
    }
    // Built in UTF-8 and converted once at the end.
    return Utf8ToCp932(out);
}

}  // namespace kicktab::gen
