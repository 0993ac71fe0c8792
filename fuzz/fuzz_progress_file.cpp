// Fuzzes the progress file reader on the bytes of a damaged "Memots": whatever it holds,
// the reader fails with PastEnd or gives the path, the file name and exactly 196 cells.
#include "fuzz_check.h"
#include "grid/field_reader.h"
#include "grid/progress_file.h"
#include "scratch_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const grid::ProgressRead read = grid::readProgressFile(fuzzing::writeScratchFile(bytes));
    const QStringList fields = grid::readFields(bytes, grid::kProgressFieldCount);

    FUZZ_CHECK(read.ok() == (fields.size() == grid::kProgressFieldCount));
    FUZZ_CHECK(read.ok() || read.error == grid::FileError::PastEnd);
    FUZZ_CHECK(read.progress.path == fields.value(0));
    FUZZ_CHECK(read.progress.fileName == fields.value(1));
    FUZZ_CHECK(read.progress.cells == fields.mid(2));
    if (read.ok())
        FUZZ_CHECK(read.progress.cells.size() == grid::kCellCount);
    return 0;
}
