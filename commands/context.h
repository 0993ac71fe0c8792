// What every command works on: the run's state, the user, and the program's directory.
#pragma once

#include "commands/user.h"
#include "session/game.h"

#include <QString>

namespace commands {

struct Context
{
    session::Game& game;
    User& user;
    QString programDirectory;  // where "Memots" lives
};

}  // namespace commands
