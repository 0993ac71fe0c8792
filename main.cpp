// Cruciverbe: solve and author 14 x 14 French crossword grids.
#include "grid/program_paths.h"
#include "window/main_window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    grid::setApplicationNames();
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CRUCIVERBE_APP_ID));
    // Qt's own words (Annuler, the editor's context menu) in French, like the rest.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    MainWindow window(grid::programDirectory());
    window.showAtStart();
    return app.exec();
}
