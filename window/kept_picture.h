// An SVG resource drawn at a size in pixels, the drawn pixels kept in the user's cache from one
// run to the next: reading them back costs far less than parsing and drawing the SVG again.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

#include <memory>

class KeptPicture
{
public:
    explicit KeptPicture(const QString& resource);

    const QString& resource() const { return m_resource; }
    // The picture filling `pixels`, read back from the cache, or drawn and then kept.
    QImage image(const QSize& pixels);
    // The parsed picture; parsed when first needed: a picture kept between runs may never need it.
    QSvgRenderer& renderer();

private:
    QString keptImagePath(const QSize& pixels);
    QImage drawnImage(const QSize& pixels);

    QString m_resource;
    std::unique_ptr<QSvgRenderer> m_renderer;
    QString m_digest;  // of the picture's bytes, read once
};
