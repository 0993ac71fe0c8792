/*
 * Keeps a draft of the creation grid as it changes, and runs the menu entries that clear letters
 * or take the draft up again. A change of cells, definitions or target path starts a single-shot
 * timer, and the draft is written when it runs out, provided the creation grid is still the one
 * shown. Desk changes and writes both lead to a fresh choice of which entries are enabled. Undo
 * and redo use the authoring session's own history.
 */
#include "window/workbench.h"

#include "authoring/slots.h"
#include "commands/draft.h"
#include "commands/workbench_texts.h"
#include "session/game.h"
#include "window/menu_entry.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

// Soon after the last change, not at each key: a fill changes 150 cells at once.
constexpr int kKeepDelayMs = 300;

}  // namespace

Workbench::Workbench(commands::Context& context, QMenu& edit, QObject* parent)
    : QObject(parent), m_context(context)
{
    m_clearLetters = addMenuEntry(edit, texts::menuClearLetters(), QStringLiteral("MnuEffacerLettres"));
    m_clearWord = addMenuEntry(edit, texts::menuClearWord(), QStringLiteral("MnuEffacerMot"));
    m_resumeDraft = addMenuEntry(edit, texts::menuResumeDraft(), QStringLiteral("ReprendreBrouillon"));
    m_resumeDraft->setToolTip(texts::tipResumeDraft());
    edit.setToolTipsVisible(true);

    session::Game& game = m_context.game;
    session::AuthoringSession& authoring = game.authoring();
    // The captured reference is bound to the session itself and not to the local name, so it stays
    // good after the constructor returns, for as long as the game lives.
    connect(m_clearLetters, &QAction::triggered, this, [&authoring] { authoring.clearLetters(); });
    connect(m_clearWord, &QAction::triggered, this, &Workbench::clearWord);
    connect(m_resumeDraft, &QAction::triggered, this, &Workbench::resume);

    QUndoStack& history = authoring.history();
    connect(&history, &QUndoStack::canUndoChanged, this, &Workbench::historyChanged);
    connect(&history, &QUndoStack::canRedoChanged, this, &Workbench::historyChanged);

    m_keep.setSingleShot(true);
    m_keep.setInterval(kKeepDelayMs);
    connect(&m_keep, &QTimer::timeout, this, &Workbench::keep);
    // A change made just before quitting is kept too.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // A running timer means a change not yet written. Without one the draft is up to date and
        // nothing is written at exit.
        if (m_keep.isActive()) {
            m_keep.stop();
            keep();
        }
    });
    connect(&authoring, &session::CellBoard::cellChanged, this, &Workbench::keepSoon);
    connect(&authoring, &session::AuthoringSession::definitionsChanged, this, &Workbench::keepSoon);
    connect(&authoring, &session::AuthoringSession::targetPathChanged, this, &Workbench::keepSoon);
    connect(&game, &session::Game::deskChanged, this, &Workbench::showEnabled);
    // canUndo() and canRedo() also depend on which grid is shown, so a desk change can alter them
    // while the history stays the same.
    connect(&game, &session::Game::deskChanged, this, &Workbench::historyChanged);
    // A draft left by an earlier run can be offered at once, before any signal arrives.
    showEnabled();
}

bool Workbench::servesCreation() const
{
    return m_context.game.desk().creationGrid;
}

// Acts on the creation grid's history whichever grid is shown: the caller chooses with
// servesCreation() or canUndo(). The same holds for redo().
void Workbench::undo()
{
    m_context.game.authoring().history().undo();
}

void Workbench::redo()
{
    m_context.game.authoring().history().redo();
}

bool Workbench::canUndo() const
{
    return servesCreation() && m_context.game.authoring().history().canUndo();
}

bool Workbench::canRedo() const
{
    return servesCreation() && m_context.game.authoring().history().canRedo();
}

void Workbench::clearWord()
{
    session::Game& game = m_context.game;
    const std::optional<grid::CellIndex> focus = game.authoring().focusCell();
    if (!focus)
        return;
    // The direction comes from the solving session, though the focus and the cells are those of
    // the creation grid.
    const grid::Direction direction = grid::slotDirection(game.solving().direction());
    const std::optional<authoring::Slot> slot = authoring::slotThrough(game.authoring().grid(), *focus, direction);
    // Nothing is cleared when no slot runs through the focused cell in that direction.
    if (slot)
        game.authoring().clearLetters(QList<grid::CellIndex>(slot->cells.begin(), slot->cells.end()));
}

void Workbench::keepSoon()
{
    // Starting a running timer begins its delay again: changes at 0, 100 and 200 ms give one
    // write, at 500 ms.
    if (servesCreation())
        m_keep.start();
}

void Workbench::keep()
{
    // The grid may have been saved, or left for another, since the change.
    if (servesCreation())
        commands::keepDraft(m_context.game.authoring());
    // What is kept may now equal the grid shown, in which case the resume entry goes grey.
    showEnabled();
}

void Workbench::resume()
{
    // Drops a write still pending, so that the timer cannot put the present grid over the draft
    // about to be taken up.
    m_keep.stop();
    commands::resumeDraft(m_context);
    showEnabled();
}

void Workbench::showEnabled()
{
    const bool creating = servesCreation();
    m_clearLetters->setEnabled(creating);
    m_clearWord->setEnabled(creating);
    // Offered while it differs from the grid shown: after a crash or a quit, or once "Créer"
    // emptied the grid.
    const std::optional<commands::KeptDraft> kept = commands::readKeptDraft();
    // With no creation grid shown, having a draft is enough. With one shown, only the cell texts
    // are compared, so a difference in definitions alone does not enable the entry.
    m_resumeDraft->setEnabled(kept && (!creating || kept->cells != m_context.game.authoring().grid().texts()));
}
