#include "window/export_actions.h"

#include "window/busy_cursor.h"
#include "window/messages.h"
#include "grid/puzzle_formats.h"
#include "export/printed_page.h"
#include "grid/file_error.h"
#include "commands/texts.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {

exporting::PrintedGrid printedGrid(const ExportSource& source)
{
    // The page is headed with the grid's name, "Grille05".
    return {source.puzzle, source.letters, QFileInfo(source.fileName).completeBaseName()};
}

bool hasLetters(const ExportSource& source)
{
    for (int i = 0; i < source.letters.size(); ++i) {
        const QString letter = source.letters.at(i).trimmed();
        if (!letter.isEmpty() && !source.puzzle.isBlack(i) && letter != grid::blackMarker())
            return true;
    }
    return false;
}

// The two questions before a print or a PDF; nothing when the user cancels.
std::optional<exporting::PageOptions> askPageOptions(QWidget* parent, const QString& title,
                                                     const ExportSource& source)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("DlgOptionsImpression"));
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(texts::printOptionsIntro(), &dialog));
    auto* letters = new QCheckBox(texts::printWithLetters(), &dialog);
    letters->setObjectName(QStringLiteral("ChkLettres"));
    // Nothing typed yet: there is nothing of the solver's to print.
    letters->setEnabled(hasLetters(source));
    layout->addWidget(letters);
    auto* solution = new QCheckBox(texts::printWithSolution(), &dialog);
    solution->setObjectName(QStringLiteral("ChkSolution"));
    layout->addWidget(solution);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    const bool accepted = dialog.exec() == QDialog::Accepted;
    messages::giveBackFocus(parent);
    if (!accepted)
        return std::nullopt;
    exporting::PageOptions options;
    options.withLetters = letters->isEnabled() && letters->isChecked();
    options.withSolution = solution->isChecked();
    return options;
}

// The grid's name with `suffix` instead of ".grd".
QString proposedName(const ExportSource& source, const QString& suffix)
{
    const QString base = QFileInfo(source.fileName).completeBaseName();
    return (base.isEmpty() ? QStringLiteral("Grille") : base) + QLatin1Char('.') + suffix;
}

// The grid's own folder when the user can write there (not the shipped grids of a system
// install), else the user's documents.
QString proposedFolder(const ExportSource& source)
{
    const QFileInfo folder(source.directory);
    if (folder.isDir() && folder.isWritable())
        return source.directory;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The file to write, asked in the grid's directory; empty when the user cancels. Qt's own
// dialog, the same everywhere, asks before replacing a file.
QString askSavePath(QWidget* parent, const QString& title, const ExportSource& source, const QString& suffix,
                    const QString& filter, const QString& objectName)
{
    QFileDialog dialog(parent, title, proposedFolder(source));
    dialog.setObjectName(objectName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(proposedName(source, suffix));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    messages::giveBackFocus(parent);
    return accepted ? dialog.selectedFiles().value(0) : QString();
}

QString reasonOf(grid::FileError error)
{
    switch (error) {
    case grid::FileError::PermissionDenied: return texts::exportDenied();
    case grid::FileError::DiskFull: return texts::exportDiskFull();
    case grid::FileError::PathNotFound: return texts::exportNoFolder();
    case grid::FileError::AccessError: return texts::exportFolderNamed();
    default: return texts::exportWriteError();
    }
}

void reportSave(QWidget* parent, const QString& path, grid::FileError error)
{
    if (error != grid::FileError::None)
        messages::error(parent, texts::exportFailed(QDir::toNativeSeparators(path), reasonOf(error), grid::errorNumber(error)),
                        texts::applicationTitle());
}


}  // namespace

void printGrid(QWidget* parent, const ExportSource& source, QPrinter* printer)
{
    const std::optional<exporting::PageOptions> options = askPageOptions(parent, texts::printTitle(), source);
    if (!options)
        return;
    std::unique_ptr<QPrinter> ownPrinter;
    if (!printer) {
        ownPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer = ownPrinter.get();
    }
    exporting::setUpPage(*printer);
    printer->setDocName(source.fileName);
    QPrintDialog dialog(printer, parent);
    dialog.setObjectName(QStringLiteral("DlgImprimer"));
    dialog.setWindowTitle(texts::printTitle());
    // The pages are painted whole: no choice of pages that would not be honoured.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies
                      | QAbstractPrintDialog::PrintShowPageSize);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    messages::giveBackFocus(parent);
    if (!accepted)
        return;
    BusyCursor busy;
    const bool printed = exporting::printPages(*printer, printedGrid(source), *options);
    busy.release();
    if (!printed)
        messages::error(parent, texts::printFailed(), texts::applicationTitle());
}

void exportPdf(QWidget* parent, const ExportSource& source)
{
    const std::optional<exporting::PageOptions> options = askPageOptions(parent, texts::exportPdfTitle(), source);
    if (!options)
        return;
    const QString path = askSavePath(parent, texts::exportPdfTitle(), source, QStringLiteral("pdf"),
                                     texts::pdfFilter(), QStringLiteral("DlgExportPdf"));
    if (path.isEmpty())
        return;
    BusyCursor busy;
    const grid::FileError error = exporting::savePdf(path, printedGrid(source), *options);
    busy.release();
    reportSave(parent, path, error);
}

void exportIpuz(QWidget* parent, const ExportSource& source)
{
    const QString path = askSavePath(parent, texts::exportIpuzTitle(), source, QStringLiteral("ipuz"),
                                     texts::ipuzFilter(), QStringLiteral("DlgExportIpuz"));
    if (path.isEmpty())
        return;
    BusyCursor busy;
    const grid::FileError error = grid::ipuzFormat().write(
        path, {source.puzzle, source.letters, QFileInfo(source.fileName).completeBaseName(), std::nullopt});
    busy.release();
    reportSave(parent, path, error);
}
