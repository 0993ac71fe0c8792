// The window's longest freeze (a heartbeat on the GUI thread) during the slow things a user
// does: starting on a big directory, entering a huge directory, the first « Créer », Remplir, adding a huge word list.
#pragma once

#include "report.h"

#include <QList>
#include <QString>
#include <QStringList>

class MainWindow;

namespace bench {

struct FreezeSetup
{
    QString programDirectory;  // the window's, a few grids; the word list is copied into it
    int programCount = 5;      // the grids in it
    QString startDirectory;    // a program directory of `startCount` grids, for a second window's start
    int startCount = 10000;
    QString hugeDirectory;     // written here: `hugeCount` grids
    int hugeCount = 50000;
    QString extraList;         // written here: `extraWords` words, one a line
    int extraWords = 1000000;
};

// `window` is shown on `setup.programDirectory`, no grid being created yet. Each figure is the
// longest gap between two beats from the user's action until its result is shown, beside the
// longest gap of the idle window over the same time; the start's, from showing a window built
// on `setup.startDirectory` until its first grid is chosen, beside the same on the program
// directory. Empty, with `error` set, when the
// files cannot be written.
QList<Figure> freezeFigures(MainWindow& window, const FreezeSetup& setup, QStringList* details, QString* error);

}  // namespace bench
