// What a typed key may leave in a cell, and the check's comparison with accents folded.
#include "grid/letters.h"

#include <QTest>

using grid::CellEntry;

// QTest stores the values of a data column in a QVariant, so the enum has to be known to Qt's
// meta-type system before addColumn<CellEntry>() and QFETCH can carry it. The macro belongs at
// global scope, outside the class.
Q_DECLARE_METATYPE(CellEntry)

class TestLetters : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs the slots by name: cellTextForKey_data() fills the table first, then
    // cellTextForKey() runs once per row. Renaming one without the other breaks the pair.
    void cellTextForKey_data();
    void cellTextForKey();
    void sameLetters_data();
    void sameLetters();
};

void TestLetters::cellTextForKey_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<CellEntry>("entry");
    QTest::addColumn<QString>("text");

    // The two modes give different results in the rows below only for "$", which creation keeps
    // and solving turns into an empty text.
    const CellEntry solving = CellEntry::Letters;
    const CellEntry creation = CellEntry::LettersAndBlackMarker;
    QTest::newRow("small letter") << "e" << solving << "E";
    QTest::newRow("capital") << "K" << solving << "K";
    QTest::newRow("accent") << "é" << solving << "É";
    QTest::newRow("cedilla") << "ç" << creation << "Ç";
    QTest::newRow("ligature") << "œ" << solving << "Œ";
    // The capital of ÿ (U+00FF) is U+0178, outside Latin-1, so an upper-casing limited to Latin-1
    // would fail here.
    QTest::newRow("ÿ") << "ÿ" << solving << "Ÿ";
    QTest::newRow("first character only") << "ab" << solving << "A";
    // The full Unicode capital of ß is "SS". A cell takes one character, so the key leaves an
    // empty text rather than a cut-off "S".
    QTest::newRow("ß has no one-letter capital") << "ß" << solving << "";
    QTest::newRow("ﬁ ligature is two capitals") << "ﬁ" << creation << "";
    QTest::newRow("$ in a solving cell") << "$" << solving << "";
    QTest::newRow("$ in a creation cell") << "$" << creation << "$";
    QTest::newRow("space") << " " << creation << "";
    QTest::newRow("digit") << "7" << solving << "";
    QTest::newRow("comma") << "," << creation << "";
    QTest::newRow("apostrophe") << "'" << solving << "";
    QTest::newRow("hyphen") << "-" << solving << "";
    QTest::newRow("nothing") << "" << creation << "";
}

void TestLetters::cellTextForKey()
{
    QFETCH(QString, typed);
    QFETCH(CellEntry, entry);
    QFETCH(QString, text);
    QCOMPARE(grid::cellTextForKey(typed, entry), text);
}

void TestLetters::sameLetters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("same");

    // Four accented letters, each tried as the typed side and as the answer, give eight rows and
    // show that the folding works both ways.
    for (const QString& e : {QStringLiteral("É"), QStringLiteral("È"), QStringLiteral("Ê"), QStringLiteral("Ë")}) {
        QTest::newRow(qPrintable(QStringLiteral("E for ") + e)) << "E" << e << true;
        QTest::newRow(qPrintable(e + QStringLiteral(" for E"))) << e << "E" << true;
    }
    QTest::newRow("È for É") << "È" << "É" << true;
    QTest::newRow("A for À") << "A" << "À" << true;
    QTest::newRow("Â for A") << "Â" << "A" << true;
    QTest::newRow("Ä for Â") << "Ä" << "Â" << true;
    QTest::newRow("I for Î") << "I" << "Î" << true;
    QTest::newRow("Ï for I") << "Ï" << "I" << true;
    QTest::newRow("O for Ô") << "O" << "Ô" << true;
    QTest::newRow("Ö for O") << "Ö" << "O" << true;
    QTest::newRow("U for Ù") << "U" << "Ù" << true;
    QTest::newRow("Û for Ü") << "Û" << "Ü" << true;
    QTest::newRow("C for Ç") << "C" << "Ç" << true;
    QTest::newRow("Ç for C") << "Ç" << "C" << true;
    QTest::newRow("Y for Ÿ") << "Y" << "Ÿ" << true;
    QTest::newRow("black cells") << "$" << "$" << true;
    QTest::newRow("another letter") << "F" << "É" << false;
    // Folding removes the accent and keeps the letter: É becomes E, which still differs from A.
    QTest::newRow("accent on another letter") << "É" << "A" << false;
    QTest::newRow("Œ is not O") << "Œ" << "O" << false;
    QTest::newRow("$ for a letter") << "$" << "E" << false;
    // Case is not folded. Letters typed through cellTextForKey() are capitals by then, as its own
    // rows show.
    QTest::newRow("small letter for a capital") << "e" << "E" << false;
    QTest::newRow("empty") << "" << "E" << false;
}

void TestLetters::sameLetters()
{
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(bool, same);
    QCOMPARE(grid::sameLetters(typed, answer), same);
}

QTEST_APPLESS_MAIN(TestLetters)
#include "test_letters.moc"
