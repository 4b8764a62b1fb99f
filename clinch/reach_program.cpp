#include "clinch/reach_program.h"

#include <CbcEventHandler.hpp>
#include <CbcModel.hpp>
#include <CglGomory.hpp>
#include <CglMixedIntegerRounding2.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>
#include <array>
#include <mutex>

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

}  // namespace

ProgramAnswer SolveByProgram(const ReachModel& model, const ReachNode& node, double seconds,
                             StopCheck& stop, std::vector<GameResult>& results) {
    if (model.HasOwn || stop.Stopped()) return ProgramAnswer::Unknown;
    // Three 0-1 columns per undecided game (3 to A, a draw, 3 to B), one of
    // them 1; per Open club, its points from them at least its need.
    std::vector<int32_t> gameOf;  // per column
    std::vector<std::vector<int32_t>> columnsOf(model.Clubs);
    std::vector<std::vector<double>> pointsOf(model.Clubs);
    for (std::size_t g = 0; g < model.Games.size(); ++g) {
        if (node.Slots[g] != Slot::Undecided) continue;
        const int32_t first = static_cast<int32_t>(gameOf.size());
        gameOf.insert(gameOf.end(), 3, static_cast<int32_t>(g));
        const Pairing& game = model.Games[g];
        const double draw = model.DrawPoints;
        columnsOf[game.A].insert(columnsOf[game.A].end(), {first, first + 1});
        pointsOf[game.A].insert(pointsOf[game.A].end(), {3.0, draw});
        columnsOf[game.B].insert(columnsOf[game.B].end(), {first + 2, first + 1});
        pointsOf[game.B].insert(pointsOf[game.B].end(), {3.0, draw});
    }
    if (gameOf.empty()) {
        if (!Reaches(model, node, node.Results)) return ProgramAnswer::No;
        results = node.Results;
        return ProgramAnswer::Yes;
    }

    const int32_t columns = static_cast<int32_t>(gameOf.size());
    CoinPackedMatrix matrix(false, 0, 0);
    matrix.setDimensions(0, columns);
    std::vector<double> rowLower, rowUpper;
    for (int32_t first = 0; first < columns; first += 3) {
        const std::array<int, 3> game = {first, first + 1, first + 2};
        const std::array<double, 3> ones = {1.0, 1.0, 1.0};
        matrix.appendRow(3, game.data(), ones.data());
        rowLower.push_back(1.0);
        rowUpper.push_back(1.0);
    }
    for (int32_t c = 0; c < model.Clubs; ++c) {
        if (node.Roles[c] != Role::Open || node.Need[c] <= 0) continue;
        matrix.appendRow(static_cast<int>(columnsOf[c].size()), columnsOf[c].data(),
                         pointsOf[c].data());
        rowLower.push_back(node.Need[c]);
        rowUpper.push_back(COIN_DBL_MAX);
    }
    const std::vector<double> lower(columns, 0.0), upper(columns, 1.0), cost(columns, 0.0);

    const std::lock_guard<std::mutex> lock(SolverMutex());
    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.loadProblem(matrix, lower.data(), upper.data(), cost.data(), rowLower.data(),
                       rowUpper.data());
    for (int32_t column = 0; column < columns; ++column) solver.setInteger(column);
    CbcModel program(solver);
    program.setLogLevel(0);
    program.messageHandler()->setLogLevel(0);
    // Gomory and mixed-integer rounding cuts at the root: between them they
    // prove the questions the search is slow on without a branch.
    CglGomory gomory;
    CglMixedIntegerRounding2 rounding;
    program.addCutGenerator(&gomory, -99, "Gomory");
    program.addCutGenerator(&rounding, -99, "MixedIntegerRounding2");
    program.setMaximumSeconds(seconds);
    const CancelHandler cancel(stop.Flag());
    program.passInEventHandler(&cancel);
    program.branchAndBound();

    if (program.isProvenInfeasible()) return ProgramAnswer::No;
    const double* solution = program.bestSolution();
    if (solution == nullptr) return ProgramAnswer::Unknown;
    results = node.Results;
    static constexpr std::array<GameResult, 3> kResults = {GameResult::ToA, GameResult::Draw,
                                                           GameResult::ToB};
    for (int32_t column = 0; column < columns; ++column)
        if (solution[column] > 0.5) results[gameOf[column]] = kResults[column % 3];
    // Only a completion that adds up in whole points counts.
    return Reaches(model, node, results) ? ProgramAnswer::Yes : ProgramAnswer::Unknown;
}

}  // namespace kicktab::clinch
