// The time spent solving the grid shown: it starts with the first letter typed and counts
// only while the window is active and not minimised.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

class SolveClock : public QObject
{
    Q_OBJECT
public:
    // Watches `window` to pause while it is inactive or minimised.
    explicit SolveClock(QWidget* window);

    qint64 elapsedMs() const;
    bool isStarted() const { return m_started; }
    bool isCounting() const { return m_running.isValid(); }

    // The first letter: the clock starts, unless it is stopped for good (the grid solved).
    void start();
    // Nothing counted: a new grid. `elapsedMs` taken up again with a kept grid; it counts
    // on from there at the next letter.
    void reset(qint64 elapsedMs = 0);
    // The grid is solved: the time stays as it is until the next reset.
    void stop();

signals:
    /// The time shown changed (about once a second while it counts, and at each change).
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Counts when started, not stopped, and the window active and not minimised.
    void follow();

    QWidget* m_window;
    qint64 m_banked = 0;
    QElapsedTimer m_running;  // valid while counting
    bool m_started = false;
    bool m_stopped = false;
    QTimer m_tick;
};
