// The grid file as a puzzle format; its bytes are those of grid_file.h.
#include "grid/puzzle_formats.h"

namespace grid {

namespace {

class GridFileFormat final : public PuzzleFormat
{
public:
    QString extension() const override { return QStringLiteral("grd"); }

    PuzzleFileRead read(const QString& path) const override { return {readPuzzle(path), {}, PuzzleProblem::None}; }

    FieldsRead readAnswers(const QString& path) const override { return readGridFile(path, kCellCount); }

    // A grid file keeps no solver's letters and no title.
    QByteArray bytes(const PuzzleFile& file) const override
    {
        return gridFileBytes(file.puzzle.answers, file.typedDefinitions.value_or(definitionsText(file.puzzle)));
    }
};

}  // namespace

const PuzzleFormat& gridFileFormat()
{
    static const GridFileFormat format;
    return format;
}

}  // namespace grid
