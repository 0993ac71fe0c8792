#include "window/widgets.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QSaveFile>
#include <QStandardPaths>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <cmath>

PictureBox::PictureBox(const QString& resource, QWidget* parent) : QWidget(parent), m_resource(resource)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::ArrowCursor);
}

bool PictureBox::isValid() const
{
    return renderer().isValid();
}

QSvgRenderer& PictureBox::renderer() const
{
    // Parsed when first needed: a picture kept between runs may never need it.
    if (!m_renderer)
        m_renderer = std::make_unique<QSvgRenderer>(m_resource);
    return *m_renderer;
}

QString PictureBox::keptImagePath(const QSize& pixels) const
{
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (directory.isEmpty())
        return QString();
    // The picture's bytes name the file, so that a new picture is never shown from an old image.
    if (m_digest.isEmpty()) {
        QFile source(m_resource);
        if (!source.open(QIODevice::ReadOnly))
            return QString();
        m_digest = QString::fromLatin1(
            QCryptographicHash::hash(source.readAll(), QCryptographicHash::Sha1).toHex().left(16));
    }
    return QDir(directory).filePath(QStringLiteral("%1-%2x%3-%4.argb")
                                        .arg(QFileInfo(m_resource).baseName())
                                        .arg(pixels.width())
                                        .arg(pixels.height())
                                        .arg(m_digest));
}

namespace {

// The kept pictures are raw pixels: decoding a compressed image costs as much as drawing it.
QImage readKeptImage(const QString& path, const QSize& pixels)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QImage();
    const qsizetype bytes = qsizetype(pixels.width()) * pixels.height() * 4;
    if (file.size() != bytes)
        return QImage();
    // The newest are kept: a size shown again counts as new.
    file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || image.sizeInBytes() != bytes || file.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes)
        return QImage();
    return image;
}

// Each window size has its picture, and a big one: only the last few sizes' stay kept. One
// start paints the window at up to four sizes, with a window manager or without: fewer kept
// would have each start draw every one of them again.
constexpr int kKeptSizes = 8;

// Removes the kept images of the picture named `baseName` but the `keep` newest.
void pruneKeptImages(const QString& directory, const QString& baseName, int keep)
{
    const QFileInfoList kept = QDir(directory).entryInfoList({baseName + QStringLiteral("-*.argb")}, QDir::Files,
                                                            QDir::Time);
    for (int i = keep; i < kept.size(); ++i)
        QFile::remove(kept.at(i).absoluteFilePath());
}

void writeKeptImage(const QString& path, const QString& baseName, const QImage& image)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    // Written whole or not at all; a failure only costs a redraw at the next start.
    QSaveFile file(path);
    const auto bytes = reinterpret_cast<const char*>(image.constBits());
    if (file.open(QIODevice::WriteOnly) && file.write(bytes, image.sizeInBytes()) == image.sizeInBytes()
        && file.commit())
        pruneKeptImages(QFileInfo(path).absolutePath(), baseName, kKeptSizes);
}

}  // namespace

QImage PictureBox::drawnImage(const QSize& pixels) const
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer().render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect inner = m_framed ? rect().adjusted(1, 1, -1, -1) : rect();
    if (m_kept && !inner.isEmpty()) {
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (QSizeF(inner.size()) * ratio).toSize();
        if (m_drawn.size() != pixels) {
            const QString path = keptImagePath(pixels);
            QImage image = readKeptImage(path, pixels);
            if (image.isNull()) {
                image = drawnImage(pixels);
                writeKeptImage(path, QFileInfo(m_resource).baseName(), image);
            }
            m_drawn = image;
            m_drawn.setDevicePixelRatio(ratio);
        }
        painter.drawImage(inner.topLeft(), m_drawn);
    } else {
        renderer().render(&painter, inner);
    }
    if (m_framed) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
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
    const QStringList letters = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int column = 0; column < letters.size(); ++column) {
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
    event->accept();
}
