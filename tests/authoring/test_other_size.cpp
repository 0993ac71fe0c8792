// A grid of 10 rows of 12 columns through both sessions, the filler and the ipuz export: the
// rules are the same as on 14 x 14, every bound taken from the grid's shape.
#include "fixtures.h"

#include "authoring/feasible_letters.h"
#include "authoring/filler.h"
#include "grid/ipuz_writer.h"
#include "grid/puzzle.h"
#include "session/authoring_session.h"
#include "session/solving_session.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

using grid::Background;
using grid::Direction;
using namespace Qt::StringLiterals;

namespace {

constexpr grid::Shape kShape{10, 12};
constexpr grid::CellIndex kLast = 119;  // row 9, column 11

// Answers 'A' + index % 26, black cells at 13, 106 (row 8, column 10) and 118 (row 9, column 10).
const QList<grid::CellIndex> kBlacks = {13, 106, 118};

QStringList answers()
{
    QStringList cells;
    for (grid::CellIndex i = 0; i < kShape.cellCount(); ++i)
        cells << (kBlacks.contains(i) ? grid::blackMarker() : QString(QChar(u'A' + i % 26)));
    return cells;
}

grid::PuzzleRead puzzle()
{
    grid::PuzzleRead read;
    read.puzzle.answers = answers();
    for (int row = 0; row < kShape.rows; ++row)
        read.puzzle.across << grid::rowTag(row) + u"..."_s;
    for (int column = 0; column < kShape.columns; ++column)
        read.puzzle.down << grid::columnTag(column) + u"..."_s;
    read.puzzle.level = u"Niveau : 1 / 10 {Test}"_s;
    return read;
}

QList<grid::CellIndex> greenCells(const session::CellBoard& board)
{
    QList<grid::CellIndex> green;
    for (grid::CellIndex i = 0; i < board.shape().cellCount(); ++i) {
        if (board.background(i) == Background::Green)
            green << i;
    }
    return green;
}

}  // namespace

class TestOtherSize : public QObject
{
    Q_OBJECT

private slots:
    void solvingSession()
    {
        session::SolvingSession session(kShape, nullptr);
        QCOMPARE(session.grid().texts().size(), 120);
        session.showPuzzle(puzzle());
        session.hideAnswers();
        session.makeFirstWhiteCellCurrent();
        QCOMPARE(greenCells(session), QList<grid::CellIndex>{0});

        // Horizontal: the last cell of a row goes on to the first of the next one.
        session.focusGained(11);
        session.typed(11, u"x"_s, true);
        QCOMPARE(session.text(11), u"X"_s);
        QCOMPARE(session.focusCell(), std::optional<int>(12));
        QCOMPARE(greenCells(session), QList<grid::CellIndex>{12});
        // The black 118, the cell before the last, keeps the focus it gains.
        session.focusGained(117);
        session.typed(117, u"x"_s, true);
        QCOMPARE(session.focusCell(), std::optional<int>(118));
        QVERIFY(greenCells(session).isEmpty());
        // Nothing comes after the grid's last cell.
        session.focusGained(kLast);
        session.typed(kLast, u"x"_s, true);
        QCOMPARE(session.focusCell(), std::optional<int>(kLast));
        QVERIFY(greenCells(session).isEmpty());

        // Vertical: one row down is 12 cells on; the black 106 keeps the focus; 107 is the last
        // cell that moves on, the last row none.
        session.nextDirection();
        QCOMPARE(session.direction(), Direction::Vertical);
        session.focusGained(95);
        session.typed(95, u"x"_s, true);
        QCOMPARE(session.focusCell(), std::optional<int>(107));
        QCOMPARE(greenCells(session), QList<grid::CellIndex>{107});
        session.focusGained(94);
        session.typed(94, u"x"_s, true);
        QCOMPARE(session.focusCell(), std::optional<int>(106));
        session.focusGained(107);
        session.typed(107, u"x"_s, true);
        QCOMPARE(session.focusCell(), std::optional<int>(107));
        QVERIFY(greenCells(session).isEmpty());

        // A definition's line makes its first white cell current: the last row, the last column.
        session.makeRowCurrent(kShape.rows - 1);
        QCOMPARE(session.currentCell(), std::optional<int>(108));
        QCOMPARE(session.selectedRow(), std::optional<int>(9));
        session.makeColumnCurrent(kShape.columns - 1);
        QCOMPARE(session.currentCell(), std::optional<int>(11));
        QCOMPARE(session.selectedColumn(), std::optional<int>(11));
        session.makeRowCurrent(kShape.rows);
        QCOMPARE(session.currentCell(), std::optional<int>(11));

        // The modern input's words end at the grid's edges and at black cells.
        session.setModernInput(true);
        session.makeCellCurrent(kLast);
        QCOMPARE(session.currentWord(), (QList<grid::CellIndex>{11, 23, 35, 47, 59, 71, 83, 95, 107, kLast}));
        session.setDirection(Direction::Horizontal);
        session.makeCellCurrent(110);
        QCOMPARE(session.currentWord(), (QList<grid::CellIndex>{108, 109, 110, 111, 112, 113, 114, 115, 116, 117}));
        session.setModernInput(false);

        // The check compares the 120 cells with the answers; undo and redo take a letter back.
        session.restoreTexts(grid::Grid::fromTexts(kShape, answers()));
        session.focusGained(kLast);
        session.typed(kLast, u"z"_s, true);
        QCOMPARE(session.text(kLast), u"Z"_s);
        QVERIFY(session.canUndo());
        session.undo();
        QCOMPARE(session.text(kLast), answers().at(kLast));
        const grid::Grid solution = grid::Grid::fromAnswers(kShape, answers());
        QCOMPARE(session.check(solution), 0);
        session.redo();
        QCOMPARE(session.text(kLast), u"Z"_s);
        QCOMPARE(session.check(solution), 1);
        QVERIFY(session.isWrong(kLast));
        QVERIFY(!session.isWrong(kLast - 2));
        // Revealing the word down the last column fills it from the solution, down to row 9.
        session.emptyAllButBlack();
        session.setDirection(Direction::Vertical);
        session.makeCellCurrent(kLast);
        session.revealPart(session::SolvingSession::Part::Word, solution);
        QCOMPARE(session.revealedCells(), (QList<grid::CellIndex>{11, 23, 35, 47, 59, 71, 83, 95, 107, kLast}));
        QCOMPARE(session.text(kLast), answers().at(kLast));
        QCOMPARE(session.text(kLast - 2), QString());
        session.undo();
        QVERIFY(session.revealedCells().isEmpty());
        session.focusGained(kLast);
        session.typed(kLast, u"z"_s, true);
        // The board as a grid value: its shape, black cells and typed letters.
        const grid::Grid board = session.grid();
        QCOMPARE(board.shape(), kShape);
        QVERIFY(board.isBlack(118));
        QCOMPARE(board.cell(kLast).letter, u"Z"_s);
        QStringList shown;
        for (grid::CellIndex i = 0; i < kShape.cellCount(); ++i)
            shown.append(session.text(i));
        QCOMPARE(board.texts(), shown);
    }

