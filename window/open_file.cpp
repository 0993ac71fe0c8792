#include "window/open_file.h"

#include "window/messages.h"
#include "window/solver_texts.h"

#include <QFileDialog>

namespace openFile {

QString askGridFile(QWidget* parent, const QString& directory)
{
    // Qt's own dialog: the same everywhere, in French with the rest, and answerable in tests.
    QFileDialog dialog(parent, solverTexts::openTitle(), directory);
    dialog.setObjectName(QStringLiteral("DlgOuvrir"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(solverTexts::openFilters());
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (parent)
        messages::giveBackFocus(parent);
    return chosen ? dialog.selectedFiles().first() : QString();
}

}  // namespace openFile
