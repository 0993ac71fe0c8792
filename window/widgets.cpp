/*
 * Paints a few small widgets and turns mouse events into their signals; the widgets share no
 * state. What is painted is worked out from the current size at each paint, so a resize needs no
 * handler of its own. The setters only store their values and ask for no repaint, so a change made
 * while a widget is visible shows at its next paint.
 */
#include "window/widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <cmath>

PictureBox::PictureBox(const QString& resource, QWidget* parent) : QWidget(parent), m_picture(resource)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // A cursor of its own, so that the picture does not take on one set on its parent.
    setCursor(Qt::ArrowCursor);
}

bool PictureBox::isValid() const
{
    return m_picture.renderer().isValid();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect inner = m_framed ? rect().adjusted(1, 1, -1, -1) : rect();
    if (m_kept && !inner.isEmpty()) {
        const qreal ratio = devicePixelRatioF();
        // The image is made in device pixels: 100 by 60 at ratio 1.5 gives 150 by 90. Tagged with
        // the ratio, it is drawn at 100 by 60 again. It is remade only when this size changes, by
        // a resize or a move to a screen of another scale.
        const QSize pixels = (QSizeF(inner.size()) * ratio).toSize();
        if (m_drawn.size() != pixels) {
            m_drawn = m_picture.image(pixels);
            m_drawn.setDevicePixelRatio(ratio);
        }
        painter.drawImage(inner.topLeft(), m_drawn);
    } else {
        m_picture.renderer().render(&painter, inner);
    }
    if (m_framed) {
        painter.setPen(QPen(Qt::black, 1));
        // A one-pixel pen reaches one pixel past the rectangle's width and height, so without the
        // -1 the right and bottom edges would be cut off.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    // A press of another button clears the flag, so it also cancels a left click under way.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // Emitted last, once the state is reset, so nothing here touches the widget after a slot has
    // run.
    if (click)
        emit clicked();
}

WrapButton::WrapButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

QSize WrapButton::sizeHint() const
{
    return QPushButton::sizeHint();
}

void WrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the button without its caption, which is painted below, where it can wrap.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect area = rect().adjusted(3, 2, -3, -2);
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    // The leading spaces keep room for the icon drawn over the button's left end.
    if (fontMetrics().horizontalAdvance(caption) > area.width())
        flags |= Qt::TextWordWrap;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, flags, (flags & Qt::TextWordWrap) ? caption.trimmed() : caption);
}

Outline::Outline(const QColor& colour, int designedWidthPixels, QWidget* parent)
    : QWidget(parent), m_colour(colour), m_width(designedWidthPixels)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Outline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The line grows with the layout, as the rest of the window does.
    const int width = std::max(1, int(std::lround(m_width * height() / 241.0)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colour);
    const QRect r = rect();
    painter.drawRect(0, 0, r.width(), width);
    painter.drawRect(0, r.height() - width, r.width(), width);
    painter.drawRect(0, 0, width, r.height());
    painter.drawRect(r.width() - width, 0, width, r.height());
}

ColumnLetters::ColumnLetters(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ColumnLetters::setColumns(double firstCentre, double pitch)
{
    m_firstCentre = firstCentre;
    m_pitch = pitch;
}

void ColumnLetters::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // Runs of spaces count as one, so the spacing of the caption does not shift the column
    // numbers.
    const QStringList letters = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int column = 0; column < letters.size(); ++column) {
        // With a first centre of 0.05, a pitch of 0.1 and a width of 400, column 2 is centred at
        // 0.25 * 400 = 100. The box is wider than a letter and may overlap its neighbours, which
        // does no harm as only text is drawn.
        const double centre = (m_firstCentre + column * m_pitch) * width();
        const QRectF box(centre - height(), 0, 2.0 * height(), height());
        painter.drawText(box, Qt::AlignCenter, letters.at(column));
    }
}

void SpotLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void SpotLabel::mousePressEvent(QMouseEvent* event)
{
    // An accepted press stops here instead of going on to the parent widget.
    event->accept();
}
