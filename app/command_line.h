// The command line of kicktab, read with Qt's QCommandLineParser: --help,
// --version and one option for tests.
#pragma once

#include <optional>

class QCoreApplication;

namespace kicktab {

struct StartOptions {
    // For tests of an installed program: end once the first window has painted.
    bool QuitAfterFirstPaint = false;
};

// Answers --help and --version (on standard output, status 0) before the
// application opens a display, so that they work in a terminal without one.
// Returns the exit status when the program ends here, nothing otherwise.
// The application name and version must be set first.
std::optional<int> AnswerInfoOptions(int argc, char* argv[]);

// The options among the application's arguments, from which the toolkit has
// taken its own (-platform, -style). An unknown option ends the program
// with a message on standard error and status 1.
StartOptions ReadStartOptions(const QCoreApplication& app);

}  // namespace kicktab
