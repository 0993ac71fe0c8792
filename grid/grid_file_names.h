// The grid files of a directory, as the file list shows them, those whose names are not
// UTF-8 included.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace grid {

struct ListedGridFile
{
    QString name;           // as shown; a name that is not UTF-8 is decoded as Windows-1252
    bool openable = true;   // false when `name` does not lead back to the file (not UTF-8)
};

struct DirectoryEntries
{
    QStringList directories;      // subdirectories (and links to them), hidden ones left out
    QList<ListedGridFile> grids;  // see listGridFiles
};

// The files of `directory` (and links to files) whose names end with ".grd" in any case,
// hidden ones left out, by name without regard to case: what QDir lists, plus the names
// that Qt cannot decode and so leaves out without a word.
QList<ListedGridFile> listGridFiles(const QString& directory);
// The same grids and the subdirectories, from one reading of the directory; both sorted by
// name without regard to case. A subdirectory whose name is not UTF-8 is left out, as QDir
// leaves it out: it could not be entered.
DirectoryEntries listDirectoryEntries(const QString& directory);

}  // namespace grid
