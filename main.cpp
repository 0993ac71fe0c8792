// Cruciverbe: solve and author 14 x 14 French crossword grids.
#include "window/main_window.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cruciverbe"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    MainWindow window;
    // Fill the screen even where no window manager honours the maximised state.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
