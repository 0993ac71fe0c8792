/*
 * Switches the screen between solving and creating: each change copies the desk, alters some flags
 * and goes through setDesk(), so deskChanged is emitted once with the flags all in place.
 */
#include "session/game.h"

namespace session {

Game::Game(QObject* parent)
    : QObject(parent), m_authoring([this] { return m_solving.direction(); })
{
}

void Game::setDesk(const Desk& desk)
{
    m_desk = desk;
    emit deskChanged();
}

void Game::hideCover()
{
    Desk desk = m_desk;
    desk.cover = false;
    setDesk(desk);
}

void Game::showSolvingGrid()
{
    Desk desk = m_desk;
    desk.solvingGrid = true;
    desk.coordinates = true;
    desk.creationGrid = false;
    desk.editor = false;
    desk.checkLocked = false;
    setDesk(desk);
}

void Game::hideSolvingGrid()
{
    Desk desk = m_desk;
    desk.solvingGrid = false;
    desk.coordinates = false;
    setDesk(desk);
}

// Unlike showSolvingGrid(), leaves coordinates, editor and checkLocked as they are.
void Game::showSolvingPanel()
{
    Desk desk = m_desk;
    desk.solvingGrid = true;
    desk.creationGrid = false;
    setDesk(desk);
}

void Game::startCreating()
{
    Desk desk = m_desk;
    desk.solvingGrid = false;
    desk.creationGrid = true;
    desk.editor = true;
    desk.checkLocked = true;
    setDesk(desk);
}

// Leaves checkLocked as startCreating() set it; showSolvingGrid() clears it.
void Game::endCreatingWithCover()
{
    Desk desk = m_desk;
    desk.editor = false;
    desk.creationGrid = false;
    desk.cover = true;
    setDesk(desk);
}

}  // namespace session
