#include "grid/puzzle_formats.h"

#include <array>

namespace grid {

const PuzzleFormat& puzzleFormatFor(const QString& path)
{
    // A new format is one more file and one more line here.
    static const std::array<const PuzzleFormat*, 1> others{&ipuzFormat()};
    for (const PuzzleFormat* format : others) {
        if (format->names(path))
            return *format;
    }
    return gridFileFormat();
}

PuzzleRead readPuzzleAt(const QString& path)
{
    return puzzleFormatFor(path).read(path).read;
}

FieldsRead readAnswersAt(const QString& path)
{
    return puzzleFormatFor(path).readAnswers(path);
}

}  // namespace grid
