// The progress bar and キャンセル button at the message line's right end,
// shared by everything long the window runs off its thread (the season's
// analysis, a download of results). They appear only when a task has run
// for 200 ms, so that quick work does not flicker; the button cancels the
// task begun last, and when that one ends an older one still running takes
// the bar back.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QProgressBar;
class QPushButton;
class QTimer;

namespace kicktab {

class ProgressLine : public QObject {
  public:
    // bar and cancel belong to the window.
    ProgressLine(QProgressBar* bar, QPushButton* cancel, QObject* parent);

    // A task begins; cancel runs when the user presses the button while the
    // task is the last one begun. Returns the task's number for the calls below.
    int Begin(std::function<void()> cancel);
    // Done so far, in thousandths; -1 when the task cannot tell (the bar
    // then runs without a count).
    void Show(int task, int permille);
    // The task is over (done or cancelled); unknown numbers are ignored.
    void End(int task);
    bool Visible() const;

  private:
    struct Task {
        int Number = 0;
        std::function<void()> Cancel;
        int Permille = 0;
    };
    void ShowTop();
    void CancelTop();

    QProgressBar* bar_;
    QPushButton* cancel_;
    QTimer* showTimer_;
    std::vector<Task> tasks_;
    int lastNumber_ = 0;
};

}  // namespace kicktab
