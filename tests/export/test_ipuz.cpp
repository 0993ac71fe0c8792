// The ipuz export read back by an independent reader (the npm package @xwordly/xword-parser,
// run by Node): the blocks, the solution, the saved letters, and each definition as the clue
// of its own word.
#include "export_helpers.h"

#include "grid/ipuz_writer.h"
#include "grid/letters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Turns a puzzle into ipuz bytes, has a Node script parse them and checks the JSON it prints. That
// JSON has two parts: "ipuz", the parsed document with its clues and saved letters, and "unified",
// the reader's own model with the grid's cells and their numbers. readBack() makes the round trip,
// readClues() takes the clues from the first part, and cluesByLine() checks them against the cells
// of the second. What is expected comes from the grid files as the helpers split them. The reader
// must be installed before the first round trip, which initTestCase() sees to.
const char* const kReaderVersion = "1.0.5";

// Set by the build. It holds the read_ipuz.mjs script and, once npm has run, the node_modules
// directory with the package.
QString readerDirectory()
{
    return QStringLiteral(CRUCIVERBE_XWORD_READER_DIR);
}

// Empty when the package is not installed, which never equals the version wanted and so leads to
// an install.
QString installedReaderVersion()
{
    QFile file(readerDirectory() + QStringLiteral("/node_modules/@xwordly/xword-parser/package.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("version")).toString();
}

// What the reader made of the ipuz bytes.
QJsonObject readBack(const QByteArray& ipuz)
{
    // Deleted with its file when the function returns; by then runTool() has waited for Node to
    // finish.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grille.ipuz"));
    if (!exporttest::writeFile(path, ipuz))
        return QJsonObject();
    const QByteArray json = exporttest::runTool(
        QStringLiteral("node"), {readerDirectory() + QStringLiteral("/read_ipuz.mjs"), path});
    // When the tool fails, its output is empty and this gives an empty object, so callers check
    // isEmpty() before they look further.
    return QJsonDocument::fromJson(json).object();
}

// Black cells among the first `count` keep their "$", so the writer also has to cope with the
// marker among the letters.
QStringList typedLetters(const QStringList& answers, int count)
{
    QStringList letters;
    for (int i = 0; i < grid::kCellCount; ++i)
        letters.append(i < count ? answers.value(i) : QString());
    return letters;
}

// The reader's cell at column x, row y, both from 1 as ipuz places cells.
QJsonObject cellAt(const QJsonObject& unified, int x, int y)
{
    // The row comes first in the JSON: x = 2, y = 1 is cells[0][1].
    return unified[QStringLiteral("grid")][QStringLiteral("cells")][y - 1][x - 1].toObject();
}

bool isBlackAt(const QJsonObject& unified, int x, int y)
{
    // Tested before cellAt(), which would otherwise look up index -1 or 14 for the neighbours of a
    // word that touches the edge.
    if (x < 1 || y < 1 || x > 14 || y > 14)
        return true;  // the edge bounds a word as a black cell does
    return cellAt(unified, x, y)[QStringLiteral("isBlack")].toBool();
}

// A clue as the reader parsed it, with the line (row or column, from 1) its cells lie on.
struct ReadClue
{
    // 0 means the clue has no number; the first cell of a word counts from 1.
    int number = 0;
    QString text;
    QList<QPoint> cells;
};

// `direction` is the key in the document, "Across" or "Down"; a missing key gives an empty list.
QList<ReadClue> readClues(const QJsonObject& read, const QString& direction)
{
    QList<ReadClue> clues;
    const QJsonArray list = read[QStringLiteral("ipuz")][QStringLiteral("clues")][direction].toArray();
    for (const QJsonValue& value : list) {
        ReadClue clue;
        clue.number = value[QStringLiteral("number")].toInt();
        clue.text = value[QStringLiteral("text")].toString();
        // A cell is written as [x, y], column first, the reverse of the order in which cellAt()
        // indexes the grid.
        for (const QJsonValue& cell : value[QStringLiteral("cells")].toArray())
            clue.cells.append(QPoint(cell[0].toInt(), cell[1].toInt()));
        clues.append(clue);
    }
    return clues;
}

// The clue texts of each line (from 0), left to right or top to bottom, after checking that
// each clue's cells make one whole word along its line and that its number is the one the
// reader found in the word's first cell.
QList<QStringList> cluesByLine(const QJsonObject& read, const QString& direction)
{
    const bool down = direction == QStringLiteral("Down");
    const QJsonObject unified = read[QStringLiteral("unified")].toObject();
    // One list for each line from the start, so a line without a clue stays in its place as an
    // empty list.
    QList<QStringList> lines(14);
    const QList<ReadClue> clues = readClues(read, direction);
    for (const ReadClue& clue : clues) {
        const QString where = QStringLiteral("%1 %2").arg(direction).arg(clue.number);
        // A word has at least two cells. The test also keeps first() and last() below from being
        // called on an empty list.
        if (clue.cells.size() < 2) {
            // qFail() records the failure but does not leave the function. The empty result then
            // fails the caller's check for 14 lines.
            QTest::qFail(qPrintable(where + QStringLiteral(": not a word's cells")), __FILE__, __LINE__);
            return {};
        }
        const QPoint step = down ? QPoint(0, 1) : QPoint(1, 0);
        const QPoint first = clue.cells.first();
        for (int k = 0; k < clue.cells.size(); ++k) {
            // Each cell must be white and lie exactly k steps from the first, so a gap, a repeat
            // or a turn is caught.
            if (clue.cells.at(k) != first + k * step || isBlackAt(unified, clue.cells.at(k).x(), clue.cells.at(k).y())) {
                QTest::qFail(qPrintable(where + QStringLiteral(": cells off the word")), __FILE__, __LINE__);
                return {};
            }
        }
        // The cells on either side must be black or off the grid, or the clue covers only part of
        // a word. In "$RIANTE$BOMBER" the first word runs from x = 2 to 7, between black cells at
        // 1 and 8.
        const QPoint before = first - step;
        const QPoint after = clue.cells.last() + step;
        if (!isBlackAt(unified, before.x(), before.y()) || !isBlackAt(unified, after.x(), after.y())
            || cellAt(unified, first.x(), first.y())[QStringLiteral("number")].toInt() != clue.number) {
            QTest::qFail(qPrintable(where + QStringLiteral(": not a whole numbered word")), __FILE__, __LINE__);
            return {};
        }
        // A Down clue belongs to its column and an Across clue to its row; both count from 1, the
        // lists from 0. Clues are added in the reader's order, so comparing the lists checks the
        // order as well.
        lines[(down ? first.x() : first.y()) - 1].append(clue.text);
    }
    return lines;
}

}  // namespace

class TestIpuz : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other tests, and runs none of them when it fails.
    void initTestCase();
    void shippedGridReadsBack_data();
    void shippedGridReadsBack();
    void lineThatDoesNotMatchItsWords_data();
    void lineThatDoesNotMatchItsWords();
    void savedOnlyWhenTyped_data();
    void savedOnlyWhenTyped();
    void savedAsTheCheckCompares();
};

