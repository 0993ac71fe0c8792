/*
 * Tells how long the event loop was held up: a tick measures the time since the previous one, so a
 * blocked thread shows as one long gap once the timer fires again.
 */
#include "heartbeat.h"

#include "timing.h"

namespace bench {

namespace {
constexpr int kBeatMs = 5;
constexpr double kLongGapMs = 30;
}  // namespace

Heartbeat::Heartbeat()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kBeatMs);
    connect(&m_timer, &QTimer::timeout, this, &Heartbeat::tick);
}

void Heartbeat::start()
{
    m_longest = 0;
    m_longGaps.clear();
    // Taken before the timer starts, so the first gap runs from here.
    m_last = monotonicNanoseconds();
    m_timer.start();
}

void Heartbeat::stop()
{
    tick();  // the time since the last beat counts too
    m_timer.stop();
}

void Heartbeat::tick()
{
    const qint64 now = monotonicNanoseconds();
    const double gap = double(now - m_last) / 1e6;
    m_last = now;
    m_longest = std::max(m_longest, gap);
    if (gap >= kLongGapMs)
        m_longGaps.append(gap);
}

}  // namespace bench
