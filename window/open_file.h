// « Ouvrir… »: the file dialog for a grid anywhere.
#pragma once

#include <QString>

class QWidget;

namespace openFile {

// The chosen grid file's path, or empty when the user cancelled. The dialog starts in
// `directory` and lists the kinds of grid file the program reads.
QString askGridFile(QWidget* parent, const QString& directory);

}  // namespace openFile
