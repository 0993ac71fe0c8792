#include "commands/check.h"

#include "commands/busy_cursor.h"
#include "commands/messages.h"
#include "grid/grid_file.h"
#include "grid/letters.h"
#include "window/creation_grid.h"
#include "window/main_window.h"
#include "window/solving_grid.h"
#include "window/texts.h"

#include <QLabel>

using grid::Background;

namespace commands {

void check(MainWindow& window)
{
    MainWindow::Controls& ui = window.ui;
    for (int i = 0; i < grid::kCellCount; ++i) {
        if (window.cos().cell(i)->text().isEmpty()) {
            messages::error(&window, texts::checkNotFull(), texts::checkNotFullTitle());
            return;
        }
    }
    BusyCursor busy;
    if (ui.Label1->text().isEmpty())
        return;

    const grid::FieldsRead read = grid::readGridFile(ui.Label1->text(), grid::kCellCount);
    for (int j = 0; j < read.fields.size(); ++j) {
        GridCell* answer = window.cas().cell(j);
        answer->setText(read.fields.at(j));
        if (answer->text() == grid::blackMarker())
            answer->setBackground(Background::Black);
    }
    if (!read.ok()) {
        busy.release();
        messages::error(&window, texts::checkFailed(grid::errorNumber(read.error)), texts::checkFailedTitle());
        return;
    }

    int errors = 0;
    for (int k = 0; k < grid::kCellCount; ++k) {
        GridCell* typed = window.cos().cell(k);
        // Accents and the cedilla may be typed or left out (the help says so).
        if (!grid::sameLetters(typed->text(), window.cas().cell(k)->text())) {
            typed->setTextColour(grid::kRed);
            ++errors;
        }
    }
    busy.release();
    ui.Label6->show();
    ui.Label6->raise();
    if (errors > 0) {
        ui.Label6->setText(texts::checkErrors(errors));
        window.cas().clearAll();
    } else {
        ui.Label6->setText(texts::checkBravo());
    }
    window.relayoutResult();
}

}  // namespace commands
