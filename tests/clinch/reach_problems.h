// Reach problems for the tests of the ways to a completion: small random
// ones, and the brute-force answer (every completion, one after another).
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "clinch/reach.h"
#include "clinch/reach_state.h"

namespace kicktab::test {

// How many clubs the results (one per game of the problem) bring to their
// need; -1 when a game has no result.
inline int32_t Reached(const clinch::ReachProblem& problem,
                       const std::vector<clinch::GameResult>& results) {
    using clinch::GameResult;
    std::vector<int32_t> need = problem.Need;
    for (std::size_t g = 0; g < problem.Games.size(); ++g) {
        const clinch::Pairing& game = problem.Games[g];
        if (results[g] == GameResult::ToA) need[game.A] -= 3;
        if (results[g] == GameResult::ToB) need[game.B] -= 3;
        if (results[g] == GameResult::Draw) {
            need[game.A] -= problem.DrawPoints;
            need[game.B] -= problem.DrawPoints;
        }
        if (results[g] == GameResult::Any) return -1;
    }
    return static_cast<int32_t>(
        std::count_if(need.begin(), need.end(), [](int32_t n) { return n <= 0; }));
}

inline bool ReachesAll(const clinch::ReachProblem& problem,
                       const std::vector<clinch::GameResult>& results) {
    return Reached(problem, results) == static_cast<int32_t>(problem.Need.size());
}

// Every completion in turn, until `visit` returns true; whether it did.
template <typename Visit>
bool AnyCompletion(const clinch::ReachProblem& problem, Visit visit) {
    using clinch::GameResult;
    std::vector<GameResult> results(problem.Games.size(), GameResult::ToA);
    while (true) {
        if (visit(results)) return true;
        std::size_t g = 0;
        for (; g < results.size(); ++g) {
            if (results[g] == GameResult::ToA) {
                results[g] = GameResult::Draw;
                break;
            }
            if (results[g] == GameResult::Draw) {
                results[g] = GameResult::ToB;
                break;
            }
            results[g] = GameResult::ToA;
        }
        if (g == results.size()) return false;
    }
}

inline bool SomeCompletionReachesAll(const clinch::ReachProblem& problem) {
    return AnyCompletion(problem,
                         [&](const auto& results) { return ReachesAll(problem, results); });
}

// The most clubs one completion brings to their need.
inline int32_t MostReachingByBruteForce(const clinch::ReachProblem& problem) {
    int32_t most = 0;
    AnyCompletion(problem, [&](const auto& results) {
        most = std::max(most, Reached(problem, results));
        return false;
    });
    return most;
}

// The clubs of `set` alone: their games against the others count as won.
inline clinch::ReachProblem Alone(const clinch::ReachProblem& problem,
                                  const std::vector<uint8_t>& set) {
    clinch::ReachProblem alone;
    alone.DrawPoints = problem.DrawPoints;
    std::vector<int32_t> index(problem.Need.size(), -1);
    for (std::size_t c = 0; c < set.size(); ++c) {
        if (!set[c]) continue;
        index[c] = static_cast<int32_t>(alone.Need.size());
        alone.Need.push_back(problem.Need[c]);
    }
    for (const clinch::Pairing& g : problem.Games) {
        if (set[g.A] && set[g.B]) alone.Games.push_back({index[g.A], index[g.B]});
        if (set[g.A] && !set[g.B]) alone.Need[index[g.A]] -= 3;
        if (set[g.B] && !set[g.A]) alone.Need[index[g.B]] -= 3;
    }
    return alone;
}

// Each club flagged with a chance of two in three.
inline std::vector<uint8_t> RandomSet(std::mt19937& rng, int32_t clubs) {
    std::vector<uint8_t> set(clubs);
    for (uint8_t& in : set) in = rng() % 3 != 0;
    return set;
}

// A problem's root as the searches settle it before asking: every club
// open, the games against no one left to decide.
struct SettledRoot {
    explicit SettledRoot(const clinch::ReachProblem& problem) : Model(problem) {
        clinch::ReachSettler settler(Model);
        Settled = settler.Start(Node, std::vector<uint8_t>(Model.Clubs, 1), false);
    }
    clinch::ReachModel Model;
    clinch::ReachNode Node;
    bool Settled = false;  // false: settling alone showed that no completion exists
};

// 3 to 6 clubs, 4 to 9 games, needs around what the games can give, so
// that both answers come up.
inline clinch::ReachProblem RandomReachProblem(std::mt19937& rng, int32_t drawPoints) {
    clinch::ReachProblem problem;
    problem.DrawPoints = drawPoints;
    const int32_t clubs = 3 + static_cast<int32_t>(rng() % 4);
    const int32_t games = 4 + static_cast<int32_t>(rng() % 6);
    std::vector<int32_t> played(clubs, 0);
    for (int32_t g = 0; g < games; ++g) {
        const int32_t a = static_cast<int32_t>(rng() % clubs);
        const int32_t b = (a + 1 + static_cast<int32_t>(rng() % (clubs - 1))) % clubs;
        problem.Games.push_back({a, b});
        ++played[a], ++played[b];
    }
    for (int32_t c = 0; c < clubs; ++c)
        problem.Need.push_back(static_cast<int32_t>(rng() % (2 * played[c] + 2)));
    return problem;
}

}  // namespace kicktab::test
