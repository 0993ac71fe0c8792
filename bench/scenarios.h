// The in-process figures: an operation of the shown main window beside its floor.
#pragma once

#include "timing.h"

#include <QList>
#include <QString>

#include <functional>

class MainWindow;

namespace bench {

class PaintWatch;

struct Scenario
{
    QString key;        // the name --profile takes
    QString name;       // what is measured
    QString floorName;  // what it is set against
    Step measured;
    Step floor;
    int rounds = 0;
    double limitMilliseconds = 0;
    bool judgeSettled = false;  // the target covers the repaint too, not only the call
    // After the rounds: empty, or why the figures do not show what they claim to.
    std::function<QString()> verify;
};

struct Directories
{
    QString program;   // a few grids; the window's program directory
    QString large;     // 10,000 grids
    int largeCount = 0;
};

// `window` is shown, its start-up done, Dir1 on `directories.program`; it must outlive the
// scenarios, as must both watches (one on the window, one on File1's viewport).
QList<Scenario> makeScenarios(MainWindow& window, const Directories& directories, PaintWatch& windowPaint,
                              PaintWatch& listPaint, int rounds);

}  // namespace bench
