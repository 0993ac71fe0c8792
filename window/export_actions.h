// The print and export commands as the window runs them: their dialogs, the printed page and
// the files the commands are given to write. They read the grid from what the caller passes,
// never from the widgets.
#pragma once

#include "commands/export_grid.h"

#include <QString>

#include <optional>

class QPrinter;
class QWidget;

using ExportSource = commands::ExportSource;

// Prints through commands::printGrid on A4. `printer` keeps the user's printer settings from
// one print to the next; when null, a new one is used.
void printGrid(QWidget* parent, const ExportSource& source, QPrinter* printer = nullptr);
// Writes the PDF and the ipuz file through commands::exportPdf and commands::exportIpuz.
void exportPdf(QWidget* parent, const ExportSource& source);
void exportIpuz(QWidget* parent, const ExportSource& source);

namespace exportDialogs {

// The two questions before a print or a PDF; nothing when the user cancels.
std::optional<commands::PageChoice> askPageChoice(QWidget* parent, const QString& title, bool lettersOffered);
// Qt's own save dialog, the same everywhere, which asks before replacing a file.
QString askSavePath(QWidget* parent, const QString& title, const QString& folder,
                    const commands::SaveQuestion& question);

}  // namespace exportDialogs
