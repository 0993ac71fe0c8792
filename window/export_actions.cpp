#include "window/export_actions.h"

#include "window/messages.h"
#include "window/window_user.h"
#include "grid/puzzle_formats.h"
#include "export/printed_page.h"
#include "commands/texts.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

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

namespace exportDialogs {

std::optional<commands::PageChoice> askPageChoice(QWidget* parent, const QString& title, bool lettersOffered)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("DlgOptionsImpression"));
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(texts::printOptionsIntro(), &dialog));
    auto* letters = new QCheckBox(texts::printWithLetters(), &dialog);
    letters->setObjectName(QStringLiteral("ChkLettres"));
    letters->setEnabled(lettersOffered);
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
    return commands::PageChoice{letters->isChecked(), solution->isChecked()};
}

QString askSavePath(QWidget* parent, const QString& title, const QString& folder,
                    const commands::SaveQuestion& question)
{
    QFileDialog dialog(parent, title, folder);
    dialog.setObjectName(question.dialogName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(question.filter);
    dialog.setDefaultSuffix(question.suffix);
    dialog.selectFile(question.proposedName);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    messages::giveBackFocus(parent);
    return accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace exportDialogs

void printGrid(QWidget* parent, const ExportSource& source, QPrinter* printer)
{
    WindowUser user(parent);
    std::unique_ptr<QPrinter> ownPrinter;
    commands::Printing printing;
    printing.choosePrinter = [&](const ExportSource& chosen) {
        if (!printer) {
            ownPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer = ownPrinter.get();
        }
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
    commands::exportIpuz(user, source, [](const QString& path, const ExportSource& written, const commands::PageChoice&) {
        return grid::ipuzFormat().write(
            path, {written.puzzle, written.letters, QFileInfo(written.fileName).completeBaseName(), std::nullopt});
    });
}
