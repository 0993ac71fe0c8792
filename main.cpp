// Cruciverbe: solve and author 14 x 14 French crossword grids.
#include "commands/command_line.h"
#include "grid/program_paths.h"
#include "window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

namespace {

const QString kVersion = QStringLiteral("1.0.0");

commands::CommandLine readCommandLine(const QStringList& arguments)
{
    return commands::parseCommandLine(arguments, QDir::currentPath(), kVersion);
}

}  // namespace

int main(int argc, char* argv[])
{
    // The help and the version are printed before the QApplication exists: they need no display.
    QStringList given;
    for (int i = 0; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    const commands::CommandLine early = readCommandLine(given);
    if (early.action == commands::CommandLine::Action::Print) {
        std::fputs(early.output.toLocal8Bit().constData(), stdout);
        return 0;
    }

    QApplication app(argc, argv);
    grid::setApplicationNames();
    QApplication::setApplicationVersion(kVersion);
    // Qt's own options (-platform, -style…) are gone from the arguments by now.
    const commands::CommandLine line = readCommandLine(QApplication::arguments());
    if (line.action == commands::CommandLine::Action::Fail) {
        std::fputs(line.output.toLocal8Bit().constData(), stderr);
        return 2;
    }
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CRUCIVERBE_APP_ID));
    // Qt's own words (Annuler, the editor's context menu) in French, like the rest.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    MainWindow window(grid::programDirectory());
    window.showAtStart();
    if (line.action == commands::CommandLine::Action::Open) {
        // Once the window is painted, so that a message does not stand on an empty screen.
        QTimer::singleShot(0, &window, [&window, path = line.path] { window.openGridAt(path); });
    }
    return app.exec();
}
