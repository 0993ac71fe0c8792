/*
 * Reads the clock, times pairs of steps and sums up samples by their median. timePair sends each
 * step through run, which splits its time into the call and the call with its settling.
 */
#include "timing.h"

#include <algorithm>
#include <chrono>

namespace bench {

qint64 monotonicNanoseconds()
{
    // steady_clock is CLOCK_MONOTONIC here, the same clock in every process.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double median(QList<double> samples)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const qsizetype middle = samples.size() / 2;
    // Sorted 1, 2, 4, 9 give (2 + 4) / 2 = 3; sorted 1, 2, 9 give 2.
    return samples.size() % 2 ? samples.at(middle) : (samples.at(middle - 1) + samples.at(middle)) / 2;
}

namespace {

struct Sample
{
    double work = 0;
    double settled = 0;
};

Sample run(const Step& step)
{
    if (step.prepare)
        step.prepare();
    const qint64 start = monotonicNanoseconds();
    step.timed();
    const qint64 worked = monotonicNanoseconds();
    if (step.settle)
        step.settle();
    const qint64 settled = monotonicNanoseconds();
    // Both spans count from `start`: 2 ms of work and 5 ms of settling give 2 and 7.
    return {double(worked - start) / 1e6, double(settled - start) / 1e6};
}

}  // namespace

PairTimes timePair(const Step& measured, const Step& floor, int warmUps, int rounds)
{
    // These samples are dropped.
    for (int i = 0; i < warmUps; ++i) {
        run(floor);
        run(measured);
    }
    PairTimes times;
    for (int i = 0; i < rounds; ++i) {
        Sample floorSample;
        Sample measuredSample;
        // Even rounds run the floor first, odd ones the measured step.
        if (i % 2) {
            measuredSample = run(measured);
            floorSample = run(floor);
        } else {
            floorSample = run(floor);
            measuredSample = run(measured);
        }
        times.floor.append(floorSample.work);
        times.work.append(measuredSample.work);
        times.settled.append(measuredSample.settled);
    }
    return times;
}

}  // namespace bench
