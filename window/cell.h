// One cell of a grid: a one-line text box whose events run the rules of its grid.
#pragma once

#include "grid/grid.h"
#include "grid/letters.h"

#include <QLineEdit>

class QKeyEvent;

// The rules a grid runs for its cells' events. Each is called before the event's default.
class CellRules
{
public:
    virtual ~CellRules() = default;
    virtual void textChanged(grid::CellIndex index) = 0;
    virtual void clicked(grid::CellIndex index) = 0;
    // A key that types a character, or an editing or arrow key, went down in the cell.
    virtual void keyPressed(grid::CellIndex index) = 0;
    virtual void focusGained(grid::CellIndex index) = 0;
    // Which characters typing may put into the grid's cells.
    virtual grid::CellEntry entry() const = 0;
};

class GridCell : public QLineEdit
{
    Q_OBJECT
public:
    GridCell(grid::CellIndex index, CellRules* rules, QWidget* parent = nullptr);

    grid::CellIndex index() const { return m_index; }

    grid::Background background() const { return m_background; }
    void setBackground(grid::Background background);
    bool isBlack() const { return m_background == grid::Background::Black; }
    bool isWhite() const { return m_background == grid::Background::White; }

    grid::Rgb textColour() const { return m_textColour; }
    void setTextColour(grid::Rgb colour);

    // Gives the cell the focus without its focus rule; the caller runs the rule itself, so
    // that it runs at once even while the window is not active.
    void takeFocusQuietly();

    // True for the keys that run the key rule: those that type a character, and the editing
    // and arrow keys. Modifiers, dead keys, function keys and Ctrl, Alt or Meta combinations
    // type nothing and move nothing.
    static bool runsKeyRule(const QKeyEvent& event);
    // True for the window's own menu shortcuts, which must win over the line edit's.
    static bool isWindowShortcut(const QKeyEvent& event);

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

    grid::CellIndex m_index;
    CellRules* m_rules;
    grid::Background m_background = grid::Background::White;
    grid::Rgb m_textColour = grid::kBlack;
    bool m_quietFocus = false;
};
