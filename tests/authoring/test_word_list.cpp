// The word-list file: what is written is read back; a missing or damaged file gives a French
// error and an empty list; the author's own words; the list made at build time.
#include "../support/hostile_files.h"
#include "fixtures.h"

#include "authoring/french_words.h"
#include "authoring/suggestions.h"
#include "authoring/word_list_file.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace authoring;
using namespace Qt::StringLiterals;

namespace {

// Values from Empty to BodyByte are made by editing the bytes of a valid file after it is written.
// LetterOutside, RanksOutOfOrder, OutOfSpelling and Twice are made by writing a bad lexicon, so
// the checksum agrees with the bad content. ColumnsDiffer starts from a valid lexicon, then gets
// both an edit and a new checksum.
enum class Damage { Empty, ShortHeader, LastByteGone, ExtraByte, Magic, Version, BodyByte, LetterOutside, RanksOutOfOrder,
                    ColumnsDiffer, OutOfSpelling, Twice };

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The checks in here return from this helper alone: on a failure the test is marked failed, but
// the calling test function goes on with its next line.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The file's checksum (FNV-1a over little-endian 32-bit words, then the last bytes one by one),
// recomputed over the body after the 68-byte header.
void recomputeChecksum(QByteArray& bytes)
{
    // Unsigned 32-bit arithmetic matters: each product wraps modulo 2^32, which is part of the
    // hash.
    std::uint32_t hash = 2166136261u;
    qsizetype i = 68;
    for (; i + 4 <= bytes.size(); i += 4) {
        std::uint32_t chunk = 0;
        // Going from the highest offset down leaves the first byte lowest: the body bytes L A N U
        // (4C 41 4E 55) give 0x554E414C. The cast to an unsigned byte keeps values above 127 from
        // being sign-extended over the other bytes.
        for (int k = 3; k >= 0; --k)
            chunk = (chunk << 8) | std::uint8_t(bytes[i + k]);
        hash = (hash ^ chunk) * 16777619u;
    }
    // At most three bytes are left here, when the body is not a multiple of four long.
    for (; i < bytes.size(); ++i)
        hash = (hash ^ std::uint8_t(bytes[i])) * 16777619u;
    // The result goes to header bytes 12 to 15, lowest byte first. The hash starts after the
    // header, so storing it does not change what was hashed.
    for (int k = 0; k < 4; ++k)
        bytes[12 + k] = char((hash >> (8 * k)) & 0xFF);
}

// Builds a full set of lexicons with words of one length only. The words are run together in
// `letters`, with one rank each: length 2, "LANU" and {2, 2} stand for LA and NU. `length` must
// lie between kShortestWord and kLongestWord.
Lexicons oneLexicon(int length, const std::string& letters, const std::vector<std::uint8_t>& ranks)
{
    Lexicons lexicons;
    for (int l = kShortestWord; l <= kLongestWord; ++l)
        lexicons[l] = Lexicon(l, {}, {});
    // Must follow the loop, which would otherwise put an empty lexicon in its place.
    lexicons[length] = Lexicon(length, letters, ranks);
    return lexicons;
}

}  // namespace

