// Timing a measured operation side by side with its floor, and summing up the samples.
#pragma once

#include <QList>

#include <functional>

namespace bench {

// Nanoseconds on the monotonic clock, which every process on the machine shares.
qint64 monotonicNanoseconds();

double median(QList<double> samples);

// Milliseconds, one sample per round.
struct PairTimes
{
    QList<double> work;     // the measured step's own call
    QList<double> settled;  // the same call and what it left queued (its repaint)
    QList<double> floor;
};

// One step of a pair: `prepare` runs untimed, then `timed` on the clock; `settle`, when
// given, runs right after and is timed apart (what the step leaves queued, a repaint).
struct Step
{
    std::function<void()> prepare;
    std::function<void()> timed;
    std::function<void()> settle;
};

// Runs `warmUps` untimed rounds, then `rounds` rounds of the floor and the measured step,
// alternating which goes first, so that a drift of the machine hits both alike.
PairTimes timePair(const Step& measured, const Step& floor, int warmUps, int rounds);

}  // namespace bench
