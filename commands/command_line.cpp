/*
 * Turns the process arguments into one action with its path or text, and leaves printing, opening
 * and exiting to the caller. The tests run in order of precedence: help, version, parse errors,
 * too many files, then the file itself.
 */
#include "commands/command_line.h"

#include "commands/texts.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace commands {

namespace {

// QCommandLineParser's own help is in English: ours is written out in French.
QString helpText(const QString& program)
{
    // The negative width pads on the right: "-h, --help" has 10 characters and gets 6 spaces, so
    // the descriptions start in one column.
    const auto row = [](const QString& name, const QString& what) {
        return QStringLiteral("  %1%2\n").arg(name, -16).arg(what);
    };
    return texts::commandLineUsage().arg(program) + QLatin1Char('\n') + texts::commandLineDescription()
         + QStringLiteral("\n\n") + texts::commandLineOptions() + QLatin1Char('\n')
         + row(QStringLiteral("-h, --help"), texts::commandLineHelp())
         + row(QStringLiteral("-v, --version"), texts::commandLineVersion()) + QLatin1Char('\n')
         + texts::commandLineArguments() + QLatin1Char('\n')
         + row(texts::commandLineFileName(), texts::commandLineFile());
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments, const QString& workingDirectory, const QString& version)
{
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, texts::commandLineHelp());
    const QCommandLineOption showVersion({QStringLiteral("v"), QStringLiteral("version")}, texts::commandLineVersion());
    parser.addOption(help);
    parser.addOption(showVersion);
    parser.addPositionalArgument(texts::commandLineFileName(), texts::commandLineFile());
    // parse() only reports failure, where process() would print its own message and exit.
    const bool parsed = parser.parse(arguments);

    CommandLine line;
    // Keeps the last part of the program's path; the fallback serves an empty argument list.
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("cruciverbe"))).fileName();
    // Tested before `parsed`, so that "--help" with an unknown option still prints the help. With
    // both options given, help wins over version.
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::Print;
        line.output = helpText(program);
        return line;
    }
    if (parser.isSet(showVersion)) {
        line.action = CommandLine::Action::Print;
        line.output = QStringLiteral("%1 %2\n").arg(texts::applicationTitle(), version);
        return line;
    }
    if (!parsed) {
        line.action = CommandLine::Action::Fail;
        // Names the first unknown option only; value(0) is an empty string if the parser recorded
        // none.
        line.output = texts::commandLineUnknown(parser.unknownOptionNames().value(0)) + QLatin1Char('\n');
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        line.action = CommandLine::Action::Fail;
        line.output = texts::commandLineTooMany(files.size()) + QLatin1Char('\n');
        return line;
    }
    // The default action, Start, stands, with an empty path.
    if (files.isEmpty())
        return line;
    // A file manager may hand over a URL.
    const QString file = files.first().startsWith(QStringLiteral("file:")) ? QUrl(files.first()).toLocalFile()
                                                                          : files.first();
    line.action = CommandLine::Action::Open;
    // From "/home/me", "grids/../a.grd" becomes "/home/me/a.grd"; an absolute path keeps its root.
    // Whether the file exists is not looked at here.
    line.path = QDir::cleanPath(QDir(workingDirectory).absoluteFilePath(file));
    return line;
}

}  // namespace commands
