// A grid being solved: which grid, its definitions, the typed letters, the current cell, the
// direction mode and the last check; runs the solving grid's rules.
#pragma once

#include "grid/puzzle.h"
#include "session/cell_board.h"

#include <optional>

namespace session {

class SolvingSession : public CellBoard
{
    Q_OBJECT
public:
    explicit SolvingSession(QObject* parent = nullptr);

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

    // What the commands do to the grid.
    // Every cell empty and white, no definitions.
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
    // Puts saved texts back (196), black where "$".
    void restoreTexts(const QStringList& texts);
    // The first white cell in reading order takes the focus and turns green, if any.
    void makeFirstWhiteCellCurrent();
    // True when no cell's text is empty.
    bool isFull() const;
    // Marks every cell whose text differs from its answer (accents folded), shows the
    // number of errors and returns it. Precondition: answers.size() == 196.
    int check(const QStringList& answers);
    void hideResult();

signals:
    void sourceChanged();
    /// The lines of the lists or the level line changed.
    void definitionsChanged();
    /// The row and column lines to select or to bring into view changed.
    void definitionsSelected();
    void directionChanged();
    void resultChanged();

private:
    // Gives `index` the focus (its focus rule runs at once) and turns it green when white.
    void moveOnTo(grid::CellIndex index);
    // Selects the definitions of the cell that has the focus.
    void selectDefinitionsOfFocus();
    void selectDefinitions(grid::CellIndex index);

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
    std::optional<int> m_result;
};

}  // namespace session
