// The solving grid's rules on the session alone: keys, focus jumps, clicks, the check.
#include "session/solving_session.h"
#include "session_fixtures.h"

#include <QSignalSpy>
#include <QtTest>

using grid::Background;
using grid::Direction;
using session::SolvingSession;
using testing::greenCells;

namespace {

// Presses the direction switch until the wanted mode is reached. The three modes follow each other
// in a ring, so the loop ends after at most two steps. Each step also takes the green away, so
// call this before the action under test.
void setDirection(SolvingSession& session, Direction direction)
{
    while (session.direction() != direction)
        session.nextDirection();
}

}  // namespace

// Each test builds its own session, so no letter, mark or direction passes from one test or data
// row to the next. The slots ending in _data feed the slot of the same name, which runs once for
// each row.
class TestSolvingSession : public QObject
{
    Q_OBJECT

private slots:
    void keyMovesOnAndJumpsBlackCells_data()
    {
        // The column names must match the QFETCH names below, and each row gives its values in
        // this order.
        QTest::addColumn<QList<int>>("blacks");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("focus");     // -1: no move
        QTest::addColumn<int>("green");     // -1: none
        QTest::addColumn<int>("row");       // selected definitions afterwards
        QTest::addColumn<int>("column");

        // The direction travels through the table as an int and is cast back in the test.
        const int h = int(Direction::Horizontal), v = int(Direction::Vertical), none = int(Direction::None);
        QTest::newRow("right") << QList<int>{} << h << 0 << 1 << 1 << 0 << 1;
        // Rows are 14 cells long: 13 ends row 0, and 13 + 1 = 14 is row 1, column 0.
        QTest::newRow("end of row to next row") << QList<int>{} << h << 13 << 14 << 14 << 1 << 0;
        // 195 is the last cell, row 13, column 13. Nothing was current before the key, so without
        // a move there is no green cell and no selected definition either.
        QTest::newRow("last cell stays") << QList<int>{} << h << 195 << -1 << -1 << -1 << -1;
        QTest::newRow("down") << QList<int>{} << v << 0 << 14 << 14 << 1 << 0;
        // 181 is row 12, column 13. The downward rule ends just before it: the key leaves the
        // focus alone here although 195 lies below, while 180 in the next row still moves to 194.
        QTest::newRow("181 stays down") << QList<int>{} << v << 181 << -1 << -1 << -1 << -1;
        QTest::newRow("180 goes to 194") << QList<int>{} << v << 180 << 194 << 194 << 13 << 12;
        // Without a direction the letter still goes into the cell, as the test checks for every
        // row, but the focus is not moved.
        QTest::newRow("no mode") << QList<int>{} << none << 5 << -1 << -1 << -1 << -1;
        // The lists follow the cell beyond the black run, not the black cell.
        QTest::newRow("jump over two blacks") << QList<int>{7, 8} << h << 6 << 9 << 9 << 0 << 9;
        // The jump keeps to the column: 0 + 14 = 14 is black, so the next step gives 28, row 2,
        // column 0.
        QTest::newRow("jump down over black") << QList<int>{14} << v << 0 << 28 << 28 << 2 << 0;
        // Here the key does not jump on to the white cell 195. The focus lands on the black cell
        // itself, which does not turn green, and the definitions are those of 194 = 13 * 14 + 12.
        QTest::newRow("black 194 keeps focus") << QList<int>{194} << h << 193 << 194 << -1 << 13 << 12;
    }

    void keyMovesOnAndJumpsBlackCells()
    {
        QFETCH(QList<int>, blacks);
        QFETCH(int, direction);
        QFETCH(int, from);
        QFETCH(int, focus);
        QFETCH(int, green);
        QFETCH(int, row);
        QFETCH(int, column);

        SolvingSession session;
        testing::showHidden(session, blacks);
        setDirection(session, Direction(direction));
        // Created after the setup, so that it counts only what the key asks for.
        QSignalSpy focusRequests(&session, &SolvingSession::focusRequested);
        session.typed(from, QStringLiteral("e"), true);

        QCOMPARE(session.text(from), QStringLiteral("E"));
        if (focus < 0) {
            QVERIFY(focusRequests.isEmpty());
        } else {
            QVERIFY(!focusRequests.isEmpty());
            // Only the last request is compared, so asking for cells on the way to the final one
            // would also pass.
            QCOMPARE(focusRequests.last().at(0).toInt(), focus);
            QCOMPARE(session.focusCell(), std::optional<int>(focus));
        }
        QCOMPARE(greenCells(session), green < 0 ? QList<int>{} : QList<int>{green});
        QCOMPARE(session.selectedRow(), row < 0 ? std::nullopt : std::optional<int>(row));
        QCOMPARE(session.selectedColumn(), column < 0 ? std::nullopt : std::optional<int>(column));
    }

