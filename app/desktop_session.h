// kicktab needs a desktop session. Where none can be reached (a terminal
// without DISPLAY, a remote shell), Qt's platform plug-in ends the program
// with abort() and a core dump; this guard turns that into one line that
// says what is missing and status 1.
#pragma once

namespace kicktab {

// Holds the toolkit's messages while the application object connects to the
// display. A fatal one (no platform plug-in could start) prints the guard's
// line and ends the program with status 1; once the application stands, the
// held messages are printed as they would have been.
class DesktopSessionGuard {
  public:
    DesktopSessionGuard();
    ~DesktopSessionGuard();
    DesktopSessionGuard(const DesktopSessionGuard&) = delete;
    DesktopSessionGuard& operator=(const DesktopSessionGuard&) = delete;
};

}  // namespace kicktab
