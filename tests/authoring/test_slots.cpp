// Slots of a draft: the runs through a cell across and down, their patterns, and every slot.
#include "fixtures.h"

#include "authoring/slots.h"

#include <QtTest>

using namespace authoring;
using namespace Qt::StringLiterals;

namespace {

// Across: CA.E (H1), then pairs in F2..F4 and a lone B; down: CAP, ..X, E alone, ... and B...;
// a lone Q in row 6.
const QStringList kRows = {
    QStringLiteral("CA.E#B"),
    QStringLiteral("A#.#.."),
    QStringLiteral("P#X#.."),
    QStringLiteral("####.."),
    QStringLiteral("#"),
    QStringLiteral("Q"),
};

// An absent slot becomes an empty string, which is what the data rows give for a direction without
// a word.
QString keyOf(const std::optional<Slot>& slot)
{
    return slot ? fixtures::slotKey(*slot) : QString();
}

}  // namespace

class TestSlots : public QObject
{
    Q_OBJECT

private slots:
    void cellCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<char>("code");
        // '.' stands for an empty cell, and a lone space counts as empty too.
        QTest::newRow("vide") << QString() << '.';
        QTest::newRow("espace") << QStringLiteral(" ") << '.';
        QTest::newRow("case noire") << QStringLiteral("$") << '#';
        QTest::newRow("minuscule") << QStringLiteral("a") << 'A';
        QTest::newRow("accent") << QStringLiteral("É") << 'E';
        // A filled cell that is not one letter gets '?' rather than '.', so it is not mistaken for
        // a cell still to fill.
        QTest::newRow("chiffre") << QStringLiteral("7") << '?';
        QTest::newRow("deux lettres") << QStringLiteral("AB") << '?';
        // Unlike É, which loses its accent and stays one letter, Œ becomes OE and no longer fits
        // one cell.
        QTest::newRow("œ, deux lettres en grille") << QStringLiteral("Œ") << '?';
    }

    void cellCode()
    {
        QFETCH(QString, text);
        QFETCH(char, code);
        // The qualification is needed: inside the class, plain cellCode would name this test slot.
        QCOMPARE(authoring::cellCode(text), code);
    }

    void slotsThroughCell_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<QString>("horizontalPattern");
        QTest::addColumn<QString>("verticalPattern");
        QTest::newRow("coin, deux mots") << 0 << u"H@0"_s << u"V@0"_s << u"CA.E"_s << u"CAP"_s;
        QTest::newRow("case vide") << 2 << u"H@0"_s << u"V@2"_s << u"CA.E"_s << u"..X"_s;
        // Cell 16 is row 1, column 2, counted from zero. Its neighbours 15 and 17 are black, so it
        // has no across slot, while the down slot is keyed by its top cell, 2.
        QTest::newRow("milieu d'un mot vertical") << 16 << u""_s << u"V@2"_s << u""_s << u"..X"_s;
        QTest::newRow("lettre seule en ligne") << 5 << u""_s << u"V@5"_s << u""_s << u"B..."_s;
        // indexAt(3, 5) is 3 * 14 + 5 = 47, the last cell of both its slots: 46 to 47 across and
        // 5, 19, 33, 47 down.
        QTest::newRow("bas d'un mot vertical") << grid::indexAt(3, 5) << u"H@46"_s << u"V@5"_s << u".."_s << u"B..."_s;
        QTest::newRow("lettre seule en colonne") << 3 << u"H@0"_s << u""_s << u"CA.E"_s << u""_s;
        QTest::newRow("case noire") << 4 << u""_s << u""_s << u""_s << u""_s;
        // A run of one cell is not a slot, so the Q at 70 has none in either direction.
        QTest::newRow("seule dans les deux sens") << grid::indexAt(5, 0) << u""_s << u""_s << u""_s << u""_s;
    }

    void slotsThroughCell()
    {
        QFETCH(int, cell);
        QFETCH(QString, horizontal);
        QFETCH(QString, vertical);
        QFETCH(QString, horizontalPattern);
        QFETCH(QString, verticalPattern);
        const Draft draft = fixtures::draftOf(kRows);
        const SlotsThrough through = slotsThrough(draft, cell);
        QCOMPARE(keyOf(through.horizontal), horizontal);
        QCOMPARE(keyOf(through.vertical), vertical);
        // A missing slot must not be dereferenced; its absence is already checked through the
        // empty key above.
        if (through.horizontal) {
            QCOMPARE(QString::fromStdString(patternOf(draft, *through.horizontal)), horizontalPattern);
            QVERIFY(through.horizontal->positionOf(cell) >= 0);
        }
        if (through.vertical)
            QCOMPARE(QString::fromStdString(patternOf(draft, *through.vertical)), verticalPattern);
    }

    void everySlotInReadingOrder()
    {
        QStringList keys;
        for (const Slot& slot : slotsOf(fixtures::draftOf(kRows)))
            keys.append(fixtures::slotKey(slot));
        // Across slots come first, row by row, then down slots column by column. V@18 therefore
        // precedes V@5: it is in column E, the other in column F, although it starts lower.
        QCOMPARE(keys, (QStringList{u"H@0"_s, u"H@18"_s, u"H@32"_s, u"H@46"_s, u"V@0"_s, u"V@2"_s, u"V@18"_s, u"V@5"_s}));
        // A full row and a full column: the edges end the runs.
        const std::vector<Slot> open = slotsOf(Draft(grid::kStandardShape));
        // With no black cell, each of the 14 rows and 14 columns is one slot, and the last is a
        // whole column.
        QCOMPARE(int(open.size()), 28);
        QCOMPARE(open.back().length(), 14);
    }

    void slotNames()
    {
        const Draft draft = fixtures::draftOf(kRows);
        QCOMPARE(slotName(*slotThrough(draft, 0, Direction::Horizontal), draft.shape()), QStringLiteral("ligne 1, de A à D"));
        QCOMPARE(slotName(*slotThrough(draft, 5, Direction::Vertical), draft.shape()), QStringLiteral("colonne F, de 1 à 4"));
        // Names count rows from 1 and letter the columns: 46 is 3 * 14 + 4, so row 4, column E.
        QCOMPARE(slotName(*slotThrough(draft, 46, Direction::Horizontal), draft.shape()), QStringLiteral("ligne 4, de E à F"));
    }
};

// Runs the tests without a GUI application. The .moc include after it is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestSlots)
#include "test_slots.moc"
