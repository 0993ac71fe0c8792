// The state of a run: the grid being solved, the grid being created, and which of them
// the window shows.
#pragma once

#include "session/authoring_session.h"
#include "session/solving_session.h"

#include <QObject>

namespace session {

class Game : public QObject
{
    Q_OBJECT
public:
    explicit Game(QObject* parent = nullptr);

    SolvingSession& solving() { return m_solving; }
    const SolvingSession& solving() const { return m_solving; }
    AuthoringSession& authoring() { return m_authoring; }
    const AuthoringSession& authoring() const { return m_authoring; }

    // What the grid area shows. The cover lies under both panels; the row and column
    // labels go with the solving grid but are hidden on their own (a failed resume).
    struct Desk
    {
        bool cover = true;
        bool solvingGrid = false;
        bool coordinates = false;
        bool creationGrid = false;
        bool editor = false;
        // From "Créer" until a grid is next shown: no check, no resume meanwhile.
        bool checkLocked = false;
    };
    const Desk& desk() const { return m_desk; }

    void hideCover();
    // AffGrille's part: the solving grid and its labels shown, creation left.
    void showSolvingGrid();
    // Videcordo: the solving grid and its labels hidden.
    void hideSolvingGrid();
    // Resume's first step: the solving panel over the creation panel, labels as they were.
    void showSolvingPanel();
    // Créer: the creation grid and the editor shown, the solving grid hidden.
    void startCreating();
    // After a new grid is saved: the cover again, neither the creation grid nor the editor.
    void endCreatingWithCover();

    // True while the solving grid is shown: "Enregistrer" then saves progress.
    bool isSolving() const { return m_desk.solvingGrid; }
    bool isCreating() const { return m_desk.creationGrid; }

signals:
    void deskChanged();

private:
    void setDesk(const Desk& desk);

    SolvingSession m_solving;
    AuthoringSession m_authoring;
    Desk m_desk;
};

}  // namespace session
