// The cover's picture kept between runs: one raw image per window size, and only the last
// few sizes' kept, so that the cache does not grow with each new size.
#include "window/widgets.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

class TestCoverCache : public QObject
{
    Q_OBJECT

private slots:
    void keepsAFewSizes();
};

void TestCoverCache::keepsAFewSizes()
{
    QStandardPaths::setTestModeEnabled(true);
    QDir cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    QVERIFY(cache.removeRecursively() || !cache.exists());
    QVERIFY(QDir().mkpath(cache.path()));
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

QTEST_MAIN(TestCoverCache)
#include "test_cover_cache.moc"
