// The cells of a grid as a session holds them: text, background and wrong mark, plus
// the cell the rules last gave the focus. A view shows a board; the rules live in subclasses.
#pragma once

#include "grid/grid_value.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace session {

class CellBoard : public QObject
{
    Q_OBJECT
public:
    explicit CellBoard(QObject* parent = nullptr) : CellBoard(grid::kStandardShape, parent) {}
    // Precondition: shape.cellCount() > 0.
    CellBoard(const grid::Shape& shape, QObject* parent);

    // The rows and columns of the board, fixed for its life.
    const grid::Shape& shape() const { return m_shape; }

    QString text(grid::CellIndex index) const { return m_cells.at(std::size_t(index)).text; }
    grid::Background background(grid::CellIndex index) const { return m_cells.at(std::size_t(index)).background; }
    bool isBlack(grid::CellIndex index) const { return background(index) == grid::Background::Black; }
    bool isWhite(grid::CellIndex index) const { return background(index) == grid::Background::White; }
    bool isWrong(grid::CellIndex index) const { return m_cells.at(std::size_t(index)).wrong; }
    // The letter was given by a reveal, until the cell's text changes.
    bool isRevealed(grid::CellIndex index) const { return m_cells.at(std::size_t(index)).revealed; }
    // The cell belongs to the current word (shown in a light tint beside the green cell).
    bool isTinted(grid::CellIndex index) const { return m_cells.at(std::size_t(index)).tinted; }
    // The board as a grid value, as its texts say it: a cell holding "$" is black, any other
    // holds its text as a letter. What is saved, kept and analysed.
    grid::Grid grid() const;
    // The cell a rule or the user last put the focus on, if any.
    std::optional<grid::CellIndex> focusCell() const { return m_focus; }

    // The events of the board's view; each runs the grid's rule for it.
    // The cell's text was edited in place (an editing key, an input method): the change rule.
    virtual void textEdited(grid::CellIndex index, const QString& text) = 0;
    // A key typing `characters` went down in `index`; `canInsert` when the cell is empty or
    // its whole text is selected (it takes one character then).
    virtual void typed(grid::CellIndex index, const QString& characters, bool canInsert) = 0;
    // An editing or arrow key went down in `index`: the key rule; the key then acts there.
    virtual void editingKeyPressed(grid::CellIndex index) = 0;
    virtual void clicked(grid::CellIndex index) = 0;
    // A moving key (arrows, Backspace, Delete, Tab) went down in `index`; true when the board
    // answered it itself, and the key must then do nothing more.
    virtual bool navigationKey(grid::CellIndex index, Qt::Key key, Qt::KeyboardModifiers modifiers);
    // The user (Tab, a click) gave `index` the focus.
    virtual void focusGained(grid::CellIndex index);

    // Holds back cellChanged until the outermost batch ends, then reports each changed cell
    // once: opening a grid changes every cell three times over.
    class Batch
    {
    public:
        explicit Batch(CellBoard& board) : m_board(board) { ++m_board.m_batchDepth; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        CellBoard& m_board;
    };

    // Empties every cell and makes it white. The marks of a check stay until the next click.
    void clearAll();

signals:
    /// The text, background or mark of `index` changed.
    void cellChanged(int index);
    /// A rule gives `index` the keyboard focus; the view moves it there without a rule.
    void focusRequested(int index);
    /// The focus cell changed (by a rule or by the user).
    void focusCellChanged(int index);

protected:
    void setText(grid::CellIndex index, const QString& text);
    void setBackground(grid::CellIndex index, grid::Background background);
    void setWrong(grid::CellIndex index, bool wrong);
    void setRevealed(grid::CellIndex index, bool revealed);
    void setTinted(grid::CellIndex index, bool tinted);
    // Sets the text in upper case (accented letters included), as the change rule does for
    // every text set on a cell.
    void setUpperText(grid::CellIndex index, const QString& text);
    // Sets the text in upper case, then turns the cell black when it is "$": how a grid
    // file, a saved grid or the author puts black cells on the board.
    void setTextMarkingBlack(grid::CellIndex index, const QString& text);
    // Every green cell becomes white.
    void clearGreen();
    // Records the focus on `index` and asks the view to move it there.
    void giveFocus(grid::CellIndex index);
    // The text or a mark of `index` is about to change: a history keeps what it was.
    virtual void cellAboutToChange(grid::CellIndex index);

private:
    void changed(grid::CellIndex index);

    struct Cell
    {
        QString text;
        grid::Background background = grid::Background::White;
        bool wrong = false;
        bool revealed = false;
        bool tinted = false;
    };
    grid::Shape m_shape;
    std::vector<Cell> m_cells;
    std::optional<grid::CellIndex> m_focus;
    int m_batchDepth = 0;
    std::vector<bool> m_held;  // the cells changed in the batch, true for each
};

}  // namespace session
