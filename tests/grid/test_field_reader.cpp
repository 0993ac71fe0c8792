// The field reader's rules, the Windows-1252 conversions and the quoting that the writers use.
#include "grid/field_reader.h"

#include <QTest>

// Feeds literal byte strings to the parser and compares the lists of strings it gives, then checks
// the code page conversions and the quoting, partly by reading their output back through the same
// parser. Qt Test calls the private slots in declaration order. A slot whose name ends in _data
// fills a table first, and the slot of the same name then runs once per row, fetching the columns
// by name. The slots share no state and touch no file, so each can run alone.
class TestFieldReader : public QObject
{
    Q_OBJECT

private slots:
    void fields_data();
    void fields();
    void readFieldsStopsAtCount();
    void skip();
    void longFieldKeepsItsStart();
    void everyByteRoundTrips();
    void encodeOutsideCodePage_data();
    void encodeOutsideCodePage();
    void quotedValueReadsBackWhole_data();
    void quotedValueReadsBackWhole();
};

void TestFieldReader::fields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    const QString c = QStringLiteral("C");
    const QString d = QStringLiteral("D");
    const QString ab = QStringLiteral("A,B");
    // A null string, which QString compares equal to an empty one, so these rows do not tell a
    // null field from an empty one.
    const QString none;

    QTest::newRow("CR LF") << QByteArray("A,B\r\nC\r\n") << QStringList{a, b, c};
    QTest::newRow("LF") << QByteArray("A,B\nC\n") << QStringList{a, b, c};
    QTest::newRow("lone CR") << QByteArray("A,B\rC\r") << QStringList{a, b, c};
    QTest::newRow("LF CR is two line ends") << QByteArray("A\n\rB\r\n") << QStringList{a, none, b};
    // After A's own line end, CR LF, LF and CR each close an empty line, which gives three empty
    // fields before B.
    QTest::newRow("empty lines") << QByteArray("A\r\n\r\n\n\rB\r\n") << QStringList{a, none, none, none, b};
    QTest::newRow("empty fields") << QByteArray(",,A,,B\r\n") << QStringList{none, none, a, none, b};
    QTest::newRow("comma before line end") << QByteArray("A,\r\nB\r\n") << QStringList{a, none, b};
    // A comma promises another field even when the file ends there, whereas a final line end
    // promises none, as the row "nothing after last line end" shows.
    QTest::newRow("comma at file end") << QByteArray("A,") << QStringList{a, none};
    QTest::newRow("no final line end") << QByteArray("A\r\nB,C") << QStringList{a, b, c};
    QTest::newRow("nothing after last line end") << QByteArray("A\r\n") << QStringList{a};
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // Spaces and tabs are trimmed at a field's edges only: "C D" keeps its inner space, and a line
    // of blanks still counts as one empty field.
    QTest::newRow("blanks around fields")
        << QByteArray("  A  ,\tB\t, C D \r\n \t\r\n") << QStringList{a, b, QStringLiteral("C D"), none};
    QTest::newRow("quoted commas") << QByteArray("\"A,B\",C\r\n") << QStringList{ab, c};
    QTest::newRow("quoted keeps blanks") << QByteArray("\" A \",B\r\n") << QStringList{QStringLiteral(" A "), b};
    QTest::newRow("blanks before a quote") << QByteArray("A,  \"B,C\"  ,D") << QStringList{a, QStringLiteral("B,C"), d};
    // Whatever stands between the closing quote and the next comma is dropped, so the x vanishes
    // and B stays the second field.
    QTest::newRow("text after closing quote") << QByteArray("\"A\" x,B\r\n") << QStringList{a, b};
    QTest::newRow("empty quotes") << QByteArray("\"\",A\r\n") << QStringList{none, a};
    // A quote opens a quoted field only at the field's start. Here it comes after A, so it is
    // plain text and the comma behind it still separates.
    QTest::newRow("quote inside unquoted field") << QByteArray("A\"B,C\"\r\n")
                                                 << QStringList{QStringLiteral("A\"B"), QStringLiteral("C\"")};
    // A quote left open ends with its line and no later field moves.
    QTest::newRow("unclosed quote CR LF") << QByteArray("\"A,B\r\n\r\nC,D\r\n") << QStringList{ab, none, c, d};
    // With one-character line ends, the first ends the open quote and the second is the empty
    // line. Taking both as one end would lose the empty field and move C and D.
    QTest::newRow("unclosed quote LF") << QByteArray("\"A,B\n\nC,D\n") << QStringList{ab, none, c, d};
    QTest::newRow("unclosed quote CR") << QByteArray("\"A,B\r\rC,D\r") << QStringList{ab, none, c, d};
    QTest::newRow("unclosed quote at file end") << QByteArray("C,\"A,B") << QStringList{c, ab};
}

void TestFieldReader::fields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);

    // The limit of 100 is far above the five fields of the longest row, so reading stops at the
    // end of the bytes and a surplus field would show.
    QCOMPARE(grid::readFields(bytes, 100), expected);
}

