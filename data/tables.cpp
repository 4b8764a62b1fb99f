#include "data/tables.h"

#include <memory>

#include "data/text_field.h"

namespace kicktab {
namespace {

std::size_t SlotCount(int32_t maxMatchday) {
    return static_cast<std::size_t>(maxMatchday < 0 ? 0 : maxMatchday) + 1;
}

std::size_t Rounded(std::size_t bytes) { return (bytes + 7) & ~std::size_t{7}; }

// Bytes of the three text arrays, and of the twelve number arrays, each
// start rounded up for its alignment.
std::size_t TextBytes(std::size_t n) { return 3 * Rounded(n * sizeof(std::string)); }
std::size_t NumberBytes(std::size_t n) { return 11 * Rounded(n * sizeof(int32_t)) + Rounded(n); }

// Hands out a block's arrays in turn, each filled with its start value.
class Carver {
  public:
    Carver(std::byte* block, std::size_t n) : next_(block), n_(n) {}

    template <typename T>
    SlotArray<T> Next(const T& start) {
        T* first = reinterpret_cast<T*>(next_);
        next_ += Rounded(n_ * sizeof(T));
        std::uninitialized_fill_n(first, n_, start);
        return {first, n_};
    }
    SlotArray<std::string> Strings() {
        std::string* first = reinterpret_cast<std::string*>(next_);
        next_ += Rounded(n_ * sizeof(std::string));
        std::uninitialized_default_construct_n(first, n_);
        return {first, n_};
    }

  private:
    std::byte* next_;
    std::size_t n_;
};

}  // namespace

TeamRec::TeamRec(std::string_view name, int32_t maxMatchday)
    : Name(FitField(name, kTeamNameBytes)),
      texts_(std::make_unique_for_overwrite<std::byte[]>(TextBytes(SlotCount(maxMatchday)))),
      numbers_(std::make_unique_for_overwrite<std::byte[]>(NumberBytes(SlotCount(maxMatchday)))) {
    Carver texts(texts_.get(), SlotCount(maxMatchday));
    GameDate = texts.Strings();
    Opponent = texts.Strings();
    KickOff = texts.Strings();
    Carver numbers(numbers_.get(), SlotCount(maxMatchday));
    GameNo = numbers.Next<int32_t>(0);
    Points = numbers.Next<int32_t>(-1);
    GoalsFor = numbers.Next<int32_t>(-1);
    GoalsAgainst = numbers.Next<int32_t>(-1);
    Attendance = numbers.Next<int32_t>(0);
    Rank = numbers.Next<int32_t>(-1);
    CumPoints = numbers.Next<int32_t>(0);
    CumGoalsFor = numbers.Next<int32_t>(0);
    CumGoalsAgainst = numbers.Next<int32_t>(0);
    CumGoalDiff = numbers.Next<int32_t>(0);
    ResultSource = numbers.Next<int32_t>(-1);
    HomeAway = numbers.Next<char>('0');
}

TeamRec::~TeamRec() {
    for (SlotArray<std::string>* texts : {&GameDate, &Opponent, &KickOff})
        std::destroy(texts->begin(), texts->end());
}

int32_t FindTeam(const SeasonData& data, std::string_view name) {
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < data.TeamL.size(); ++i)
        if (data.TeamL[i]->Name == name) return static_cast<int32_t>(i);
    return -1;
}

TeamRec* FindOrAddTeam(SeasonData& data, std::string_view name) {
    // Names are kept cut to their field, so look the cut name up.
    const std::string fitted = FitField(name, kTeamNameBytes);
    if (fitted.empty()) return nullptr;
    if (const int32_t found = FindTeam(data, fitted); found >= 0) return data.TeamL[found].get();
    if (data.TeamL.size() >= kMaxClubs) return nullptr;
    data.TeamL.push_back(std::make_unique<TeamRec>(fitted, data.MaxMatchday));
    return data.TeamL.back().get();
}

int32_t FindTeamRank(const SeasonData& data, std::string_view name) {
    for (std::size_t i = 0; i < data.TeamL.size(); ++i) {
        const TeamRec& t = *data.TeamL[i];
        if (t.Name == name) {
            const int32_t pos = static_cast<int32_t>(i) + 1;
            return (!t.Rank.empty() && t.Rank[0] == pos) ? pos : -1;
        }
    }
    return -1;
}

int CompareClubNames(std::string_view a, std::string_view b) {
    if (const int c = CompareInCp932Order(a, b); c != 0) return c;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void ClearTables(SeasonData& data) {
    data.TeamL.clear();
    data.GameL.clear();
    data.TextBuf.clear();
    data.TextBuf.shrink_to_fit();
    data.TextLen = 0;
}

}  // namespace kicktab
