// The ipuz crossword as a puzzle format: read by ipuz_file.h, written by ipuz_writer.h.
#include "grid/ipuz_file.h"
#include "grid/ipuz_writer.h"
#include "grid/puzzle_formats.h"

namespace grid {

namespace {

class IpuzFormat final : public PuzzleFormat
{
public:
    QString extension() const override { return QStringLiteral("ipuz"); }

    // Read whole or not at all: on failure the puzzle is empty and the error is IoError
    // unless the file itself could not be read.
    PuzzleFileRead read(const QString& path) const override
    {
        const IpuzRead ipuz = readIpuzFile(path);
        PuzzleFileRead result;
        result.problem = ipuz.problem;
        if (ipuz.ok()) {
            result.read.puzzle = ipuz.puzzle;
            result.read.fieldsRead = kGridFieldCount;
            result.saved = ipuz.saved;
        } else {
            result.read.error = ipuz.problem == PuzzleProblem::Unreadable ? ipuz.fileError : FileError::IoError;
        }
        return result;
    }

    FieldsRead readAnswers(const QString& path) const override
    {
        const PuzzleFileRead whole = read(path);
        FieldsRead answers;
        answers.error = whole.read.error;
        if (whole.ok())
            answers.fields = whole.read.puzzle.answers;
        return answers;
    }

    QByteArray bytes(const PuzzleFile& file) const override
    {
        return ipuzBytes(file.puzzle, file.letters, file.title);
    }
};

}  // namespace

const PuzzleFormat& ipuzFormat()
{
    static const IpuzFormat format;
    return format;
}

}  // namespace grid
