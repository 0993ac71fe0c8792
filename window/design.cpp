#include "window/design.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace design {

namespace {
const char* const kRectProperty = "designRect";
const char* const kFontProperty = "designFont";
const char* const kSizedProperty = "designSizedToContents";
const char* const kIconsProperty = "designIconsWithText";
// The least room kept between a widget sized to its contents and the window's bottom edge.
constexpr int kEdgeTwips = 60;

int scaled(int twips, double scale) { return int(std::lround(twips * scale / kTwipsPerPixel)); }

// Designed points are at 96 dpi; keep them so on any screen.
qreal scaledPoints(const QWidget* widget, qreal points, double scale)
{
    const double dpi = widget->logicalDpiY() > 0 ? widget->logicalDpiY() : 96.0;
    return points * scale * 96.0 / dpi;
}

const char* const kDesignedFamily = "MS Sans Serif";

// Rounds both edges rather than the size, so that neighbouring cells keep even gaps.
QRect scaledRect(const QRect& twips, double scale)
{
    const int left = scaled(twips.x(), scale);
    const int top = scaled(twips.y(), scale);
    return QRect(left, top, scaled(twips.x() + twips.width(), scale) - left,
                 scaled(twips.y() + twips.height(), scale) - top);
}
}  // namespace

QStringList sansFamilies(const QString& designed)
{
    const QStringList wanted{designed, QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                             QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")};
    // Only the families this machine has: asking for an absent one makes every font look
    // through the system's fallbacks, which costs more at start-up than drawing the window.
    // Families a few foundries provide are listed once each, as "Nimbus Sans [urw]".
    static const QStringList installed = [] {
        QStringList names;
        for (const QString& family : QFontDatabase::families())
            names.append(family.section(QStringLiteral(" ["), 0, 0));
        return names;
    }();
    // The first of them alone: with more families than one, every font would work out the
    // system's fallbacks for its style when it is made, where it otherwise asks for them only
    // if a character is missing.
    for (const QString& family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return {family};
    }
    return wanted;
}

void place(QWidget* widget, const QRect& twips)
{
    widget->setProperty(kRectProperty, twips);
    // The stage gives it its geometry: shown before that, a widget never sized would first be
    // sized to its contents, in a font it may never be painted in.
    widget->setAttribute(Qt::WA_Resized);
}

void setFont(QWidget* widget, const QString& family, qreal points, bool bold, bool italic)
{
    QFont font = widget->font();
    font.setFamilies(sansFamilies(family));
    font.setBold(bold);
    font.setItalic(italic);
    font.setPointSizeF(points);
    font.setStyleHint(QFont::SansSerif);
    widget->setProperty(kFontProperty, font);
}

void sizeIconsWithText(QWidget* view)
{
    view->setProperty(kIconsProperty, true);
}

void placeSizedToContents(QWidget* widget, const QRect& twips)
{
    place(widget, twips);
    widget->setProperty(kSizedProperty, true);
}

QFont scaledFont(const QWidget* widget, double scale, qreal points, bool bold)
{
    QFont font = widget->font();
    font.setFamilies(sansFamilies(QString::fromUtf8(kDesignedFamily)));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    font.setItalic(false);
    font.setPointSizeF(scaledPoints(widget, points, scale));
    return font;
}

double scaleOf(const QWidget* widget)
{
    // A box over the help window follows the main window that owns the help.
    for (const QWidget* window = widget ? widget->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (const Stage* stage = window->findChild<Stage*>())
            return stage->scale();
    }
    return 1.0;
}

// Gives scroll bars a thickness of the layout's scale; the scroll areas size them by it.
class ScrollBarStyle : public QProxyStyle
{
public:
    void setExtent(int extent) { m_extent = extent; }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_ScrollBarExtent)
            return m_extent;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int m_extent = 16;
};

Stage::Stage(QWidget* parent) : QWidget(parent), m_scrollBarStyle(std::make_unique<ScrollBarStyle>()) {}

Stage::~Stage() = default;

void Stage::relayout(QWidget* widget)
{
    if (!m_held)
        layoutWidget(widget);
}

void Stage::relayoutChildren(QWidget* widget)
{
    if (!m_held)
        layoutWidgets(widget->findChildren<QWidget*>());
}

