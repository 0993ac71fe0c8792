// What the print and export tests share: the shipped grids read line by line, the tools that
// read a PDF back (poppler-utils), and text compared without regard to line breaks.
#pragma once

#include "grid/grid_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTest>

namespace exporttest {

inline QString shippedDirectory()
{
    return QStringLiteral(CRUCIVERBE_SOURCE_DIR "/resources/grids");
}

inline QStringList shippedGridNames()
{
    return QDir(shippedDirectory()).entryList({QStringLiteral("*.grd")}, QDir::Files, QDir::Name);
}

// A shipped grid read line by line, apart from the program's field reader: these files hold
// no quotes and no comma inside a definition.
struct ShippedGrid
{
    QString path;
    QStringList answers;  // 196, "$" for black cells
    QStringList across;   // 14 row lines
    QStringList down;     // 14 column lines
    QString level;
};

inline ShippedGrid shippedGrid(const QString& name)
{
    ShippedGrid shipped;
    shipped.path = QDir(shippedDirectory()).filePath(name);
    QFile file(shipped.path);
    if (!file.open(QIODevice::ReadOnly))
        return shipped;
    QStringDecoder decode("windows-1252");
    const QStringList lines = QString(decode(file.readAll())).split(QStringLiteral("\r\n"));
    for (int row = 0; row < 14 && row < lines.size(); ++row)
        shipped.answers += lines.at(row).split(QLatin1Char(','));
    shipped.across = lines.mid(14, 14);  // then the line of full stops
    shipped.down = lines.mid(29, 14);
    shipped.level = lines.value(43);
    return shipped;
}

// The definitions of a row or column line: what stands between its "..." after the tag.
inline QStringList definitionsIn(const QString& line)
{
    QStringList definitions;
    const QStringList pieces = line.split(QStringLiteral("..."));
    for (const QString& piece : pieces.mid(1)) {
        if (!piece.trimmed().isEmpty())
            definitions.append(piece.trimmed());
    }
    return definitions;
}

// The grid as the export functions take it.
inline grid::Puzzle puzzleOf(const QString& name)
{
    const grid::PuzzleRead read = grid::readPuzzle(QDir(shippedDirectory()).filePath(name));
    return read.puzzle;
}

// Runs `program` and gives its standard output; fails the test when it cannot run or fails.
inline QByteArray runTool(const QString& program, const QStringList& arguments, int timeoutMs = 60000)
{
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty()) {
        QTest::qFail(qPrintable(program + QStringLiteral(" is missing (see dev.sh)")), __FILE__, __LINE__);
        return QByteArray();
    }
    QProcess process;
    process.start(executable, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        QTest::qFail(qPrintable(program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError())),
                     __FILE__, __LINE__);
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

// Every run of white space (line breaks, no-break spaces) as one space, and none after a
// hyphen, where a line may break ("bien-" at the end of one line, "aimée" on the next).
// Apply it to both texts compared.
inline QString flattened(const QString& text)
{
    static const QRegularExpression space(QStringLiteral("[\\s\\x{00a0}]+"));
    static const QRegularExpression afterHyphen(QStringLiteral("- "));
    return QString(text).replace(space, QStringLiteral(" ")).replace(afterHyphen, QStringLiteral("-")).trimmed();
}

// Without any white space: the letters of the grid, drawn cell by cell, read as one word.
inline QString squeezed(const QString& text)
{
    static const QRegularExpression space(QStringLiteral("[\\s\\x{00a0}]+"));
    return QString(text).remove(space);
}

// The text of page `page` (from 1) of the PDF at `path`, in the order it was drawn.
inline QString pdfPageText(const QString& path, int page)
{
    const QString number = QString::number(page);
    return QString::fromUtf8(runTool(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                      QStringLiteral("-f"), number, QStringLiteral("-l"), number, path,
                                      QStringLiteral("-")}));
}

inline int pdfPageCount(const QString& path)
{
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {path}));
    const QRegularExpressionMatch match = pages.match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace exporttest
