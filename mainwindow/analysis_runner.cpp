#include "mainwindow/analysis_runner.h"

#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace kicktab {

namespace {

constexpr int kShowAfterMs = 200;
constexpr int kProgressEveryMs = 100;

}  // namespace

AnalysisRunner::AnalysisRunner(QProgressBar* bar, QPushButton* cancel, DoneFn done,
                               CancelledFn cancelled, QObject* parent)
    : QObject(parent),
      bar_(bar),
      cancel_(cancel),
      done_(std::move(done)),
      cancelled_(std::move(cancelled)),
      showTimer_(new QTimer(this)),
      progressTimer_(new QTimer(this)) {
    showTimer_->setSingleShot(true);
    connect(showTimer_, &QTimer::timeout, this, [this] {
        bar_->raise();
        cancel_->raise();
        bar_->show();
        cancel_->show();
        ShowProgress();
        progressTimer_->start(kProgressEveryMs);
    });
    connect(progressTimer_, &QTimer::timeout, this, [this] { ShowProgress(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
    bar_->hide();
    cancel_->hide();
}

AnalysisRunner::~AnalysisRunner() { StopJob(); }

void AnalysisRunner::Want(const std::optional<AnalysisRequest>& request) {
    if (!request) return;
    if (refused_ && *refused_ == *request) return;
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
    job_->Id = ++lastId_;
    job_->Request = request;
    Job* job = job_.get();
    job->Worker = std::thread([this, job] {
        const uint64_t id = job->Id;
        // The clinch table and outlook are shown while the conditions go on.
        auto partial = [this, id](const SeasonAnalysis& first) {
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
    bar_->setRange(0, 1000);
    bar_->setValue(0);
    showTimer_->start(kShowAfterMs);
}

void AnalysisRunner::StopJob() {
    showTimer_->stop();
    progressTimer_->stop();
    bar_->hide();
    cancel_->hide();
    if (!job_) return;
    job_->Cancel = true;
    job_->Worker.join();
    job_.reset();
}

void AnalysisRunner::Finished(uint64_t id, std::shared_ptr<SeasonAnalysis> result) {
    if (!job_ || job_->Id != id) return;  // stopped and replaced: its answer is stale
    job_->Worker.join();
    job_.reset();
    showTimer_->stop();
    progressTimer_->stop();
    bar_->hide();
    cancel_->hide();
    if (!result->Cancelled && done_) done_(std::move(*result));
}

void AnalysisRunner::Delivered(uint64_t id, std::shared_ptr<SeasonAnalysis> first) {
    if (!job_ || job_->Id != id) return;
    if (!first->Cancelled && done_) done_(std::move(*first));
}

void AnalysisRunner::ShowProgress() {
    if (!job_) return;
    const int64_t runs = job_->Request.WithOutlook ? job_->Request.Runs : 0;
    if (runs <= 0) {
        bar_->setRange(0, 0);  // the exact engines alone: no count to show
        return;
    }
    const int64_t done = job_->RunsDone.load();
    bar_->setValue(static_cast<int>(std::min<int64_t>(1000, done * 1000 / runs)));
}

}  // namespace kicktab
