#include "clinch/reach_search.h"

#include <algorithm>

#include "clinch/reach_program.h"
#include "clinch/xorshift.h"

namespace kicktab::clinch {

ReachSearch::ReachSearch(const ReachProblem& problem, StopCheck& stop, ShortSets* shortSets)
    : model_(problem),
      settler_(model_),
      walk_(model_),
      draws_(model_),
      stop_(stop),
      shortSets_(shortSets),
      games_(model_),
      stack_(model_.Games.size() + 2) {}

bool ReachSearch::Root() {
    ReachNode& root = stack_[0];
    if (!settler_.Start(root, std::vector<uint8_t>(model_.Clubs, 1), true)) return false;
    base_ = root.Reached;
    completion_ = root.Results;
    root_ = root;
    for (int32_t c = 0; c < model_.Clubs; ++c)
        if (root.Roles[c] == Role::Open) live_.push_back(c);
    // Clubs with room to spare first: they are the likeliest to make it.
    std::stable_sort(live_.begin(), live_.end(),
                     [&](int32_t a, int32_t b) { return root.Spare(a) > root.Spare(b); });
    bound_.emplace(model_, root, settler_);
    return true;
}

bool ReachSearch::Walk(int32_t count, const std::vector<GameResult>* start) {
    return walk_.Find(root_, count, start, 4 * model_.Games.size() + 64, 0, stop_, completion_);
}

bool ReachSearch::Relaxed(const std::vector<uint8_t>& open, Shortfall* shortfall) {
    if (settler_.Start(stack_[0], open, false)) {
        if (settler_.Relaxed(stack_[0], shortfall)) return true;
        // A club that could afford no draw had its games decided as wins and
        // is there already, so the cut does not show it; yet those wins may
        // be what leaves the others short. Leaving it out may mend any
        // shortfall, so it may go whatever its demand.
        if (shortfall != nullptr)
            for (const int32_t c : live_) {
                if (!open[c] || stack_[0].Roles[c] == Role::Open) continue;
                shortfall->Clubs.push_back(c);
                shortfall->Demands.push_back(shortfall->Missing);
            }
        return false;
    }
    // Settling alone failed: leaving out any club might mend it.
    if (shortfall != nullptr) {
        *shortfall = {{}, {}, 1};
        for (const int32_t c : live_) {
            if (!open[c]) continue;
            shortfall->Clubs.push_back(c);
            shortfall->Demands.push_back(1);
        }
    }
    return false;
}

namespace {
// When the search asks the integer program (reach_program.h), and how long
// the program may take: after the first round, briefly, which settles most
// questions without a completion in about 10 ms; once more, with time,
// after this many nodes.
constexpr double kFirstProgramSeconds = 0.05;
constexpr uint64_t kNodesBeforeLongProgram = 8192;
constexpr double kLongProgramSeconds = 2.0;
// Counting points dropped, the short round before the program (J3 2024
// before 29 settles most of its questions within it), where at most so
// many games are undecided: it settled 60-90 % of the questions up to 60
// games (J3 2024 before 29, J2 2017 before 30), but 86 of 2,600 from 70 on
// (J2 2025 before 27, J1 2024 before 26), 0.6 ms each.
constexpr uint64_t kProbeNodes = 64;
constexpr std::ptrdiff_t kMostGamesToProbe = 64;
// Counting points won, how long the draws are chosen and mended (see
// reach_draws.h) before the walk and the first round.
constexpr int32_t kDrawTries = 5;
constexpr int32_t kDrawMends = 30;
}  // namespace

bool ReachSearch::Together(const std::vector<uint8_t>& open, bool drawsFailed) {
    shortClubs_.clear();
    if (shortSets_ == nullptr) return Search(open, drawsFailed);
    if (shortSets_->Covers(model_, games_, open, shortClubs_)) return false;
    weights_.clear();
    if (Search(open, drawsFailed)) return true;
    if (stop_.Stopped()) return false;
    shortSets_->Add(model_, games_, open);
    shortSets_->AddWeights(model_, open, std::move(weights_));
    return false;
}

// A depth-first search that goes astray near the top can stay lost for a
// long time below; so it runs in rounds, each allowing twice the nodes and
// breaking ties differently, and every node proved hopeless stays known.
// Every other round ignores the relaxation's hint for the order of the
// outcomes: each order loses its way on problems the other solves at once.
// After every round the walk gets as much time (a node's relaxation costs
// about as much as this many steps): where a completion is one of very few,
// it finds one long before the search, and where there is none, the search
// proves it in at most about twice its own time. Between the rounds the
// integer program gets its turns (see above).
bool ReachSearch::Search(const std::vector<uint8_t>& open, bool drawsFailed) {
    constexpr uint64_t kStepsPerNode = 16;
    uint64_t spent = 0;
    int32_t programTurns = 0;
    if (!settler_.Start(stack_[0], open, false)) return false;
    // Counting points won, the draws first: they find what the walk finds,
    // and more, in a fraction of the time the walk takes to give up.
    if (!drawsFailed && DrawsFromRoot()) return true;
    if (walk_.Find(stack_[0], stack_[0].Open, nullptr, 4 * model_.Games.size() + 64, 99, stop_,
                   completion_))
        return true;
    // Counting points dropped, most questions the walk leaves have no
    // completion, and on the large ones a first round costs several
    // milliseconds without settling them: a short round settles the small
    // ones, and the program (its linear relaxation alone, mostly) the rest.
    if (model_.DrawPoints == 2) {
        const auto undecided =
            std::count(stack_[0].Slots.begin(), stack_[0].Slots.end(), Slot::Undecided);
        Found found = undecided <= kMostGamesToProbe ? Round(kProbeNodes, 0) : Found::Unknown;
        if (found == Found::Unknown && !stop_.Stopped())
            found = AskProgram(kFirstProgramSeconds, programTurns);
        if (found != Found::Unknown || stop_.Stopped()) return found == Found::Yes;
    }
    // The first round has room for a straight path down and some.
    for (uint64_t nodes = 2 * model_.Games.size() + 64, round = 0;; nodes *= 2, ++round) {
        const Found found = Round(nodes, round);
        if (found != Found::Unknown) return found == Found::Yes;
        if (stop_.Stopped()) return false;
        if (walk_.Find(stack_[0], stack_[0].Open, nullptr, kStepsPerNode * nodes, round, stop_,
                       completion_))
            return true;
        if (stop_.Stopped()) return false;
        spent += nodes;
        const bool first = programTurns == 0;
        if (first || (programTurns == 1 && spent >= kNodesBeforeLongProgram)) {
            const Found answer =
                AskProgram(first ? kFirstProgramSeconds : kLongProgramSeconds, programTurns);
            if (answer != Found::Unknown) return answer == Found::Yes;
            if (stop_.Stopped()) return false;
        }
    }
}

bool ReachSearch::ByDraws(const std::vector<uint8_t>& open) {
    return settler_.Start(stack_[0], open, false) && DrawsFromRoot();
}

bool ReachSearch::DrawsFromRoot() {
    return model_.DrawPoints == 1 &&
           draws_.Find(stack_[0], kDrawTries, kDrawMends, 0, stop_, completion_);
}

ReachSearch::Found ReachSearch::Round(uint64_t nodes, uint64_t round) {
    nodesLeft_ = nodes;
    random_ = round == 0 ? 0 : XorshiftSeed(round - 1);
    hinted_ = round % 2 == 0;
    return Solve(0);
}

ReachSearch::Found ReachSearch::AskProgram(double seconds, int32_t& turns) {
    ++turns;
    switch (SolveByProgram(model_, stack_[0], seconds, stop_, completion_, &weights_)) {
        case ProgramAnswer::Yes:
            return Found::Yes;
        case ProgramAnswer::No:
            return Found::No;
        case ProgramAnswer::Unknown:
            break;
    }
    return Found::Unknown;
}

ReachSearch::Found ReachSearch::Solve(std::size_t depth) {
    if (stop_.Stopped()) return Found::Unknown;
    const ReachNode& node = stack_[depth];
    if (node.Open == 0) {
        completion_ = node.Results;
        return Found::Yes;
    }
    if (nodesLeft_ == 0) return Found::Unknown;
    --nodesLeft_;
    if (failed_.Contains(model_, node)) return Found::No;
    const Found found = settler_.Relaxed(node) ? Branch(depth) : Found::No;
    if (found == Found::No) {
        failed_.Contains(model_, node);  // the key again: Branch looked up others
        failed_.AddLast();
    }
    return found;
}

// 0 in the first round; afterwards a different number each call.
uint64_t ReachSearch::Random() { return random_ == 0 ? 0 : Xorshift(random_); }

ReachSearch::Choice ReachSearch::Choose(const ReachNode& node) {
    const auto slack = [&](int32_t c) { return node.Spare(c); };
    const auto undecided = [&](int32_t c) {
        for (const int32_t g : model_.GamesOf[c])
            if (node.Slots[g] == Slot::Undecided) return true;
        return false;
    };

    // The own club's games first: its exact gain ties all the others
    // together, and once it is settled the rest only asks for "at least".
    // Then the club closest to missing its need, and its game against the
    // opponent with most room.
    int32_t club = model_.HasOwn && undecided(model_.Clubs) ? model_.Clubs : -1;
    for (int32_t c = 0, ties = 0; c < model_.Clubs && club != model_.Clubs; ++c) {
        if (node.Roles[c] != Role::Open) continue;
        if (club >= 0 && slack(c) > slack(club)) continue;
        ties = club >= 0 && slack(c) == slack(club) ? ties + 1 : 1;
        if (ties == 1 || Random() % ties == 0) club = c;
    }
    Choice choice;
    int32_t room = 0;
    for (const int32_t g : model_.GamesOf[club]) {
        if (node.Slots[g] != Slot::Undecided) continue;
        const Pairing& p = model_.Games[g];
        const int32_t r = slack(p.A == club ? p.B : p.A);
        if (choice.Game < 0 || r > room || (r == room && Random() % 2 == 1))
            choice.Game = g, room = r;
    }

    // Outcomes in the order the relaxation's answer suggests: the side it
    // gives most of the pair's points first, a draw first when it splits
    // them about evenly; without the hint, the pressed club's 3 points
    // first. Later rounds now and then try the second first.
    const Pairing& g = model_.Games[choice.Game];
    const double share = settler_.ShareOfA(model_.PairOf[choice.Game]);
    const bool aIsPairA = g.A == model_.Pairs[model_.PairOf[choice.Game]].A;
    const double shareOfA = aIsPairA ? share : 1.0 - share;
    const int32_t draw = model_.DrawPoints;
    auto& o = choice.Outcomes;
    o = {{{draw, draw}, {3, 0}, {0, 3}}};
    if (!hinted_) {
        o = {{{3, 0}, {draw, draw}, {0, 3}}};
        if (g.A != club) std::swap(o[0], o[2]);
    } else if (shareOfA > 0.75) {
        std::swap(o[0], o[1]);
    } else if (shareOfA < 0.25) {
        std::swap(o[0], o[2]), std::swap(o[1], o[2]);
    }
    if (Random() % 4 == 1) std::swap(o[0], o[1]);
    return choice;
}

ReachSearch::Found ReachSearch::Branch(std::size_t depth) {
    const Choice choice = Choose(stack_[depth]);
    bool unknown = false;
    for (const auto& o : choice.Outcomes) {
        ReachNode& next = stack_[depth + 1];
        next = stack_[depth];
        if (!settler_.Decide(next, choice.Game, o[0], o[1])) continue;
        const Found found = Solve(depth + 1);
        if (found == Found::Yes) return found;
        unknown = unknown || found == Found::Unknown;
    }
    return unknown ? Found::Unknown : Found::No;
}

}  // namespace kicktab::clinch
