// Fuzzes the printed page: whatever the puzzle holds (long lines, many definitions, any
// characters), the PDF is well formed: its header, a cross-reference table where the trailer
// says, and its end mark.
#include "export/printed_page.h"
#include "fuzz_check.h"
#include "fuzzed_puzzle.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Fonts need a QGuiApplication; no display is needed for a PDF.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QGuiApplication> application(new QGuiApplication(*argc, *argv));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const exporting::PageOptions options{input.ConsumeBool(), input.ConsumeBool()};
    const fuzzing::FuzzedPuzzle drawn = fuzzing::consumePuzzle(input, 60);
    const QByteArray pdf = exporting::pdfBytes({drawn.puzzle, drawn.letters, drawn.title}, options);

    FUZZ_CHECK(pdf.startsWith("%PDF-"));
    FUZZ_CHECK(pdf.trimmed().endsWith("%%EOF"));
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    FUZZ_CHECK(startxref > 0);
    bool ok = false;
    const qsizetype table = pdf.mid(startxref + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    FUZZ_CHECK(ok && table > 0 && table < startxref);
    FUZZ_CHECK(pdf.mid(table, 4) == "xref");
    return 0;
}