// Lets the data tables hold this type as a column. The macro specializes a Qt template, so it has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(hostile::Kind)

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
        // A difference in size ends the test here, so the loop below can index both vectors with
        // one counter.
        QCOMPARE(read.size(), expected.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            QCOMPARE(read[i].letters, expected[i].letters);
            QCOMPARE(read[i].rank, expected[i].rank);
        }
        // The expected value is wrapped in an optional because QCOMPARE wants both sides of the
        // same type; a word that is absent then fails as a plain mismatch.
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
        QCOMPARE(load.error, QStringLiteral("La liste de mots est introuvable : %1").arg(path));
        QVERIFY(load.list.isEmpty());
        // A failed load still leaves a usable list: asking it for words that fit a pattern, where
        // a dot is a free cell, finds none.
        QCOMPARE(suggestionsFor(load.list, "CA..").count, 0);
    }

    void damagedFile_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("error");
        // The %1 stays open in the table, since the temporary directory, and so the path, exists
        // only once the row runs.
        const QString damaged = QStringLiteral("La liste de mots est endommagée : %1");
        QTest::newRow("vide") << Damage::Empty << damaged;
        QTest::newRow("en-tête coupé") << Damage::ShortHeader << damaged;
        QTest::newRow("dernier octet perdu") << Damage::LastByteGone << damaged;
        QTest::newRow("octet en trop") << Damage::ExtraByte << damaged;
        QTest::newRow("autre fichier") << Damage::Magic << damaged;
        QTest::newRow("autre version") << Damage::Version
                                       << QStringLiteral("La liste de mots n'a pas le format attendu : %1");
        QTest::newRow("octet du corps changé") << Damage::BodyByte << damaged;
        QTest::newRow("lettre hors de A à Z") << Damage::LetterOutside << damaged;
        QTest::newRow("scores dans le désordre") << Damage::RanksOutOfOrder << damaged;
        QTest::newRow("lettres par position autres que les mots") << Damage::ColumnsDiffer << damaged;
        QTest::newRow("mots hors de l'ordre alphabétique") << Damage::OutOfSpelling << damaged;
        QTest::newRow("mot en double") << Damage::Twice << damaged;
    }

    // Each row writes a file, reads its bytes back, damages them where the row asks for it, writes
    // them again and loads the result. The load must give the row's message and no words at all.
    void damagedFile()
    {
        QFETCH(Damage, damage);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(wordListFileName());
        // The last ones are written whole, checksum and all, from what no loader may take.
        if (damage == Damage::LetterOutside)
            QCOMPARE(writeWordListFile(path, oneLexicon(3, "BOA" "A@R", {2, 2})), QString());
        else if (damage == Damage::RanksOutOfOrder)
            QCOMPARE(writeWordListFile(path, oneLexicon(3, "AIRBOA", {20, 30})), QString());
        else if (damage == Damage::ColumnsDiffer)
            QCOMPARE(writeWordListFile(path, oneLexicon(2, "LA" "NU", {2, 2})), QString());
        else if (damage == Damage::OutOfSpelling)
            QCOMPARE(writeWordListFile(path, oneLexicon(2, "LE" "LA", {2, 2})), QString());
        else if (damage == Damage::Twice)
            QCOMPARE(writeWordListFile(path, oneLexicon(2, "LA" "LA", {2, 2})), QString());
        else
            QCOMPARE(writeWordListFile(path, fixtures::fixtureList().lexicons()), QString());
        QByteArray bytes = readAll(path);
        switch (damage) {
        case Damage::Empty: bytes.clear(); break;
        // 20 bytes is less than the 68-byte header, so the cut falls inside the header itself.
        case Damage::ShortHeader: bytes.truncate(20); break;
        case Damage::LastByteGone: bytes.chop(1); break;
        case Damage::ExtraByte: bytes.append('A'); break;
        case Damage::Magic: bytes[0] = 'X'; break;
        // Byte 8 is in the header, which the checksum does not cover, so the version has to be
        // noticed for itself. It is the one row with a message of its own.
        case Damage::Version: bytes[8] = 9; break;
        // Flipping the lowest bit changes the byte whatever it was, for example A (0x41) to @
        // (0x40). The checksum is left as it was. The middle byte is past the header only if the
        // file has at least 136 bytes, so the fixture list must not shrink below that.
        case Damage::BodyByte: bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 1); break;
        case Damage::ColumnsDiffer:
            // Rows LA NU, then columns L N, A U: the second letter of LA becomes E in the index
            // alone, so that the pattern LA would suggest LE.
            bytes[68 + 4 + 2] = 'E';
            // With the old checksum the file would be refused for that alone, and the row would no
            // longer show that the columns are compared with the words.
            recomputeChecksum(bytes);
            break;
        case Damage::LetterOutside:
        case Damage::RanksOutOfOrder:
        case Damage::OutOfSpelling:
        case Damage::Twice: break;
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
        // The literal is split after \xE9 because the next letter, e, is a hexadecimal digit and
        // would be taken into the escape. Byte 9C is œ in Windows-1252 but a control character in
        // Latin-1, so this row tells the two encodings apart.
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
        // Read counts the entries that spell a grid word, here été, œuvre and Cade; fresh counts
        // those the list did not have, which leaves out Cade.
        QCOMPARE(counted.read, 3);
        QCOMPARE(counted.fresh, 2);
        // Été and œuvre join, first of all; Cade was there and comes first now; the rest
        // (two words, an apostrophe, a single letter) spells no grid word.
        QCOMPARE(list.size(), before + 2);
        // Accents are dropped and the ligature becomes two letters, so the words are looked up as
        // ETE and OEUVRE.
        QCOMPARE(list.rankOf(QStringLiteral("ETE")), std::optional<int>(kPreferred));
        QCOMPARE(list.rankOf(QStringLiteral("OEUVRE")), std::optional<int>(kPreferred));
        // CADE has the rank kHeadwordInflected in the fixture list, so its first place here comes
        // from the merge. value(0) gives an empty string when there are no suggestions, which
        // fails the comparison without reading out of range.
        QCOMPARE(suggestionsFor(list, "CA.E").words.value(0), QStringLiteral("CADE"));
        QVERIFY(!list.contains(QStringLiteral("CREMEBRULEE")));
    }

    // The desk's list, the list with the author's words and each fill are copies: they share
    // the index, 10 MB for the real list, and the extra words index their lengths alone again.
    void copiesShareTheIndex()
    {
        const WordList list = fixtures::fixtureList();
        const WordList copy = list;
        int lengths = 0;
        for (int length = kShortestWord; length <= kLongestWord; ++length) {
            if (list.lexicon(length).size() == 0)
                continue;
            // Equal results of having(0, 0) are taken as the sign that both lists use the same
            // index. Lengths without words are skipped above, as they have nothing to compare.
            QCOMPARE(copy.lexicon(length).having(0, 0), list.lexicon(length).having(0, 0));
            ++lengths;
        }
        // Keeps the loop from passing with nothing compared, and makes sure that some length other
        // than 6 is left for the second half.
        QVERIFY(lengths > 1);

        WordList merged = list;
        merged.mergeExtraWords({QStringLiteral("Cadeau")});
        // Cadeau has six letters, so length 6 must get a new index while the loop below finds the
        // others still shared.
        QVERIFY(merged.lexicon(6).having(0, 0) != list.lexicon(6).having(0, 0));
        for (int length = kShortestWord; length <= kLongestWord; ++length) {
            if (length != 6 && list.lexicon(length).size() > 0)
                QCOMPARE(merged.lexicon(length).having(0, 0), list.lexicon(length).having(0, 0));
        }
        QCOMPARE(merged.rankOf(QStringLiteral("CADEAU")), std::optional<int>(kPreferred));
        // Compared with a fresh fixture list instead of a fixed rank, so the check holds whether
        // or not the fixture has the word.
        QCOMPARE(list.rankOf(QStringLiteral("CADEAU")), fixtures::fixtureList().rankOf(QStringLiteral("CADEAU")));
    }

    void authorsListRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");  // %1: the file's path
        QTest::newRow("empty") << QByteArray() << u"La liste de mots «\u00A0%1\u00A0» est vide."_s;
        QTest::newRow("blank lines") << QByteArray(" \r\n\n\t\n") << u"La liste de mots «\u00A0%1\u00A0» est vide."_s;
        // The length is given because the data holds zero bytes: without it the array would stop
        // at the first one, after 8 of the 16 bytes.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                << u"«\u00A0%1\u00A0» n'est pas une liste de mots\u00A0: ce n'est pas un fichier texte."_s;
        // Each line fails for its own reason: one letter, two words, digits, and 25 letters where
        // 14 is the most.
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
        // The sevens are marker values: finding 7 again after the call shows that a refused list
        // does not touch the counts.
        WordList::ExtraWords counted{7, 7};
        QCOMPARE(list.mergeExtraList(path, &counted), message.arg(path));
        QCOMPARE(list.size(), fixtures::fixtureList().size());
        QCOMPARE(counted.read, 7);
    }

    void authorsListMissing()
    {
        WordList list = fixtures::fixtureList();
        QCOMPARE(list.mergeExtraList(QStringLiteral("/nonexistent/mes-mots.txt")),
                 QStringLiteral("La liste de mots est introuvable : /nonexistent/mes-mots.txt"));
        QCOMPARE(list.size(), fixtures::fixtureList().size());
    }

    void onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<bool>("authorsList");
        QTest::addColumn<hostile::Kind>("kind");
        QTest::addColumn<QString>("reason");
        const QString notRegular = QStringLiteral("ce n'est pas un fichier ordinaire");
        // Each kind of file is tried on both loaders: false stands for WordList::load, true for
        // mergeExtraList. The reason column is the part of the message in brackets.
        for (const bool authorsList : {false, true}) {
            const char* const which = authorsList ? "author's list" : "word-list file";
            QTest::addRow("%s: FIFO", which) << authorsList << hostile::Kind::Fifo << notRegular;
            QTest::addRow("%s: link to /dev/zero", which) << authorsList << hostile::Kind::DevZero << notRegular;
            QTest::addRow("%s: past the bound", which)
                << authorsList << hostile::Kind::Oversized
                << (authorsList ? u"le fichier dépasse 16\u00a0Mo"_s : u"le fichier dépasse 256\u00a0Mo"_s);
        }
    }

    // A list that is a device, a FIFO or too large is refused at once, with the loader's message.
    void onlyRegularFilesAreRead()
    {
        QFETCH(bool, authorsList);
        QFETCH(hostile::Kind, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(authorsList ? u"mes-mots.txt"_s : wordListFileName());
        QVERIFY(hostile::make(kind, path));
        if (kind == hostile::Kind::Oversized) {
            // Sparse: nothing is written, yet the file is a byte past the bound.
            QFile file(path);
            // The file need not be open: resize works by name. The larger product, 268435457,
            // still fits in an int.
            QVERIFY(file.resize((authorsList ? 16 : 256) * 1024 * 1024 + 1));
        }
        QString error;
        WordList list = fixtures::fixtureList();
        // A loader that opened the FIFO would wait for a writer, and one that read /dev/zero would
        // never reach an end, so the call is made through endsAtOnce. The lambda leaves its
        // message in `error` for the comparison below.
        QVERIFY(hostile::endsAtOnce(
            [&] { error = authorsList ? list.mergeExtraList(path) : WordList::load(path).error; }, path));
        // Both arguments go in with a single call, so a percent sign and digit in the path would
        // not be taken for the place of the reason.
        QCOMPARE(error, u"La liste de mots est illisible\u00a0: %1 (%2)"_s.arg(path, reason));
        QCOMPARE(list.size(), fixtures::fixtureList().size());
    }

    // The scores from small sources: frequency first, then the dictionaries; a form below its
    // entry; vulgar and English words with the rare forms, out of suggestions by default.
    void scoredVocabulary()
    {
        QTemporaryDir dir;
        // Writes one small source file and returns its path, so that each source can be set in a
        // single line.
        const auto file = [&dir](const char* name, const QByteArray& lines) {
            writeAll(dir.filePath(QString::fromLatin1(name)), lines);
            return dir.filePath(QString::fromLatin1(name));
        };
        VocabularySources sources;
        sources.wordListPath = file("mots", "maison\nmaisons\nsalol\nchier\ncon\ncake\ncanne\ncafe\ncap\n");
        sources.headwordsPath = file("dic", "3\nmaison/S\nsalol/S\nchier\ncon\ncake\ncanne/S\ncap\n");
        // maisons, canne and salol have no line here, so their order has to come from the other
        // sources. cafe is not among the headwords: its score rests on the word list and this
        // line.
        sources.frequenciesPath = file("freq", "# notice\nmaison 300 0\ncon 20 0\ncafe 0 900\n");
        // con also has a frequency above, so this shows that being vulgar outweighs being
        // frequent.
        sources.vulgarPath = file("vulg", "# vulgaires\nchier\ncon\n");
        sources.englishPath = file("angl", "cake\n");
        // canne and salol have like entries in the headwords; the thesaurus entry is what sets
        // canne above salol.
        sources.thesaurusPath = file("thes", "UTF-8\ncanne|1\n(nom)|bâton\n");
        const Vocabulary vocabulary = loadVocabulary(sources);
        QCOMPARE(vocabulary.error, QString());
        WordList list = WordList::fromWords(vocabulary.words);
        QVERIFY(list.score(u"MAISON"_s) > list.score(u"MAISONS"_s));
        QVERIFY(list.score(u"MAISONS"_s) > list.score(u"CANNE"_s));
        QVERIFY(list.score(u"CANNE"_s) > list.score(u"SALOL"_s));
        QVERIFY(list.score(u"CAFE"_s) >= 50);
        for (const char* unwanted : {"CHIER", "CON", "CAKE"})
            QVERIFY2(list.rankOf(QString::fromLatin1(unwanted)) == std::optional<int>(kRareConjugation), unwanted);
        // CON is the one word of this vocabulary that fits, so holding it back leaves nothing. In
        // the next pattern CAKE and CAFE both fit and CAFE alone remains.
        QCOMPARE(suggestionsFor(list, "C.N").words, QStringList());
        QCOMPARE(suggestionsFor(list, "CA..").words, (QStringList{u"CAFE"_s}));
        list.setAllowRareForms(true);
        QCOMPARE(suggestionsFor(list, "C.N").words, QStringList{u"CON"_s});
    }

    void listMadeAtBuildTime()
    {
        const QString path = fixtures::realListPath();
        // Without the list the test is reported as skipped, not failed.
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
        // The lists are compared place by place, so twoLetterWords() has to be in this same sorted
        // order.
        twoLetters.sort();
        QCOMPARE(twoLetters, words::twoLetterWords());
        // Everyday words score high, an entry above its forms, rare conjugations last.
        QVERIFY(load.list.score(u"MAISONS"_s) >= 50);
        QVERIFY(load.list.score(u"MAISON"_s) > load.list.score(u"MAISONS"_s));
        for (const char* rare : {"MANGEAMES", "MANGEASSIONS", "MANGEA", "MANGIONS", "FINIRENT"})
            QVERIFY2(load.list.rankOf(QString::fromLatin1(rare)) == std::optional<int>(kRareConjugation), rare);
        // A smaller rank is a better one. A missing word takes the value kRareConjugation and so
        // fails the strict comparison, which makes this check presence as well.
        QVERIFY(load.list.rankOf(QStringLiteral("MANGE")).value_or(kRareConjugation) < kRareConjugation);
        // Frequent words above words only a dictionary knows; vulgar and English words with
        // the rare forms; the short words of grids in, fairly scored.
        QVERIFY(load.list.score(u"FEMME"_s) > load.list.score(u"SALOL"_s));
        QVERIFY(load.list.score(u"ENFANT"_s) > load.list.score(u"EBURNE"_s));
        for (const char* unwanted : {"CON", "CHIER", "CHIEE", "HIT", "CAKE", "DATA"})
            QVERIFY2(load.list.rankOf(QString::fromLatin1(unwanted)) == std::optional<int>(kRareConjugation), unwanted);
        for (const char* staple : {"AN", "UT", "OH", "AH", "EH", "MER", "NEZ"})
            QVERIFY2(load.list.score(QString::fromLatin1(staple)) >= 50, staple);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWordList)
#include "test_word_list.moc"