    // With more rows than columns, Tab still reads the down words column by column: the word
    // at the foot of column A comes before the one at the head of column B.
    void tabAlongTallGrid()
    {
        const grid::Shape tall{12, 10};
        session::SolvingSession session(tall, nullptr);
        QStringList texts(tall.cellCount(), QString());
        texts[tall.indexAt(9, 0)] = grid::blackMarker();
        session.restoreTexts(grid::Grid::fromTexts(tall, texts));
        session.setModernInput(true);
        session.setDirection(Direction::Vertical);
        session.makeCellCurrent(tall.indexAt(10, 0));
        QVERIFY(session.navigationKey(tall.indexAt(10, 0), Qt::Key_Tab, Qt::NoModifier));
        QCOMPARE(session.currentCell(), std::optional<int>(tall.indexAt(0, 1)));
        QVERIFY(session.navigationKey(tall.indexAt(0, 1), Qt::Key_Backtab, Qt::ShiftModifier));
        QCOMPARE(session.currentCell(), std::optional<int>(tall.indexAt(10, 0)));
    }

    void authoringSession()
    {
        Direction direction = Direction::Horizontal;
        session::AuthoringSession session([&direction] { return direction; }, kShape, nullptr);
        QSignalSpy focusRequests(&session, &session::AuthoringSession::focusRequested);
        QUndoStack& history = session.history();

        // The symmetric cell of the first is the last of this grid.
        session.setSymmetry(grid::Symmetry::Central);
        session.typed(0, u"$"_s, true);
        QVERIFY(session.isBlack(0));
        QVERIFY(session.isBlack(kLast));
        history.undo();
        QVERIFY(!session.isBlack(0));
        QVERIFY(!session.isBlack(kLast));
        session.setSymmetry(grid::Symmetry::None);

        // Every cell black but an across slot ending at column 11 of the last row and a down
        // slot ending there too: S.. across, ... down.
        QStringList pattern(kShape.cellCount(), grid::blackMarker());
        for (const grid::CellIndex open : {117, 118, kLast, 95, 107})
            pattern[open] = QString();
        session.restoreDraft(grid::Grid::fromTexts(kShape, pattern));
        const int start = history.index();
        focusRequests.clear();
        session.typed(117, u"s"_s, true);
        QCOMPARE(session.text(117), u"S"_s);
        QCOMPARE(focusRequests.last().at(0).toInt(), 118);
        // The last cell moves on nowhere; vertically, 107 neither.
        focusRequests.clear();
        session.typed(kLast, u"x"_s, true);
        direction = Direction::Vertical;
        session.typed(107, u"$"_s, true);
        QVERIFY(focusRequests.isEmpty());
        QVERIFY(session.isBlack(107));
        session.typed(95, u"y"_s, true);
        QCOMPARE(focusRequests.last().at(0).toInt(), 107);
        QCOMPARE(history.index(), start + 4);
        history.undo();
        history.undo();
        QVERIFY(!session.isBlack(107));
        history.undo();
        QCOMPARE(session.text(kLast), QString());
        history.redo();
        QCOMPARE(session.text(kLast), u"X"_s);
        history.undo();
        QCOMPARE(history.index(), start + 1);

        // The draft carries its shape: the slots, the fill and its names follow it.
        const authoring::Draft draft = session.grid();
        QCOMPARE(draft.shape(), kShape);
        const std::vector<grid::Slot> runs = authoring::slotsOf(draft);
        QCOMPARE(runs.size(), std::size_t(2));
        QCOMPARE(runs.at(0).cells, (std::vector<grid::CellIndex>{117, 118, kLast}));
        QCOMPARE(runs.at(1).cells, (std::vector<grid::CellIndex>{95, 107, kLast}));
        QCOMPARE(authoring::slotName(runs.at(1), kShape), u"colonne L, de 8 à 10"_s);
        // The crossings are found in the draft's own shape: S.. across leaves only the C of SEC
        // for the corner, which the down slot must end with.
        QCOMPARE(authoring::feasibleLetters(fixtures::fixtureList(), draft, kLast), u"C"_s);

        // SEC is the only word of the list for S.., then ARC down: no word twice.
        const authoring::FillResult fill = authoring::fillDraft(fixtures::fixtureList(), draft);
        QCOMPARE(fill.outcome, authoring::FillOutcome::Filled);
        QCOMPARE(fill.cells.shape(), kShape);
        session.recordStep([&] {
            for (grid::CellIndex i = 0; i < kShape.cellCount(); ++i) {
                if (session.text(i).isEmpty())
                    session.setCellText(i, authoring::cellText(fill.cells, i));
            }
        });
        QCOMPARE(history.index(), start + 2);
        const QStringList filled = session.grid().texts();
        QCOMPARE((QStringList{filled.at(117), filled.at(118), filled.at(kLast)}), (QStringList{u"S"_s, u"E"_s, u"C"_s}));
        QCOMPARE((QStringList{filled.at(95), filled.at(107)}), (QStringList{u"A"_s, u"R"_s}));
        history.undo();
        QCOMPARE(session.grid(), draft);
        history.redo();
        QCOMPARE(session.grid().texts(), filled);
    }

