// The progress file: exact bytes, round trips (a path with a comma, a cell ","), short files.
#include "fixtures.h"
#include "grid/progress_file.h"

#include <QTemporaryDir>
#include <QTest>

using fixtures::dataPath;
using fixtures::fileBytes;

namespace {

// The progress behind progress_written: a path with a comma, a cell ",", a blank, a letter
// outside ASCII and empty cells.
grid::Progress writtenProgress()
{
    grid::Progress progress;
    progress.path = QStringLiteral("/home/marie/Grilles, anciennes/Grille12.grd");
    progress.fileName = QStringLiteral("Grille12.grd");
    // The list must have its full length before the assignments below, because operator[] reaches
    // existing entries and does not add new ones.
    for (int index = 0; index < grid::kCellCount; ++index)
        progress.cells.append(QString());
    progress.cells[0] = QStringLiteral("C");
    progress.cells[1] = QStringLiteral("O");
    progress.cells[4] = grid::blackMarker();
    progress.cells[13] = QStringLiteral("É");
    // A reader that took commas for separators would break this cell in two and shift the cells
    // after it.
    progress.cells[14] = QStringLiteral(",");
    // A blank is not an empty cell. Trimming a field on the way in or out would lose the
    // difference.
    progress.cells[15] = QStringLiteral(" ");
    progress.cells[100] = QStringLiteral("Z");
    progress.cells[195] = grid::blackMarker();
    return progress;
}

// A failing QCOMPARE returns from this helper alone, not from the test that called it, although
// the failure is recorded. Both callers therefore use it as their last statement.
void compareProgress(const grid::Progress& actual, const grid::Progress& expected)
{
    QCOMPARE(actual.path, expected.path);
    QCOMPARE(actual.fileName, expected.fileName);
    QCOMPARE(actual.cells, expected.cells);
}

}  // namespace

// The same Progress value is checked against a stored file in both directions, so a change made
// alike in writer and reader cannot pass unnoticed. The other tests cover a trip through a real
// file and the errors of short and absent files.
class TestProgressFile : public QObject
{
    Q_OBJECT

private slots:
    void bytesMatchGoldenFile();
    void goldenFileReadsBack();
    void writeThenRead();
    void shortFileKeepsWhatWasRead();
    void missingFile();
};

void TestProgressFile::bytesMatchGoldenFile()
{
    const QByteArray golden = fileBytes(dataPath(QStringLiteral("progress_written")));
    QVERIFY(!golden.isEmpty());
    QCOMPARE(grid::progressFileBytes(writtenProgress()), golden);
}

void TestProgressFile::goldenFileReadsBack()
{
    const grid::ProgressRead read = grid::readProgressFile(dataPath(QStringLiteral("progress_written")));
    QCOMPARE(grid::errorNumber(read.error), 0);
    compareProgress(read.progress, writtenProgress());
}

void TestProgressFile::writeThenRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(grid::progressFileName());

    grid::Progress progress = writtenProgress();
    progress.path = QStringLiteral("  /srv/grilles/Grille 3,bis.grd");  // blanks at the start too
    progress.fileName = QStringLiteral("Grille 3,bis.grd");
    QCOMPARE(grid::writeProgressFile(path, progress), grid::FileError::None);
    // What lands on disk is what progressFileBytes() returns, so the check of the exact bytes
    // above holds for written files too.
    QCOMPARE(fileBytes(path), grid::progressFileBytes(progress));

    const grid::ProgressRead read = grid::readProgressFile(path);
    QVERIFY(read.ok());
    compareProgress(read.progress, progress);
}

void TestProgressFile::shortFileKeepsWhatWasRead()
{
    const grid::ProgressRead read = grid::readProgressFile(dataPath(QStringLiteral("progress_197_fields")));
    // A whole file has 198 fields: path, name and 196 cells. With 197 the reader runs out at the
    // last cell, reports 62 and still hands over the 195 cells it has.
    QCOMPARE(grid::errorNumber(read.error), 62);
    QCOMPARE(read.progress.path, QStringLiteral("/home/marie/Grille12.grd"));
    QCOMPARE(read.progress.fileName, QStringLiteral("Grille12.grd"));
    QCOMPARE(read.progress.cells.size(), grid::kCellCount - 1);
    QCOMPARE(read.progress.cells.first(), QStringLiteral("A"));
    // The last cell read is number 194, and 194 % 26 = 12, which makes the expected letter "M".
    QCOMPARE(read.progress.cells.last(), QString(QChar(u'A' + 194 % 26)));
}

void TestProgressFile::missingFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const grid::ProgressRead read = grid::readProgressFile(dir.filePath(grid::progressFileName()));
    // An absent file has its own number, 53, and unlike a short one it yields no cells.
    QCOMPARE(grid::errorNumber(read.error), 53);
    QVERIFY(read.progress.cells.isEmpty());
}

QTEST_APPLESS_MAIN(TestProgressFile)
#include "test_progress_file.moc"
