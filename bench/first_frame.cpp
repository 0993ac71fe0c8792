#include "first_frame.h"

#include "timing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace bench {

namespace {

// A window is taken as settled when nothing in it was resized or painted for this long.
constexpr qint64 kSettledNs = 300'000'000;
constexpr qint64 kTimeoutNs = 20'000'000'000;

class FrameLog : public QObject
{
public:
    explicit FrameLog(QWidget* window) : m_window(window) { QCoreApplication::instance()->installEventFilter(this); }
    ~FrameLog() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool takePainted()
    {
        const bool painted = m_painted;
        m_painted = false;
        return painted;
    }
    qint64 lastResize() const { return m_lastResize; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Paint || event->type() == QEvent::Resize) && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget == m_window || m_window->isAncestorOf(widget)) {
                if (event->type() == QEvent::Paint)
                    m_painted = true;
                else
                    m_lastResize = monotonicNanoseconds();
            }
        }
        return false;
    }

private:
    QWidget* m_window;
    bool m_painted = false;
    qint64 m_lastResize = 0;
};

}  // namespace

int showAndTimeFirstFrame(QMainWindow& window, qint64 entered, qint64 built)
{
    FrameLog log(&window);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();

    // Wakes the loop below while the window settles.
    QTimer tick;
    tick.start(10);
    qint64 first = 0;
    qint64 complete = 0;
    qint64 lastFrame = 0;
    for (const qint64 start = monotonicNanoseconds();;) {
        // The batch that held a paint also flushed the backing store: the frame is out.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 now = monotonicNanoseconds();
        const QWindow* handle = window.windowHandle();
        if (log.takePainted() && handle && handle->isExposed()) {
            if (!first)
                first = now;
            if (!complete || log.lastResize() > complete)
                complete = now;
            lastFrame = now;
        }
        if (complete && complete > log.lastResize() && now - std::max(lastFrame, log.lastResize()) > kSettledNs)
            break;
        if (now - start > kTimeoutNs)
            return 1;
    }
    std::printf("entered %lld\nbuilt %lld\nfirst %lld\npainted %lld\n", static_cast<long long>(entered),
                static_cast<long long>(built), static_cast<long long>(first), static_cast<long long>(complete));
    std::fflush(stdout);
    return 0;
}

}  // namespace bench
