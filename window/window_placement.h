// The main window's place on the screen: shown maximised; restored, 4/5 of the screen, centred,
// its title bar on the screen. Without a window manager it sizes itself for each state.
#pragma once

#include <QObject>
#include <QRect>

class QWidget;

class WindowPlacement : public QObject
{
    Q_OBJECT
public:
    explicit WindowPlacement(QWidget& window);

    // Shows the window maximised on the primary screen.
    void showAtStart();

signals:
    // Just before the window is shown: the size it will most likely be given, the screen's
    // available area (less a window manager's frame).
    void aboutToShow(const QSize& expected);
    // The window has the size of its first frame (emitted before that frame is painted).
    void placed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The first showing: a window without a frame has nobody to maximise it.
    bool fillScreenWithoutWindowManager();
    void followState();

    QWidget& m_window;
    QRect m_screenArea;  // filled when no window manager maximises the window
    // Without a window manager the window sizes itself for each state: the restored one
    // centred and smaller, the maximised one the screen's available area.
    bool m_withoutWindowManager = false;
    QRect m_restoredArea;
};
