// Taking back the solver's letters on the session alone: which rules make a step, where the
// current cell goes back to, redo, and when the history starts afresh.
#include "session/solving_session.h"
#include "session_fixtures.h"

#include <QSignalSpy>
#include <QtTest>

using grid::Background;
using session::SolvingSession;
using testing::greenCells;

namespace {

// As opening a grid does: shown with its answers, hidden again, the first white cell current.
void open(SolvingSession& session, const QList<int>& blacks = {})
{
    testing::showHidden(session, blacks);
    session.makeFirstWhiteCellCurrent();
}

// Types each letter in the focus cell, as the view reports a key typed into an empty cell.
void type(SolvingSession& session, const QString& letters)
{
    for (QChar letter : letters)
        session.typed(session.focusCell().value_or(0), QString(letter), session.text(session.focusCell().value_or(0)).isEmpty());
}

// A click on `index`: the focus comes first, then the click rule.
void click(SolvingSession& session, int index)
{
    session.focusGained(index);
    session.clicked(index);
}

// The current cell is `index`: it has the focus, it alone is green and its lines are selected.
void verifyCurrent(const SolvingSession& session, int index)
{
    QCOMPARE(session.focusCell(), std::optional<int>(index));
    QCOMPARE(greenCells(session), QList<int>{index});
    QCOMPARE(session.selectedRow(), std::optional<int>(grid::rowOf(index)));
    QCOMPARE(session.selectedColumn(), std::optional<int>(grid::columnOf(index)));
}

enum class Change { Typed, Clicked, EditedInPlace, Recorded };

}  // namespace

Q_DECLARE_METATYPE(Change)

