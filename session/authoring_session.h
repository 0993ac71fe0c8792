// A grid being created: the draft letters and black cells, the definitions text and the
// path the new grid file goes to; runs the creation grid's rules.
#pragma once

#include "session/cell_board.h"

#include <functional>

namespace session {

class AuthoringSession : public CellBoard
{
    Q_OBJECT
public:
    // `direction` gives the direction mode, which the two grids share.
    explicit AuthoringSession(std::function<grid::Direction()> direction, QObject* parent = nullptr);

    // The definitions editor's text; it lives for the whole run, so each new grid starts
    // from the text the previous one was saved with.
    QString definitions() const { return m_definitions; }
    void setDefinitions(const QString& text);

    // Where the new grid file goes; "Label11" until a name was given.
    QString targetPath() const { return m_targetPath; }
    void setTargetPath(const QString& path);
    static QString noTargetYet();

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

signals:
    void definitionsChanged();
    void targetPathChanged();

private:
    void keyRule(grid::CellIndex index);

    std::function<grid::Direction()> m_direction;
    QString m_definitions;
    QString m_targetPath;
};

}  // namespace session
