// The start-up and peak memory figures: the main window against a bare program's window, each
// started in a process of its own, without a window manager and, when one is given, with it.
#pragma once

#include "report.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace bench {

struct StartupSetup
{
    QString mainExecutable;   // runs `--window main DIR`
    QString bareExecutable;   // the floor: runs `bare`, `text` or `look`
    QString programDirectory; // a few grids
    QString largeDirectory;   // a program directory of many grids; empty for none
    int largeCount = 0;
    QString windowManager;    // a command started on the display for the second pass; empty for none
    int runs = 15;
};

// Runs every window `runs` times, in rounds of one run each in a rotating order so that none
// always goes first, after one warm-up round; once with no window manager, then again under
// `windowManager`. Appends the medians of every window to `details`. On a failed run,
// returns nothing and sets `error`.
QList<Figure> startupFigures(const StartupSetup& setup, QStringList* details, QString* error);

}  // namespace bench
