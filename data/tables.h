// The season's two tables: the kept lines of result text (GameL) and the
// clubs with one slot per matchday (TeamL); and the record of one club's
// game in play order (see play_order.h).
//
// All text here is UTF-8, compared byte for byte. Text fields keep the
// widths of the league data's files, in code page 932 bytes (club names 15,
// per-matchday texts 14): a longer text is cut where its code page 932 form
// would be, at a character boundary (see text_field.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

namespace kicktab {

// Field widths in code page 932 bytes, without the terminating zero of the
// original layout.
inline constexpr std::size_t kTeamNameBytes = 15;
inline constexpr std::size_t kMatchdayTextBytes = 14;
inline constexpr std::size_t kSeasonBytes = 14;
inline constexpr std::size_t kCategoryBytes = 40;
inline constexpr int kMaxFields = 20;

// The columns of the results page's text, as GameRec::Field indexes.
enum ResultColumn : int {
    kColumnSeason = 0,      // 年度: "2026", "2016/17"
    kColumnDivision = 1,    // 大会: "J1", "J1 1st", ...
    kColumnMatchday = 2,    // 節: "第12節第1日"
    kColumnDate = 3,        // 試合日: "26/02/14(土)", "未定"
    kColumnKickOff = 4,     // K/O時刻
    kColumnHome = 5,        // ホーム
    kColumnScore = 6,       // スコア: "2-1", "VS", "中止"
    kColumnAway = 7,        // アウェイ
    kColumnStadium = 8,     // スタジアム
    kColumnAttendance = 9,  // 入場者数: "12,345"
};

// One kept line of the result text. Field texts point into TextBuf (split in
// place: TABs and line ends became zero bytes); a field the line does not
// have is nullptr. Valid only as long as the SeasonData's TextBuf.
struct GameRec {
    const char* Field[kMaxFields] = {};
    int32_t LineNo = 0;    // 1-based among the kept lines, in text order
    int32_t Matchday = 0;  // second stage of 2015/2016 already shifted
};

// One club. Every per-matchday array has MaxMatchday + 1 elements; index m
// belongs to matchday m. Index 0 of Rank, GameNo and the four cumulative
// arrays is a working slot holding the values of the matchday by which
// TeamL is sorted next; the comparators read slot 0 only.
//
// The record owns one block that holds all fifteen arrays (an import makes
// every club's arrays at once); the arrays are indexed like any vector.
struct TeamRec {
    template <typename T>
    using Slots = std::pmr::vector<T>;

    std::string Name;  // at most kTeamNameBytes

  private:
    std::unique_ptr<std::byte[]> block_;
    std::pmr::monotonic_buffer_resource arrays_;  // hands out block_, then the heap

  public:
    Slots<std::string> GameDate;  // "yy/mm/dd", "99/99/99" undecided, "" no game
    Slots<int32_t> GameNo;        // position within its matchday, 0 no game
    Slots<std::string> Opponent;  // "" no game
    Slots<char> HomeAway;         // 'H', 'A', '0' no game
    Slots<std::string> KickOff;   // "" no game
    Slots<int32_t> Points;        // 3 / 1 / 0, -1 no result
    Slots<int32_t> GoalsFor;      // -1 no result
    Slots<int32_t> GoalsAgainst;  // -1 no result
    Slots<int32_t> Attendance;    // home games with a result only, else 0
    Slots<int32_t> Rank;          // 1 = first, -1 until computed
    Slots<int32_t> CumPoints;
    Slots<int32_t> CumGoalsFor;
    Slots<int32_t> CumGoalsAgainst;
    Slots<int32_t> CumGoalDiff;
    Slots<int32_t> ResultSource;  // -1 none, 0 from the data, 1 predicted

    int32_t Played = 0;
    int32_t Wins = 0;
    int32_t Draws = 0;
    int32_t Losses = 0;

    // A record with arrays of maxMatchday + 1 elements at their start values.
    TeamRec(std::string_view name, int32_t maxMatchday);
};

// One game of a club in play order (and, for the monthly view, one entry of
// its own). Number fields start at -1.
struct PlayOrderRec {
    std::string Date;     // at most 14 bytes
    std::string SortKey;  // Date, or "9999999999" when the game has no result
    int32_t Matchday = -1;
    std::string Opponent;
    char HomeAway = '0';
    int32_t Points = -1;
    int32_t GoalsFor = -1;
    int32_t GoalsAgainst = -1;
    int32_t OpponentRank = -1;
    int32_t OwnRank = -1;
};

using GameList = std::vector<GameRec>;
// Records are held by pointer so that sorting TeamL keeps pointers to them valid.
using TeamList = std::vector<std::unique_ptr<TeamRec>>;
using PlayOrderList = std::vector<PlayOrderRec>;

// The season data the main window owns, and the import's state fields.
struct SeasonData {
    GameList GameL;
    TeamList TeamL;

    // The result text (UTF-8), followed by a zero byte; split in place by
    // the import.
    std::vector<char> TextBuf;
    int32_t TextLen = 0;

    std::string Season;    // at most kSeasonBytes
    std::string Category;  // at most kCategoryBytes

    int32_t MaxMatchday = 0;
    int32_t LastPlayedMatchday = 0;
    int32_t ShownMatchday = 0;
};

// At most this many clubs: a division has about twenty, and every club costs
// one slot per matchday in every array, so a text naming thousands of clubs
// would otherwise need gigabytes. Games of further clubs are not written.
inline constexpr std::size_t kMaxClubs = 500;

// Looks a club up by name (cut to its field, then byte for byte) and
// creates it, with arrays of MaxMatchday + 1 slots, when absent. Returns
// the record found or made; nullptr when the name is empty or TeamL already
// holds kMaxClubs records (nothing created).
TeamRec* FindOrAddTeam(SeasonData& data, std::string_view name);

// The 0-based position in TeamL of the club with this name, or -1.
int32_t FindTeam(const SeasonData& data, std::string_view name);

// 1-based position in TeamL when it equals the record's Rank[0], else -1.
int32_t FindTeamRank(const SeasonData& data, std::string_view name);

// Empties GameL and TeamL and releases TextBuf.
void ClearTables(SeasonData& data);

// The order of club names wherever clubs are otherwise level: their code
// page 932 bytes, unsigned, as the standings have always shown it
// (CompareInCp932Order); UTF-8 bytes only between names with one code page
// 932 form. Negative: a first.
int CompareClubNames(std::string_view a, std::string_view b);

}  // namespace kicktab
