#include "commands/progress.h"

#include "commands/busy_cursor.h"
#include "commands/create_grid.h"
#include "commands/messages.h"
#include "commands/open_grid.h"
#include "grid/program_paths.h"
#include "grid/progress_file.h"
#include "window/main_window.h"
#include "window/directory_list.h"
#include "window/solving_grid.h"
#include "window/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>

using grid::Background;
using grid::FileError;

namespace commands {

QString progressFilePath(const MainWindow& window)
{
    return grid::progressFileLocation(window.programDirectory());
}

void save(MainWindow& window)
{
    MainWindow::Controls& ui = window.ui;
    BusyCursor busy;
    FileError error = FileError::None;
    if (ui.Cadre2->isVisibleTo(&window)) {
        const bool yes = messages::askYesNo(&window, texts::saveQuestion(), texts::saveQuestionTitle());
        if (!yes)
            return;
        grid::Progress progress;
        progress.path = ui.Label1->text();
        progress.fileName = ui.Label9->text();
        for (int i = 0; i < grid::kCellCount; ++i)
            progress.cells.append(window.cos().cell(i)->text());
        error = grid::writeProgressFile(progressFilePath(window), progress);
    } else if (ui.cadre1->isVisibleTo(&window)) {
        error = saveNewGrid(window);
    } else {
        busy.release();
        messages::error(&window, texts::saveWhat(), texts::saveWhatTitle());
        return;
    }
    busy.release();
    if (error != FileError::None)
        messages::error(&window, texts::saveFailed(grid::errorNumber(error)), texts::applicationTitle());
}

void resume(MainWindow& window)
{
    MainWindow::Controls& ui = window.ui;
    BusyCursor busy;
    ui.Label6->hide();
    ui.cadre1->hide();
    ui.Cadre2->show();
    ui.Cadre2->raise();
    ui.List1->clear();
    ui.List2->clear();

    const grid::ProgressRead read = grid::readProgressFile(progressFilePath(window));
    const auto fail = [&] {
        busy.release();
        messages::error(&window, texts::resumeFailed(), texts::resumeFailedTitle(grid::errorNumber(read.error)));
        videcordo(window);
    };
    // The first two fields name the grid; without them there is nothing to reopen.
    if (read.error != FileError::None && read.progress.cells.isEmpty()) {
        fail();
        return;
    }
    ui.Label1->setText(read.progress.path);
    ui.Label9->setText(read.progress.fileName);
    loadGridFile(window);
    for (int i = 0; i < grid::kCellCount; ++i) {
        GridCell* cell = window.cos().cell(i);
        if (cell->text() != grid::blackMarker())
            cell->clear();
    }
    if (!read.ok()) {
        fail();
        return;
    }
    for (int i = 0; i < grid::kCellCount; ++i) {
        GridCell* cell = window.cos().cell(i);
        cell->setText(read.progress.cells.at(i));
        if (cell->text() == grid::blackMarker())
            cell->setBackground(Background::Black);
    }
    focDeb(window);
    // The file list shows which grid came back, when it lists that grid's directory.
    const QFileInfo resumed(read.progress.path);
    if (QDir(resumed.absolutePath()) == QDir(ui.Dir1->path())) {
        const QList<QListWidgetItem*> listed = ui.File1->findItems(resumed.fileName(), Qt::MatchExactly);
        if (!listed.isEmpty())
            ui.File1->setCurrentItem(listed.first());
    }
}

}  // namespace commands