class TestSolvingHistory : public QObject
{
    Q_OBJECT

private slots:
    void typingIsUndoneLetterByLetter()
    {
        SolvingSession session;
        open(session);
        QVERIFY(!session.canUndo());
        type(session, QStringLiteral("abc"));
        QVERIFY(session.canUndo());
        QVERIFY(!session.canRedo());

        session.undo();
        QCOMPARE(session.grid().texts().mid(0, 3), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QString()}));
        verifyCurrent(session, 2);
        session.undo();
        QCOMPARE(session.grid().texts().mid(0, 3), (QStringList{QStringLiteral("A"), QString(), QString()}));
        verifyCurrent(session, 1);
        QVERIFY(session.canRedo());

        session.redo();
        QCOMPARE(session.text(1), QStringLiteral("B"));
        verifyCurrent(session, 2);
        session.undo();
        session.undo();
        QCOMPARE(session.text(0), QString());
        verifyCurrent(session, 0);
        QVERIFY(!session.canUndo());
        // Nothing left: undo changes nothing more.
        session.undo();
        verifyCurrent(session, 0);
        session.redo();
        session.redo();
        session.redo();
        QCOMPARE(session.grid().texts().mid(0, 4),
                 (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QString()}));
        verifyCurrent(session, 3);
        QVERIFY(!session.canRedo());
    }

    // Each change of letters is one step; undo puts back the letters and the current cell of
    // before, redo the letters and the current cell of after.
    void eachChangeIsOneStep_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("currentBefore");
        QTest::addColumn<int>("currentAfter");
        // "ABC" typed in cells 0 to 2 beforehand, cell 3 current.
        QTest::newRow("letter typed") << Change::Typed << 3 << 4;
        QTest::newRow("cell 1 clicked, emptied") << Change::Clicked << 3 << 1;
        QTest::newRow("cell 2 edited in place (backspace)") << Change::EditedInPlace << 2 << 3;
        QTest::newRow("answers shown") << Change::Recorded << 3 << 3;
    }

    void eachChangeIsOneStep()
    {
        QFETCH(Change, change);
        QFETCH(int, currentBefore);
        QFETCH(int, currentAfter);
        SolvingSession session;
        open(session, {20});
        type(session, QStringLiteral("abc"));
        const QStringList before = session.grid().texts();

        switch (change) {
        case Change::Typed:
            type(session, QStringLiteral("d"));
            break;
        case Change::Clicked:
            click(session, 1);
            break;
        case Change::EditedInPlace:
            // The key rule moves on from cell 2, then the key empties it.
            session.editingKeyPressed(2);
            session.textEdited(2, QString());
            break;
        case Change::Recorded: {
            const SolvingSession::Step shown(session);
            session.clearGrid();
            session.showPuzzle(testing::puzzleWithBlacks({20}));
            break;
        }
        }
        const QStringList after = session.grid().texts();
        QVERIFY(after != before);
        QSignalSpy history(&session, &SolvingSession::historyChanged);

        session.undo();
        QCOMPARE(session.grid().texts(), before);
        verifyCurrent(session, currentBefore);
        session.redo();
        QCOMPARE(session.grid().texts(), after);
        verifyCurrent(session, currentAfter);
        QCOMPARE(history.count(), 2);
        // The black cell stays black through it all.
        QCOMPARE(session.background(20), Background::Black);
        QCOMPARE(session.text(20), grid::blackMarker());
        // The letters typed before are steps of their own.
        session.undo();
        session.undo();
        QCOMPARE(session.text(2), QString());
    }

    // Rules that leave every letter as it was make no step.
    void noStepWithoutAChangedLetter()
    {
        SolvingSession session;
        open(session, {5});
        type(session, QStringLiteral("a"));
        // As a resumed grid whose progress file had black cells saved empty.
        session.restoreTexts(
            grid::Grid::fromTexts(session.shape(), {QStringLiteral("A"), QString(), QString(), QString(), QString(), QString()}));
        QSignalSpy history(&session, &SolvingSession::historyChanged);

        session.typed(0, QStringLiteral("b"), false);  // a full cell keeps its letter
        session.editingKeyPressed(3);                  // an arrow key
        session.textEdited(0, QStringLiteral("a"));    // the view showing the board's letter
        click(session, 7);                             // an empty cell; puts back the "$" of cell 5
        session.nextDirection();
        session.makeRowCurrent(2);

        QCOMPARE(session.text(5), grid::blackMarker());
        QCOMPARE(history.count(), 0);
        session.undo();
        QCOMPARE(session.text(0), QString());
        QVERIFY(!session.canUndo());
    }

    // The check's red marks and its result are not taken back with a click that cleared them.
    void undoLeavesTheCheckMarksAlone()
    {
        SolvingSession session;
        open(session);
        type(session, QStringLiteral("b"));
        QCOMPARE(session.check(grid::Grid::fromAnswers(grid::kStandardShape, QStringList(grid::kCellCount, QStringLiteral("A")))), grid::kCellCount);
        click(session, 0);
        QVERIFY(!session.isWrong(1));

        session.undo();
        QCOMPARE(session.text(0), QStringLiteral("B"));
        QVERIFY(!session.isWrong(0));
        QCOMPARE(session.result(), std::nullopt);
    }

    void aNewChangeForgetsWhatWasUndone()
    {
        SolvingSession session;
        open(session);
        type(session, QStringLiteral("ab"));
        session.undo();
        QVERIFY(session.canRedo());
        type(session, QStringLiteral("x"));
        QVERIFY(!session.canRedo());
        session.redo();
        QCOMPARE(session.text(1), QStringLiteral("X"));
        session.undo();
        QCOMPARE(session.text(1), QString());
        QCOMPARE(session.text(0), QStringLiteral("A"));
    }

    // A grid shown afresh has no history, but a recorded change that shows the grid again
    // (the answers) is a step of the grid's history.
    void aNewGridStartsWithNoHistory()
    {
        SolvingSession session;
        open(session);
        type(session, QStringLiteral("ab"));
        session.undo();
        QSignalSpy history(&session, &SolvingSession::historyChanged);

        open(session);
        QCOMPARE(history.count(), 1);
        QVERIFY(!session.canUndo());
        QVERIFY(!session.canRedo());
        // Clean: nothing of the solver's yet on this grid, until a step and while it is undone.
        QVERIFY(session.history().isClean());

        type(session, QStringLiteral("z"));
        QVERIFY(!session.history().isClean());
        session.undo();
        QVERIFY(session.history().isClean());
        session.redo();
        {
            const SolvingSession::Step shown(session);
            session.clearGrid();
            session.showPuzzle(testing::puzzleWithBlacks({}));
        }
        QCOMPARE(session.text(5), QStringLiteral("A"));
        session.undo();
        QCOMPARE(session.text(0), QStringLiteral("Z"));
        QCOMPARE(session.text(5), QString());
        QVERIFY(session.canUndo());
    }

    void aLineMakesItsFirstWhiteCellCurrent_data()
    {
        QTest::addColumn<bool>("row");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("current");  // -1: nothing changes
        QTest::newRow("row 3") << true << 2 << 29;  // cell 28 is black
        QTest::newRow("column B") << false << 1 << 15;  // cell 1 is black
        QTest::newRow("row 1, its first cell") << true << 0 << 0;
        QTest::newRow("all-black row 14") << true << 13 << -1;
        QTest::newRow("outside") << false << 14 << -1;
    }

    void aLineMakesItsFirstWhiteCellCurrent()
    {
        QFETCH(bool, row);
        QFETCH(int, line);
        QFETCH(int, current);
        QList<int> blacks{1, 28};
        for (int i = 182; i < grid::kCellCount; ++i)
            blacks << i;
        SolvingSession session;
        open(session, blacks);
        session.editingKeyPressed(0);  // an arrow: cell 2 current, past the black cell
        if (row)
            session.makeRowCurrent(line);
        else
            session.makeColumnCurrent(line);
        verifyCurrent(session, current < 0 ? 2 : current);
    }

    void oldestStepsAreForgotten()
    {
        SolvingSession session;
        open(session);
        for (int i = 0; i <= SolvingSession::kMaxSteps; ++i)
            session.textEdited(0, QString::number(i));
        int undone = 0;
        while (session.canUndo()) {
            session.undo();
            ++undone;
        }
        QCOMPARE(undone, SolvingSession::kMaxSteps);
        // The first step, from the empty cell to "0", is the one forgotten.
        QCOMPARE(session.text(0), QStringLiteral("0"));
        session.editingKeyPressed(0);
        QVERIFY(session.canRedo());  // a rule that changes no letter is no step
    }
};

QTEST_GUILESS_MAIN(TestSolvingHistory)
#include "test_solving_history.moc"
