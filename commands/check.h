// The check: compares the solving grid with the answers of its grid file.
#pragma once

#include "commands/context.h"

namespace commands {

void check(Context& context);

}  // namespace commands
