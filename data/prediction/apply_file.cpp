/*
 * Loads a prediction file into a fresh simulation table built from s and pushes its predictions
 * into s.Data; returns 0 on success, 1 when the file cannot be opened and 2 when it is refused.
 */
#include "data/prediction/apply_file.h"

#include "data/prediction/prediction_load.h"
#include "data/prediction/push.h"
#include "data/prediction/simu_table.h"

namespace kicktab {

int ApplyPredictionFile(MainState& s, const std::string& path, MessageSink* messages) {
    SimuState simu;
    ShowSimuTable(simu, s.Data, s.BaseTeam, s.CellUnit);
    switch (LoadPredictionFile(simu.Grid, s.Data, path, messages)) {
        case PredictionLoad::OpenFailed:
            return 1;
        case PredictionLoad::Refused:
            return 2;
        case PredictionLoad::Loaded:
            break;
    }
    PushPredictions(simu.Grid, s.Data, messages);
    return 0;
}

}  // namespace kicktab
