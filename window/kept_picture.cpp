#include "window/kept_picture.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>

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

KeptPicture::KeptPicture(const QString& resource) : m_resource(resource) {}

QSvgRenderer& KeptPicture::renderer()
{
    if (!m_renderer)
        m_renderer = std::make_unique<QSvgRenderer>(m_resource);
    return *m_renderer;
}

QImage KeptPicture::image(const QSize& pixels)
{
    const QString path = keptImagePath(pixels);
    QImage image = readKeptImage(path, pixels);
    if (image.isNull()) {
        image = drawnImage(pixels);
        writeKeptImage(path, QFileInfo(m_resource).baseName(), image);
    }
    return image;
}

QString KeptPicture::keptImagePath(const QSize& pixels)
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

QImage KeptPicture::drawnImage(const QSize& pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer().render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}
