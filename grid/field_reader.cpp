#include "grid/field_reader.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <utility>

namespace grid {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
}  // namespace

QString decodeWindows1252(const QByteArray& bytes)
{
    // Every byte is one character: decode the 256 of them once, since opening an ICU
    // decoder for each field costs more than reading the whole file.
    static const QString table = []() -> QString {
        QByteArray all(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        QStringDecoder decoder("windows-1252");
        Q_ASSERT(decoder.isValid());
        return decoder.decode(all);
    }();
    Q_ASSERT(table.size() == 256);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = table.at(uchar(byte));
    return text;
}

QByteArray encodeWindows1252(const QString& text)
{
    QStringEncoder encoder("windows-1252");
    Q_ASSERT(encoder.isValid());
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes;
    // ICU writes 0x1A for what the code page lacks, the very byte of U+001A: encode again one
    // character at a time, so that only what is missing becomes '?' (more telling to the author).
    bytes.clear();
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        // A fresh encoder each time: resetState() leaves hasError() set.
        QStringEncoder single("windows-1252");
        const QByteArray one = single.encode(QStringView(text).mid(i, length));
        bytes += single.hasError() ? QByteArray(1, '?') : one;
        i += length;
    }
    return bytes;
}

FieldReader::FieldReader(QByteArray bytes) : m_bytes(std::move(bytes)) {}

std::optional<QString> FieldReader::next()
{
    const qsizetype size = m_bytes.size();
    // m_pos == size: after a final line end nothing is left, after a final comma the empty
    // field it opens. m_pos > size: the bytes themselves ended the last field.
    if (m_pos > size || (m_pos == size && (size == 0 || m_bytes.at(size - 1) != ',')))
        return std::nullopt;
    const char* data = m_bytes.constData();
    qsizetype pos = m_pos;
    while (pos < size && isBlank(data[pos]))
        ++pos;

    qsizetype begin = pos;
    qsizetype end = pos;
    if (pos < size && data[pos] == '"') {
        begin = ++pos;
        // A quote left open ends with its line, so one stray quote cannot swallow the
        // rest of the file and shift every later field.
        while (pos < size && data[pos] != '"' && !isLineEnd(data[pos]))
            ++pos;
        end = pos;
        if (pos < size && data[pos] == '"')
            ++pos;  // the closing quote; a line end stays to end the field
        while (pos < size && data[pos] != ',' && !isLineEnd(data[pos]))
            ++pos;
    } else {
        while (pos < size && data[pos] != ',' && !isLineEnd(data[pos]))
            ++pos;
        end = pos;
        while (end > begin && isBlank(data[end - 1]))
            --end;
    }

    // Step over the delimiter: a comma, or one line end (CR LF counts as one).
    if (pos < size) {
        if (data[pos] == '\r' && pos + 1 < size && data[pos + 1] == '\n')
            ++pos;
        ++pos;
    } else {
        pos = size + 1;  // no delimiter: no field follows
    }
    m_pos = pos;
    return decodeWindows1252(QByteArray::fromRawData(data + begin, std::min(end - begin, kMaxFieldLength)));
}

bool FieldReader::skip(int count)
{
    for (int i = 0; i < count; ++i) {
        if (!next())
            return false;
    }
    return true;
}

QStringList readFields(const QByteArray& bytes, int count)
{
    FieldReader reader(bytes);
    QStringList fields;
    fields.reserve(count);
    while (fields.size() < count) {
        std::optional<QString> field = reader.next();
        if (!field)
            break;
        fields.append(*field);
    }
    return fields;
}

QString quotedWhenNeeded(const QString& value)
{
    if (value.contains(QLatin1Char('"')))
        return value;
    const bool blankAtEdge = !value.isEmpty()
        && (value.front() == QLatin1Char(' ') || value.front() == QLatin1Char('\t')
            || value.back() == QLatin1Char(' ') || value.back() == QLatin1Char('\t'));
    if (blankAtEdge || value.contains(QLatin1Char(',')))
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

}  // namespace grid
