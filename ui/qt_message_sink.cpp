#include "ui/qt_message_sink.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace kicktab {

namespace {
QString FromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
}  // namespace

void QtMessageSink::ShowMessage(std::string_view text, std::string_view caption) {
    QMessageBox box(QMessageBox::NoIcon, FromUtf8(caption), FromUtf8(text), QMessageBox::Ok,
                    parent_);
    box.exec();
}

void QtBusyCursor::Begin() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++depth_;
}

void QtBusyCursor::End() {
    // An End without its Begin must not pop a cursor someone else pushed.
    if (depth_ == 0) return;
    --depth_;
    QApplication::restoreOverrideCursor();
}

}  // namespace kicktab
