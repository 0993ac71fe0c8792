/*
 * Shows a main window and turns the event loop by hand until its picture has stopped changing,
 * then prints four clock readings. An event filter on the whole application records the paints and
 * resizes of the window and its children; after each batch of events the loop reads that record to
 * decide which frame was first, which was complete and when the window is at rest. A second
 * filter, on the window's native handle, gives the window the screen's area once when nothing
 * frames it. Both need a running application object.
 */
#include "first_frame.h"

#include "timing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <cstdio>

// Under callgrind, the counts up to the first frame are dumped apart from the rest of the run.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_DUMP_AT_FIRST_FRAME() CALLGRIND_DUMP_STATS_AT("first frame")
#else
// Empty, so that the call in the loop compiles where the valgrind header is absent.
#define BENCH_DUMP_AT_FIRST_FRAME()
#endif

namespace bench {

namespace {

// A window is taken as settled when nothing in it was resized or painted for this long.
constexpr qint64 kSettledNs = 300'000'000;
// Counted from the start of the loop. Without it, a window that keeps repainting would hold the
// loop for ever.
constexpr qint64 kTimeoutNs = 20'000'000'000;

// The filter sits on the application because a filter on the window alone would miss its
// children's paints. The window must outlive it.
class FrameLog : public QObject
{
public:
    explicit FrameLog(QWidget* window) : m_window(window) { QCoreApplication::instance()->installEventFilter(this); }
    ~FrameLog() override { QCoreApplication::instance()->removeEventFilter(this); }

    // Reads and clears the mark, so that a paint counts for one batch only.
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
        // The native window gets resize events too; isWidgetType() drops them and makes the cast
        // below valid.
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

// Fills the screen at the window's first exposure when no window manager framed it.
class FillScreen : public QObject
{
public:
    // Needs the native handle, which exists once the window was shown. The window owns this
    // object.
    FillScreen(QMainWindow& window, const QRect& area) : QObject(&window), m_window(window), m_area(area)
    {
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWindow* handle = m_window.windowHandle();
        if (watched == handle && event->type() == QEvent::Expose && handle->isExposed()) {
            // Removed before the resize, so that the exposure it causes does not come back here.
            handle->removeEventFilter(this);
            if (handle->frameMargins().isNull() && m_window.size() != m_area.size())
                m_window.setGeometry(m_area);
        }
        return false;
    }

private:
    QMainWindow& m_window;
    QRect m_area;
};

}  // namespace

void showLikeTheProgram(QMainWindow& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window.showMaximized();
        return;
    }
    const QRect available = screen->availableGeometry();
    // The size kept for when the window leaves its maximised state: on a free area of 1920×1080,
    // 1536×864 at (192, 108).
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, available.size() * 4 / 5, available));
    window.showMaximized();
    new FillScreen(window, available);
    window.activateWindow();
}

int showAndTimeFirstFrame(QMainWindow& window, const std::function<void()>& show, qint64 entered, qint64 built)
{
    FrameLog log(&window);
    show();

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
        // takePainted() stands first so that a paint of a window not yet exposed is cleared too,
        // and not credited to a later batch.
        if (log.takePainted() && handle && handle->isExposed()) {
            if (!first) {
                first = now;
                BENCH_DUMP_AT_FIRST_FRAME();
            }
            // Painted at 100 ms, resized at 120, painted at 135 and again at 300: first is 100,
            // complete is 135, and the loop ends once 600 is past.
            if (!complete || log.lastResize() > complete)
                complete = now;
            lastFrame = now;
        }
        if (complete && complete > log.lastResize() && now - std::max(lastFrame, log.lastResize()) > kSettledNs)
            break;
        // Gives up with status 1 and prints none of the four lines.
        if (now - start > kTimeoutNs)
            return 1;
    }
    std::printf("entered %lld\nbuilt %lld\nfirst %lld\npainted %lld\n", static_cast<long long>(entered),
                static_cast<long long>(built), static_cast<long long>(first), static_cast<long long>(complete));
    std::fflush(stdout);
    return 0;
}

}  // namespace bench
