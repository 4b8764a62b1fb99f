// Runs the season analysis (clinch table and rank outlook) off the user
// interface thread, shown on the window's progress line (a bar and a
// cancel button after 200 ms); the window stays responsive. A new request
// cancels a running one; a request the user cancelled is not started again
// by itself, only when the season or the settings ask another or the user
// asks for it (Retry).
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "views/season_analysis.h"

class QTimer;

namespace kicktab {

class ProgressLine;

class AnalysisRunner : public QObject {
  public:
    using DoneFn = std::function<void(SeasonAnalysis)>;
    using CancelledFn = std::function<void()>;

    // progress belongs to the window.
    AnalysisRunner(ProgressLine& progress, DoneFn done, CancelledFn cancelled, QObject* parent);
    ~AnalysisRunner() override;

    // What the season asks now (PendingAnalysis): starts it unless it is
    // running or was cancelled by the user; nothing stops a running one.
    void Want(const std::optional<AnalysisRequest>& request);
    bool Running() const { return job_ != nullptr; }
    // Stops the running job as the cancel button does.
    void Cancel();
    // The user asks again (the view chosen again, 再表示, 再計算): the request
    // cancelled last may start at the next Want.
    void Retry() { refused_.reset(); }

  private:
    struct Job {
        uint64_t Id = 0;
        AnalysisRequest Request;
        std::atomic<bool> Cancel{false};
        std::atomic<int64_t> RunsDone{0};
        std::thread Worker;
    };

    void Start(const AnalysisRequest& request);
    void StopJob();
    void Finished(uint64_t id, std::shared_ptr<SeasonAnalysis> result);
    // A first part of the running job's answer (RunAnalysis's partial).
    void Delivered(uint64_t id, std::shared_ptr<SeasonAnalysis> first);
    void ShowProgress();

    ProgressLine& progress_;
    DoneFn done_;
    CancelledFn cancelled_;
    QTimer* progressTimer_;
    int task_ = 0;  // the job's number on the progress line
    std::unique_ptr<Job> job_;
    uint64_t lastId_ = 0;
    std::optional<AnalysisRequest> refused_;  // cancelled by the user
};

}  // namespace kicktab
