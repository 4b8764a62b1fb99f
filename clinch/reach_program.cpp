#include "clinch/reach_program.h"

#include <CbcEventHandler.hpp>
#include <CbcHeuristic.hpp>
#include <CbcModel.hpp>
#include <CglGomory.hpp>
#include <CglKnapsackCover.hpp>
#include <CglMixedIntegerRounding2.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>
#include <array>
#include <mutex>
#include <tuple>

namespace kicktab::clinch {
namespace {

// Stops the solver once the cancel flag is set (read between its nodes and
// after its heuristics).
class CancelHandler : public CbcEventHandler {
  public:
    explicit CancelHandler(const std::atomic<bool>* flag) : flag_(flag) {}
    CbcAction event(CbcEvent) override {
        return flag_ != nullptr && flag_->load(std::memory_order_relaxed) ? stop : noAction;
    }
    CbcEventHandler* clone() const override { return new CancelHandler(*this); }

  private:
    const std::atomic<bool>* flag_;
};

// CBC's messages and some of its tables live in globals: one solve at a
// time. The program is asked seldom, so this costs next to nothing.
std::mutex& SolverMutex() {
    static std::mutex mutex;
    return mutex;
}

// Whether the results bring every Open club of the node to its need.
bool Reaches(const ReachModel& model, const ReachNode& node,
             const std::vector<GameResult>& results) {
    std::vector<int32_t> need = node.Need;
    for (std::size_t g = 0; g < model.Games.size(); ++g) {
        if (node.Slots[g] != Slot::Undecided) continue;
        const Pairing& game = model.Games[g];
        switch (results[g]) {
            case GameResult::ToA:
                need[game.A] -= 3;
                break;
            case GameResult::ToB:
                need[game.B] -= 3;
                break;
            case GameResult::Draw:
                need[game.A] -= model.DrawPoints;
                need[game.B] -= model.DrawPoints;
                break;
            case GameResult::Any:
                return false;
        }
    }
    for (int32_t c = 0; c < model.Clubs; ++c)
        if (node.Roles[c] == Role::Open && need[c] > 0) return false;
    return true;
}

// The program of a node, as its rows; its columns are 0-1.
struct Program {
    int32_t PerGame = 2;          // columns a game
    std::vector<int32_t> GameOf;  // per game of the program, the model's game
    std::vector<int32_t> ClubOf;  // per row after the games' rows, its club
    CoinPackedMatrix Matrix{false, 0, 0};
    std::vector<double> RowLower, RowUpper;
};

Program BuildProgram(const ReachModel& model, const ReachNode& node) {
    // Per undecided game 0-1 columns "3 to A" and "3 to B", and with
    // `drawColumn` a third for the draw: exactly one of them 1. Without it,
    // at most one of the two is 1 and neither is a draw: a club's points
    // from a game are then the draw's plus (3 - draw) for its own column
    // minus the draw's for the other's. Each Open club's row asks for at
    // least its need.
    //
    // Which form, by measurement on the slowest matchdays: counting points
    // dropped, the two columns solve in a quarter of the time (J2 2017 before
    // 28: 2-3 ms instead of 7-16); counting points won, the cuts prove
    // little on them and hundreds of questions ran out of time (J2
    // 2017 before 30: 89 s), where with the draw's column they end at the
    // root (J2 2017 before 30: 36 s).
    Program program;
    const bool drawColumn = model.DrawPoints == 1;
    const int32_t perGame = program.PerGame = drawColumn ? 3 : 2;
    const double draw = model.DrawPoints;
    std::vector<int32_t>& gameOf = program.GameOf;
    std::vector<std::vector<int32_t>> columnsOf(model.Clubs);
    std::vector<std::vector<double>> pointsOf(model.Clubs);
    std::vector<double> fromDraws(model.Clubs, 0.0);
    for (std::size_t g = 0; g < model.Games.size(); ++g) {
        if (node.Slots[g] != Slot::Undecided) continue;
        const int32_t toA = perGame * static_cast<int32_t>(gameOf.size()), toB = toA + 1;
        gameOf.push_back(static_cast<int32_t>(g));
        const Pairing& game = model.Games[g];
        for (const auto& [club, own, other] : {std::tuple{game.A, toA, toB}, {game.B, toB, toA}}) {
            if (drawColumn) {
                columnsOf[club].insert(columnsOf[club].end(), {own, toA + 2});
                pointsOf[club].insert(pointsOf[club].end(), {3.0, draw});
            } else {
                columnsOf[club].insert(columnsOf[club].end(), {own, other});
                pointsOf[club].insert(pointsOf[club].end(), {3.0 - draw, -draw});
                fromDraws[club] += draw;
            }
        }
    }
    const int32_t columns = perGame * static_cast<int32_t>(gameOf.size());
    CoinPackedMatrix& matrix = program.Matrix;
    matrix.setDimensions(0, columns);
    std::vector<double>& rowLower = program.RowLower;
    std::vector<double>& rowUpper = program.RowUpper;
    for (int32_t toA = 0; toA < columns; toA += perGame) {
        const std::array<int, 3> game = {toA, toA + 1, toA + 2};
        const std::array<double, 3> ones = {1.0, 1.0, 1.0};
        matrix.appendRow(perGame, game.data(), ones.data());
        rowLower.push_back(drawColumn ? 1.0 : -COIN_DBL_MAX);
        rowUpper.push_back(1.0);
    }
    for (int32_t c = 0; c < model.Clubs; ++c) {
        if (node.Roles[c] != Role::Open || node.Need[c] <= 0) continue;
        matrix.appendRow(static_cast<int>(columnsOf[c].size()), columnsOf[c].data(),
                         pointsOf[c].data());
        program.ClubOf.push_back(c);
        rowLower.push_back(node.Need[c] - fromDraws[c]);
        rowUpper.push_back(COIN_DBL_MAX);
    }
    return program;
}

// A solver holding the program, quiet, every column between 0 and 1.
void Load(const Program& program, OsiClpSolverInterface& solver) {
    const std::size_t columns = program.PerGame * program.GameOf.size();
    const std::vector<double> lower(columns, 0.0), upper(columns, 1.0), cost(columns, 0.0);
    solver.messageHandler()->setLogLevel(0);
    solver.loadProblem(program.Matrix, lower.data(), upper.data(), cost.data(),
                       program.RowLower.data(), program.RowUpper.data());
}

// The solver's proof that the program has no solution, per club of the
// model: the clubs' rows in its dual ray. Empty when it gives none.
std::vector<double> ClubWeights(const ReachModel& model, const Program& program,
                                const OsiClpSolverInterface& solver) {
    std::vector<double> weights;
    std::vector<double*> rays = solver.getDualRays(1);
    if (!rays.empty() && rays[0] != nullptr) {
        weights.assign(model.Clubs, 0.0);
        for (std::size_t i = 0; i < program.ClubOf.size(); ++i)
            weights[program.ClubOf[i]] = rays[0][program.GameOf.size() + i];
    }
    for (double* ray : rays) delete[] ray;
    return weights;
}

}  // namespace

ProgramAnswer SolveByProgram(const ReachModel& model, const ReachNode& node, double seconds,
                             StopCheck& stop, std::vector<GameResult>& results,
                             std::vector<double>* weights) {
    if (model.HasOwn || stop.Stopped()) return ProgramAnswer::Unknown;
    const Program built = BuildProgram(model, node);
    if (built.GameOf.empty()) {
        if (!Reaches(model, node, node.Results)) return ProgramAnswer::No;
        results = node.Results;
        return ProgramAnswer::Yes;
    }

    const std::lock_guard<std::mutex> lock(SolverMutex());
    OsiClpSolverInterface solver;
    Load(built, solver);
    // The linear relaxation alone first: counting points dropped, it has no
    // solution for most questions without a completion, and proves them in
    // well under a millisecond, without the cost of setting up the cuts
    // (J2 2025 before 27: 4,047 of 5,413). CBC then starts from its answer.
    solver.initialSolve();
    if (solver.isProvenPrimalInfeasible()) {
        if (weights != nullptr) *weights = ClubWeights(model, built, solver);
        return ProgramAnswer::No;
    }
    for (int32_t column = 0; column < solver.getNumCols(); ++column) solver.setInteger(column);
    CbcModel program(solver);
    program.setLogLevel(0);
    program.messageHandler()->setLogLevel(0);
    // Cuts at the root: Gomory and mixed-integer rounding prove most of the
    // questions the search is slow on without a branch; knapsack covers (a
    // club's row is a knapsack) the rest, which took hundreds of branches.
    CglGomory gomory;
    CglMixedIntegerRounding2 rounding;
    CglKnapsackCover covers;
    program.addCutGenerator(&gomory, -99, "Gomory");
    program.addCutGenerator(&rounding, -99, "MixedIntegerRounding2");
    program.addCutGenerator(&covers, -99, "KnapsackCover");
    // A rounding of the linear answer finds most of the completions that
    // exist (J2 2017 before 30: 4 questions out of time instead of 166, in
    // all 17 s instead of 36). The feasibility pump cost more than it found.
    CbcRounding roundingHeuristic(program);
    program.addHeuristic(&roundingHeuristic);
    program.setMaximumSeconds(seconds);
    const CancelHandler cancel(stop.Flag());
    program.passInEventHandler(&cancel);
    program.branchAndBound();

    if (program.isProvenInfeasible()) return ProgramAnswer::No;
    const double* solution = program.bestSolution();
    if (solution == nullptr) return ProgramAnswer::Unknown;
    results = node.Results;
    for (std::size_t i = 0; i < built.GameOf.size(); ++i) {
        const double* game = solution + built.PerGame * i;
        results[built.GameOf[i]] = game[0] > 0.5   ? GameResult::ToA
                                   : game[1] > 0.5 ? GameResult::ToB
                                                   : GameResult::Draw;
    }
    // Only a completion that adds up in whole points counts.
    return Reaches(model, node, results) ? ProgramAnswer::Yes : ProgramAnswer::Unknown;
}

}  // namespace kicktab::clinch
