// The prediction table's steps as the prediction window takes them: each
// core routine's failures reported to a message sink, for tests that read
// the message boxes a user would see.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "prediction/apply_file.h"
#include "prediction/entry.h"
#include "prediction/prediction_file.h"
#include "prediction/prediction_load.h"
#include "prediction/push.h"
#include "texts/status_text.h"

namespace kicktab::test {

// Only a Rejected key is reported, as a PredictionNotANumber failure; other actions pass back
// unreported.
inline SimuKeyAction KeyShown(SimuState& s, char32_t key, MessageSink* messages) {
    const SimuKeyAction action = SimuKeyPress(s, key);
    if (action == SimuKeyAction::Rejected)
        Report(messages, Status::Failure(StatusCode::PredictionNotANumber));
    return action;
}

// The rows filled.
inline int BaseTeamWinShown(SimuState& s, const std::string& baseTeam, MessageSink* messages) {
    int filled = 0;
    // filled starts at 0, so it stays 0 unless MakeBaseTeamWin writes it.
    Report(messages, MakeBaseTeamWin(s, baseTeam, &filled));
    return filled;
}

// The club sides written.
inline int PushShown(const GridModel& grid, SeasonData& data, MessageSink* messages) {
    const PushOutcome pushed = PushPredictions(grid, data);
    // Each problem becomes its own report, in order; Written is returned whatever the problems
    // were.
    for (const Status& problem : pushed.Problems) Report(messages, problem);
    return pushed.Written;
}

enum class PredictionLoad { Loaded, Refused, OpenFailed };

// The status is always reported first. Ok maps to Loaded, PredictionSeasonMismatch to Refused, and
// any other failure code to OpenFailed.
inline PredictionLoad LoadOutcome(const Status& status, MessageSink* messages) {
    Report(messages, status);
    if (status.Ok()) return PredictionLoad::Loaded;
    return status.Code() == StatusCode::PredictionSeasonMismatch ? PredictionLoad::Refused
                                                                 : PredictionLoad::OpenFailed;
}
inline PredictionLoad LoadTextShown(GridModel& grid, const SeasonData& data, std::string_view text,
                                    MessageSink* messages) {
    return LoadOutcome(LoadPredictionText(grid, data, text), messages);
}
inline PredictionLoad LoadFileShown(GridModel& grid, const SeasonData& data,
                                    const std::filesystem::path& path, MessageSink* messages) {
    return LoadOutcome(LoadPredictionFile(grid, data, path), messages);
}

// 0 written, -1 not.
inline int SaveShown(SimuState& s, const SeasonData& data, const std::filesystem::path& folder,
                     const FileStamp& stamp, MessageSink* messages,
                     const WriteFault* fault = nullptr) {
    // LeftOut is reported before Written, so its message comes first in the sink; the result
    // follows only Report's answer for Written.
    const SaveOutcome saved = SavePredictions(s, data, folder, stamp, fault);
    Report(messages, saved.LeftOut);
    return Report(messages, saved.Written) ? 0 : -1;
}

// 0 loaded and pushed, 1 the file unreadable, 2 another season or division.
inline int ApplyShown(SeasonData& data, const std::string& path, MessageSink* messages) {
    std::vector<Status> problems;
    // loaded is reported first and then each problem, whether or not the load succeeded.
    const Status loaded = ApplyPredictionFile(data, path, &problems);
    Report(messages, loaded);
    for (const Status& problem : problems) Report(messages, problem);
    if (loaded.Ok()) return 0;
    // Among failures, only PredictionSeasonMismatch gives 2; every other code gives 1.
    return loaded.Code() == StatusCode::PredictionSeasonMismatch ? 2 : 1;
}

}  // namespace kicktab::test
