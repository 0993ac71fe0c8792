#include "commands/export_grid.h"

#include "commands/texts.h"
#include "grid/grid.h"
#include "session/solving_session.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

namespace commands {

namespace {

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
std::optional<PageChoice> askPageChoice(User& user, const QString& title, const ExportSource& source)
{
    // Nothing typed yet: there is nothing of the solver's to print.
    const bool lettersOffered = hasLetters(source);
    std::optional<PageChoice> choice = user.askPageChoice(title, lettersOffered);
    if (choice)
        choice->withLetters = choice->withLetters && lettersOffered;
    return choice;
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

// Asks where to write, writes, and says so when the file could not be written.
void writeAsked(User& user, const QString& title, const ExportSource& source, const PageChoice& choice,
                const SaveQuestion& question, const WriteExport& write)
{
    const QString path = user.askSavePath(title, proposedFolder(source), question);
    if (path.isEmpty())
        return;
    Busy busy(user);
    const grid::FileError error = write(path, source, choice);
    busy.release();
    if (error != grid::FileError::None)
        user.showError(texts::exportFailed(QDir::toNativeSeparators(path), reasonOf(error), grid::errorNumber(error)),
                       texts::applicationTitle());
}

}  // namespace

ExportSource exportSource(const session::SolvingSession& solving)
{
    ExportSource source;
    source.puzzle = solving.puzzle();
    // The solver's own letters: the "$" of black cells is no letter of his.
    for (int i = 0; i < solving.shape().cellCount(); ++i)
        source.letters.append(solving.isBlack(i) ? QString() : solving.text(i));
    const QFileInfo file(solving.path());
    source.fileName = solving.fileName().isEmpty() ? file.fileName() : solving.fileName();
    source.directory = file.absolutePath();
    return source;
}

void printGrid(User& user, const ExportSource& source, const Printing& printing)
{
    const std::optional<PageChoice> choice = askPageChoice(user, texts::printTitle(), source);
    if (!choice || !printing.choosePrinter(source))
        return;
    Busy busy(user);
    const bool printed = printing.print(source, *choice);
    busy.release();
    if (!printed)
        user.showError(texts::printFailed(), texts::applicationTitle());
}

void exportPdf(User& user, const ExportSource& source, const WriteExport& write)
{
    const std::optional<PageChoice> choice = askPageChoice(user, texts::exportPdfTitle(), source);
    if (!choice)
        return;
    const SaveQuestion question{proposedName(source, QStringLiteral("pdf")), QStringLiteral("pdf"),
                                texts::pdfFilter(), QStringLiteral("DlgExportPdf")};
    writeAsked(user, texts::exportPdfTitle(), source, *choice, question, write);
}

void exportIpuz(User& user, const ExportSource& source, const WriteExport& write)
{
    const SaveQuestion question{proposedName(source, QStringLiteral("ipuz")), QStringLiteral("ipuz"),
                                texts::ipuzFilter(), QStringLiteral("DlgExportIpuz")};
    writeAsked(user, texts::exportIpuzTitle(), source, PageChoice{}, question, write);
}

}  // namespace commands
