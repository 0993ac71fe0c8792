// What the command line asks for: start as usual, open a grid, or print the help or the version.
#pragma once

#include <QString>
#include <QStringList>

namespace commands {

struct CommandLine
{
    enum class Action { Start, Open, Print, Fail };
    Action action = Action::Start;
    QString path;    // Open: the grid, absolute (a relative one is taken from `workingDirectory`)
    QString output;  // Print: the help or the version line; Fail: why, for the error stream
};

// `arguments` as the process got them, the program's name first. "-h"/"--help" and
// "-v"/"--version" win over the rest, so that they need no window.
CommandLine parseCommandLine(const QStringList& arguments, const QString& workingDirectory, const QString& version);

}  // namespace commands
