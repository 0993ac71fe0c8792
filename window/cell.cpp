#include "window/cell.h"

#include "session/cell_board.h"
#include "window/accessible_names.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

GridCell::GridCell(grid::CellIndex index, session::CellBoard& board, QWidget* parent)
    : QLineEdit(parent), m_index(index), m_board(board)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, true);
    // An edit in place runs the change rule; the text the board had shown is no edit of the
    // user's and never goes back to it.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        nameForScreenReaders();
        if (!m_showing)
            m_board.textEdited(m_index, text);
    });
    nameForScreenReaders();
}

void GridCell::nameForScreenReaders()
{
    // A few characters per change of text or colour: nothing next to painting the cell.
    const QString name = accessible::cellName(m_index, text(), isBlack());
    if (name != accessibleName())
        setAccessibleName(name);
}

void GridCell::showText(const QString& text)
{
    if (this->text() == text)
        return;
    m_showing = true;
    setText(text);
    m_showing = false;
}

void GridCell::showColours(grid::Background background, bool wrong, bool revealed, bool tinted)
{
    if (m_background == background && m_wrong == wrong && m_revealed == revealed && m_tinted == tinted)
        return;
    m_background = background;
    m_wrong = wrong;
    m_revealed = revealed;
    m_tinted = tinted;
    applyColours();
    nameForScreenReaders();
}

void GridCell::applyColours()
{
    // Through the palette: a style sheet would re-polish every cell.
    QPalette colours = palette();
    const bool tint = m_tinted && m_background == grid::Background::White;
    const QColor base = QColor::fromRgb(tint ? grid::kWordTint : grid::rgbOf(m_background));
    const QColor text = QColor::fromRgb(m_wrong ? grid::kRed : m_revealed ? grid::kRevealed : grid::kBlack);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, base);
        colours.setColor(group, QPalette::Window, base);
        colours.setColor(group, QPalette::Text, text);
    }
    setPalette(colours);
}

void GridCell::takeFocusQuietly()
{
    m_quietFocus = true;
    setFocus(Qt::OtherFocusReason);
    m_quietFocus = false;
}

bool GridCell::runsKeyRule(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        break;
    }
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!c.isPrint())
            return false;
    }
    return true;
}

bool GridCell::isWindowShortcut(const QKeyEvent& event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_C:
    case Qt::Key_E:
    case Qt::Key_R:
    case Qt::Key_Q:
        return true;
    default:
        return false;
    }
}

bool GridCell::isHistoryShortcut(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Z)
        return modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    if (event.key() == Qt::Key_Y)
        return modifiers == Qt::ControlModifier;
    return event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo);
}

bool GridCell::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isWindowShortcut(*key) || isHistoryShortcut(*key)) {
            event->ignore();  // refused: the menu's shortcut runs instead of copy or end-of-line
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        // Tab would move the focus before any key handler: the board may take it first.
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            && m_board.navigationKey(m_index, Qt::Key(key->key()), key->modifiers())) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void GridCell::type(const QString& characters)
{
    // Typing puts one character at most: into an empty cell, or over a selection of the
    // whole text. The choice is made before the key rule, which may move the focus and so
    // clear the selection.
    const bool canInsert = text().isEmpty() || (hasSelectedText() && selectedText() == text());
    m_board.typed(m_index, characters, canInsert);
}

void GridCell::keyPressEvent(QKeyEvent* event)
{
    // The menu entries take their keys even while they are off; a platform's other undo or
    // redo keys end here. The line edit's own undo would bring back a text behind the board.
    if (isHistoryShortcut(*event)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        const QString pasted = QApplication::clipboard()->text().trimmed();
        if (!pasted.isEmpty() && pasted.at(0).isPrint())
            type(pasted.left(1));
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (m_board.navigationKey(m_index, Qt::Key(event->key()), event->modifiers())) {
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    if (!runsKeyRule(*event)) {
        // Alt or Meta with a letter types nothing here (the line edit would insert it).
        if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
            event->ignore();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        type(event->text());
        event->accept();
        return;
    }
    // Editing and arrow keys: the rule moves the focus, then the key acts here.
    m_board.editingKeyPressed(m_index);
    QLineEdit::keyPressEvent(event);
}

void GridCell::inputMethodEvent(QInputMethodEvent* event)
{
    // An input method (compose, dead keys under some setups) hands over the finished
    // character here instead of in a key press.
    if (!event->commitString().isEmpty() && event->preeditString().isEmpty()) {
        type(event->commitString());
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void GridCell::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Coming back from a menu or another window is not the user choosing a cell.
    if (m_quietFocus || event->reason() == Qt::PopupFocusReason
        || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    m_board.focusGained(m_index);
}

void GridCell::paintEvent(QPaintEvent* event)
{
    // A black cell shows nothing, not even the blinking caret, which the line edit would
    // draw inverted, white on black.
    if (isBlack()) {
        QPainter(this).fillRect(rect(), palette().color(QPalette::Base));
        return;
    }
    QLineEdit::paintEvent(event);
}

void GridCell::mousePressEvent(QMouseEvent* event)
{
    // Qt gives the focus before it delivers the press, so the focus rule has already run.
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_board.clicked(m_index);
}
