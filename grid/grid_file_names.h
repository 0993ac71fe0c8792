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
    // Subdirectories (and links to them), hidden ones left out. One whose name is not UTF-8
    // is left out, as QDir leaves it out: it could not be entered.
    QStringList directories;
    // The files (and links to files) whose names end with ".grd" in any case, hidden ones
    // left out: what QDir lists, plus the names that Qt cannot decode and so leaves out
    // without a word.
    QList<ListedGridFile> grids;
};

// The subdirectories and grid files of `directory`, from one reading of it, each sorted by
// name without regard to case.
DirectoryEntries listDirectoryEntries(const QString& directory);

}  // namespace grid