void Stage::layoutMadeLate(QWidget* widget)
{
    if (!m_held)
        layoutWidgets({widget});
}

void Stage::holdLayout(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    if (!held)
        layoutAll();
}

void Stage::setDesignedWidth(int twips)
{
    if (twips == m_designedWidth)
        return;
    m_designedWidth = twips;
    layoutAll();
}

void Stage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutAll();
}

void Stage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A control that lets a double-click through (a label, a disabled button, the desk's own
    // background) is no background of the window's.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        emit backgroundDoubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void Stage::layoutAll()
{
    // Resized by a receiver of scaleChosen: the pass under way lays out at the new size.
    if (m_choosingScale || m_held)
        return;
    // A few passes at most: the menu bar's height settles within a step or two.
    for (int pass = 0; pass < 4; ++pass) {
        const QSize chosenFor = size();
        chooseScale();
        m_choosingScale = true;
        emit scaleChosen(m_scale);
        m_choosingScale = false;
        if (size() == chosenFor)
            break;
    }
    layoutWidgets(findChildren<QWidget*>());
    emit laidOut();
}

double Stage::scaleFor(const QSize& size) const
{
    const double scale = std::min(double(size.width()) * kTwipsPerPixel / m_designedWidth,
                                  double(size.height()) * kTwipsPerPixel / kStageHeight);
    return std::max(scale, 0.1);
}

void Stage::chooseScale()
{
    m_scale = scaleFor(size());
    m_origin = QPoint((width() - scaled(m_designedWidth, m_scale)) / 2,
                      (height() - scaled(kStageHeight, m_scale)) / 2);
}

void Stage::expectScale(double scale)
{
    if (m_held)
        setFonts(findChildren<QWidget*>(), scale);
}

void Stage::setFonts(const QList<QWidget*>& widgets, double scale)
{
    for (QWidget* widget : widgets) {
        const QVariant font = widget->property(kFontProperty);
        if (font.isValid()) {
            QFont scaledFont = font.value<QFont>();
            scaledFont.setPointSizeF(scaledPoints(widget, scaledFont.pointSizeF(), scale));
            widget->setFont(scaledFont);
        }
    }
}

void Stage::layoutWidgets(const QList<QWidget*>& widgets)
{
    // Fonts first: a widget sized to its contents measures with its new font.
    setFonts(widgets, m_scale);
    // Scroll bars and item icons grow with the text, or they turn into slivers.
    m_scrollBarStyle->setExtent(std::clamp(int(std::lround(12 * m_scale)), 14, 30));
    for (QWidget* widget : widgets) {
        layoutWidget(widget);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
            area->verticalScrollBar()->setStyle(m_scrollBarStyle.get());
            area->horizontalScrollBar()->setStyle(m_scrollBarStyle.get());
            // Measured only where icons are shown: an empty list's font is not made before it
            // has text to show.
            auto* view = qobject_cast<QAbstractItemView*>(widget);
            if (view && view->property(kIconsProperty).toBool()) {
                const int icon = widget->fontMetrics().height();
                view->setIconSize(QSize(icon, icon));
            }
        }
    }
}

void Stage::layoutWidget(QWidget* widget)
{
    const QVariant rectValue = widget->property(kRectProperty);
    if (!rectValue.isValid())
        return;
    const QRect twips = rectValue.toRect();
    QRect rect = scaledRect(twips, m_scale);
    if (widget->property(kSizedProperty).toBool()) {
        const QSize hint = widget->sizeHint();
        rect = QRect(rect.center().x() - hint.width() / 2, rect.top(), hint.width(), hint.height());
    }
    if (widget->parentWidget() == this) {
        rect.translate(m_origin);
        // Text grows faster than the design's bottom margin (the check result under the grid,
        // at 12 points, is taller than the room the design leaves it): lift such a widget so
        // that it stays whole inside the window.
        const int bottom = height() - scaled(kEdgeTwips, m_scale);
        if (widget->property(kSizedProperty).toBool() && rect.bottom() > bottom)
            rect.moveBottom(bottom);
    }
    widget->setGeometry(rect);
}

}  // namespace design
