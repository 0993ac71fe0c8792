// Grid files made up for the benchmarks, byte for byte as the program reads them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace bench {

// One complete grid: 196 answers (upper-case letters, "$" for black cells), 15 across and
// 14 down definition lines and a level line; CR LF line ends, Windows-1252 text.
struct SampleGrid
{
    QStringList answers;  // the 196 cell texts, row by row
    QByteArray bytes;     // the file
};

// A different grid for each `variant`, the same one on every run.
SampleGrid sampleGrid(int variant);

// Writes `count` grid files "grille_00001.grd" ... into `directory` (which must exist).
// False, with `error` set, when a file cannot be written.
bool writeGridFiles(const QString& directory, int count, QString* error);

// The name writeGridFiles gives to file number `number` (1-based).
QString gridFileName(int number);

}  // namespace bench
