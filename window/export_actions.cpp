/*
 * Runs the print and export commands for a window by handing them callbacks that do the actual
 * output. Each function wraps the parent widget in a WindowUser and passes it, with the source, to
 * the command of the same name. The callbacks turn the source and the page choice into what the
 * page painter or the ipuz writer takes, and return its result to the command.
 */
#include "window/export_actions.h"

#include "window/messages.h"
#include "window/window_user.h"
#include "grid/puzzle_formats.h"
#include "export/printed_page.h"
#include "commands/texts.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace {

// Only the last suffix is dropped from the name: "Grille05.b.txt" would be headed "Grille05.b".
exporting::PrintedGrid printedGrid(const ExportSource& source)
{
    // The page is headed with the grid's name, "Grille05".
    return {source.puzzle, source.letters, QFileInfo(source.fileName).completeBaseName()};
}

exporting::PageOptions pageOptions(const commands::PageChoice& choice)
{
    exporting::PageOptions options;
    options.withLetters = choice.withLetters;
    options.withSolution = choice.withSolution;
    return options;
}

}  // namespace

void printGrid(QWidget* parent, const ExportSource& source, QPrinter* printer)
{
    WindowUser user(parent);
    // Declared outside the callbacks because a printer made while choosing must still exist when
    // the pages are painted.
    std::unique_ptr<QPrinter> ownPrinter;
    commands::Printing printing;
    // Sets `printer` when the caller gave none, and `print` below dereferences it: this callback
    // has to run first.
    printing.choosePrinter = [&](const ExportSource& chosen) {
        if (!printer) {
            ownPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer = ownPrinter.get();
        }
        // Set before the dialog is built, so that it opens on a printer that already has the page
        // and the document name.
        exporting::setUpPage(*printer);
        printer->setDocName(chosen.fileName);
        QPrintDialog dialog(printer, parent);
        dialog.setObjectName(QStringLiteral("DlgImprimer"));
        dialog.setWindowTitle(texts::printTitle());
        // The pages are painted whole: no choice of pages that would not be honoured.
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies
                          | QAbstractPrintDialog::PrintShowPageSize);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        messages::giveBackFocus(parent);
        return accepted;
    };
    printing.print = [&](const ExportSource& printed, const commands::PageChoice& choice) {
        return exporting::printPages(*printer, printedGrid(printed), pageOptions(choice));
    };
    commands::printGrid(user, source, printing);
}

void exportPdf(QWidget* parent, const ExportSource& source)
{
    WindowUser user(parent);
    commands::exportPdf(user, source, [](const QString& path, const ExportSource& written,
                                         const commands::PageChoice& choice) {
        return exporting::savePdf(path, printedGrid(written), pageOptions(choice));
    });
}

void exportIpuz(QWidget* parent, const ExportSource& source)
{
    WindowUser user(parent);
    // The page choice is ignored, as an ipuz file has no page to lay out.
    commands::exportIpuz(user, source, [](const QString& path, const ExportSource& written, const commands::PageChoice&) {
        return grid::ipuzFormat().write(
            path, {written.puzzle, written.letters, QFileInfo(written.fileName).completeBaseName(), std::nullopt});
    });
}
