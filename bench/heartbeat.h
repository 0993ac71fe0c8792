// A heartbeat on the GUI thread: a 5 ms timer whose late ticks show how long the window could
// not answer (a freeze the user feels).
#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

namespace bench {

class Heartbeat : public QObject
{
public:
    Heartbeat();

    void start();
    void stop();
    // The longest time between two ticks, in ms, since start().
    double longestGap() const { return m_longest; }
    // The gaps of 30 ms or more, in ms, in order.
    const QList<double>& longGaps() const { return m_longGaps; }

private:
    void tick();

    QTimer m_timer;
    qint64 m_last = 0;
    double m_longest = 0;
    QList<double> m_longGaps;
};

}  // namespace bench
