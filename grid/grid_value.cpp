/*
 * Converts between flat lists of texts, one a cell in reading order, and typed cells. Both
 * factories share one loop and differ only in the field a white cell's text goes to: the typed
 * letter or the solution. The way back writes the black marker for black cells, whatever their
 * other fields hold.
 */
#include "grid/grid_value.h"

namespace grid {

Grid::Grid(const Shape& shape) : m_shape(shape), m_cells(std::size_t(shape.cellCount())) {}

namespace {

// "$" makes a black cell; `fill` puts any other text in its letter cell.
template <typename Fill>
Grid gridOfTexts(const Shape& shape, const QStringList& texts, Fill fill)
{
    Grid result(shape);
    for (CellIndex i = 0; i < shape.cellCount(); ++i) {
        // A list that is too short yields empty texts here, and texts beyond the last cell are
        // ignored.
        const QString text = texts.value(i);
        Cell& cell = result.cell(i);
        cell.black = text == blackMarker();
        if (!cell.black)
            fill(cell, text);
    }
    return result;
}

}  // namespace

Grid Grid::fromTexts(const Shape& shape, const QStringList& texts)
{
    return gridOfTexts(shape, texts, [](Cell& cell, const QString& text) { cell.letter = text; });
}

Grid Grid::fromAnswers(const Shape& shape, const QStringList& answers)
{
    // An empty answer is stored as a solution that is present but empty, so such a cell differs
    // under == from one never given a solution.
    return gridOfTexts(shape, answers, [](Cell& cell, const QString& text) { cell.solution = text; });
}

QString Grid::answerText(CellIndex index) const
{
    const Cell& at = cell(index);
    return at.black ? blackMarker() : at.solution.value_or(QString());
}

QStringList Grid::texts() const
{
    QStringList result;
    result.reserve(m_shape.cellCount());
    for (const Cell& cell : m_cells)
        result.append(cell.black ? blackMarker() : cell.letter);
    return result;
}

QStringList Grid::answers() const
{
    QStringList result;
    result.reserve(m_shape.cellCount());
    for (CellIndex i = 0; i < m_shape.cellCount(); ++i)
        result.append(answerText(i));
    return result;
}

}  // namespace grid
