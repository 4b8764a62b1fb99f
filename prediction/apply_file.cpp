/*
 * Applies a prediction file to the season data without the window. It builds the prediction grid,
 * loads the file into it and pushes its rows, each step working on the grid the one before filled.
 */
#include "prediction/apply_file.h"

#include "data/settings.h"
#include "prediction/prediction_load.h"
#include "prediction/push.h"
#include "prediction/simu_table.h"

namespace kicktab {

Status ApplyPredictionFile(SeasonData& data, const std::string& path,
                           std::vector<Status>* pushProblems) {
    // The table's words, label and widths are never seen here.
    SimuState simu;
    ShowSimuTable(simu, data, std::string(kNoBaseTeam), 1);
    if (const Status loaded = LoadPredictionFile(simu.Grid, data, path); !loaded.Ok())
        return loaded;
    PushOutcome pushed = PushPredictions(simu.Grid, data);
    if (pushProblems) *pushProblems = std::move(pushed.Problems);
    return Status();
}

}  // namespace kicktab
