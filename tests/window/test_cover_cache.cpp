// Pictures kept between runs. The cover's: one raw image per window size, and only the last
// few sizes' kept, so that the cache does not grow with each new size. The icons': the pixels
// of the SVG drawn at the size asked, read back by the next run.
#include "window/kept_icon.h"
#include "window/widgets.h"

#include <QDir>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTest>

namespace {

QDir emptyCache()
{
    QStandardPaths::setTestModeEnabled(true);
    QDir cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    cache.removeRecursively();
    QDir().mkpath(cache.path());
    return cache;
}

}  // namespace

class TestCoverCache : public QObject
{
    Q_OBJECT

private slots:
    void keepsAFewSizes();
    void iconsDrawTheirPictures_data();
    void iconsDrawTheirPictures();
};

void TestCoverCache::keepsAFewSizes()
{
    QDir cache = emptyCache();
    QVERIFY(cache.exists());
    // Another program's file in the same cache stays.
    QFile other(cache.filePath(QStringLiteral("other.argb")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    const auto kept = [&cache] { return cache.entryList({QStringLiteral("cover-*.argb")}, QDir::Files, QDir::Time); };
    PictureBox cover(QStringLiteral(":/resources/cover.svg"));
    cover.setKeptBetweenRuns(true);
    QString last;
    for (int side = 200; side < 300; side += 10) {
        cover.resize(side, side);
        cover.grab();
        QTest::qWait(20);  // file times a little apart
        last = QStringLiteral("cover-%1x%1-").arg(side);
    }
    const QStringList files = kept();
    QCOMPARE(files.size(), 8);
    QVERIFY2(files.first().startsWith(last), qPrintable(files.join(u' ')));
    QVERIFY(QFile::exists(other.fileName()));

    // A size shown again is read, not drawn, and counts as new.
    cover.resize(220, 220);
    cover.grab();
    QTest::qWait(20);
    cover.resize(300, 300);
    cover.grab();
    QVERIFY(kept().join(u' ').contains(QStringLiteral("cover-220x220-")));
    QCOMPARE(kept().size(), 8);
    cache.removeRecursively();
}

void TestCoverCache::iconsDrawTheirPictures_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<int>("side");
    // Dir1's folders as a 1366×768 and a 1920×1080 screen show them; the window icon at two of
    // the sizes the window manager gets.
    QTest::newRow("open folder, 30") << QStringLiteral(":/resources/folder_open.svg") << 30;
    QTest::newRow("closed folder, 41") << QStringLiteral(":/resources/folder_closed.svg") << 41;
    QTest::newRow("window icon, 16") << QStringLiteral(":/resources/window_icon.svg") << 16;
    QTest::newRow("window icon, 128") << QStringLiteral(":/resources/window_icon.svg") << 128;
}

void TestCoverCache::iconsDrawTheirPictures()
{
    QFETCH(QString, resource);
    QFETCH(int, side);
    const QDir cache = emptyCache();
    const QSize size(side, side);

    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    QSvgRenderer(resource).render(&painter);
    painter.end();
    const QIcon icon = keptIcon(resource);
    QCOMPARE(icon.actualSize(size), size);
    QCOMPARE(icon.pixmap(size).toImage(), drawn);
    // In every mode (Dir1's selected row, a disabled list) as Qt's own icon of the SVG file.
    const QIcon fromFile(resource);
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Selected, QIcon::Disabled, QIcon::Active})
        QCOMPARE(icon.pixmap(size, mode).toImage(), fromFile.pixmap(size, mode).toImage());

    // The next run's icon reads the kept pixels: changed on disk, they are what it shows.
    const QStringList kept = cache.entryList({QFileInfo(resource).baseName() + QStringLiteral("-%1x%1-*.argb").arg(side)});
    QCOMPARE(kept.size(), 1);
    QImage marked(size, QImage::Format_ARGB32_Premultiplied);
    marked.fill(QColor(200, 30, 60));
    QFile file(cache.filePath(kept.first()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(reinterpret_cast<const char*>(marked.constBits()), marked.sizeInBytes()), marked.sizeInBytes());
    file.close();
    QCOMPARE(keptIcon(resource).pixmap(size).toImage().convertToFormat(marked.format()), marked);
}

QTEST_MAIN(TestCoverCache)
#include "test_cover_cache.moc"
