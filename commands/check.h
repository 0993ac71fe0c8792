// The check: compares the solving grid with the answers of its grid file.
#pragma once

class MainWindow;

namespace commands {

void check(MainWindow& window);

}  // namespace commands
