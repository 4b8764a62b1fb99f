/*
 * Builds this season's starting strengths from the previous season. The league's mean goals come
 * from last season's played games. Each returning club gets its fitted strengths relative to last
 * season's average club, raised to a shrinking power. Other clubs get the settings' came-down or
 * promoted strengths. Attack and defence are then each rescaled to geometric mean 1.
 */
#include "outlook/season_prior.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "outlook/match_model.h"

namespace kicktab {
namespace {

double GeometricMean(const std::vector<double>& values) {
    double logs = 0;
    int32_t count = 0;
    for (double v : values)
        if (v > 0) logs += std::log(v), ++count;
    // Only positive values count, and with none the result is 1, so Normalise leaves the values
    // unchanged; {4, 1} gives exp((ln 4 + 0) / 2) = 2.
    return count == 0 ? 1.0 : std::exp(logs / count);
}

// Scales attack and defence so that each has geometric mean 1.
void Normalise(std::vector<ClubPrior>& clubs) {
    std::vector<double> attack, defence;
    for (const ClubPrior& c : clubs) attack.push_back(c.Attack), defence.push_back(c.Defence);
    const double a = GeometricMean(attack), d = GeometricMean(defence);
    for (ClubPrior& c : clubs) c.Attack /= a, c.Defence /= d;
}

}  // namespace

SeasonPrior BuildSeasonPrior(const SeasonGames& season, const PreviousSeason& previous,
                             const MatchModelSettings& settings) {
    SeasonPrior prior;
    const SeasonGames& last = previous.Division;
    int64_t games = 0;
    double home = 0, away = 0;
    for (const SeasonGame& g : last.Games) {
        if (g.State != GameState::Played || g.HomeGoals < 0 || g.AwayGoals < 0) continue;
        ++games;
        home += g.HomeGoals;
        away += g.AwayGoals;
    }
    // A previous season without a played game leaves Clubs empty and the default means, which
    // stands for no prior.
    if (games == 0) return prior;
    prior.MeanHome = home / static_cast<double>(games);
    prior.MeanAway = away / static_cast<double>(games);

    // Last season's strengths relative to its own average club.
    const FittedModel fit = FitMatchModel(last, previous.Prior, settings);
    const double average = std::sqrt(fit.MeanAway);
    // The string_view keys point into last.Clubs, which outlives the map.
    std::unordered_map<std::string_view, int32_t> lastIndex;
    for (std::size_t i = 0; i < last.Clubs.size(); ++i)
        lastIndex.emplace(last.Clubs[i], static_cast<int32_t>(i));

    for (const std::string& name : season.Clubs) {
        ClubPrior c;
        const auto found = lastIndex.find(name);
        // A club found by name but with a non-positive strength falls through to the came-down or
        // promoted case.
        if (found != lastIndex.end() && average > 0 && fit.Attack[found->second] > 0 &&
            fit.Defence[found->second] > 0) {
            c.Origin = PriorOrigin::SameDivision;
            // An exponent below 1 pulls a strength towards 1: a ratio of 1.44 with PriorShrink 0.5
            // gives 1.2.
            c.Attack = std::pow(fit.Attack[found->second] / average, settings.PriorShrink);
            c.Defence = std::pow(fit.Defence[found->second] / average, settings.PriorShrink);
        } else if (std::find(previous.DivisionAbove.begin(), previous.DivisionAbove.end(), name) !=
                   previous.DivisionAbove.end()) {
            c.Origin = PriorOrigin::CameDown;
            c.Attack = settings.CameDownAttack;
            c.Defence = settings.CameDownDefence;
        } else {
            c.Origin = PriorOrigin::Promoted;
            c.Attack = settings.PromotedAttack;
            c.Defence = settings.PromotedDefence;
        }
        prior.Clubs.push_back(c);
    }
    Normalise(prior.Clubs);
    return prior;
}

}  // namespace kicktab
