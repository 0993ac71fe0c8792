#include "window/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

WindowPlacement::WindowPlacement(QWidget& window) : QObject(&window), m_window(window) {}

void WindowPlacement::showAtStart()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        m_window.showMaximized();
        emit placed();
        return;
    }
    // The window manager puts a window back at the size and place it was mapped with: a
    // full-screen one would come back with its title bar above the screen.
    const QRect available = screen->availableGeometry();
    m_restoredArea = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, available.size() * 4 / 5, available);
    m_window.setGeometry(m_restoredArea);
    m_screenArea = available;
    m_window.installEventFilter(this);
    emit aboutToShow(available.size());
    m_window.showMaximized();
    m_window.windowHandle()->installEventFilter(this);
    // Without a window manager nothing gives the new window the keyboard.
    m_window.activateWindow();
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::WindowStateChange)
        followState();
    else if (watched == m_window.windowHandle() && event->type() == QEvent::Expose && m_window.windowHandle()->isExposed()
             && m_screenArea.isValid())
        return fillScreenWithoutWindowManager();
    return QObject::eventFilter(watched, event);
}

bool WindowPlacement::fillScreenWithoutWindowManager()
{
    QWindow* handle = m_window.windowHandle();
    // A window manager frames the window before it shows it: a window without a frame
    // at its first showing has nobody to maximise it, so it fills the screen itself.
    handle->removeEventFilter(this);
    m_withoutWindowManager = handle->frameMargins().isNull();
    // On the native window: the widget's own geometry would drop its maximised state.
    if (m_withoutWindowManager && m_window.size() != m_screenArea.size()) {
        // Not painted at the size it leaves: the first frame is the one at the screen's size.
        m_window.setUpdatesEnabled(false);
        const QSize grown = m_screenArea.size();
        auto* resized = new QObject(this);
        const auto paintAgain = [this, resized] {
            resized->deleteLater();
            emit placed();
            m_window.setUpdatesEnabled(true);
        };
        connect(handle, &QWindow::heightChanged, resized, [handle, grown, paintAgain] {
            if (handle->size() == grown)
                paintAgain();
        });
        connect(handle, &QWindow::widthChanged, resized, [handle, grown, paintAgain] {
            if (handle->size() == grown)
                paintAgain();
        });
        // Should the platform keep the size, the window is painted at the one it has.
        QTimer::singleShot(500, resized, paintAgain);
        handle->setGeometry(m_screenArea);
        m_screenArea = QRect();
        return true;
    }
    m_screenArea = QRect();
    emit placed();
    return false;
}

void WindowPlacement::followState()
{
    if (!m_withoutWindowManager || !m_restoredArea.isValid())
        return;
    // Once the platform has taken the new state, which would keep the old size otherwise.
    QTimer::singleShot(0, this, [this] {
        if (m_window.isMaximized()) {
            if (const QScreen* screen = m_window.screen())
                m_window.windowHandle()->setGeometry(screen->availableGeometry());
        } else if (!m_window.isMinimized() && !m_window.isFullScreen()) {
            m_window.windowHandle()->setGeometry(m_restoredArea);
        }
    });
}