// The reader goes into the build tree once; CI reaches the npm registry, so a failed
// install fails the test.
void TestIpuz::initTestCase()
{
    // Installs only when the package is missing or has another version, so later runs need no
    // network.
    if (installedReaderVersion() != QLatin1String(kReaderVersion)) {
        exporttest::runTool(QStringLiteral("npm"),
                            {QStringLiteral("install"), QStringLiteral("--prefix"), readerDirectory(),
                             QStringLiteral("--no-audit"), QStringLiteral("--no-fund"),
                             QStringLiteral("@xwordly/xword-parser@") + QLatin1String(kReaderVersion)},
                            240000);
    }
    // Read again from the disk after the install, so npm must really have put this version in
    // place.
    QCOMPARE(installedReaderVersion(), QLatin1String(kReaderVersion));
}

// One row for each grid file in the resources, so a grid added there is tested without a change
// here.
void TestIpuz::shippedGridReadsBack_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = exporttest::shippedGridNames();
    QVERIFY(!names.isEmpty());
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestIpuz::shippedGridReadsBack()
{
    QFETCH(QString, name);
    const exporttest::ShippedGrid shipped = exporttest::shippedGrid(name);
    // Checked first, because the loop over the cells below indexes the answers up to 195.
    QCOMPARE(shipped.answers.size(), grid::kCellCount);
    // 30 cells fill two rows and two cells of the third, so the saved grid has both letters and
    // empty cells to compare.
    const QStringList letters = typedLetters(shipped.answers, 30);
    const QString title = QFileInfo(name).completeBaseName();
    const QJsonObject read = readBack(grid::ipuzBytes(exporttest::puzzleOf(name), letters, title));
    QVERIFY(!read.isEmpty());

    const QJsonObject ipuz = read[QStringLiteral("ipuz")].toObject();
    QCOMPARE(ipuz[QStringLiteral("version")].toString(), QStringLiteral("http://ipuz.org/v2"));
    QCOMPARE(ipuz[QStringLiteral("kind")].toArray(), QJsonArray{QStringLiteral("http://ipuz.org/crossword#1")});
    QCOMPARE(ipuz[QStringLiteral("title")].toString(), title);
    // "Niveau : 8 / 10 {…}": the level alone.
    const QStringList numbers = shipped.level.section(QLatin1Char('{'), 0, 0).section(QLatin1Char(':'), 1).split(QLatin1Char('/'));
    // Of "Niveau : 8 / 10 {…}", cutting at the brace, the colon and the slash leaves " 8 " and "
    // 10 ", which trimmed and joined give "8/10".
    QCOMPARE(numbers.size(), 2);
    QCOMPARE(ipuz[QStringLiteral("difficulty")].toString(), numbers.at(0).trimmed() + QLatin1Char('/') + numbers.at(1).trimmed());
    QCOMPARE(ipuz[QStringLiteral("notes")].toString(), shipped.level);
    const QString author = shipped.level.section(QLatin1Char('{'), 1).section(QLatin1Char('}'), 0, 0);
    // Without this, a level line with no braces would compare two empty authors and pass.
    QVERIFY(!author.isEmpty());
    QCOMPARE(ipuz[QStringLiteral("author")].toString(), author);
    QCOMPARE(ipuz[QStringLiteral("extensions")][QStringLiteral("org.gnome.libipuz:locale")].toString(), QStringLiteral("fr_FR"));

    const QJsonObject unified = read[QStringLiteral("unified")].toObject();
    QCOMPARE(unified[QStringLiteral("grid")][QStringLiteral("width")].toInt(), 14);
    QCOMPARE(unified[QStringLiteral("grid")][QStringLiteral("height")].toInt(), 14);
    const QJsonArray saved = ipuz[QStringLiteral("saved")].toArray();
    for (int i = 0; i < grid::kCellCount; ++i) {
        // Cell 15 becomes x = 2, y = 2, counted from 1 as isBlackAt() and cellAt() expect.
        const int x = i % 14 + 1;
        const int y = i / 14 + 1;
        const bool black = shipped.answers.at(i) == grid::blackMarker();
        const QString where = QStringLiteral("cell %1").arg(i);
        QVERIFY2(isBlackAt(unified, x, y) == black, qPrintable(where));
        if (!black)
            QVERIFY2(cellAt(unified, x, y)[QStringLiteral("solution")].toString() == shipped.answers.at(i), qPrintable(where));
        const QString savedLetter = saved[y - 1][x - 1].toString();
        // In the saved grid a black cell is "#", whatever the letters held there; a white one is
        // its letter, or empty from cell 30 on.
        QVERIFY2(savedLetter == (black ? QStringLiteral("#") : letters.at(i)), qPrintable(where + QLatin1Char(' ') + savedLetter));
    }

    // The shipped grids have one definition per word: each becomes its word's clue, in order.
    const QList<QStringList> across = cluesByLine(read, QStringLiteral("Across"));
    const QList<QStringList> down = cluesByLine(read, QStringLiteral("Down"));
    // Fails when cluesByLine() stopped early with an empty result, and so guards the indexing in
    // the loop below.
    QCOMPARE(across.size(), 14);
    QCOMPARE(down.size(), 14);
    for (int line = 0; line < 14; ++line) {
        QCOMPARE(across.at(line), exporttest::definitionsIn(shipped.across.at(line)));
        QCOMPARE(down.at(line), exporttest::definitionsIn(shipped.down.at(line)));
    }
    // The reader's own model keeps every clue too.
    QCOMPARE(unified[QStringLiteral("clues")][QStringLiteral("across")].toArray().size(),
             readClues(read, QStringLiteral("Across")).size());
    QCOMPARE(unified[QStringLiteral("clues")][QStringLiteral("down")].toArray().size(),
             readClues(read, QStringLiteral("Down")).size());
}

