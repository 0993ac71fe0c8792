#include "window/kept_icon.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

KeptIconEngine::KeptIconEngine(const QString& resource) : m_picture(resource) {}

void KeptIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    QSize pixels = rect.size();
    if (painter->device())
        pixels *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(pixels, mode, state));
}

QSize KeptIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const int side = qMin(size.width(), size.height());
    return side > 0 ? QSize(side, side) : QSize();
}

QPixmap KeptIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    const QSize pixels = actualSize(size, mode, state);
    if (pixels.isEmpty())
        return QPixmap();
    for (const Drawn& drawn : m_drawn) {
        if (drawn.size == pixels && drawn.mode == mode)
            return drawn.pixmap;
    }
    QPixmap made;
    if (mode == QIcon::Normal) {
        made = QPixmap::fromImage(m_picture.image(pixels));
    } else {
        // Disabled and selected looks come from the style, as for any icon drawn in one mode.
        const QPixmap normal = pixmap(pixels, QIcon::Normal, state);
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        made = QApplication::style()->generatedIconPixmap(mode, normal, &option);
        if (made.isNull())
            made = normal;
    }
    m_drawn.push_back({pixels, mode, made});
    return made;
}

QList<QSize> KeptIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    // What a window icon is drawn at for the window manager: the sizes the platform asks a
    // scalable icon for, the same as when the icon was read from its SVG file.
    return {QSize(16, 16), QSize(32, 32), QSize(64, 64), QSize(128, 128)};
}

QIconEngine* KeptIconEngine::clone() const
{
    auto* copy = new KeptIconEngine(m_picture.resource());
    copy->m_drawn = m_drawn;
    return copy;
}

QString KeptIconEngine::key() const
{
    return QStringLiteral("KeptIconEngine");
}

QIcon keptIcon(const QString& resource)
{
    return QIcon(new KeptIconEngine(resource));
}
