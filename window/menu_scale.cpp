#include "window/menu_scale.h"

#include "window/design.h"

#include <QResizeEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>
#include <QVariant>
#include <QWindow>

#include <cmath>

MenuScale::MenuScale(QMainWindow& window, design::Stage& stage) : QObject(&window), m_window(window), m_stage(stage)
{
    // The native window is made when first shown: its resizes come before the widgets'.
    m_window.installEventFilter(this);
    connect(&m_stage, &design::Stage::scaleChosen, this, &MenuScale::follow);
}

void MenuScale::follow(double scale)
{
    if (!setFonts(scale))
        return;
    // The stage takes its height under the new menu bar before it lays anything out (while
    // the window's layout is placing the stage, it places it again only once it is done).
    m_window.layout()->invalidate();
    m_window.layout()->activate();
}

double MenuScale::expect(const QSize& windowSize)
{
    // The menu bar's height is guessed from its text's size: any font measured here would be
    // made for that alone. The real one, measured at the window's first resize, corrects
    // the guess; a guess within a few per cent of the stage's height changes nothing then.
    constexpr double kBarPerTextPixel = 1.6;
    QMenuBar* bar = m_window.menuBar();
    double scale = m_stage.scaleFor(windowSize);
    for (int step = 0; step < 3; ++step) {
        const double textPixels = design::scaledFont(bar, scale).pointSizeF() * bar->logicalDpiY() / 72.0;
        const int barHeight = int(std::lround(textPixels * kBarPerTextPixel));
        scale = m_stage.scaleFor(windowSize - QSize(0, barHeight));
    }
    setFonts(scale);
    return scale;
}

bool MenuScale::setFonts(double scale)
{
    // The menu bar's height takes from the stage's: a change within a few per cent would
    // only chase the stage's own answer to it.
    if (std::abs(scale - m_scale) <= 0.02 * m_scale)
        return false;
    m_scale = scale;
    QMenuBar* bar = m_window.menuBar();
    const QFont font = design::scaledFont(bar, scale);
    bar->setFont(font);
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        menu->setFont(font);
        // The style widens a check box with the text but not the menu: room for it, measured
        // when the menu opens (measuring every entry at each scale delays the first frame).
        if (!menu->property("widthFollowed").toBool()) {
            menu->setProperty("widthFollowed", true);
            connect(menu, &QMenu::aboutToShow, menu, [menu] {
                menu->setMinimumWidth(0);
                menu->setMinimumWidth(menu->sizeHint().width() + menu->fontMetrics().height());
            });
        }
    }
    QToolTip::setFont(font);
    return true;
}

void MenuScale::settleFor(const QSize& size)
{
    QMenuBar* bar = m_window.menuBar();
    if (size == m_window.size() || !m_stage.isVisible() || bar->isHidden())
        return;
    // What the window holds beside the stage and the menu bar (the status bar, a panel).
    const QSize besides = m_window.size() - m_stage.size() - QSize(0, bar->height());
    for (int step = 0; step < 4; ++step) {
        const QSize stage = size - besides - QSize(0, bar->heightForWidth(size.width()));
        if (stage.width() <= 0 || stage.height() <= 0 || !setFonts(m_stage.scaleFor(stage)))
            return;
    }
}

bool MenuScale::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window) {
        if (event->type() == QEvent::Show && m_window.windowHandle()) {
            m_window.removeEventFilter(this);
            m_window.windowHandle()->installEventFilter(this);
        }
    } else if (event->type() == QEvent::Resize && watched == m_window.windowHandle()) {
        settleFor(static_cast<QResizeEvent*>(event)->size());
    }
    return false;
}
