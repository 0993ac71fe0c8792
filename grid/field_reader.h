// Reads the comma-separated fields of grid and progress files (Windows-1252 bytes).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace grid {

// Room for a line of 2,000 definitions or a definition of 10,000 characters, all printed; a
// field much longer would freeze the list or label that shows it (a 50 MB definition takes a
// minute to lay out).
constexpr qsizetype kMaxFieldLength = 64 * 1024;

// Reading rules:
//  - A field ends at a comma or at a line end; CR LF, LF and a lone CR each end a line.
//    An empty line, or two commas in a row, give an empty field; a line that ends with a
//    comma gives an empty last field. Nothing after the file's last line end is a field.
//  - Spaces and tabs at the start and at the end of an unquoted field are dropped.
//  - A field whose first non-blank character is a double quote runs to the next double
//    quote on its line, across commas; the quotes are not part of the value. What follows
//    the closing quote up to the next comma or line end is ignored. A quote not closed on
//    its line runs to the line end.
//  - A double quote inside an unquoted field is an ordinary character.
//  - Every byte is a Windows-1252 character (0x00 to 0xFF all decode and encode back).
//  - A field keeps at most its first kMaxFieldLength characters; the rest of it is skipped.
class FieldReader
{
public:
    explicit FieldReader(QByteArray bytes);

    // The next field, or nothing when the file has no more fields.
    std::optional<QString> next();
    // Skips `count` fields; false when the file ends first.
    bool skip(int count);

private:
    QByteArray m_bytes;
    qsizetype m_pos = 0;
};

// Decodes and encodes Windows-1252 text.
QString decodeWindows1252(const QByteArray& bytes);
QByteArray encodeWindows1252(const QString& text);  // characters outside it become '?'

// Reads up to `count` fields from the start of `bytes`.
QStringList readFields(const QByteArray& bytes, int count);

// Writes `value` so that the field reader gives it back whole: between double quotes
// when it holds a comma or begins or ends with a space or tab (and holds no double quote,
// which no quoting could keep); as it is otherwise. Precondition: no line break in value.
QString quotedWhenNeeded(const QString& value);

}  // namespace grid
