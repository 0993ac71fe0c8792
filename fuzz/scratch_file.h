// One scratch file per fuzzing process, rewritten with each input, for the readers that take a path.
#pragma once

#include <QByteArray>
#include <QString>

namespace fuzzing {

// Replaces the scratch file's content with `bytes` and returns its path.
QString writeScratchFile(const QByteArray& bytes);

}  // namespace fuzzing
