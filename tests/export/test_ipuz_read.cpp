// ipuz files read into a grid: every shipped grid back from its export, hand-written files of
// other programs' shapes, and the files that must be refused.
#include "export_helpers.h"

#include "grid/line_words.h"
#include "grid/ipuz_writer.h"
#include "grid/ipuz_file.h"
#include "grid/puzzle_formats.h"

#include <QTest>

using grid::IpuzProblem;

Q_DECLARE_METATYPE(grid::IpuzProblem)

namespace {

QString ipuzData(const QString& name)
{
    return QStringLiteral(CRUCIVERBE_TEST_DATA "/ipuz/") + name;
}

// Some cells typed by the solver, lower case, and the rest empty.
QStringList someLetters(const QStringList& answers)
{
    QStringList letters;
    for (int i = 0; i < grid::kCellCount; ++i)
        letters << (i % 5 == 0 && answers.at(i) != grid::blackMarker() ? answers.at(i).toLower() : QString());
    return letters;
}

}  // namespace

class TestIpuzRead : public QObject
{
    Q_OBJECT

private slots:
    void shippedGridComesBack_data();
    void shippedGridComesBack();
    void joinedLineComesBack();
    void handWritten_data();
    void handWritten();
    void refused_data();
    void refused();
    void formatChosenByName();
};

void TestIpuzRead::shippedGridComesBack_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = exporttest::shippedGridNames();
    QCOMPARE(names.size(), 25);
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

// .grd -> ipuz -> grid keeps every cell, answer, definition and the level; exported again,
// the grid gives the same bytes.
void TestIpuzRead::shippedGridComesBack()
{
    QFETCH(QString, name);
    const grid::Puzzle shipped = exporttest::puzzleOf(name);
    QCOMPARE(shipped.answers.size(), grid::kCellCount);
    const QStringList letters = someLetters(shipped.answers);
    const QString title = QFileInfo(name).completeBaseName();
    const QByteArray exported = grid::ipuzBytes(shipped, letters, title);

    const grid::IpuzRead read = grid::readIpuz(exported);
    QCOMPARE(read.problem, IpuzProblem::None);
    QCOMPARE(read.title, title);
    QCOMPARE(read.puzzle.level, shipped.level);
    for (int i = 0; i < grid::kCellCount; ++i) {
        QCOMPARE(read.puzzle.answers.at(i), shipped.answers.at(i).trimmed());
        QCOMPARE(read.saved.at(i), shipped.isBlack(i) ? grid::blackMarker() : letters.at(i).toUpper());
    }
    QCOMPARE(read.puzzle.across.size(), grid::kAcrossCount);
    QCOMPARE(read.puzzle.across.last(), grid::separatorLine());
    QCOMPARE(read.puzzle.down.size(), grid::kDownCount);
    for (int line = 0; line < grid::kRows; ++line) {
        QCOMPARE(grid::rowDefinitions(read.puzzle, line), grid::rowDefinitions(shipped, line));
        QCOMPARE(grid::columnDefinitions(read.puzzle, line), grid::columnDefinitions(shipped, line));
    }
    QCOMPARE(grid::ipuzBytes(read.puzzle, letters, title), exported);
}

// A line whose definitions do not match its words is one clue in the export; it comes back
// as the same definitions, and the second export is the first.
void TestIpuzRead::joinedLineComesBack()
{
    grid::Puzzle puzzle = exporttest::puzzleOf(QStringLiteral("Grille01.grd"));
    puzzle.across[0] = QStringLiteral("H1...Un...Deux...Trois...Quatre...Cinq...Six...Sept");
    puzzle.down[2] = QStringLiteral("C...Seule");
    const QStringList letters(grid::kCellCount, QString());
    const QByteArray exported = grid::ipuzBytes(puzzle, letters, QStringLiteral("Grille01"));
    const grid::IpuzRead read = grid::readIpuz(exported);
    QCOMPARE(read.problem, IpuzProblem::None);
    QVERIFY(read.saved.isEmpty());
    QCOMPARE(grid::rowDefinitions(read.puzzle, 0), grid::rowDefinitions(puzzle, 0));
    QCOMPARE(grid::columnDefinitions(read.puzzle, 2), grid::columnDefinitions(puzzle, 2));
    QCOMPARE(grid::ipuzBytes(read.puzzle, letters, QStringLiteral("Grille01")), exported);
}

void TestIpuzRead::handWritten_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("across");  // the lines of rows 1 and 2
    QTest::addColumn<QStringList>("down");    // the lines of columns B and N
    QTest::addColumn<QString>("saved");       // cells 0 and 1 as saved, "" when none

    // Clues by number alone, as [number, text] and {number, clue}, numbers as text too, out of
    // order; the difficulty a number; the saved letters in lower case.
    QTest::newRow("numbered clues")
        << QStringLiteral("numbered_clues.ipuz") << QStringLiteral("Grille à la main")
        << QStringLiteral("Niveau : 3 / 10 {Camille Martin}")
        << QStringList{QStringLiteral("H1...Premier mot...Deuxième mot"), QStringLiteral("H2...Début de ligne...Fin de ligne")}
        << QStringList{QStringLiteral("B...Haut de B...Bas de B"), QStringLiteral("N...Colonne N")}
        << QStringLiteral("ES");
    // Clues by their cells under labelled directions, cells as objects, an omitted cell.
    QTest::newRow("clue cells")
        << QStringLiteral("clue_cells.ipuz") << QStringLiteral("Cases des définitions")
        << QStringLiteral("Niveau :    / 10")
        << QStringList{QStringLiteral("H1...Quatre lettres"), QStringLiteral("H2...Neuf lettres")}
        << QStringList{QStringLiteral("B..."), QStringLiteral("N...Toute la colonne N")}
        << QString();
}

