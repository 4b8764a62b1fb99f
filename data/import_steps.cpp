// The per-line and per-game steps of the import.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/import.h"
#include "data/numbers.h"
#include "data/standings.h"
#include "data/text_field.h"
#include "data/utf8.h"

namespace kicktab {
namespace {

// The special competition of 2026 is no part of the league season and is
// left out.
constexpr std::string_view kSpecialSeason2026 = "2026特別";
constexpr std::string_view kCalledOff = "中止";
constexpr std::string_view kUndecided = "未定";
// The same bound as a predicted score's.
constexpr int32_t kMaxGoals = 999;

// A field ends where the next one starts (its TAB became the zero byte), so
// only the last field of a line needs measuring.
std::string_view FieldText(const GameRec& game, int f) {
    const char* text = game.Field[f];
    if (text == nullptr) return {};
    if (f + 1 < kMaxFields && game.Field[f + 1] != nullptr)
        return std::string_view(text, static_cast<std::size_t>(game.Field[f + 1] - text - 1));
    return std::string_view(text);
}

// Texts of the split line hold no zero byte, so a short one fits whole.
void AssignCut(std::string& dst, std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        dst.assign(text.data(), text.size());
    else
        AssignFitted(dst, text, maxBytes);
}

// Equality of short texts without a library call.
bool SameBytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// Reads "[blanks][sign]digits" at text[i]; false when there is no digit or
// more digits than a score can have.
bool ReadGoals(std::string_view text, std::size_t& i, int32_t& value) {
    const Decimal d = ReadDecimal(text, i, kMaxNumberDigits);
    if (d.Digits == 0 || d.TooLong) return false;
    value = d.Value;
    i = d.End;
    return true;
}

// opponentClub: the opponent's record, whose name is already cut to its
// field; null when the opponent has none (its text is cut here).
inline void WriteSide(TeamRec& t, int32_t m, std::string_view date, const TeamRec* opponentClub,
                      std::string_view opponent, std::string_view kickOff, char homeAway,
                      int32_t own, int32_t other, int32_t g) {
    t.GameDate[m].assign(date.data(), date.size());
    if (opponentClub)
        t.Opponent[m] = opponentClub->Name;
    else
        AssignCut(t.Opponent[m], opponent, kTeamNameBytes);
    AssignCut(t.KickOff[m], kickOff, kMatchdayTextBytes);
    t.HomeAway[m] = homeAway;
    t.GoalsFor[m] = own;
    t.GoalsAgainst[m] = other;
    if (own >= 0) {
        t.Points[m] = own > other ? 3 : (own < other ? 0 : 1);
        t.ResultSource[m] = 0;
    }
    t.GameNo[m] = g;
}

// The clubs met so far, by their name as the text spells it: a season
// names each club hundreds of times, and TeamL's lookup compares whole
// names one record after another. An open-addressing table keyed by the
// name's length and its first and last bytes; for a name of at most 16
// bytes those two words hold every byte, so equal keys mean equal names.
class ClubCache {
  public:
    ClubCache() : slots_(64) {}

    TeamRec* Find(SeasonData& data, std::string_view name) {
        if (name.empty()) return FindOrAddTeam(data, name);
        const Key key = MakeKey(name);
        std::size_t i = SlotOf(key);
        for (; slots_[i].team != nullptr; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& s = slots_[i];
            if (s.key.size == key.size && s.key.head == key.head && s.key.tail == key.tail &&
                (key.size <= 16 || std::memcmp(s.name, name.data(), name.size()) == 0))
                return s.team;
        }
        TeamRec* team = FindOrAddTeam(data, name);
        if (team) {
            slots_[i] = {key, name.data(), team};
            if (++count_ * 2 > slots_.size()) Grow();
        }
        return team;
    }

  private:
    struct Key {
        std::size_t size = 0;
        uint64_t head = 0;
        uint64_t tail = 0;
    };
    struct Slot {
        Key key;
        const char* name = nullptr;
        TeamRec* team = nullptr;  // nullptr: the slot is free
    };

    static Key MakeKey(std::string_view name) {
        const char* p = name.data();
        const std::size_t n = name.size();
        Key k;
        k.size = n;
        if (n >= 8) {
            std::memcpy(&k.head, p, 8);
            std::memcpy(&k.tail, p + n - 8, 8);
        } else if (n >= 4) {
            uint32_t a, b;
            std::memcpy(&a, p, 4);
            std::memcpy(&b, p + n - 4, 4);
            k.head = a;
            k.tail = b;
        } else {
            k.head = static_cast<unsigned char>(p[0]) |
                     (static_cast<uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8) |
                     (static_cast<uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16);
        }
        return k;
    }