// `line` counts from 0, in rows or in columns according to `down`. One row gives a single
// definition for two words, the other gives four for three.
void TestIpuz::lineThatDoesNotMatchItsWords_data()
{
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("definitions");
    // Row 1 of Grille01 is "$RIANTE$BOMBER": two words; column A is "$CRIN$SALI$SAC": three.
    QTest::newRow("fewer definitions than words") << false << 0 << QStringLiteral("H1... Tout d'un bloc")
                                                  << QStringList{QStringLiteral("Tout d'un bloc")};
    QTest::newRow("more definitions than words")
        << true << 0 << QStringLiteral("A... Un... Deux... Trois... Quatre")
        << QStringList{QStringLiteral("Un"), QStringLiteral("Deux"), QStringLiteral("Trois"), QStringLiteral("Quatre")};
}

// The line gets one clue, under the number of its first word, holding all its definitions.
void TestIpuz::lineThatDoesNotMatchItsWords()
{
    QFETCH(bool, down);
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QStringList, definitions);
    const QString name = QStringLiteral("Grille01.grd");
    const exporttest::ShippedGrid shipped = exporttest::shippedGrid(name);
    // Only this puzzle gets the new line. `shipped` keeps the file's own text, from which the
    // words and the other lines' definitions are taken.
    grid::Puzzle puzzle = exporttest::puzzleOf(name);
    (down ? puzzle.down : puzzle.across)[line] = text;
    const QJsonObject read = readBack(grid::ipuzBytes(puzzle, {}, QStringLiteral("Grille01")));
    QVERIFY(!read.isEmpty());

    // The first white cell of the line that starts a word along it.
    int first = 0;
    // Stops at 12 so that the next cell is still in the line. Row 1 starts with a black cell, so
    // its first word is at index 1; in column A it is at index 14.
    for (int k = 0; k < 13; ++k) {
        const int index = down ? k * 14 + line : line * 14 + k;
        const int next = down ? index + 14 : index + 1;
        if (shipped.answers.at(index) != grid::blackMarker() && shipped.answers.at(next) != grid::blackMarker()) {
            first = index;
            break;
        }
    }
    const QJsonObject unified = read[QStringLiteral("unified")].toObject();
    const int number = cellAt(unified, first % 14 + 1, first / 14 + 1)[QStringLiteral("number")].toInt();
    // A cell without a number reads as 0, which would match clues that have none.
    QVERIFY(number > 0);

    const QList<ReadClue> clues = readClues(read, down ? QStringLiteral("Down") : QStringLiteral("Across"));
    QList<ReadClue> ofLine;
    // Both directions can use the same number, but the list holds one direction only, so this
    // finds the clues of that one word.
    for (const ReadClue& clue : clues) {
        if (clue.number == number)
            ofLine.append(clue);
    }
    QCOMPARE(ofLine.size(), 1);
    for (const QString& definition : definitions)
        QVERIFY2(ofLine.first().text.contains(definition), qPrintable(ofLine.first().text));
    // The other lines keep one clue per word.
    const QStringList rest = exporttest::definitionsIn((down ? shipped.down : shipped.across).at(line + 1));
    QList<QString> texts;
    for (const ReadClue& clue : clues)
        texts.append(clue.text);
    for (const QString& definition : rest)
        QVERIFY2(texts.contains(definition), qPrintable(definition));
}

