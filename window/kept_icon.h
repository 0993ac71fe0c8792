// Icons drawn from our SVG resources through the pictures kept between runs: an icon made from
// an SVG file name would load Qt's icon engine plugin at start and parse the SVG at each run.
#pragma once

#include "window/kept_picture.h"

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QString>

#include <vector>

// The picture fills the size asked: our icon pictures are square.
class KeptIconEngine : public QIconEngine
{
public:
    explicit KeptIconEngine(const QString& resource);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    struct Drawn
    {
        QSize size;
        QIcon::Mode mode;
        QPixmap pixmap;
    };

    KeptPicture m_picture;
    std::vector<Drawn> m_drawn;  // each size and mode asked for, made once
};

// An icon of the SVG resource `resource`, through a KeptIconEngine.
QIcon keptIcon(const QString& resource);
