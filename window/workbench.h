// The author's workbench in the Edition menu: undo and redo serve the creation grid while a grid
// is created, "Effacer les lettres", "Effacer le mot", and the draft kept as the author works and
// offered back ("Reprendre le brouillon").
#pragma once

#include "commands/context.h"

#include <QObject>
#include <QTimer>

class QAction;
class QMenu;

class Workbench : public QObject
{
    Q_OBJECT
public:
    // Adds its entries to `edit`, after those there.
    Workbench(commands::Context& context, QMenu& edit, QObject* parent);

    // Whether undo and redo go to the creation grid: it is the grid shown.
    bool servesCreation() const;
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;

signals:
    /// What can be undone or redone in the creation grid changed.
    void historyChanged();

private:
    void clearWord();
    void keepSoon();
    void keep();
    void resume();
    void showEnabled();

    commands::Context& m_context;
    QAction* m_clearLetters = nullptr;
    QAction* m_clearWord = nullptr;
    QAction* m_resumeDraft = nullptr;
    QTimer m_keep;
};
