/*
 * Adds up the solving time in stretches: m_banked holds the finished ones, m_running the one under
 * way. start(), stop(), reset() and the window's changes of state lead to follow(), which compares
 * what should be with what is, then begins a stretch or banks it.
 */
#include "window/solve_clock.h"

#include <QEvent>
#include <QWidget>

SolveClock::SolveClock(QWidget* window) : QObject(window), m_window(window)
{
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, &SolveClock::changed);
    window->installEventFilter(this);
}

qint64 SolveClock::elapsedMs() const
{
    return m_banked + (m_running.isValid() ? m_running.elapsed() : 0);
}

void SolveClock::start()
{
    if (m_started || m_stopped)
        return;
    m_started = true;
    follow();
}

void SolveClock::reset(qint64 elapsedMs)
{
    m_banked = elapsedMs;
    // Dropped before follow(), which would otherwise add the old grid's stretch to the new
    // m_banked.
    m_running.invalidate();
    m_started = false;
    m_stopped = false;
    follow();
}

void SolveClock::stop()
{
    m_stopped = true;
    follow();
}

void SolveClock::follow()
{
    const bool count = m_started && !m_stopped && m_window->isActiveWindow() && !m_window->isMinimized();
    if (count && !m_running.isValid()) {
        m_running.start();
        m_tick.start();
    } else if (!count && m_running.isValid()) {
        // With 60000 ms banked and a stretch of 5000, 65000 are banked; the stretch is read before
        // it is made invalid.
        m_banked += m_running.elapsed();
        m_running.invalidate();
        m_tick.stop();
    }
    emit changed();
}

bool SolveClock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window
        && (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange))
        follow();
    return QObject::eventFilter(watched, event);
}
