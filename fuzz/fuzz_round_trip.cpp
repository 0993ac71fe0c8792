// Fuzzes the writers against the reader: every value without a double quote or a line
// break that gridFileBytes or progressFileBytes writes reads back whole and in its place.
#include "fuzz_check.h"
#include "grid/field_reader.h"
#include "grid/grid_file.h"
#include "grid/progress_file.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

namespace {

// A Windows-1252 text (so that the writer's encoding keeps it) without quote or line break.
QString consumeValue(FuzzedDataProvider& input, size_t maxLength)
{
    const std::string raw = input.ConsumeRandomLengthString(maxLength);
    QString value = grid::decodeWindows1252(QByteArray(raw.data(), qsizetype(raw.size())));
    value.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return value;
}

QString withoutEdgeBlanks(QString text)
{
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (!text.isEmpty() && blank(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    return text;
}

void gridRoundTrip(FuzzedDataProvider& input)
{
    QStringList cells;
    for (int i = 0; i < grid::kCellCount; ++i)
        cells.append(consumeValue(input, 4));
    // The editor's text, its lines joined with one of the three line ends: one style per
    // text, since a CR ending a line and the LF ending an empty next one read as one CR LF.
    static const char* const kLineEnds[] = {"\r\n", "\n", "\r"};
    const QLatin1String lineEnd(kLineEnds[input.ConsumeIntegralInRange(0, 2)]);
    QStringList lines;
    const int lineCount = input.ConsumeIntegralInRange(1, 40);
    for (int i = 0; i < lineCount; ++i)
        lines.append(consumeValue(input, 80));
    const QString definitions = lines.join(lineEnd);

    const QByteArray bytes = grid::gridFileBytes(cells, definitions);
    const QStringList fields = grid::readFields(bytes, grid::kCellCount + lineCount + 1);
    FUZZ_CHECK(fields.size() == grid::kCellCount + lineCount);
    FUZZ_CHECK(fields.mid(0, grid::kCellCount) == cells);
    // Definitions are written as typed: the reader drops the blanks at a line's edges
    // unless the line needed quoting for a comma.
    for (int i = 0; i < lineCount; ++i)
        FUZZ_CHECK(withoutEdgeBlanks(fields.at(grid::kCellCount + i)) == withoutEdgeBlanks(lines.at(i)));
}

void progressRoundTrip(FuzzedDataProvider& input)
{
    grid::Progress progress;
    progress.path = consumeValue(input, 120);
    progress.fileName = consumeValue(input, 40);
    for (int i = 0; i < grid::kCellCount; ++i)
        progress.cells.append(consumeValue(input, 4));

    const QByteArray bytes = grid::progressFileBytes(progress);
    const QStringList fields = grid::readFields(bytes, grid::kProgressFieldCount + 1);
    FUZZ_CHECK(fields.size() == grid::kProgressFieldCount);
    FUZZ_CHECK(fields.at(0) == progress.path);
    FUZZ_CHECK(fields.at(1) == progress.fileName);
    FUZZ_CHECK(fields.mid(2) == progress.cells);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool())
        gridRoundTrip(input);
    else
        progressRoundTrip(input);
    return 0;
}
