#include "window/cell.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

GridCell::GridCell(grid::CellIndex index, CellRules* rules, QWidget* parent)
    : QLineEdit(parent), m_index(index), m_rules(rules)
{
    setObjectName(QString());  // the grid names its cells
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, true);
    // White and black come from the panel's palette until the cell changes colour.
    connect(this, &QLineEdit::textChanged, this, [this] { m_rules->textChanged(m_index); });
}

void GridCell::setBackground(grid::Background background)
{
    if (m_background == background)
        return;
    m_background = background;
    applyColours();
}

void GridCell::setTextColour(grid::Rgb colour)
{
    if (m_textColour == colour)
        return;
    m_textColour = colour;
    applyColours();
}

void GridCell::applyColours()
{
    // Through the palette: a style sheet would re-polish every cell.
    QPalette colours = palette();
    const QColor base = QColor::fromRgb(grid::rgbOf(m_background));
    const QColor text = QColor::fromRgb(m_textColour);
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

namespace {

// Ctrl, Alt or Meta held: a command, never a letter, although X11 gives Alt+E the text "e".
bool isCombination(const QKeyEvent& event)
{
    return event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool typesPrintable(const QKeyEvent& event)
{
    return !event.text().isEmpty() && event.text().at(0).isPrint();
}

}  // namespace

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
    if (isCombination(event))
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

bool GridCell::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride
        && isWindowShortcut(*static_cast<QKeyEvent*>(event))) {
        event->ignore();  // refused: the menu's shortcut runs instead of copy or end-of-line
        return true;
    }
    return QLineEdit::event(event);
}

void GridCell::type(const QString& characters)
{
    // Typing puts one character at most: into an empty cell, or over a selection of the
    // whole text. The choice is made before the key rule, which may move the focus and so
    // clear the selection. A key the grid does not take (a space, a digit) still moves on.
    const bool canInsert = text().isEmpty() || (hasSelectedText() && selectedText() == text());
    const QString typed = grid::cellTextForKey(characters, m_rules->entry());
    m_rules->keyPressed(m_index);
    if (canInsert && !typed.isEmpty())
        setText(typed);
}

void GridCell::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        const QString pasted = QApplication::clipboard()->text().trimmed();
        if (!pasted.isEmpty() && pasted.at(0).isPrint())
            type(pasted.left(1));
        event->accept();
        return;
    }
    if (!runsKeyRule(*event)) {
        // The line edit would insert the text of Alt+E or Meta+E.
        if (isCombination(*event) && typesPrintable(*event)) {
            event->ignore();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (typesPrintable(*event)) {
        type(event->text());
        event->accept();
        return;
    }
    // Editing and arrow keys: the rule moves the focus, then the key acts here.
    m_rules->keyPressed(m_index);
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
    m_rules->focusGained(m_index);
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
        m_rules->clicked(m_index);
}
