// Fuzzes the field reader: it must end, stay within the bytes it was given, and read the
// same fields however it is driven (all at once, a prefix, after a skip) and whatever the
// line end style.
#include "fuzz_check.h"
#include "grid/field_reader.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

QStringList allFields(const QByteArray& bytes)
{
    grid::FieldReader reader(bytes);
    QStringList fields;
    // Every field but the last ends at a delimiter, so there can be no more than this.
    const qsizetype bound = bytes.count(',') + bytes.count('\r') + bytes.count('\n') + 1;
    while (std::optional<QString> field = reader.next()) {
        fields.append(*field);
        FUZZ_CHECK(fields.size() <= bound);
    }
    FUZZ_CHECK(!reader.next() && !reader.skip(1));  // an ended reader stays ended
    return fields;
}

// CR LF and a lone CR both become LF.
QByteArray withLfLineEnds(const QByteArray& bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\r') {
            if (i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                ++i;
            out.append('\n');
        } else {
            out.append(bytes.at(i));
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList fields = allFields(bytes);

    qsizetype characters = 0;
    for (const QString& field : fields) {
        FUZZ_CHECK(!field.contains(QLatin1Char('\r')) && !field.contains(QLatin1Char('\n')));
        characters += field.size();
    }
    FUZZ_CHECK(characters <= bytes.size());  // one character per byte, delimiters dropped

    // Reading a prefix, or skipping to a field, gives the same fields as reading them all.
    const int middle = int(fields.size() / 2);
    FUZZ_CHECK(grid::readFields(bytes, middle) == fields.mid(0, middle));
    grid::FieldReader skipping(bytes);
    FUZZ_CHECK(skipping.skip(middle));
    const std::optional<QString> afterSkip = skipping.next();
    FUZZ_CHECK(afterSkip.has_value() == (middle < fields.size()));
    if (afterSkip)
        FUZZ_CHECK(*afterSkip == fields.at(middle));

    // The three line end styles read alike, and a missing final line end changes nothing.
    FUZZ_CHECK(allFields(withLfLineEnds(bytes)) == fields);
    if (!bytes.isEmpty() && !bytes.endsWith('\r') && !bytes.endsWith('\n'))
        FUZZ_CHECK(allFields(bytes + "\r\n") == fields);
    return 0;
}
