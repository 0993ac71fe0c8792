// Places the window's controls by their designed geometry (twips), scaled to fit the window.
#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace design {

constexpr int kTwipsPerPixel = 15;  // at 96 dots per inch
// The designed client area, in twips: every control lies inside it with a small margin.
constexpr int kStageWidth = 9495;
constexpr int kStageHeight = 5895;

// The font families to ask for: the designed one, else the first close sans font this machine
// has (all of them, in order, when it has none).
QStringList sansFamilies(const QString& designed);

// Gives `widget` its designed rectangle (twips, relative to its parent's designed rectangle).
void place(QWidget* widget, const QRect& twips);
// Gives `widget` its designed font; `points` is scaled with the layout.
void setFont(QWidget* widget, const QString& family, qreal points, bool bold, bool italic = false);
// The widget takes its own size hint, centred on the horizontal middle of `twips`, at its top.
void placeSizedToContents(QWidget* widget, const QRect& twips);
// The items of `view` show icons: they take the height of its text at each scale.
void sizeIconsWithText(QWidget* view);

// The text outside the stage (menus, message and input boxes, help, panels) is designed at
// the size of the window's small text, and scaled with the layout like it.
constexpr qreal kTextPoints = 8.25;
// `widget`'s font in the designed sans family at `points` scaled by `scale`.
QFont scaledFont(const QWidget* widget, double scale, qreal points = kTextPoints, bool bold = false);
// The scale of the stage in `widget`'s window, or 1 when that window has none.
double scaleOf(const QWidget* widget);

class ScrollBarStyle;

// The client area: lays out every placed descendant at the largest uniform scale that fits,
// centred, fonts included.
class Stage : public QWidget
{
    Q_OBJECT
public:
    explicit Stage(QWidget* parent = nullptr);
    ~Stage() override;

    double scale() const { return m_scale; }
    // The scale the stage lays out at when it is `size` large.
    double scaleFor(const QSize& size) const;
    // The designed width laid out: kStageWidth, or more while a column is added on the right.
    int designedWidth() const { return m_designedWidth; }
    void setDesignedWidth(int twips);
    // Lays out one widget again (after its text changed, for widgets sized to their contents).
    void relayout(QWidget* widget);
    // Lays out the placed descendants of `widget`, fonts included (controls made late).
    void relayoutChildren(QWidget* widget);
    // Lays out `widget` itself, font included (a control made late).
    void layoutMadeLate(QWidget* widget);
    // Lays nothing out until `holdLayout(false)`, which lays out at the size then: the window
    // is shown at a first size the platform changes before the first frame.
    void holdLayout(bool held);
    // While the layout is held: the controls take the fonts of `scale`, the one the stage
    // is expected to be laid out at, so that what measures them before then (their first
    // showing, a list filled) measures with the fonts they will be painted in.
    void expectScale(double scale);

signals:
    /// The background (no control) was double-clicked.
    void backgroundDoubleClicked();
    /// The scale the stage is about to lay its controls out at. A receiver may change the
    /// stage's size (the menu bar's height follows the scale): the scale is then chosen again
    /// for the new size before anything is laid out, so that each size is laid out once.
    void scaleChosen(double scale);
    /// The stage laid every control out again, at its new size and scale.
    void laidOut();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void layoutAll();
    void chooseScale();
    void layoutWidgets(const QList<QWidget*>& widgets);
    void setFonts(const QList<QWidget*>& widgets, double scale);
    void layoutWidget(QWidget* widget);

    double m_scale = 1.0;
    int m_designedWidth = kStageWidth;
    QPoint m_origin;
    bool m_choosingScale = false;
    bool m_held = false;
    std::unique_ptr<ScrollBarStyle> m_scrollBarStyle;
};

}  // namespace design