void TestIpuz::savedOnlyWhenTyped_data()
{
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<bool>("saved");
    const QStringList answers = exporttest::shippedGrid(QStringLiteral("Grille01.grd")).answers;
    // As many entries as the grid has cells, with "$" in the black ones and nothing else: the
    // markers alone must not count as typed letters.
    QStringList blackOnly;
    for (const QString& answer : answers)
        blackOnly.append(answer == grid::blackMarker() ? answer : QString());
    QStringList oneLetter = blackOnly;
    // The last cell, so a writer that stopped looking one cell short would find nothing typed.
    oneLetter[195] = answers.at(195);
    QTest::newRow("no letters") << QStringList() << false;
    QTest::newRow("black cells only") << blackOnly << false;
    QTest::newRow("the last cell") << oneLetter << true;
}

void TestIpuz::savedOnlyWhenTyped()
{
    QFETCH(QStringList, letters);
    QFETCH(bool, saved);
    const QJsonObject read =
        readBack(grid::ipuzBytes(exporttest::puzzleOf(QStringLiteral("Grille01.grd")), letters, QStringLiteral("G")));
    QVERIFY(!read.isEmpty());
    const QJsonValue grid = read[QStringLiteral("ipuz")][QStringLiteral("saved")];
    // A missing "saved" reads as an undefined value, which is not an array.
    QCOMPARE(grid.isArray(), saved);
    // Cell 195 is row 13, column 13, both from 0: 13 × 14 + 13.
    if (saved)
        QCOMPARE(grid[13][13].toString(), letters.at(195));
}