void TestFieldReader::readFieldsStopsAtCount()
{
    // The bytes hold three fields; the third must stay unread once two are found.
    QCOMPARE(grid::readFields("A,B\r\nC\r\n", 2), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

void TestFieldReader::skip()
{
    grid::FieldReader reader("A,\"B,C\"\r\nD\r\n");
    // The quoted "B,C" counts as one field. Splitting at its comma would leave the reader on C
    // instead of D.
    QVERIFY(reader.skip(2));
    QCOMPARE(reader.next(), std::optional<QString>(QStringLiteral("D")));
    QVERIFY(!reader.next());

    grid::FieldReader shortReader("A,B\r\n");
    // Two fields cannot satisfy a skip of three, and the reader reports that by returning false.
    QVERIFY(!shortReader.skip(3));
}

void TestFieldReader::longFieldKeepsItsStart()
{
    // A field past the cap keeps its first characters, and the fields after it are still
    // found where they are.
    QByteArray bytes(grid::kMaxFieldLength + 904, 'A');
    // The B is the first character past the cap, so keeping one character too many would show as a
    // B at the end of the field.
    bytes.replace(grid::kMaxFieldLength, 1, "B");
    bytes += ",C\r\n";
    const QStringList fields = grid::readFields(bytes, 3);
    QCOMPARE(fields.size(), 2);
    QCOMPARE(fields.at(0), QString(grid::kMaxFieldLength, QLatin1Char('A')));
    QCOMPARE(fields.at(1), QStringLiteral("C"));
}

void TestFieldReader::everyByteRoundTrips()
{
    QByteArray all;
    // The counter is an int because a char could never reach 256 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));

    const QString text = grid::decodeWindows1252(all);
    // One UTF-16 unit per byte, which is what lets the checks below use the byte value as the
    // index.
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0x80), QChar(0x20AC));  // euro sign
    QCOMPARE(text.at(0x9C), QChar(0x0153));  // oe ligature
    QCOMPARE(text.at(0xE9), QChar(0x00E9));  // e acute
    QCOMPARE(text.at(0x81), QChar(0x0081));  // unassigned bytes keep their value
    QCOMPARE(grid::encodeWindows1252(text), all);

    // Through the reader too: a field made of every byte that is not a delimiter or a quote.
    QByteArray field;
    for (char byte : all) {
        if (byte != ',' && byte != '\r' && byte != '\n' && byte != '"')
            field.append(byte);
    }
    field = "x" + field + "x";  // so that the blanks inside are not at an edge
    // Asks for two fields though one is expected, so a byte wrongly taken as a separator would
    // show as a second entry.
    QCOMPARE(grid::readFields(field + "\r\n", 2), QStringList{grid::decodeWindows1252(field)});
}

void TestFieldReader::encodeOutsideCodePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("letter outside") << QStringLiteral("\u0100B") << QByteArray("?B");
    // The four UTF-8 bytes become two UTF-16 units, yet a single question mark must come out. The
    // literal is split before B because B is a hex digit and would otherwise join the \x80 escape.
    QTest::newRow("character beyond 16 bits")
        << QString::fromUtf8("A\xF0\x9F\x98\x80" "B") << QByteArray("A?B");
    // ICU marks what it cannot write with 0x1A: a real U+001A must not turn into '?'.
    QTest::newRow("U+001A beside a character outside")
        << (QString(QChar(0x1A)) + QChar(0x100)) << QByteArray("\x1A?");
}

void TestFieldReader::encodeOutsideCodePage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);

    QCOMPARE(grid::encodeWindows1252(text), expected);
}

void TestFieldReader::quotedValueReadsBackWhole_data()
{
    QTest::addColumn<QString>("value");

    for (int byte = 0; byte < 256; ++byte) {
        // A line break cannot be in a value; a lone quote cannot be kept by any quoting.
        if (byte == '\r' || byte == '\n' || byte == '"')
            continue;
        // The explicit length of 1 keeps byte 0 as a real one-character value instead of an empty
        // string.
        const QString value = grid::decodeWindows1252(QByteArray(1, char(byte)));
        QTest::addRow("byte 0x%02x", byte) << value;
    }
    QTest::newRow("comma inside") << QStringLiteral("Roi d'Italie, Auteur");
    QTest::newRow("commas only") << QStringLiteral(",,");
    QTest::newRow("leading blanks") << QStringLiteral("  A");
    QTest::newRow("trailing tab") << QStringLiteral("A\t");
    QTest::newRow("blanks around a comma") << QStringLiteral(" , ");
    QTest::newRow("empty") << QString();
}

// Each value is quoted if needed, encoded and read back with a second field behind it. "Roi
// d'Italie, Auteur" written bare would give three fields, and the limit of 3 leaves room for that
// extra one to show. The field "next" also proves that the value's quoting ends where it should.
void TestFieldReader::quotedValueReadsBackWhole()
{
    QFETCH(QString, value);

    const QByteArray line = grid::encodeWindows1252(grid::quotedWhenNeeded(value) + QStringLiteral(",next\r\n"));
    QCOMPARE(grid::readFields(line, 3), (QStringList{value, QStringLiteral("next")}));
}

QTEST_APPLESS_MAIN(TestFieldReader)
#include "test_field_reader.moc"