    // The file's texts, "$" for a black cell, become typed cells and back unchanged.
    void gridValue()
    {
        const grid::Shape line{1, 4};
        const QStringList texts{u"A"_s, grid::blackMarker(), QString(), u"7"_s};
        const grid::Grid typed = grid::Grid::fromTexts(line, texts);
        QCOMPARE(typed.cell(0), (grid::Cell{false, u"A"_s, std::nullopt}));
        QVERIFY(typed.isBlack(1));
        QCOMPARE(typed.texts(), texts);
        QCOMPARE(typed.answers(), (QStringList{QString(), grid::blackMarker(), QString(), QString()}));
        const grid::Grid solved = grid::Grid::fromAnswers(line, texts);
        QCOMPARE(solved.cell(3), (grid::Cell{false, QString(), u"7"_s}));
        QCOMPARE(solved.answers(), texts);
        QCOMPARE(solved.texts(), (QStringList{QString(), grid::blackMarker(), QString(), QString()}));
        QVERIFY(solved != typed);
    }

    // The ipuz export numbers, places and sizes the grid by its shape.
    void ipuzExport()
    {
        grid::Puzzle grid = puzzle().puzzle;
        grid.down[kShape.columns - 1] = u"L...Onze"_s;
        const QJsonObject ipuz
            = QJsonDocument::fromJson(grid::ipuzBytes(grid, {}, u"Test"_s, kShape)).object();
        QCOMPARE(ipuz.value(u"dimensions"_s).toObject(), (QJsonObject{{u"width"_s, 12}, {u"height"_s, 10}}));
        const QJsonArray solution = ipuz.value(u"solution"_s).toArray();
        QCOMPARE(solution.size(), 10);
        QCOMPARE(solution.last().toArray().size(), 12);
        QCOMPARE(solution.last().toArray().last().toString(), answers().at(kLast));
        QCOMPARE(solution.last().toArray().at(10).toString(), u"#"_s);
        const QJsonArray down = ipuz.value(u"clues"_s).toObject().value(u"Down"_s).toArray();
        QCOMPARE(down.size(), 1);
        const QJsonArray cells = down.first().toObject().value(u"cells"_s).toArray();
        QCOMPARE(cells.size(), 10);
        QCOMPARE(cells.first().toArray(), (QJsonArray{12, 1}));
        QCOMPARE(cells.last().toArray(), (QJsonArray{12, 10}));
    }
};

QTEST_GUILESS_MAIN(TestOtherSize)
#include "test_other_size.moc"
