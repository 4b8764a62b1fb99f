/*
 * Turns the program's arguments into a CommandLine before any display exists, and answers the runs
 * that end at once. Describe sets up a parser with kicktab's options plus the toolkit's own, which
 * are hidden from help but let through. ParseCommandLine sends a positional target to ReadTarget,
 * which fills File or Address; any refusal becomes a UsageError carrying a one-line text. For help
 * and version, AnswerCommandLine builds a second parser with the same Describe under a temporary
 * QCoreApplication, so both parsers always agree on what is printed.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "ui/qt_text.h"

namespace kicktab {
namespace {

// A catalogue text with one argument, for the parser's messages.
template <TextId Id>
QString Said(const QString& argument) {
    // Format fills in the catalogue text's argument, which travels as UTF-8 through toStdString.
    return QString::fromStdString(Format<Id>(argument.toStdString()));
}

const QString kQuitAfterFirstPaint = QStringLiteral("quit-after-first-paint");
const QString kTarget = QStringLiteral("FILE|ADDRESS");

// The options QGuiApplication and QApplication take out of argv themselves.
// They are named here only so that the parser lets them through.
void AcceptToolkitOptions(QCommandLineParser& parser) {
    // These are given a value name, so "-style fusion" is taken whole and "fusion" is not left
    // over as a second target.
    const char* withValue[] = {"platform",        "platformpluginpath", "platformtheme", "plugin",
                               "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                               "style",           "stylesheet",         "geometry",      "title",
                               "display",         "qmljsdebugger"};
    const char* flags[] = {"reverse", "widgetcount", "testability"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        // HiddenFromHelp keeps them out of --help while the parser still accepts them.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// ParseCommandLine and AnswerCommandLine both call this, so an option added here is parsed and
// printed alike.
void Describe(QCommandLineParser& parser) {
    // "-reverse" is Qt's option, not -r -e -v...: a word after one dash is one option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QtText(TextId::AppDescription));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({kQuitAfterFirstPaint, QtText(TextId::AppQuitAfterFirstPaintHelp)});
    parser.addPositionalArgument(kTarget, QtText(TextId::AppTargetHelp),
                                 QStringLiteral("[FILE|ADDRESS]"));
    AcceptToolkitOptions(parser);
}

// An unknown option as the user typed it ("--colour", "-x"), for the message.
QString AsTyped(const QStringList& arguments, const QString& name) {
    // mid(1) skips the program name. For "--colour=red", bare is "--colour", dashes is "--" and
    // mid(2) gives "colour", which matches the parser's name, so "--colour" is returned. When
    // nothing matches, the parser's bare name is used.
    for (const QString& argument : arguments.mid(1)) {
        const QString bare = argument.section(QLatin1Char('='), 0, 0);
        const QString dashes =
            bare.startsWith(QLatin1String("--")) ? QStringLiteral("--") : QStringLiteral("-");
        if (bare.startsWith(QLatin1Char('-')) && bare.mid(dashes.size()) == name) return bare;
    }
    return name;
}

CommandLine Refused(const QString& error) {
    CommandLine command;
    command.What = CommandLine::UsageError;
    command.Error = error;
    return command;
}

bool IsWebAddress(const QString& argument) {
    return argument.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           argument.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// FILE or ADDRESS into the options; an error text when it is neither.
QString ReadTarget(const QString& argument, const std::filesystem::path& currentFolder,
                   StartOptions& options) {
    // An empty argument (kicktab "") is refused rather than resolved to currentFolder itself.
    if (argument.isEmpty()) return QtText(TextId::AppEmptyFileName);
    if (IsWebAddress(argument)) {
        const QUrl url(argument);
        if (!url.isValid() || url.host().isEmpty()) return Said<TextId::AppNotWebAddress>(argument);
        options.Address = url;
        return {};
    }
    std::filesystem::path file;
    if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(argument);
        if (!url.isValid() || !url.isLocalFile() || url.toLocalFile().isEmpty())
            return Said<TextId::AppNotLocalFile>(argument);
        file = url.toLocalFile().toStdU16String();
    } else if (argument.contains(QLatin1String("://"))) {
        return Said<TextId::AppOnlyWebAddresses>(argument);
    } else {
        file = argument.toStdU16String();
    }
    // A relative name is only joined to currentFolder: "a.ktg" run from /home/u becomes
    // /home/u/a.ktg.
    options.File = file.is_absolute() ? file : currentFolder / file;
    return {};
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments,
                             const std::filesystem::path& currentFolder) {
    QCommandLineParser parser;
    Describe(parser);
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // A failure with no unknown option, such as -style with no value after it, keeps the
        // parser's own text; otherwise only the first unknown option is named.
        if (unknown.isEmpty()) return Refused(parser.errorText());
        return Refused(Said<TextId::AppUnknownOption>(AsTyped(arguments, unknown.first())));
    }
    CommandLine command;
    // --help-all, which the help option brings along, answers as --help does.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        command.What = CommandLine::Help;
    else if (parser.isSet(QStringLiteral("version")))
        command.What = CommandLine::Version;
    // Help and version ignore targets and the test option, so "kicktab --help a b" is not refused
    // for two targets.
    if (command.What != CommandLine::Start) return command;

    command.Options.QuitAfterFirstPaint = parser.isSet(kQuitAfterFirstPaint);
    const QStringList targets = parser.positionalArguments();
    // "kicktab a b" is refused with the count 2 in the message.
    if (targets.size() > 1)
        return Refused(Said<TextId::AppOneTarget>(QString::number(targets.size())));
    if (targets.size() == 1) {
        const QString error = ReadTarget(targets.first(), currentFolder, command.Options);
        if (!error.isEmpty()) return Refused(error);
    }
    return command;
}

int AnswerCommandLine(const CommandLine& command, int argc, char* argv[]) {
    switch (command.What) {
        case CommandLine::Start:
            return -1;
        case CommandLine::UsageError:
            std::fputs(Format<TextId::AppUsageError>(command.Error.toStdString()).c_str(), stderr);
            return 2;
        case CommandLine::Help:
        case CommandLine::Version:
            break;
    }
    // The parser names the program and prints through the application object.
    QCoreApplication info(argc, argv);
    QCommandLineParser parser;
    Describe(parser);
    // The result is not checked, because Help and Version only come from a parse of these same
    // arguments that succeeded.
    parser.parse(QCoreApplication::arguments());
    if (command.What == CommandLine::Version) parser.showVersion();
    // showVersion and showHelp both end the process, so control never leaves this function by
    // falling off its end.
    parser.showHelp(0);
}

}  // namespace kicktab
