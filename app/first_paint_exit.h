// kicktab --quit-after-first-paint: a start that ends once a window has
// painted, for checking an installed program without a person at it.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>

namespace kicktab {

// Installed on the application, it watches every widget's paint. After the
// first one it names the painted window's class on standard error (a check
// tells the main window from a message box of the start-up by it) and ends
// the event loops: a message box's of the start-up, or the main loop. main
// skips its loop when the paint came before it.
class FirstPaintExit : public QObject {
  public:
    bool Seen() const { return seen_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (seen_ || event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        seen_ = true;
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        std::fprintf(stderr, "kicktab: first paint in %s\n", window->metaObject()->className());
        // Queued, so that this paint runs to its end first.
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        return false;
    }

  private:
    bool seen_ = false;
};

}  // namespace kicktab
