/*
 * Runs an external filler as a child process and times it. The write methods turn words and slots
 * into text files in the work directory and return their paths, which the caller passes on to
 * run(). That method reads the deck again to learn how many words to expect, so the deck must
 * still be there when the process ends.
 */
#include "qxw_peer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace bench {

namespace {

bool writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    // A short write counts as failure, not just a file that would not open.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

}  // namespace

QxwPeer::QxwPeer(QString program, QString workDirectory)
    : m_program(std::move(program)), m_directory(std::move(workDirectory))
{
}

bool QxwPeer::available() const
{
    return QFileInfo(m_program).isExecutable();
}

QString QxwPeer::writeWords(const QString& name, const QStringList& words) const
{
    const QString path = QDir(m_directory).filePath(name);
    return writeText(path, words.join(QLatin1Char('\n')).toLatin1() + '\n') ? path : QString();
}

QString QxwPeer::writeDeck(const QString& name, const authoring::Draft& draft) const
{
    QByteArray deck;
    for (const authoring::Slot& slot : authoring::slotsOf(draft)) {
        QStringList cells;
        // Cell 7 becomes "c007". The name depends on the index alone, so two crossing slots that
        // share cell 7 both write "c007".
        for (const grid::CellIndex cell : slot.cells)
            cells.append(QStringLiteral("c%1").arg(cell, 3, 10, QLatin1Char('0')));
        // The newline after each slot matters: run() counts newlines to get the number of lights.
        deck += cells.join(QLatin1Char(' ')).toLatin1() + '\n';
    }
    const QString path = QDir(m_directory).filePath(name);
    return writeText(path, deck) ? path : QString();
}

QString QxwPeer::writeEmptyDeck(const QString& name) const
{
    const QString path = QDir(m_directory).filePath(name);
    return writeText(path, QByteArray()) ? path : QString();
}

QxwRun QxwPeer::run(const QString& wordsPath, const QString& deckPath, double timeoutSeconds) const
{
    QxwRun result;
    QProcess process;
    process.setProgram(m_program);
    process.setArguments({QStringLiteral("-b"), QStringLiteral("-d"), wordsPath, deckPath});
    process.setWorkingDirectory(m_directory);
    QElapsedTimer timer;
    timer.start();
    process.start();
    // A program that cannot start leaves the defaults: not filled, not timed out, 0 ms.
    if (!process.waitForStarted())
        return result;
    if (!process.waitForFinished(int(timeoutSeconds * 1000))) {
        process.kill();
        // Waits for the killed process to end, so that QProcess is not destroyed while it still
        // runs.
        process.waitForFinished();
        result.timedOut = true;
        result.milliseconds = double(timer.nsecsElapsed()) / 1e6;
        return result;
    }
    result.milliseconds = double(timer.nsecsElapsed()) / 1e6;
    // One "W<n> WORD" line per light.
    int lights = 0;
    QFile deck(deckPath);
    if (deck.open(QIODevice::ReadOnly))
        lights = int(deck.readAll().count('\n'));
    int words = 0;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith('W')) {
            ++words;
            // Takes what follows the first space: "W3 chat" gives "CHAT".
            result.words.append(QString::fromLatin1(line.mid(line.indexOf(' ') + 1).trimmed()).toUpper());
        }
    }
    // An empty deck has 0 lights, so a normal exit with status 0 and no word lines counts as
    // filled.
    result.filled = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && words == lights;
    return result;
}

}  // namespace bench
