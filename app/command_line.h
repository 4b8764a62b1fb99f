// The command line of kicktab, read with Qt's QCommandLineParser before the
// application opens a display: --help, --version, one option for tests, and
// one result file or results page to start with.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <filesystem>

namespace kicktab {

struct StartOptions {
    // For tests of an installed program: end once the first window has painted.
    bool QuitAfterFirstPaint = false;
    // kicktab FILE: a result file to open, anywhere on the disk (absolute).
    std::filesystem::path File;
    // kicktab ADDRESS: a results page (http or https) to read the season from.
    QUrl Address;
};

// What the command line asks for.
struct CommandLine {
    enum Kind { Start, Help, Version, UsageError };
    Kind What = Start;
    StartOptions Options;  // for Start
    QString Error;         // for UsageError: what was wrong, in a line
};

// Reads the arguments (the program's name first). The toolkit's own options
// (-platform NAME, -style NAME, -reverse ...) are accepted and left for the
// application; any other option, a second file or address, or an address
// that is not a web page's is a usage error. A relative FILE is taken from
// currentFolder; a file: address is its file.
CommandLine ParseCommandLine(const QStringList& arguments,
                             const std::filesystem::path& currentFolder);

// Answers the command line that ends here: --help and --version on standard
// output (status 0), a usage error on standard error naming what was wrong
// (status 2). Returns the exit status then, -1 for a start. Needs no
// display. The application name and version must be set first.
int AnswerCommandLine(const CommandLine& command, int argc, char* argv[]);

}  // namespace kicktab
