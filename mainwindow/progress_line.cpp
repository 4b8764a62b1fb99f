/*
 * Keeps the running tasks in a list, newest last, and drives the one bar and button from it. Begin
 * appends a task and arms the delayed show, and Show records a task's thousandths. End removes a
 * task and either shows the newest one left or hides both widgets. ShowTop puts the last task's
 * progress on the bar.
 */
#include "mainwindow/progress_line.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace kicktab {

namespace {

constexpr int kShowAfterMs = 200;

}  // namespace

ProgressLine::ProgressLine(QProgressBar* bar, QPushButton* cancel, QObject* parent)
    : QObject(parent), bar_(bar), cancel_(cancel), showTimer_(new QTimer(this)) {
    // Single-shot, so the bar appears once per quiet spell; the timeout finds nothing to show when
    // every task ended within the delay.
    showTimer_->setSingleShot(true);
    connect(showTimer_, &QTimer::timeout, this, [this] {
        if (tasks_.empty()) return;
        bar_->raise();
        cancel_->raise();
        bar_->show();
        cancel_->show();
        ShowTop();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] { CancelTop(); });
    bar_->hide();
    cancel_->hide();
}

int ProgressLine::Begin(std::function<void()> cancel) {
    tasks_.push_back({++lastNumber_, std::move(cancel), 0});
    ShowTop();
    // A second task begun while the delay runs does not restart it.
    if (bar_->isHidden() && !showTimer_->isActive()) showTimer_->start(kShowAfterMs);
    return lastNumber_;
}

void ProgressLine::Show(int task, int permille) {
    const auto it = std::find_if(tasks_.begin(), tasks_.end(),
                                 [task](const Task& t) { return t.Number == task; });
    if (it == tasks_.end()) return;
    // An older task's count is stored even while a newer one holds the bar, so it is current when
    // that task takes the bar back.
    it->Permille = permille;
    ShowTop();
}

void ProgressLine::End(int task) {
    std::erase_if(tasks_, [task](const Task& t) { return t.Number == task; });
    if (!tasks_.empty()) return ShowTop();
    showTimer_->stop();
    bar_->hide();
    cancel_->hide();
}

bool ProgressLine::Visible() const { return !bar_->isHidden(); }

void ProgressLine::ShowTop() {
    if (tasks_.empty()) return;
    const int permille = tasks_.back().Permille;
    // A percentage where the task can count, none on a bar that only runs.
    bar_->setTextVisible(permille >= 0);
    if (permille < 0) {
        // Range 0..0 makes the bar run without a value.
        bar_->setRange(0, 0);
        return;
    }
    bar_->setFormat(QStringLiteral("%p%"));
    bar_->setRange(0, 1000);
    // For example, 350 shows 35%, and anything above 1000 shows 100%.
    bar_->setValue(std::min(permille, 1000));
}

void ProgressLine::CancelTop() {
    if (tasks_.empty()) return;
    // A copy: the task's own handler ends it, which removes it from the list.
    const std::function<void()> cancel = tasks_.back().Cancel;
    if (cancel) cancel();
}

}  // namespace kicktab
