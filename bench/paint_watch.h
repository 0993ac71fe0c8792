// Waits for a widget to be painted: the end of a frame, as the user sees it.
#pragma once

#include <QObject>

class QWidget;

namespace bench {

class PaintWatch : public QObject
{
public:
    // Watches paint events of `widget` and of everything inside it.
    explicit PaintWatch(QWidget* widget);
    ~PaintWatch() override;

    // Processes events until a paint of the widget has been processed (and so the frame
    // flushed) while its window is exposed. False after `timeoutMs`.
    bool waitForPaint(int timeoutMs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
    bool m_painted = false;
};

// Processes every event already queued, repaints included.
void drainEvents();

}  // namespace bench
