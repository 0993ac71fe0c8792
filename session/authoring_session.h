// A grid being created: the draft letters and black cells, the definitions text and the
// path the new grid file goes to; runs the creation grid's rules.
#pragma once

#include "grid/symmetry.h"
#include "session/authoring_history.h"
#include "session/cell_board.h"

#include <QUndoStack>

#include <functional>
#include <optional>

namespace session {

class AuthoringSession : public CellBoard
{
    Q_OBJECT
public:
    // `direction` gives the direction mode, which the two grids share.
    explicit AuthoringSession(std::function<grid::Direction()> direction, QObject* parent = nullptr)
        : AuthoringSession(std::move(direction), grid::kStandardShape, parent)
    {
    }
    AuthoringSession(std::function<grid::Direction()> direction, const grid::Shape& shape, QObject* parent);

    // The definitions editor's text; it lives for the whole run, so each new grid starts
    // from the text the previous one was saved with.
    QString definitions() const { return m_definitions; }
    void setDefinitions(const QString& text);

    // Where the new grid file goes; nothing until a name was given.
    std::optional<QString> targetPath() const { return m_targetPath; }
    void setTargetPath(const QString& path);

    void textEdited(grid::CellIndex index, const QString& text) override;
    void typed(grid::CellIndex index, const QString& characters, bool canInsert) override;
    void editingKeyPressed(grid::CellIndex index) override;
    void clicked(grid::CellIndex index) override;
    // The green mark shows where typing goes on: it goes when the focus goes elsewhere.
    void focusGained(grid::CellIndex index) override;

    // Writes `letters` into `cells`, one each, through the change rule; black cells stay.
    void writeWord(const QList<grid::CellIndex>& cells, const QString& letters);
    // Sets the text of `index` through the change rule, as an operation does.
    void setCellText(grid::CellIndex index, const QString& text);

    // Every change of the draft's cells made inside `change` becomes one step of the history.
    // Steps may nest: the outermost one is kept.
    void recordStep(const std::function<void()>& change);
    // The author's steps: typing, a black cell, a suggestion, a fill, a clearing. Its clean
    // state is the draft last saved.
    QUndoStack& history() { return m_history; }
    const QUndoStack& history() const { return m_history; }
    // Puts each change's cells back as they were (`forward` false) or as it left them.
    void restoreCells(const QList<DraftCellChange>& changes, bool forward);

    // Créer's clearing, and a grid opened: every cell empty and white, as one step.
    void clearDraft();
    // Empties every letter, the black cells kept, as one step.
    void clearLetters();
    // Empties the letters of `cells`, as one step.
    void clearLetters(const QList<grid::CellIndex>& cells);
    // Puts a whole draft back as one step, as a kept draft is resumed.
    // Precondition: draft.shape() == shape().
    void restoreDraft(const grid::Grid& draft);

    // Marks the letters of `cells`, and only those, as the view marks a wrong letter: the words
    // the word list does not know. The marks are no step of the history.
    void markUnknownWords(const QList<grid::CellIndex>& cells);

    // The rectangle of cells the author selected (drag or Shift+click), which a fill is limited
    // to; empty for none. Precondition: shape() contains from and to.
    const QList<grid::CellIndex>& selection() const { return m_selection; }
    void select(grid::CellIndex from, grid::CellIndex to);
    void clearSelection();

    // Each "$" typed, and each black cell clicked back to white, does the same to its
    // symmetric cell. None at first.
    grid::Symmetry symmetry() const { return m_symmetry; }
    void setSymmetry(grid::Symmetry symmetry) { m_symmetry = symmetry; }

signals:
    void definitionsChanged();
    /// The selected cells changed.
    void selectionChanged();
    void targetPathChanged();

private:
    void keyRule(grid::CellIndex index);
    DraftCell draftCell(grid::CellIndex index) const { return {text(index), isBlack(index)}; }

    std::function<grid::Direction()> m_direction;
    // Where typing goes on, shown green: the cell the key rule moved to. No other cell is green.
    std::optional<grid::CellIndex> m_current;
    QString m_definitions;
    std::optional<QString> m_targetPath;
    grid::Symmetry m_symmetry = grid::Symmetry::None;
    QList<grid::CellIndex> m_selection;
    QUndoStack m_history;
    int m_stepDepth = 0;
};

}  // namespace session
