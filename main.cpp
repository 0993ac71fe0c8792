// Cruciverbe: solve and author 14 x 14 French crossword grids.
#include "window/main_window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cruciverbe"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    // Qt's own words (Annuler, the editor's context menu) in French, like the rest.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    MainWindow window;
    window.showAtStart();
    return app.exec();
}
