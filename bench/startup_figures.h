// The start-up and peak memory figures: the main window against a bare one, each started
// in a process of its own.
#pragma once

#include "report.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace bench {

// Runs `executable --window MODE programDirectory` `runs` times for each window, in
// rounds of one run each in a rotating order so that none always goes first, after one
// warm-up round. Appends the medians of every window to `details`. On a failed run, returns
// nothing and sets `error`.
QList<Figure> startupFigures(const QString& executable, const QString& programDirectory, int runs,
                             QStringList* details, QString* error);

}  // namespace bench
