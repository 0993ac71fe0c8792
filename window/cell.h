// One cell of a grid view: a one-line text box that shows a board's cell and reports its
// events to the board.
#pragma once

#include "grid/grid.h"

#include <QLineEdit>

class QKeyEvent;
namespace session { class CellBoard; }

class GridCell : public QLineEdit
{
    Q_OBJECT
public:
    GridCell(grid::CellIndex index, session::CellBoard& board, QWidget* parent = nullptr);

    grid::CellIndex index() const { return m_index; }

    // The colours shown: the background, and red for a wrong letter.
    grid::Background background() const { return m_background; }
    bool isBlack() const { return m_background == grid::Background::Black; }
    bool isWhite() const { return m_background == grid::Background::White; }
    bool isRevealedShown() const { return m_revealed; }
    bool isTintShown() const { return m_tinted; }
    // Shows the board's cell: its text, then its background and marks. A tint shows on a
    // white background only.
    void showText(const QString& text);
    void showColours(grid::Background background, bool wrong, bool revealed = false, bool tinted = false);

    // Gives the cell the focus without reporting it: the board asked for it and has run
    // its rule already.
    void takeFocusQuietly();

    // True for the keys that run the key rule: those that type a character, and the editing
    // and arrow keys. Modifiers, dead keys, function keys and Ctrl, Alt or Meta combinations
    // type nothing and move nothing.
    static bool runsKeyRule(const QKeyEvent& event);
    // True for the window's own menu shortcuts, which must win over the line edit's.
    static bool isWindowShortcut(const QKeyEvent& event);
    // True for undo and redo (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z): the window's history of the
    // grid answers them, never the cell's own.
    static bool isHistoryShortcut(const QKeyEvent& event);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void type(const QString& characters);
    void applyColours();
    // Its place and its state, for screen readers: "Ligne 3, colonne B, lettre E".
    void nameForScreenReaders();

    grid::CellIndex m_index;
    session::CellBoard& m_board;
    grid::Background m_background = grid::Background::White;
    bool m_wrong = false;
    bool m_revealed = false;
    bool m_tinted = false;
    bool m_quietFocus = false;
    // The board's text is being shown: the change it makes is not the user's.
    bool m_showing = false;
};