    std::size_t SlotOf(const Key& k) const {
        const uint64_t h =
            (k.head ^ (k.tail * 0x9E3779B97F4A7C15ull) ^ k.size) * 0xD6E8FEB86659FD93ull;
        return static_cast<std::size_t>(h >> 32) & (slots_.size() - 1);
    }

    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& s : old) {
            if (s.team == nullptr) continue;
            std::size_t i = SlotOf(s.key);
            while (slots_[i].team != nullptr) i = (i + 1) & (slots_.size() - 1);
            slots_[i] = s;
        }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

// ReadGameDate without building a string: "99/99/99", or a piece of text.
std::string_view GameDateText(std::string_view text) {
    if (text == kUndecided) return "99/99/99";
    const std::string_view date = text.substr(0, text.find('('));
    return date.substr(0, FitLength(date, kMatchdayTextBytes));
}

}  // namespace

void ReadSeasonAndCategory(SeasonData& data, const char* line) {
    data.Season.clear();
    data.Category.clear();
    const char* tab1 = std::strchr(line, '\t');
    if (tab1 == nullptr) return;
    AssignCut(data.Season, std::string_view(line, static_cast<std::size_t>(tab1 - line)),
              kSeasonBytes);
    const char* tab2 = std::strchr(tab1 + 1, '\t');
    if (tab2 == nullptr) return;
    AssignCut(data.Category, std::string_view(tab1 + 1, static_cast<std::size_t>(tab2 - tab1 - 1)),
              kCategoryBytes);
    // A slash between two years ("2016/17") becomes a point: the season
    // names a file. Only a single-byte character is replaced, never half of
    // a double-byte one.
    // The fifth byte is counted in code page 932, as the season file's name
    // has always been made.
    std::string& s = data.Season;
    const std::string_view rest = AfterCp932Bytes(s, 4);
    if (rest.empty() || Cp932Length(std::string_view(s).substr(0, s.size() - rest.size())) != 4)
        return;
    const Utf8Char fifth = DecodeUtf8(rest, 0);
    if (Cp932Length(rest.substr(0, fifth.Length)) == 1)
        s.replace(s.size() - rest.size(), fifth.Length, ".");
}

bool IsSelectedCategory(const SeasonData& data, std::string_view choice) {
    if (choice.empty()) return false;
    if (data.Season == kSpecialSeason2026) return false;
    if ((data.Season == "2015" || data.Season == "2016") && choice == "J1" &&
        (data.Category == "J1 1st" || data.Category == "J1 2nd"))
        return true;
    return choice == data.Category;
}

std::string ReadGameDate(std::string_view text) { return std::string(GameDateText(text)); }

int32_t ReadAttendance(std::string_view text) {
    // Plain digits and commas (nearly every text) need no copy.
    const std::size_t scan = std::min<std::size_t>(text.size(), 19);
    int32_t plain = 0;
    int plainDigits = 0;
    std::size_t i = 0;
    for (; i < scan; ++i) {
        const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        if (digit <= 9) {
            if (++plainDigits > 9) break;
            plain = plain * 10 + static_cast<int32_t>(digit);
        } else if (text[i] != ',' && text[i] != ' ') {
            break;
        }
    }
    if (i == scan || text[i] == '\0') return plain;

    char digits[20];
    std::size_t n = 0;
    for (std::size_t j = 0; j < text.size() && j < 19; ++j) {
        if (text[j] == '\0') break;
        if (text[j] != ' ' && text[j] != ',') digits[n++] = text[j];
    }
    return ReadNumber(std::string_view(digits, n));
}

Score ReadScore(std::string_view text) {
    if (EqualsIgnoringAsciiCase(text, "VS") || text == kCalledOff) return {};
    std::size_t i = 0;
    int32_t home = -1, away = -1;
    if (!ReadGoals(text, i, home)) return {};
    if (i >= text.size() || text[i] != '-') return {};
    ++i;
    if (!ReadGoals(text, i, away)) return {};
    // A negative or absurd goal count is no score: billions of goals would
    // overflow the running totals and blow up the goal bars of view 16.
    if (home < 0 || away < 0 || home > kMaxGoals || away > kMaxGoals) return {};
    return {home, away};
}

void FillTeamTables(SeasonData& data) {
    data.LastPlayedMatchday = 0;
    int32_t previous = -1;
    int32_t g = 0;
    ClubCache clubs;
    std::string_view season;  // the season text of the line before, and whether it counts
    bool seasonCounts = false;
    for (const GameRec& game : data.GameL) {
        const std::string_view text = FieldText(game, kColumnSeason);
        if (!SameBytes(text, season)) {
            season = text;
            seasonCounts = ReadNumber(text) >= 2000;
        }
        if (!seasonCounts) continue;
        const int32_t m = game.Matchday;
        if (m < 1 || m > data.MaxMatchday) continue;
        if (m != previous) {
            g = 1;
            previous = m;
        }
        const Score score = ReadScore(FieldText(game, kColumnScore));
        const std::string_view date = GameDateText(FieldText(game, kColumnDate));
        const std::string_view home = FieldText(game, kColumnHome);
        const std::string_view away = FieldText(game, kColumnAway);
        const std::string_view kickOff = FieldText(game, kColumnKickOff);

        // Home first: a new club's place in TeamL is where the text first names it.
        TeamRec* const homeClub = clubs.Find(data, home);
        TeamRec* const awayClub = clubs.Find(data, away);
        if (homeClub) {
            WriteSide(*homeClub, m, date, awayClub, away, kickOff, 'H', score.Home, score.Away, g);
            if (score.Home >= 0)
                homeClub->Attendance[m] = ReadAttendance(FieldText(game, kColumnAttendance));
        }
        if (score.Home >= 0) data.LastPlayedMatchday = std::max(data.LastPlayedMatchday, m);
        if (awayClub) {
            WriteSide(*awayClub, m, date, homeClub, home, kickOff, 'A', score.Away, score.Home, g);
            awayClub->Attendance[m] = 0;
        }
        ++g;
    }
    data.ShownMatchday = data.LastPlayedMatchday;
    ComputeCumulative(data);
    ComputeRanks(data);
}

}  // namespace kicktab
