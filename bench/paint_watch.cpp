#include "paint_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace bench {

PaintWatch::PaintWatch(QWidget* widget) : m_widget(widget)
{
    // Paint events go to each child widget, not to the window: watch them all on the way.
    QCoreApplication::instance()->installEventFilter(this);
}

PaintWatch::~PaintWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PaintWatch::waitForPaint(int timeoutMs)
{
    m_painted = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    const auto exposed = [this] {
        const QWindow* handle = m_widget->window()->windowHandle();
        return handle && handle->isExposed();
    };
    // Returns once the event batch that held the paint is done: the repaint manager paints
    // and flushes the backing store within that batch.
    while (!(m_painted && exposed()) && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return m_painted && exposed();
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == m_widget || m_widget->isAncestorOf(widget))
            m_painted = true;
    }
    return false;
}

void drainEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace bench
