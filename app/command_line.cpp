#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace kicktab {
namespace {

const QString kQuitAfterFirstPaint = QStringLiteral("quit-after-first-paint");

void Describe(QCommandLineParser& parser) {
    // "-reverse" is Qt's option, not -r -e -v...: a word after one dash is one option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Kicktab: tables of one season of the J.League (J1, J2, J3) from its results."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({kQuitAfterFirstPaint,
                      QStringLiteral("For tests: end the program once its first window has been "
                                     "painted.")});
}

}  // namespace

std::optional<int> AnswerInfoOptions(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    Describe(parser);
    // An error waits for ReadStartOptions: the toolkit's own options are still here.
    parser.parse(arguments);
    const bool version = parser.isSet(QStringLiteral("version"));
    if (!version && !parser.isSet(QStringLiteral("help"))) return std::nullopt;
    // The parser names the program and prints through the application object.
    QCoreApplication info(argc, argv);
    if (version) parser.showVersion();
    parser.showHelp(0);
}

StartOptions ReadStartOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    Describe(parser);
    parser.process(app);
    StartOptions options;
    options.QuitAfterFirstPaint = parser.isSet(kQuitAfterFirstPaint);
    return options;
}

}  // namespace kicktab
