#include "commands/open_grid.h"

#include "commands/busy_cursor.h"
#include "commands/messages.h"
#include "grid/grid_file.h"
#include "window/creation_grid.h"
#include "window/main_window.h"
#include "window/solving_grid.h"
#include "window/directory_list.h"
#include "window/texts.h"
#include "window/widgets.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using grid::Background;

namespace commands {

void affGrille(MainWindow& window)
{
    MainWindow::Controls& ui = window.ui;
    ui.Command1->setEnabled(true);
    ui.MnuControl->setEnabled(true);
    ui.Command3->setEnabled(true);
    ui.Cadre2->show();
    ui.Cadre2->raise();
    for (int i = 0; i < grid::kCellCount; ++i) {
        GridCell* cell = window.cos().cell(i);
        cell->clear();
        cell->setBackground(Background::White);
    }
    ui.List1->clear();
    ui.List2->clear();
    for (QLabel* label : ui.Label)
        label->show();
    ui.Label4->show();
    window.cas().clearAll();
    ui.cadre1->hide();
    ui.Text1->hide();
}

bool loadGridFile(MainWindow& window)
{
    MainWindow::Controls& ui = window.ui;
    affGrille(window);
    const grid::FieldsRead read = grid::readGridFile(ui.Label1->text());
    const QStringList& fields = read.fields;
    const int cellsRead = std::min<int>(fields.size(), grid::kCellCount);
    for (int i = 0; i < cellsRead; ++i) {
        GridCell* cell = window.cos().cell(i);
        cell->setText(fields.at(i));
        if (cell->text() == grid::blackMarker())
            cell->setBackground(Background::Black);
    }
    // Whatever was read before a failure stays on screen.
    ui.List1->addItems(fields.mid(grid::kCellCount, grid::kAcrossCount));
    ui.List2->addItems(fields.mid(grid::kCellCount + grid::kAcrossCount, grid::kDownCount));
    if (read.ok()) {
        ui.Label8->setText(fields.at(grid::kGridFieldCount - 1));
        return true;
    }
    messages::error(&window, texts::loadError(), texts::loadErrorTitle());
    return false;
}

void openForSolving(MainWindow& window)
{
    loadGridFile(window);
    // The answers go, but black cells keep their "$": a grid filled by typing alone must be
    // checkable, and a save must record the black cells.
    for (int i = 0; i < grid::kCellCount; ++i) {
        GridCell* cell = window.cos().cell(i);
        if (cell->isBlack())
            cell->setText(grid::blackMarker());
        else
            cell->clear();
    }
    focDeb(window);
}

void focDeb(MainWindow& window)
{
    // A grid may start with black cells: the solver needs a cell to type into all the same.
    for (int i = 0; i < grid::kCellCount; ++i) {
        GridCell* first = window.cos().cell(i);
        if (first->isBlack())
            continue;
        first->setFocus(Qt::OtherFocusReason);
        first->setBackground(Background::Green);
        // In view without a selection: nothing is chosen in the lists until the first move.
        window.cos().showDefinitions(i);
        return;
    }
}

void videcordo(MainWindow& window)
{
    window.ui.Cadre2->hide();
    for (QLabel* label : window.ui.Label)
        label->hide();
    window.ui.Label4->hide();
}

void openFromList(MainWindow& window, const QString& fileName)
{
    BusyCursor busy;
    const QString directory = window.ui.Dir1->path();
    if (fileName.isEmpty() || !QDir(directory).exists()) {
        busy.release();
        messages::error(&window, texts::openFileError(), texts::openFileErrorTitle());
        return;
    }
    // Only opening a grid (or resuming) changes which grid is being solved.
    window.ui.Label1->setText(QDir(directory).filePath(fileName));
    window.ui.Label9->setText(fileName);
    openForSolving(window);
}

}  // namespace commands
