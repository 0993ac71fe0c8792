// The crossword formats behind one interface: the one a file's name picks, and that each reads
// back what it writes (a grid file byte for byte).
#include "grid/puzzle_formats.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The source directory comes from the build as a string literal, so the test reads the shipped
// grid itself and does not depend on the working directory.
const QString kShipped = QStringLiteral(CRUCIVERBE_SOURCE_DIR "/resources/grids/Grille01.grd");

// A file that cannot be opened gives an empty array, so a missing file shows up as a failed
// comparison with the expected bytes.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The path alone picks the format, and the round trip then runs through the PuzzleFormat interface
// for both formats, with one branch for what they keep differently. The remaining tests address a
// format directly, for typed definitions and for the two ways in which a read reports its failure.
class TestPuzzleFormats : public QObject
{
    Q_OBJECT

private slots:
    void formatByName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        QTest::newRow("grid file") << QStringLiteral("/grilles/Grille01.grd") << QStringLiteral("grd");
        QTest::newRow("ipuz") << QStringLiteral("/grilles/Grille01.ipuz") << QStringLiteral("ipuz");
        // The extension is matched without regard to case.
        QTest::newRow("ipuz in capitals") << QStringLiteral("/grilles/GRILLE.IPUZ") << QStringLiteral("ipuz");
        // The extension counts at the end of the path alone; ".ipuz" in a directory name must not
        // pick the format.
        QTest::newRow("ipuz only in the middle") << QStringLiteral("/a.ipuz/Grille.grd") << QStringLiteral("grd");
        QTest::newRow("no extension") << QStringLiteral("/grilles/Grille01") << QStringLiteral("grd");
        QTest::newRow("unknown extension") << QStringLiteral("/grilles/Grille01.puz") << QStringLiteral("grd");
    }

    // A name no format claims is read as a grid file, as the program always did.
    void formatByName()
    {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QCOMPARE(grid::puzzleFormatFor(path).extension(), extension);
    }

    void eachFormatReadsBackWhatItWrites_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("grid file") << QStringLiteral("Grille01.grd");
        QTest::newRow("ipuz") << QStringLiteral("Grille01.ipuz");
    }

    void eachFormatReadsBackWhatItWrites()
    {
        QFETCH(QString, name);
        // Both rows start from the same shipped puzzle, read as a grid file, and write it in the
        // format under test.
        const grid::PuzzleFileRead shipped = grid::gridFileFormat().read(kShipped);
        QVERIFY(shipped.ok());
        QTemporaryDir directory;
        const QString path = directory.filePath(name);
        // The file does not exist yet, so the choice can rest on nothing but its name.
        const grid::PuzzleFormat& format = grid::puzzleFormatFor(path);
        QStringList letters(grid::kCellCount);
        // The letter goes in small on purpose: the ipuz branch below expects it back as a capital.
        letters[1] = QStringLiteral("e");
        QCOMPARE(format.write(path, {shipped.read.puzzle, letters, QStringLiteral("Grille01"), std::nullopt}),
                 grid::FileError::None);
        // write() must put on disk exactly what bytes() returns for the same content.
        QCOMPARE(fileBytes(path), format.bytes({shipped.read.puzzle, letters, QStringLiteral("Grille01"), std::nullopt}));

        const grid::PuzzleFileRead read = format.read(path);
        QVERIFY(read.ok());
        QCOMPARE(read.read.puzzle.answers, shipped.read.puzzle.answers);
        QCOMPARE(read.read.puzzle.level, shipped.read.puzzle.level);
        QCOMPARE(format.readAnswers(path).fields, shipped.read.puzzle.answers);
        // Comparing addresses works because puzzleFormatFor() hands out the very object that
        // gridFileFormat() returns, not a copy.
        if (&format == &grid::gridFileFormat()) {
            // A grid file keeps no letters, and the shipped grid comes out as it went in.
            QVERIFY(read.saved.isEmpty());
            QCOMPARE(fileBytes(path), fileBytes(kShipped));
        } else {
            QCOMPARE(read.saved.value(1), QStringLiteral("E"));
        }
    }

    // The author's editor text goes out line for line, however many lines it has.
    void aGridFileKeepsTheTypedDefinitions()
    {
        QTemporaryDir directory;
        const QString path = directory.filePath(QStringLiteral("Neuve.grd"));
        grid::PuzzleFile file;
        file.puzzle.answers = QStringList(grid::kCellCount);
        // The second line has no line break at its end. The expected bytes show that it still gets
        // one and that "\n" becomes "\r\n".
        file.typedDefinitions = QStringLiteral("H1...Une\nH2...");
        QCOMPARE(grid::gridFileFormat().write(path, file), grid::FileError::None);
        QVERIFY(fileBytes(path).endsWith(",\r\nH1...Une\r\nH2...\r\n"));
    }

    void failuresKeepTheirErrors()
    {
        QTemporaryDir directory;
        const grid::PuzzleFileRead missing = grid::gridFileFormat().read(directory.filePath(QStringLiteral("absente.grd")));
        QVERIFY(!missing.ok());
        // An absent file is told by read.error alone, with problem left at None. A damaged ipuz
        // file sets both, Damaged and IoError, and leaves no answers behind.
        QCOMPARE(missing.problem, grid::PuzzleProblem::None);
        QCOMPARE(missing.read.error, grid::FileError::NotFound);
        const grid::PuzzleFileRead damaged = grid::ipuzFormat().read(QStringLiteral(CRUCIVERBE_TEST_DATA "/ipuz/damaged.ipuz"));
        QVERIFY(!damaged.ok());
        QCOMPARE(damaged.problem, grid::PuzzleProblem::Damaged);
        QCOMPARE(damaged.read.error, grid::FileError::IoError);
        QVERIFY(damaged.read.puzzle.answers.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPuzzleFormats)
#include "test_puzzle_formats.moc"