void TestIpuzRead::handWritten()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, level);
    QFETCH(QStringList, across);
    QFETCH(QStringList, down);
    QFETCH(QString, saved);

    const grid::IpuzRead read = grid::readIpuzFile(ipuzData(file));
    QCOMPARE(read.problem, IpuzProblem::None);
    QCOMPARE(read.title, title);
    QCOMPARE(read.puzzle.level, level);
    QCOMPARE(read.puzzle.across.mid(0, 2), across);
    QCOMPARE(read.puzzle.across.at(5), QStringLiteral("H6..."));
    QCOMPARE((QStringList{read.puzzle.down.at(1), read.puzzle.down.at(13)}), down);
    QCOMPARE(read.saved.isEmpty(), saved.isEmpty());
    if (!saved.isEmpty()) {
        QCOMPARE(read.saved.at(0) + read.saved.at(1), saved);
        QCOMPARE(read.saved.at(2), QString());
        QCOMPARE(read.saved.at(4), grid::blackMarker());
    }
    // The same black cells and letters in both files: (row * 3 + column) of "ESARTINULOCDMP".
    const QString letters = QStringLiteral("ESARTINULOCDMP");
    const QList<int> blacks{4, 23, 30, 48, 67, 70, 92, 101, 124, 131, 141, 163, 174, 195};
    for (int i = 0; i < grid::kCellCount; ++i) {
        const QString expected = blacks.contains(i) ? grid::blackMarker()
                               : QString(letters.at((grid::rowOf(i) * 3 + grid::columnOf(i)) % 14));
        QVERIFY2(read.puzzle.answers.at(i) == expected, qPrintable(QString::number(i)));
    }
}

void TestIpuzRead::refused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<IpuzProblem>("problem");
    QTest::newRow("15 x 15") << QStringLiteral("size_15.ipuz") << IpuzProblem::WrongSize;
    QTest::newRow("no solution") << QStringLiteral("no_solution.ipuz") << IpuzProblem::NoSolution;
    QTest::newRow("damaged JSON") << QStringLiteral("damaged.ipuz") << IpuzProblem::Damaged;
    QTest::newRow("a sudoku") << QStringLiteral("sudoku.ipuz") << IpuzProblem::NotCrossword;
    QTest::newRow("two letters in a cell") << QStringLiteral("rebus.ipuz") << IpuzProblem::Unsupported;
    QTest::newRow("missing") << QStringLiteral("absent.ipuz") << IpuzProblem::Unreadable;
}

void TestIpuzRead::refused()
{
    QFETCH(QString, file);
    QFETCH(IpuzProblem, problem);
    const grid::IpuzRead read = grid::readIpuzFile(ipuzData(file));
    QCOMPARE(read.problem, problem);
    QVERIFY(read.puzzle.answers.isEmpty());
    QCOMPARE(read.fileError, problem == IpuzProblem::Unreadable ? grid::FileError::NotFound : grid::FileError::None);
    // Checking a grid opened from such a file fails instead of comparing with nothing.
    QVERIFY(!grid::readAnswersAt(ipuzData(file)).ok());
}

// The answers and the puzzle come from the ipuz reader for ".ipuz" (in any case), from the
// grid file reader otherwise.
void TestIpuzRead::formatChosenByName()
{
    QTemporaryDir dir;
    const QString upper = dir.filePath(QStringLiteral("GRILLE.IPUZ"));
    QVERIFY(QFile::copy(ipuzData(QStringLiteral("numbered_clues.ipuz")), upper));
    const grid::FieldsRead answers = grid::readAnswersAt(upper);
    QVERIFY(answers.ok());
    QCOMPARE(answers.fields, grid::readIpuzFile(upper).puzzle.answers);
    const grid::PuzzleRead puzzle = grid::readPuzzleAt(upper);
    QVERIFY(puzzle.ok());
    QCOMPARE(puzzle.puzzle.across.at(0), QStringLiteral("H1...Premier mot...Deuxième mot"));

    const QString shipped = QDir(exporttest::shippedDirectory()).filePath(QStringLiteral("Grille01.grd"));
    QCOMPARE(grid::readAnswersAt(shipped).fields, grid::readGridFile(shipped, grid::kCellCount).fields);
    QCOMPARE(grid::readPuzzleAt(shipped).puzzle.answers, exporttest::puzzleOf(QStringLiteral("Grille01.grd")).answers);
}

QTEST_GUILESS_MAIN(TestIpuzRead)
#include "test_ipuz_read.moc"
