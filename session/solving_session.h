// A grid being solved: which grid, its definitions, the typed letters, the current cell, the
// direction mode and the last check; runs the solving grid's rules.
#pragma once

#include "grid/grid_value.h"
#include "grid/puzzle.h"
#include "session/cell_board.h"
#include "session/solving_history.h"

#include <QUndoStack>

#include <optional>
#include <vector>

namespace session {

class SolvingSession : public CellBoard
{
    Q_OBJECT
public:
    explicit SolvingSession(QObject* parent = nullptr) : SolvingSession(grid::kStandardShape, parent) {}
    SolvingSession(const grid::Shape& shape, QObject* parent);

    // The grid being solved: its full path and its file name (empty until one is chosen).
    QString path() const { return m_path; }
    QString fileName() const { return m_fileName; }
    void setSource(const QString& path, const QString& fileName);

    // The grid being solved as its file was last read (answers included), for print and export.
    const grid::Puzzle& puzzle() const { return m_puzzle; }

    // The definitions shown: as read, up to 15 row lines and 14 column lines, and the level.
    const QStringList& across() const { return m_across; }
    const QStringList& down() const { return m_down; }
    QString level() const { return m_level; }
    // The row and column lines selected by the last rule (nothing after a grid is shown).
    std::optional<int> selectedRow() const { return m_selectedRow; }
    std::optional<int> selectedColumn() const { return m_selectedColumn; }
    // The row and column lines brought into view: the selected ones, or those of the first
    // white cell after a grid is shown, unselected.
    std::optional<int> rowInView() const { return m_rowInView; }
    std::optional<int> columnInView() const { return m_columnInView; }

    grid::Direction direction() const { return m_direction; }
    // Next direction mode: no cell stays green, then Horizontal -> Vertical -> None -> Horizontal.
    void nextDirection();

    // The number of errors of the last check while its result is shown.
    std::optional<int> result() const { return m_result; }

    // The grid's rules.
    void textEdited(grid::CellIndex index, const QString& text) override;
    void typed(grid::CellIndex index, const QString& characters, bool canInsert) override;
    void editingKeyPressed(grid::CellIndex index) override;
    void clicked(grid::CellIndex index) override;
    void focusGained(grid::CellIndex index) override;
    bool navigationKey(grid::CellIndex index, Qt::Key key, Qt::KeyboardModifiers modifiers) override;

    // The modern input, off by default: arrows move in their direction, Backspace and Delete
    // empty, a letter replaces the one in the cell, a click moves the cursor without emptying
    // (on the current cell it switches the direction), Tab and Shift+Tab go from word to word,
    // and the current word is tinted.
    bool modernInput() const { return m_modernInput; }
    void setModernInput(bool on);
    // Sets the direction mode without taking the green mark away (a definition chosen in the
    // panel of every definition).
    void setDirection(grid::Direction direction);
    // The white cells through the current cell along the direction mode (horizontal in the
    // still mode), in order; empty when the current cell is black or there is none.
    QList<grid::CellIndex> currentWord() const;
    // Makes `index` current (focus, green, its definitions), as a kept grid puts its cursor back.
    void makeCellCurrent(grid::CellIndex index);

    // The aids: checking or revealing the current cell or word, on a grid full or not.
    enum class Part { Cell, Word };
    struct Aids
    {
        int checkedCells = 0;
        int checkedWords = 0;
        int revealedCells = 0;
        int revealedWords = 0;
        int total() const { return checkedCells + checkedWords + revealedCells + revealedWords; }
    };
    // The aids used on this grid since it was opened (or as kept with it).
    const Aids& aids() const { return m_aids; }
    void setAids(const Aids& aids);
    // Marks in red the letters of the part that differ from `answers` (accents folded) and
    // returns how many; empty cells are no error. One step of the history.
    // Precondition: answers.shape() == shape().
    int checkPart(Part part, const grid::Grid& answers);
    // Puts the answers of the part in its cells, shown as revealed. One step of the history.
    // Precondition: answers.shape() == shape().
    void revealPart(Part part, const grid::Grid& answers);
    // The cells shown as revealed, and how a kept grid shows them again.
    QList<grid::CellIndex> revealedCells() const;
    void markRevealed(const QList<grid::CellIndex>& cells);

    // The current cell: the cursor the rules last placed (the view shows it green), else the
    // focus cell.
    std::optional<grid::CellIndex> currentCell() const;
    // Makes the first cell of row `row` or column `column` that is not black
    // current, as a click on its definition asks; nothing when the line is all black.
    void makeRowCurrent(int row);
    void makeColumnCurrent(int column);

    // Taking back the solver's letters: each typed letter, each cell emptied by a click or
    // edited in place, each aid and each change the commands record is one command on the
    // stack. The check's marks are no part of it. A new grid starts the stack afresh, clean.
    // Beyond kMaxSteps steps the oldest is forgotten: a long session stays small.
    static constexpr int kMaxSteps = 1000;
    const QUndoStack& history() const { return m_history; }
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    // The letters as they are now went into "Memots": the stack is clean here.
    void markSaved() { m_history.setClean(); }
    // Puts back the texts from before the last step and the current cell where it was then.
    void undo();
    // Makes the last step undone again, the current cell where that step left it.
    void redo();

