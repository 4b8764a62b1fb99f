/*
 * While the guard lives, every Qt message goes to HoldOrEnd. A non-fatal message is formatted and
 * kept in held. A fatal one prints the no-desktop line with the values of DISPLAY, WAYLAND_DISPLAY
 * and QT_QPA_PLATFORM, then ends at once. The destructor puts back the previous handler and prints
 * the held lines in the order they came.
 */
#include "app/desktop_session.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "texts/texts.h"

namespace kicktab {
namespace {

// Both are file-wide, so only one guard should be alive at a time.
QtMessageHandler previous = nullptr;
QList<QByteArray> held;

QByteArray EnvironmentValue(const char* name) {
    const QByteArray value = qgetenv(name);
    // A variable that is set but empty is also shown as "unset".
    return value.isEmpty() ? QByteArrayLiteral("unset") : value;
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        held.append(qFormatLogMessage(type, context, message).toLocal8Bit());
        return;
    }
    std::fputs(Format<TextId::AppNoDesktop>(EnvironmentValue("DISPLAY").toStdString(),
                                            EnvironmentValue("WAYLAND_DISPLAY").toStdString(),
                                            EnvironmentValue("QT_QPA_PLATFORM").toStdString())
                   .c_str(),
               stderr);
    std::fflush(stderr);
    // Not exit(): static objects of the half-built application must not run.
    std::_Exit(1);
}

}  // namespace

DesktopSessionGuard::DesktopSessionGuard() { previous = qInstallMessageHandler(HoldOrEnd); }

DesktopSessionGuard::~DesktopSessionGuard() {
    qInstallMessageHandler(previous);
    for (const QByteArray& line : held) std::fprintf(stderr, "%s\n", line.constData());
    held.clear();
}

}  // namespace kicktab
