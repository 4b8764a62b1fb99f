#include "prediction/apply_file.h"

#include "data/settings.h"
#include "prediction/prediction_load.h"
#include "prediction/push.h"
#include "prediction/simu_table.h"

namespace kicktab {

int ApplyPredictionFile(SeasonData& data, const std::string& path, MessageSink* messages) {
    // The table's label and widths are never seen here.
    SimuState simu;
    ShowSimuTable(simu, data, std::string(kNoBaseTeam), 1);
    switch (LoadPredictionFile(simu.Grid, data, path, messages)) {
        case PredictionLoad::OpenFailed:
            return 1;
        case PredictionLoad::Refused:
            return 2;
        case PredictionLoad::Loaded:
            break;
    }
    PushPredictions(simu.Grid, data, messages);
    return 0;
}

}  // namespace kicktab
