// The grid files of a directory, as the file list shows them, those whose names are not
// UTF-8 included.
#pragma once

#include <QList>
#include <QString>

namespace grid {

struct ListedGridFile
{
    QString name;           // as shown; a name that is not UTF-8 is decoded as Windows-1252
    bool openable = true;   // false when `name` does not lead back to the file (not UTF-8)
};

// The files of `directory` (and links to files) whose names end with ".grd" in any case,
// hidden ones left out, by name without regard to case: what QDir lists, plus the names
// that Qt cannot decode and so leaves out without a word.
QList<ListedGridFile> listGridFiles(const QString& directory);

}  // namespace grid
