// The figures of one run, each beside its floor and its target, and the machine they ran on.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

namespace bench {

struct Figure
{
    // MaxExtra: at most `limit` more than the floor, in the figure's unit.
    enum class Target { MaxRatio, MaxMilliseconds, MaxExtra };

    QString name;
    QString floorName;
    QString unit;         // "ms" or "MiB"
    double measured = 0;  // medians
    double floor = 0;
    double settled = -1;  // ms with the repaint it caused; negative when not taken
    Target target = Target::MaxRatio;
    double limit = 0;
    bool judgeSettled = false;
    QString problem;      // set when the figure cannot be trusted

    bool met() const;
    QString targetText() const;
};

// Processors, CPU model, system, Qt version and platform.
QStringList machineLines();

void printReport(QTextStream& out, const QList<Figure>& figures, const QStringList& details);

}  // namespace bench
