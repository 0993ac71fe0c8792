// The word-list file: what is written is read back; a missing or damaged file gives a French
// error and an empty list; the author's own words; the list made at build time.
#include "fixtures.h"

#include "authoring/french_words.h"
#include "authoring/suggestions.h"
#include "authoring/word_list_file.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace authoring;
using namespace Qt::StringLiterals;

namespace {

enum class Damage { Empty, ShortHeader, LastByteGone, ExtraByte, Magic, Version, BodyByte, LetterOutside, RanksOutOfOrder };

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

Lexicons oneLexicon(int length, const std::string& letters, const std::vector<std::uint8_t>& ranks)
{
    Lexicons lexicons;
    for (int l = kShortestWord; l <= kLongestWord; ++l)
        lexicons[l] = Lexicon(l, {}, {});
    lexicons[length] = Lexicon(length, letters, ranks);
    return lexicons;
}

}  // namespace

Q_DECLARE_METATYPE(Damage)

class TestWordList : public QObject
{
    Q_OBJECT

private slots:
    void writtenListReadsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(wordListFileName());
        const WordList list = fixtures::fixtureList();
        QCOMPARE(writeWordListFile(path, list.lexicons()), QString());
        const WordListLoad load = WordList::load(path);
        QVERIFY2(load.ok(), qPrintable(load.error));
        const std::vector<Word> expected = list.words();
        const std::vector<Word> read = load.list.words();
        QCOMPARE(read.size(), expected.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            QCOMPARE(read[i].letters, expected[i].letters);
            QCOMPARE(read[i].rank, expected[i].rank);
        }
        QCOMPARE(load.list.rankOf(QStringLiteral("CADE")), std::optional<int>(kHeadwordInflected));
        QVERIFY(load.list.lexicon(4).isRare(load.list.lexicon(4).find("CALA")));
        QVERIFY(!load.list.contains(QStringLiteral("CARE")));
    }

    void missingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("absent.dat"));
        const WordListLoad load = WordList::load(path);
        QVERIFY(!load.ok());
        QCOMPARE(load.error, QStringLiteral("La liste de mots est introuvable : %1").arg(path));
        QVERIFY(load.list.isEmpty());
        QCOMPARE(suggestionsFor(load.list, "CA..").count, 0);
    }

    void damagedFile_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("error");
        const QString damaged = QStringLiteral("La liste de mots est endommagée : %1");
        QTest::newRow("vide") << Damage::Empty << damaged;
        QTest::newRow("en-tête coupé") << Damage::ShortHeader << damaged;
        QTest::newRow("dernier octet perdu") << Damage::LastByteGone << damaged;
        QTest::newRow("octet en trop") << Damage::ExtraByte << damaged;
        QTest::newRow("autre fichier") << Damage::Magic << damaged;
        QTest::newRow("autre version") << Damage::Version
                                       << QStringLiteral("La liste de mots n'a pas le format attendu : %1");
        QTest::newRow("octet du corps changé") << Damage::BodyByte << damaged;
        QTest::newRow("lettre hors de A à Z") << Damage::LetterOutside << damaged;
        QTest::newRow("rangs dans le désordre") << Damage::RanksOutOfOrder << damaged;
    }

    void damagedFile()
    {
        QFETCH(Damage, damage);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(wordListFileName());
        // The last two are written whole, checksum and all, from what no loader may take.
        if (damage == Damage::LetterOutside)
            QCOMPARE(writeWordListFile(path, oneLexicon(3, "BOA" "A@R", {2, 2})), QString());
        else if (damage == Damage::RanksOutOfOrder)
            QCOMPARE(writeWordListFile(path, oneLexicon(3, "AIRBOA", {3, 2})), QString());
        else
            QCOMPARE(writeWordListFile(path, fixtures::fixtureList().lexicons()), QString());
        QByteArray bytes = readAll(path);
        switch (damage) {
        case Damage::Empty: bytes.clear(); break;
        case Damage::ShortHeader: bytes.truncate(20); break;
        case Damage::LastByteGone: bytes.chop(1); break;
        case Damage::ExtraByte: bytes.append('A'); break;
        case Damage::Magic: bytes[0] = 'X'; break;
        case Damage::Version: bytes[8] = 2; break;
        case Damage::BodyByte: bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 1); break;
        case Damage::LetterOutside:
        case Damage::RanksOutOfOrder: break;
        }
        writeAll(path, bytes);

        const WordListLoad load = WordList::load(path);
        QCOMPARE(load.error, error.arg(path));
        QVERIFY(load.list.isEmpty());
    }

    void authorsWords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QFile fixture(fixtures::dataPath(QStringLiteral("extra.txt")));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QTest::newRow("UTF-8") << fixture.readAll();
        QTest::newRow("Windows-1252") << QByteArray("\xC9t\xE9\r\ncr\xE8me br\xFBl\xE9" "e\r\n\x9Cuvre\r\nCade\r\n");
    }

    void authorsWords()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mes-mots.txt"));
        writeAll(path, bytes);
        WordList list = fixtures::fixtureList();
        const int before = list.size();
        WordList::ExtraWords counted;
        QCOMPARE(list.mergeExtraList(path, &counted), QString());
        QCOMPARE(counted.read, 3);
        QCOMPARE(counted.fresh, 2);
        // Été and œuvre join, first of all; Cade was there and comes first now; the rest
        // (two words, an apostrophe, a single letter) spells no grid word.
        QCOMPARE(list.size(), before + 2);
        QCOMPARE(list.rankOf(QStringLiteral("ETE")), std::optional<int>(kPreferred));
        QCOMPARE(list.rankOf(QStringLiteral("OEUVRE")), std::optional<int>(kPreferred));
        QCOMPARE(suggestionsFor(list, "CA.E").words.value(0), QStringLiteral("CADE"));
        QVERIFY(!list.contains(QStringLiteral("CREMEBRULEE")));
    }

    void authorsListRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");  // %1: the file's path
        QTest::newRow("empty") << QByteArray() << u"La liste de mots «\u00A0%1\u00A0» est vide."_s;
        QTest::newRow("blank lines") << QByteArray(" \r\n\n\t\n") << u"La liste de mots «\u00A0%1\u00A0» est vide."_s;
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                << u"«\u00A0%1\u00A0» n'est pas une liste de mots\u00A0: ce n'est pas un fichier texte."_s;
        QTest::newRow("no grid word") << QByteArray("a\nchou fleur\n1234\nanticonstitutionnellement\n")
                                      << u"La liste de mots «\u00A0%1\u00A0» ne contient aucun mot de 2 à 14 lettres."_s;
    }

    // Refused whole, with the file named: the list stays as it was.
    void authorsListRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mes mots.txt"));
        writeAll(path, bytes);
        WordList list = fixtures::fixtureList();
        WordList::ExtraWords counted{7, 7};
        QCOMPARE(list.mergeExtraList(path, &counted), message.arg(path));
        QCOMPARE(list.size(), fixtures::fixtureList().size());
        QCOMPARE(counted.read, 7);
    }

    void authorsListMissing()
    {
        WordList list = fixtures::fixtureList();
        QCOMPARE(list.mergeExtraList(QStringLiteral("/nonexistent/mes-mots.txt")),
                 QStringLiteral("La liste de mots est introuvable : /nonexistent/mes-mots.txt"));
        QCOMPARE(list.size(), fixtures::fixtureList().size());
    }

    void listMadeAtBuildTime()
    {
        const QString path = fixtures::realListPath();
        if (path.isEmpty())
            QSKIP("no mots-francais.dat: wfrench and hunspell-fr were missing at configure time");
        const WordListLoad load = WordList::load(path);
        QVERIFY2(load.ok(), qPrintable(load.error));
        QVERIFY(load.list.size() > 200000);
        // Two-letter words are the everyday ones only.
        QStringList twoLetters;
        for (const Word& word : load.list.words()) {
            if (word.letters.size() == 2)
                twoLetters.append(QString::fromStdString(word.letters));
        }
        twoLetters.sort();
        QCOMPARE(twoLetters, words::twoLetterWords());
        // Entries before their forms, rare conjugations last.
        QCOMPARE(load.list.rankOf(QStringLiteral("MAISON")), std::optional<int>(kHeadword));
        QCOMPARE(load.list.rankOf(QStringLiteral("MAISONS")), std::optional<int>(kHeadwordInflected));
        for (const char* rare : {"MANGEAMES", "MANGEASSIONS", "MANGEA", "MANGIONS", "FINIRENT"})
            QVERIFY2(load.list.rankOf(QString::fromLatin1(rare)) == std::optional<int>(kRareConjugation), rare);
        QVERIFY(load.list.rankOf(QStringLiteral("MANGE")).value_or(kRareConjugation) < kRareConjugation);
    }
};

QTEST_GUILESS_MAIN(TestWordList)
#include "test_word_list.moc"
