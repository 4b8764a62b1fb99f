// Runs the season analysis (clinch table and rank outlook) off the user
// interface thread. After 200 ms a progress bar and a cancel button appear
// in the window's bottom line; the window stays responsive. A new request
// cancels a running one; a request the user cancelled is not started again
// until the season or the settings ask another.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "views/season_analysis.h"

class QProgressBar;
class QPushButton;
class QTimer;

namespace kicktab {

class AnalysisRunner : public QObject {
  public:
    using DoneFn = std::function<void(SeasonAnalysis)>;
    using CancelledFn = std::function<void()>;

    // bar and cancel belong to the window; they are shown while a run is long.
    AnalysisRunner(QProgressBar* bar, QPushButton* cancel, DoneFn done, CancelledFn cancelled,
                   QObject* parent);
    ~AnalysisRunner() override;

    // What the season asks now (PendingAnalysis): starts it unless it is
    // running or was cancelled by the user; nothing stops a running one.
    void Want(const std::optional<AnalysisRequest>& request);
    bool Running() const { return job_ != nullptr; }
    // Stops the running job as the cancel button does.
    void Cancel();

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

    QProgressBar* bar_;
    QPushButton* cancel_;
    DoneFn done_;
    CancelledFn cancelled_;
    QTimer* showTimer_;
    QTimer* progressTimer_;
    std::unique_ptr<Job> job_;
    uint64_t lastId_ = 0;
    std::optional<AnalysisRequest> refused_;  // cancelled by the user
};

}  // namespace kicktab