// The letters saved are those the check compares: a typed É or ç is the solution's E or C.
void TestIpuz::savedAsTheCheckCompares()
{
    const QStringList answers = exporttest::shippedGrid(QStringLiteral("Grille01.grd")).answers;
    // Starts from the full solution, so the cells changed below are the only ones that differ from
    // it.
    QStringList letters = answers;
    QList<int> changed;
    const QString accented = QStringLiteral("éèçàô");
    for (int i = 0; i < grid::kCellCount && changed.size() < accented.size(); ++i) {
        // Each accented letter goes in the next cell whose solution is its plain capital: é folds
        // to e, then E. In a first row "$RIANTE$BOMBER", é lands in cell 6 and è in cell 12.
        const QString plain = grid::foldAccents(accented.at(changed.size())).toUpper();
        if (answers.at(i) == plain) {
            letters[i] = accented.at(changed.size());
            changed.append(i);
        }
    }
    // The grid may run out before the five letters are placed; at least two must be, or the loop
    // below would have little or nothing to check.
    QVERIFY(changed.size() >= 2);
    const QJsonObject read =
        readBack(grid::ipuzBytes(exporttest::puzzleOf(QStringLiteral("Grille01.grd")), letters, QStringLiteral("G")));
    for (int i : changed)
        QCOMPARE(read[QStringLiteral("ipuz")][QStringLiteral("saved")][i / 14][i % 14].toString(), answers.at(i));
}

// Needs no widgets: the writer is called directly and the reader is a separate process, so a core
// application is enough.
QTEST_GUILESS_MAIN(TestIpuz)
#include "test_ipuz.moc"