    void onlyLettersGoIntoACell_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::newRow("small letter") << QStringLiteral("e") << QStringLiteral("E");
        QTest::newRow("accented") << QStringLiteral("ê") << QStringLiteral("Ê");
        QTest::newRow("space") << QStringLiteral(" ") << QString();
        QTest::newRow("digit") << QStringLiteral("7") << QString();
        QTest::newRow("dollar") << QStringLiteral("$") << QString();
        QTest::newRow("punctuation") << QStringLiteral(";") << QString();
        // This one is a letter, but QString's upper case of it is the two characters SS, which is
        // more than a cell's one letter. The cell is expected to stay empty.
        QTest::newRow("eszett") << QStringLiteral("ß") << QString();
    }

    void onlyLettersGoIntoACell()
    {
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        SolvingSession session;
        testing::showHidden(session, {});
        // Cell 3 is empty beforehand, so an empty text afterwards means that the character was
        // refused.
        session.typed(3, typed, true);
        QCOMPARE(session.text(3), cell);
        // The key rule runs for every printable key.
        QCOMPARE(session.focusCell(), std::optional<int>(4));
    }

    // The last argument of typed() decides: with false the A stays, with true the B replaces it.
    // The cell is named in each call, so it does not matter that the focus has moved on after the
    // first key.
    void aFilledCellKeepsItsLetterUnlessSelected()
    {
        SolvingSession session;
        testing::showHidden(session, {});
        session.typed(0, QStringLiteral("a"), true);
        session.typed(0, QStringLiteral("b"), false);
        QCOMPARE(session.text(0), QStringLiteral("A"));
        session.typed(0, QStringLiteral("b"), true);
        QCOMPARE(session.text(0), QStringLiteral("B"));
    }

    void clickEmptiesRestoresBlackAndClearsMarks()
    {
        SolvingSession session;
        testing::showHidden(session, {5});
        // Opening hides the answers; black cells keep "$".
        QCOMPARE(session.text(5), grid::blackMarker());
        // This overwrites the black cell's marker with a letter too, which gives the click below
        // something to put back.
        session.restoreTexts(grid::Grid::fromTexts(session.shape(), QStringList(grid::kCellCount, QStringLiteral("B"))));
        QStringList answers = QStringList(grid::kCellCount, QStringLiteral("A"));
        answers[5] = grid::blackMarker();
        // All cells count as wrong: the white ones hold B against A, and cell 5 holds B against
        // the black marker.
        QCOMPARE(session.check(grid::Grid::fromAnswers(grid::kStandardShape, answers)), grid::kCellCount);
        QCOMPARE(session.result(), std::optional<int>(grid::kCellCount));

        // Cell 20 is row 1, column 6, as 20 = 1 * 14 + 6. One click has effects beyond its own
        // cell: the result and the red marks of the whole grid go, and cell 5 gets its marker
        // back.
        session.clicked(20);
        QCOMPARE(session.text(20), QString());
        QCOMPARE(session.background(20), Background::Green);
        QCOMPARE(session.result(), std::nullopt);
        for (int i = 0; i < grid::kCellCount; ++i)
            QVERIFY(!session.isWrong(i));
        QCOMPARE(session.text(5), grid::blackMarker());
        QCOMPARE(session.background(5), Background::Black);
        QCOMPARE(session.selectedRow(), std::optional<int>(1));
        QCOMPARE(session.selectedColumn(), std::optional<int>(6));

        // A click on a black cell leaves its colour and marker as they are, yet still takes the
        // green from cell 20, so no cell is green afterwards.
        session.clicked(5);
        QCOMPARE(session.background(5), Background::Black);
        QCOMPARE(session.text(5), grid::blackMarker());
        QCOMPARE(greenCells(session), QList<int>{});
    }

    void checkFoldsAccentsOnBothSides_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("wrong");
        QTest::newRow("same") << QStringLiteral("E") << QStringLiteral("E") << false;
        QTest::newRow("accent typed") << QStringLiteral("Ê") << QStringLiteral("E") << false;
        QTest::newRow("accent in answer") << QStringLiteral("E") << QStringLiteral("É") << false;
        QTest::newRow("cedilla") << QStringLiteral("Ç") << QStringLiteral("C") << false;
        QTest::newRow("diaeresis y") << QStringLiteral("Ÿ") << QStringLiteral("Y") << false;
        // Folding removes the accent but not the difference: È becomes E, which is still not A.
        QTest::newRow("other letter") << QStringLiteral("È") << QStringLiteral("A") << true;
        // The black marker gets no special treatment in a cell whose answer is a letter.
        QTest::newRow("dollar in white cell") << QStringLiteral("$") << QStringLiteral("A") << true;
    }

    void checkFoldsAccentsOnBothSides()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(bool, wrong);
        SolvingSession session;
        testing::showHidden(session, {});
        // Every cell but 7 agrees with its answer, so the count can only be 0 or 1 and depends on
        // cell 7 alone.
        QStringList texts(grid::kCellCount, QStringLiteral("A"));
        texts[7] = typed;
        session.restoreTexts(grid::Grid::fromTexts(session.shape(), texts));
        QStringList answers(grid::kCellCount, QStringLiteral("A"));
        answers[7] = answer;
        QCOMPARE(session.check(grid::Grid::fromAnswers(grid::kStandardShape, answers)), wrong ? 1 : 0);
        QCOMPARE(session.isWrong(7), wrong);
        // What the solver typed stays as typed.
        QCOMPARE(session.text(7), typed == grid::blackMarker() ? typed : typed.toUpper());
    }

    void firstWhiteCellBecomesCurrent_data()
    {
        QTest::addColumn<QList<int>>("blacks");
        QTest::addColumn<int>("current");
        QTest::newRow("white first cell") << QList<int>{} << 0;
        QTest::newRow("black first cell") << QList<int>{0} << 1;
        QTest::newRow("black first row start") << QList<int>{0, 1, 2} << 3;
    }

    void firstWhiteCellBecomesCurrent()
    {
        QFETCH(QList<int>, blacks);
        QFETCH(int, current);
        SolvingSession session;
        testing::showHidden(session, blacks);
        QSignalSpy focusRequests(&session, &SolvingSession::focusRequested);
        session.makeFirstWhiteCellCurrent();
        // Exactly one request: the black cells at the start are passed over without being offered
        // the focus.
        QCOMPARE(focusRequests.size(), 1);
        QCOMPARE(focusRequests.first().at(0).toInt(), current);
        QCOMPARE(greenCells(session), QList<int>{current});
    }

    void directionCyclesAndClearsGreen()
    {
        SolvingSession session;
        testing::showHidden(session, {});
        // Gives the grid a green cell, so that the check after the first change of direction has
        // something to see disappear.
        session.makeFirstWhiteCellCurrent();
        QCOMPARE(session.direction(), Direction::Horizontal);
        session.nextDirection();
        QCOMPARE(session.direction(), Direction::Vertical);
        QCOMPARE(greenCells(session), QList<int>{});
        session.nextDirection();
        QCOMPARE(session.direction(), Direction::None);
        // The third step closes the ring, which setDirection() above relies on to end its loop.
        session.nextDirection();
        QCOMPARE(session.direction(), Direction::Horizontal);
    }

    void aShortFileShowsWhatWasReadAndKeepsTheLevel()
    {
        SolvingSession session;
        testing::showHidden(session, {});
        // The level set by the fixture is the one that must survive the short read below.
        QCOMPARE(session.level(), QStringLiteral("Niveau : 1 / 10 {Test}"));
        grid::PuzzleRead shortRead;
        QStringList fields(grid::kCellCount, QStringLiteral("b"));
        // One field after the cells: the read stops within the across definitions, before any down
        // definition or level.
        fields << QStringLiteral("H1...Seule");
        shortRead.puzzle = grid::Puzzle::fromFields(fields);
        shortRead.error = grid::FileError::PastEnd;
        session.clearGrid();
        // The error does not keep the puzzle from being shown. Cells and across definitions are
        // replaced, the down list is empty, and the level stays because the read brought none.
        session.showPuzzle(shortRead);
        QCOMPARE(session.text(0), QStringLiteral("B"));  // the change rule's upper case
        QCOMPARE(session.across(), QStringList{QStringLiteral("H1...Seule")});
        QVERIFY(session.down().isEmpty());
        QCOMPARE(session.level(), QStringLiteral("Niveau : 1 / 10 {Test}"));
    }
};

// Runs on a QCoreApplication without any window system, which is enough because the session
// reports colours as plain values. The moc include below is needed because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSolvingSession)
#include "test_solving_session.moc"
