// Showing a window as main.cpp shows the program's, and timing its first complete frame.
#pragma once

#include <QtGlobal>

#include <functional>

class QMainWindow;

namespace bench {

// Shows a bare window as MainWindow::showAtStart shows the program's: at four fifths of the
// screen, centred, maximised, and filling the screen itself when no window manager frames it.
void showLikeTheProgram(QMainWindow& window);

// Shows `window` by `show` and waits for its first complete frame: the first one painted after the last resize of the window or of anything in
// it. Without a window manager the first frame is often painted before the window and its menu
// bar take their final size. Prints the monotonic clock at main() entry (`entered`), once the
// window was built (`built`), at its first frame and at its first complete one, one line each.
// Returns the process exit status.
int showAndTimeFirstFrame(QMainWindow& window, const std::function<void()>& show, qint64 entered, qint64 built);

}  // namespace bench
