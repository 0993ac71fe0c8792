// Showing a window as main.cpp shows the program's, and timing its first complete frame.
#pragma once

#include <QtGlobal>

class QMainWindow;

namespace bench {

// Shows `window` (the screen's available geometry, then showMaximized) and waits for its first
// complete frame: the first one painted after the last resize of the window or of anything in
// it. Without a window manager the first frame is often painted before the window and its menu
// bar take their final size. Prints the monotonic clock at main() entry (`entered`), once the
// window was built (`built`), at its first frame and at its first complete one, one line each.
// Returns the process exit status.
int showAndTimeFirstFrame(QMainWindow& window, qint64 entered, qint64 built);

}  // namespace bench
