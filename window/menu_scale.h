// The menus' text follows the stage's scale. The menu bar's height follows its text, and the
// stage's height the menu bar's: the menus take the scale a new size of the window will give
// before the window lays the stage out, so that each size is laid out once.
#pragma once

#include <QObject>

class QMainWindow;
class QSize;
namespace design { class Stage; }

class MenuScale : public QObject
{
    Q_OBJECT
public:
    MenuScale(QMainWindow& window, design::Stage& stage);

    // Sets the menus' and the tooltips' font for `scale`, unless they are within a few per
    // cent of it already; the stage then takes its height under the menu bar.
    void follow(double scale);
    // Before the window is first shown at about `windowSize`: the menu bar is measured as the
    // window is shown, and should have the font of the window's first frame by then. Gives
    // the scale the stage is expected to take under it.
    double expect(const QSize& windowSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The fonts of `follow`; false when they stay as they are.
    bool setFonts(double scale);
    // Before the window is resized to `size` (its widgets still at their present size).
    void settleFor(const QSize& size);

    QMainWindow& m_window;
    design::Stage& m_stage;
    double m_scale = 0;  // the scale the menus' font was last set for
};
