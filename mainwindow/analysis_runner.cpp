/*
 * Runs one season analysis at a time on a worker thread and brings its partial and final answers
 * back to the window's thread as queued calls tagged with the job's id. An answer from a job
 * stopped in the meantime no longer matches and is dropped. Want decides whether to start, Cancel
 * records the refused request, and StopJob sets the cancel flag and joins the worker. The worker
 * shares the cancel flag and the run count with this thread through atomics. A timer reads the run
 * count to move the progress bar.
 */
#include "mainwindow/analysis_runner.h"

#include <QMetaObject>
#include <QTimer>
#include <algorithm>

#include "mainwindow/progress_line.h"

namespace kicktab {

namespace {

// Interval in milliseconds at which the timer redraws the progress bar from the job's run count.
constexpr int kProgressEveryMs = 100;

}  // namespace

AnalysisRunner::AnalysisRunner(ProgressLine& progress, DoneFn done, CancelledFn cancelled,
                               QObject* parent)
    : QObject(parent),
      progress_(progress),
      done_(std::move(done)),
      cancelled_(std::move(cancelled)),
      progressTimer_(new QTimer(this)) {
    connect(progressTimer_, &QTimer::timeout, this, [this] { ShowProgress(); });
}

// Joining the worker here keeps it from outliving the object its lambdas capture.
AnalysisRunner::~AnalysisRunner() { StopJob(); }

void AnalysisRunner::Want(const std::optional<AnalysisRequest>& request) {
    if (!request) return;
    // A repeat of the request the user cancelled is ignored until Retry, or a different request,
    // clears refused_.
    if (refused_ && *refused_ == *request) return;
    // Any other request lifts the refusal, so after asking A (cancelled) and then B, a later A may
    // start again.
    refused_.reset();
    if (job_ && job_->Request == *request) return;
    StopJob();
    Start(*request);
}

void AnalysisRunner::Cancel() {
    if (!job_) return;
    refused_ = job_->Request;
    StopJob();
    if (cancelled_) cancelled_();
}

void AnalysisRunner::Start(const AnalysisRequest& request) {
    job_ = std::make_unique<Job>();
    // Ids rise by one per job, starting at 1, so a queued answer from an earlier job never matches
    // job_->Id.
    job_->Id = ++lastId_;
    job_->Request = request;
    // A raw pointer is safe for the worker because job_ is reset only after the worker is joined.
    Job* job = job_.get();
    job->Worker = std::thread([this, job] {
        const uint64_t id = job->Id;
        // The clinch table and outlook are shown while the conditions go on.
        auto partial = [this, id](const SeasonAnalysis& first) {
            // The partial result is copied into shared ownership, so the queued call keeps it
            // alive after the worker moves on.
            auto copy = std::make_shared<SeasonAnalysis>(first);
            QMetaObject::invokeMethod(
                this, [this, id, copy] { Delivered(id, copy); }, Qt::QueuedConnection);
        };
        auto result = std::make_shared<SeasonAnalysis>(
            RunAnalysis(job->Request, &job->Cancel, &job->RunsDone, partial));
        // Back on the window's thread; a job stopped meanwhile is ignored there.
        QMetaObject::invokeMethod(
            this, [this, id, result] { Finished(id, result); }, Qt::QueuedConnection);
    });
    // The progress line's cancel button stops the job as the user's Cancel does, which also marks
    // the request refused.
    task_ = progress_.Begin([this] { Cancel(); });
    ShowProgress();
    progressTimer_->start(kProgressEveryMs);
}

void AnalysisRunner::StopJob() {
    progressTimer_->stop();
    // The timer and the progress line are ended even when no job runs.
    progress_.End(task_);
    if (!job_) return;
    job_->Cancel = true;
    // Waits until RunAnalysis sees Cancel and returns; its queued Finished then finds no matching
    // job.
    job_->Worker.join();
    job_.reset();
}

void AnalysisRunner::Finished(uint64_t id, std::shared_ptr<SeasonAnalysis> result) {
    if (!job_ || job_->Id != id) return;  // stopped and replaced: its answer is stale
    // Posting Finished is the worker's last act, so this join returns at once.
    job_->Worker.join();
    job_.reset();
    progressTimer_->stop();
    progress_.End(task_);
    if (!result->Cancelled && done_) done_(std::move(*result));
}

void AnalysisRunner::Delivered(uint64_t id, std::shared_ptr<SeasonAnalysis> first) {
    if (!job_ || job_->Id != id) return;
    // The partial answer goes to the same done_ callback; Finished later delivers the full one.
    if (!first->Cancelled && done_) done_(std::move(*first));
}

void AnalysisRunner::ShowProgress() {
    if (!job_) return;
    const int64_t runs = job_->Request.WithOutlook ? job_->Request.Runs : 0;
    if (runs <= 0) return progress_.Show(task_, -1);  // the exact engines alone: no count
    const int64_t done = job_->RunsDone.load();
    // Per mille: runs 20000 and 5000 done give 250; the min keeps it at 1000 or below.
    progress_.Show(task_, static_cast<int>(std::min<int64_t>(1000, done * 1000 / runs)));
}

}  // namespace kicktab
