// The kept grid's file: what is written comes back whole, and anything damaged reads as
// no progress at all rather than as part of one.
#include "grid/kept_grid.h"

#include <QTemporaryDir>
#include <QTest>

using grid::KeptGrid;

namespace {

// Builds one fully filled progress record, writes it out and expects equal values back, then
// spoils its serialized bytes in one way per row and expects the parser to return nothing. The
// spoiled rows search for the exact text that this record serializes to, so changing a value here
// means changing the matching search strings in the table as well.
KeptGrid sample()
{
    KeptGrid kept;
    // Cells 3, 10, 17 and so on are black; of the others, odd ones hold É and even ones are empty.
    // Cell 0 is therefore empty, which the rows that spoil the start of the cell list rely on.
    for (int i = 0; i < grid::kCellCount; ++i)
        kept.cells << (i % 7 == 3 ? grid::blackMarker() : i % 2 ? QStringLiteral("É") : QString());
    // 195 is the last cell of the grid, so the upper edge of the valid range is covered.
    kept.revealed = {1, 195};
    kept.cursor = 17;
    kept.direction = grid::Direction::Vertical;
    // 1 h 2 min 3 s 4 ms: 3600000 + 120000 + 3000 + 4.
    kept.elapsedMs = 3723004;
    // The four counts differ from one another so that two of them swapped in the file would be
    // noticed.
    kept.checkedCells = 1;
    kept.checkedWords = 2;
    kept.revealedCells = 3;
    kept.revealedWords = 4;
    return kept;
}

}  // namespace

class TestKeptGrid : public QObject
{
    Q_OBJECT

private slots:
    void writtenComesBack()
    {
        QTemporaryDir directory;
        const QString path = directory.filePath(QStringLiteral("kept.json"));
        const KeptGrid kept = sample();
        QCOMPARE(grid::writeKeptGrid(path, kept), grid::FileError::None);
        const std::optional<KeptGrid> read = grid::readKeptGrid(path);
        // Leaves the slot when nothing was read, before the lines below dereference the optional.
        QVERIFY(read);
        QCOMPARE(read->cells, kept.cells);
        QCOMPARE(read->revealed, kept.revealed);
        QCOMPARE(read->cursor, kept.cursor);
        QCOMPARE(read->direction, kept.direction);
        QCOMPARE(read->elapsedMs, kept.elapsedMs);
        QCOMPARE((QList<int>{read->checkedCells, read->checkedWords, read->revealedCells, read->revealedWords}),
                 (QList<int>{1, 2, 3, 4}));
        QVERIFY(!grid::readKeptGrid(directory.filePath(QStringLiteral("missing.json"))));
    }

    void damagedIsNoProgress_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = grid::keptGridBytes(sample());
        // One part of the whole file spoiled; a part the file does not hold is the test's fault.
        const auto replaced = [&whole](const char* from, const char* to) -> QByteArray {
            // Works on a copy, because replace changes the array in place and the later rows need
            // the whole file intact.
            QByteArray bytes = whole;
            if (!bytes.contains(from))
                qFatal("the kept file holds no %s", from);
            return bytes.replace(from, to);
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << whole.left(whole.size() / 2);
        QTest::newRow("not an object") << QByteArray("[1, 2, 3]");
        QTest::newRow("another kind of file") << QByteArray("C:\\Grilles\\Grille1.grd\r\nGrille1.grd\r\n");
        // Takes out the empty first cell with its comma, so the JSON stays valid and only the
        // number of cells is wrong.
        QTest::newRow("195 cells") << replaced("\"cells\":[\"\",", "\"cells\":[");
        QTest::newRow("a cell not a text") << replaced("\"cells\":[\"\",", "\"cells\":[7,");
        // Indexes run from 0 to 195, so 196 is the first one off the grid.
        QTest::newRow("cursor off the grid") << replaced("\"cursor\":17", "\"cursor\":196");
        QTest::newRow("revealed off the grid") << replaced("\"revealed\":[1,195]", "\"revealed\":[-1]");
        QTest::newRow("unknown direction") << replaced("\"direction\":\"vertical\"", "\"direction\":\"oblique\"");
        QTest::newRow("negative time") << replaced("\"elapsedMs\":3723004", "\"elapsedMs\":-5");
        // The trailing comma goes too; otherwise the row would test broken JSON instead of a
        // missing key.
        QTest::newRow("time missing") << replaced("\"elapsedMs\":3723004,", "");
        QTest::newRow("a count not whole") << replaced("\"checkedWords\":2", "\"checkedWords\":2.5");
    }

    void damagedIsNoProgress()
    {
        QFETCH(QByteArray, bytes);
        // Parses from memory, so a failure here cannot come from the file system.
        QVERIFY(!grid::keptGridFromBytes(bytes));
    }
};

QTEST_GUILESS_MAIN(TestKeptGrid)
#include "test_kept_grid.moc"