    // Makes every text the board changes while it lives one step of the history (a command
    // that rewrites the grid, such as showing its answers); the current cell before it is the
    // one current now. Steps nest: the outermost one is pushed.
    class Step
    {
    public:
        explicit Step(SolvingSession& session) : Step(session, session.currentCell()) {}
        // An aid's step also takes back the red marks it sets; the solver's own steps do not
        // (a click clears the marks of a check for good).
        Step(SolvingSession& session, std::optional<grid::CellIndex> currentBefore, bool aid = false);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        SolvingSession& m_session;
    };

    // What the commands do to the grid.
    // Every cell empty and white, no definitions. A new grid starts with no history (unless
    // this is part of a recorded change).
    void clearGrid();
    // Empties the lists (the level line stays).
    void clearDefinitions();
    // Shows `read` with its answers: cells (black where "$"), the lines read, and the level
    // line when the whole puzzle was read (the old one stays otherwise).
    void showPuzzle(const grid::PuzzleRead& read);
    // Hides the answers: black cells hold "$", every other cell is emptied.
    void hideAnswers();
    // Empties every cell but those holding "$".
    void emptyAllButBlack();
    // Puts a saved grid back: its letters, and "$" on its black cells, which turn black.
    // Precondition: saved.shape() == shape().
    void restoreTexts(const grid::Grid& saved);
    // The first white cell in reading order takes the focus and turns green, if any.
    void makeFirstWhiteCellCurrent();
    // True when no cell's text is empty.
    bool isFull() const;
    // Marks every cell whose text differs from its answer (accents folded), shows the
    // number of errors and returns it. Precondition: answers.shape() == shape().
    int check(const grid::Grid& answers);
    void hideResult();
    // Hides the result and turns every letter black again: the grid no longer is the one checked.
    void clearCheck();

signals:
    void sourceChanged();
    /// The lines of the lists or the level line changed.
    void definitionsChanged();
    /// The row and column lines to select or to bring into view changed.
    void definitionsSelected();
    void directionChanged();
    void resultChanged();
    /// What can be undone or redone changed.
    void historyChanged();
    /// The solver typed a letter into a cell.
    void letterTyped();
    /// A new grid starts: empty, without history.
    void gridReset();
    /// The count of aids used changed.
    void aidsChanged();

private:
    // Gives `index` the focus (its focus rule runs at once) and turns it green when white.
    void moveOnTo(grid::CellIndex index);
    // Selects the definitions of the cell that has the focus.
    void selectDefinitionsOfFocus();
    void selectDefinitions(grid::CellIndex index);
    // The cursor on `index`, which the view shows green. Precondition: `index` is white.
    void showAsCurrent(grid::CellIndex index);
    // No cursor, no green cell.
    void clearCursor();
    // A grid read over the board may turn the cursor's cell black: it is no cursor then.
    void forgetCursorTurnedBlack();
    // The focus and the green mark on `index`, its definitions selected; no focus rule runs.
    void makeCurrent(grid::CellIndex index);
    // Makes the first of `cells` that is not black current; nothing when all are.
    void makeFirstWhiteCurrent(const std::vector<grid::CellIndex>& cells);
    // Sets a step's cells as they were before it or as it left them, then the current cell.
    void restoreCells(const QList<SolvedCellChange>& changes, bool forward, bool withWrongMarks,
                      std::optional<grid::CellIndex> current);
    SolvedCell solvedCell(grid::CellIndex index) const;
    void cellAboutToChange(grid::CellIndex index) override;
    // The modern input's rules.
    void typedModern(grid::CellIndex index, const QString& letter);
    void clickedModern(grid::CellIndex index, bool wasCurrent);
    // Moves the cursor on after a letter, as the key rule does, keeping it green when it stays.
    void moveOnAfterLetter(grid::CellIndex index);
    // Tints the current word in the modern input; clears every tint otherwise.
    void showCurrentWord();
    QList<grid::CellIndex> partCells(Part part) const;

    QString m_path;
    QString m_fileName;
    grid::Puzzle m_puzzle;
    QStringList m_across;
    QStringList m_down;
    QString m_level;
    std::optional<int> m_selectedRow;
    std::optional<int> m_selectedColumn;
    std::optional<int> m_rowInView;
    std::optional<int> m_columnInView;
    grid::Direction m_direction = grid::Direction::Horizontal;
    // The cursor: the cell the rules made current, shown green.
    std::optional<grid::CellIndex> m_current;
    std::optional<int> m_result;
    bool m_modernInput = false;
    Aids m_aids;
    QUndoStack m_history;
    // The step being made: how deep steps nest, the cells it changed so far as they were
    // before it, and where the cursor stood.
    int m_stepDepth = 0;
    bool m_stepIsAid = false;
    QList<SolvedCellChange> m_stepChanges;
    std::vector<bool> m_stepCells;
    std::optional<grid::CellIndex> m_currentBeforeStep;
};

}  // namespace session
