// Reading a row or column line of definitions ("H3... Roi d'Italie... Auteur de Fables").
#pragma once

#include <QString>
#include <QStringList>

namespace grid {

// The definitions a line holds, in order, without its tag and without empty pieces:
// "H3... Roi d'Italie... Auteur de Fables" with tag "H3" gives {"Roi d'Italie",
// "Auteur de Fables"}. A line that does not begin with `tag` keeps its first piece.
QStringList definitionsOf(const QString& line, const QString& tag);

}  // namespace grid
