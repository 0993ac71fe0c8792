/*
 * Asks the user two things in modal dialogs: what a page should carry, and under which path to
 * save. Both functions build their dialog on the stack, run it, give the focus back to the parent
 * whatever the answer, and only then read the controls. Cancelling yields no value from the first
 * and an empty string from the second, so the caller must test for these before writing.
 */
#include "window/export_dialogs.h"

#include "window/messages.h"
#include "commands/texts.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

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
    // Greyed out when there are no letters to offer; the box then stays unchecked and the choice
    // comes back with letters off.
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
    // The dialog is closed but not yet destroyed, so its boxes can still be read.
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
    // Completes a name typed without a suffix: with "pdf", "Grille05" is returned as
    // "Grille05.pdf".
    dialog.setDefaultSuffix(question.suffix);
    dialog.selectFile(question.proposedName);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    messages::giveBackFocus(parent);
    return accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace exportDialogs
