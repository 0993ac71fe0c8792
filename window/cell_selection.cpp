/*
 * Turns presses and drags on the creation cells into a rectangular selection that the authoring
 * session holds, and frames it. The event filter only asks the session to select or clear; the
 * frame moves when the session's change signal reaches `follow`, or when the panel is resized or
 * laid out again.
 */
#include "window/cell_selection.h"

#include "session/authoring_session.h"
#include "window/cell.h"
#include "window/colours.h"
#include "window/grid_view.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

CellSelection::CellSelection(session::AuthoringSession& authoring, GridView& grid, QWidget* panel)
    : QWidget(panel), m_authoring(authoring), m_grid(grid)
{
    setObjectName(QStringLiteral("Selection"));
    // Only drawn: the clicks go to the cells below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (grid::CellIndex i = 0; i < grid::kCellCount; ++i)
        m_grid.cell(i)->installEventFilter(this);
    panel->installEventFilter(this);
    connect(&m_authoring, &session::AuthoringSession::selectionChanged, this, &CellSelection::follow);
    follow();
}

std::optional<grid::CellIndex> CellSelection::cellAt(const QPoint& globalPosition) const
{
    QWidget* panel = parentWidget();
    // The cell pressed keeps receiving the moves of a drag, so the cell under the pointer is
    // looked up by position. `childAt` skips this frame because it is transparent to the mouse.
    auto* cell = qobject_cast<GridCell*>(panel->childAt(panel->mapFromGlobal(globalPosition)));
    if (!cell || m_grid.cell(cell->index()) != cell)
        return std::nullopt;
    return cell->index();
}

bool CellSelection::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            follow();
        return QWidget::eventFilter(watched, event);
    }
    auto* cell = qobject_cast<GridCell*>(watched);
    if (!cell)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // The anchor stays put here, so a second Shift+click stretches the selection from the same
        // cell; with no anchor yet, the cell is selected alone.
        if (mouse->modifiers() & Qt::ShiftModifier) {
            // From the cell last clicked to this one (the focus has moved here already); the
            // click itself changes no cell.
            m_authoring.select(m_anchor.value_or(cell->index()), cell->index());
            m_pressed.reset();
            return true;
        }
        m_pressed = cell->index();
        m_anchor = cell->index();
        m_authoring.clearSelection();
    } else if (event->type() == QEvent::MouseMove && m_pressed) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const std::optional<grid::CellIndex> over = cellAt(mouse->globalPosition().toPoint());
        // Moves inside the pressed cell select nothing, so a slightly shaky click stays a click.
        if ((mouse->buttons() & Qt::LeftButton) && over && *over != *m_pressed)
            m_authoring.select(*m_pressed, *over);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        m_pressed.reset();
    }
    return false;
}

void CellSelection::follow()
{
    const QList<grid::CellIndex>& cells = m_authoring.selection();
    if (cells.isEmpty()) {
        hide();
        return;
    }
    // Relies on the first and last cells being opposite corners of the rectangle.
    const QRect area = m_grid.cell(cells.constFirst())->geometry().united(m_grid.cell(cells.constLast())->geometry());
    // An area 400 high gets a margin of 10; below 120 it stays at 2.
    const int margin = std::max(2, area.height() / 40);
    setGeometry(area.adjusted(-margin, -margin, margin, margin));
    show();
    raise();
    update();
}

void CellSelection::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int width = std::max(2, height() / 60);
    painter.fillRect(rect(), colours::kSelectionTint);
    painter.setPen(QPen(colours::kSelectionBlue, width));
    // Half the pen falls outside the rectangle drawn, so it is inset to avoid clipping: a height
    // of 300 gives a pen of 5, inset 2 at left and top, 3 at right and bottom.
    painter.drawRect(rect().adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2));
}
