// Fuzzes the grid file reader on the bytes of a damaged file: it must fail with PastEnd
// exactly when fewer fields than asked are there, and the check's shorter read (196 cells)
// must agree with the full read used to open a grid.
#include "fuzz_check.h"
#include "grid/field_reader.h"
#include "grid/grid_file.h"
#include "scratch_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzzing::writeScratchFile(bytes);

    const grid::FieldsRead opened = grid::readGridFile(path);
    FUZZ_CHECK(opened.fields.size() <= grid::kGridFieldCount);
    FUZZ_CHECK(opened.ok() == (opened.fields.size() == grid::kGridFieldCount));
    FUZZ_CHECK(opened.ok() || opened.error == grid::FileError::PastEnd);
    FUZZ_CHECK(opened.fields == grid::readFields(bytes, grid::kGridFieldCount));

    const grid::FieldsRead checked = grid::readGridFile(path, grid::kCellCount);
    FUZZ_CHECK(checked.fields == opened.fields.mid(0, grid::kCellCount));
    FUZZ_CHECK(checked.ok() == (opened.fields.size() >= grid::kCellCount));
    return 0;
}
