#include "commands/create_grid.h"

#include "commands/messages.h"
#include "grid/grid_file.h"
#include "window/creation_grid.h"
#include "window/directory_list.h"
#include "window/main_window.h"
#include "window/texts.h"
#include "window/widgets.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>

namespace commands {

QString definitionsTemplate()
{
    return grid::definitionsTemplate();
}

TargetName targetNameFor(const QString& directory, const QString& answer)
{
    TargetName target;
    QString name = answer.trimmed();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QStringLiteral(".") || name == QStringLiteral("..") || name.contains(QChar(0))) {
        target.problem = NameProblem::Invalid;
        return target;
    }
    // The file list shows only "*.grd": without it the new grid could never be opened.
    if (!name.endsWith(QStringLiteral(".grd"), Qt::CaseInsensitive))
        name += QStringLiteral(".grd");
    target.path = QDir(directory).filePath(name);
    if (QFileInfo::exists(target.path) || QFileInfo(target.path).isSymLink())
        target.problem = NameProblem::Exists;
    return target;
}

namespace {

// Asks for a new grid's name until it names no existing file; nothing when cancelled.
std::optional<QString> askTargetPath(MainWindow& window)
{
    QString proposed = texts::createProposedName();
    for (;;) {
        bool accepted = false;
        const QString answer = QInputDialog::getText(&window, texts::createPromptTitle(), texts::createPrompt(),
                                                     QLineEdit::Normal, proposed, &accepted);
        messages::giveBackFocus(&window);
        if (!accepted || answer.isEmpty())
            return std::nullopt;
        const TargetName target = targetNameFor(window.ui.Dir1->path(), answer);
        if (target.problem == NameProblem::None)
            return target.path;
        messages::error(&window,
                        target.problem == NameProblem::Exists ? texts::createNameExists(QFileInfo(target.path).fileName())
                                                              : texts::createNameInvalid(answer.trimmed()),
                        texts::createNameErrorTitle());
        proposed = answer;
    }
}

}  // namespace

void startCreating(MainWindow& window)
{
    MainWindow::Controls& ui = window.ui;
    ui.Cadre2->hide();
    ui.cadre1->show();
    ui.cadre1->raise();
    // The check would read the solved grid's answers over the grid being created: its menu
    // entry and Ctrl+C go with its button.
    ui.Command1->setEnabled(false);
    ui.MnuControl->setEnabled(false);
    ui.Command3->setEnabled(false);
    ui.Label6->hide();
    ui.List1->clear();
    ui.List2->clear();
    ui.Text1->show();
    ui.Text1->raise();
    window.cas().clearAll();
    const std::optional<QString> path = askTargetPath(window);
    if (!path) {
        window.unsetCursor();
        return;
    }
    ui.Label11->setText(*path);
    messages::exclamation(&window, texts::createInstructions(), texts::createInstructionsTitle());
}

grid::FileError saveNewGrid(MainWindow& window)
{
    MainWindow::Controls& ui = window.ui;
    // No name given in this creation yet (the question was cancelled), or the name now names
    // an existing file: ask again rather than write "Label11" or replace a grid silently.
    QString path = ui.Label11->text();
    if (path == texts::label11Start() || QFileInfo::exists(path)) {
        const std::optional<QString> asked = askTargetPath(window);
        if (!asked)
            return grid::FileError::None;
        path = *asked;
        ui.Label11->setText(path);
    }
    const grid::FileError error = grid::writeGridFile(path, window.cas().texts(), ui.Text1->toPlainText());
    if (error != grid::FileError::None)
        return error;
    ui.Text1->hide();
    ui.cadre1->hide();
    ui.Image2->show();
    // The new grid shows in the file list at once when it went into the directory listed.
    if (QDir(QFileInfo(path).absolutePath()) == QDir(ui.Dir1->path())) {
        window.refreshFileList();
        const QList<QListWidgetItem*> listed = ui.File1->findItems(QFileInfo(path).fileName(), Qt::MatchExactly);
        if (!listed.isEmpty())
            ui.File1->setCurrentItem(listed.first());
    }
    return grid::FileError::None;
}

}  // namespace commands
