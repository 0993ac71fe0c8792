// A selection over the creation grid: a drag from cell to cell, or Shift+click from the cell
// last clicked, selects the rectangle between them, drawn as a frame over the grid.
#pragma once

#include "grid/grid.h"

#include <QWidget>

#include <optional>

class GridView;
namespace session { class AuthoringSession; }

class CellSelection : public QWidget
{
    Q_OBJECT
public:
    // Watches the cells of `grid`, the creation grid's view of `authoring`, and draws over them.
    CellSelection(session::AuthoringSession& authoring, GridView& grid, QWidget* panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    std::optional<grid::CellIndex> cellAt(const QPoint& globalPosition) const;

    session::AuthoringSession& m_authoring;
    GridView& m_grid;
    std::optional<grid::CellIndex> m_pressed;  // where a drag started
    std::optional<grid::CellIndex> m_anchor;   // the cell last clicked without Shift
};
