// French typography in the program's own texts and in the help: a non-breaking space before
// « : ; ! ? » and inside « », and typographic apostrophes in the help's prose. The texts the
// program has always shown keep their exact spelling, odd spaces included.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QChar kNoBreak(0x00A0);

// The texts the program has always shown, or pieces of them, kept exactly as they were.
const QStringList& keptAsTheyWere()
{
    // Each entry holds a plain space before a mark, which the rules would report. Matching is
    // exact, so changing one character of such a text in the program brings its fault back.
    static const QStringList kept = {
        u"   ?"_s,
        u" Attention ,Cette fonction Enregistre la grille en cours et supprime l'ancien enregistrement. Continuer ? ."_s,
        u" Enregistrer Quoi ? "_s,
        u"Veuillez rentrer un Nom  de grille INEXISTANT avec l'extension (.grd) , (par exemple : Grille52.grd)"_s,
        u"Niveau :    / 10"_s,
    };
    return kept;
}

// What `text` breaks of the rules; `prose` adds the apostrophe, for the help.
QStringList faultsOf(QString text, bool prose)
{
    // Kept pieces are cut out before the rules run; what surrounds them in the same text is still
    // checked.
    for (const QString& kept : keptAsTheyWere())
        text.replace(kept, QString());
    QStringList faults;
    // Only a plain space, tab or newline before the mark counts. A non-breaking space passes, and
    // so does a mark with nothing before it, as in "12:30".
    static const QRegularExpression plainBefore(u"[ \\t\\n]+[:;!?]"_s);
    // The lookahead also succeeds at the end of the text, so a text ending in « is a fault.
    static const QRegularExpression afterOpening(u"«(?!\u00a0)"_s);
    static const QRegularExpression beforeClosing(u"(?<!\u00a0)»"_s);
    for (const QRegularExpression* rule : {&plainBefore, &afterOpening, &beforeClosing}) {
        for (auto it = rule->globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            // The excerpt starts 20 characters before the match, but not before the text itself.
            // In "Grille remplie : 3 cases" the match is at 14, so 14 - 20 becomes 0 and the whole
            // text is shown.
            faults.append(u"« %1 » dans « %2 »"_s.arg(match.captured().trimmed(), text.mid(qMax(0, match.capturedStart() - 20), 50)));
        }
    }
    // One fault at most per text, quoting the first straight apostrophe.
    if (prose && text.contains(QLatin1Char('\'')))
        faults.append(u"apostrophe droite dans « %1 »"_s.arg(text.mid(qMax(0, text.indexOf(QLatin1Char('\'')) - 20), 50)));
    return faults;
}

// A literal as the compiler reads it, for the escapes our texts use: \n and \uXXXX.
QString decodedEscapes(QString literal)
{
    static const QRegularExpression unicode(u"\\\\u([0-9A-Fa-f]{4})"_s);
    for (auto match = unicode.match(literal); match.hasMatch(); match = unicode.match(literal))
        literal.replace(match.capturedStart(), match.capturedLength(),
                        QChar(char16_t(match.captured(1).toUShort(nullptr, 16))));
    // A decoded newline counts as a plain space before a mark.
    return literal.replace(u"\\n"_s, u"\n"_s);
}

// The string literals of a C++ source, comment lines left out.
QStringList literalsOf(const QString& source)
{
    // A backslash takes the next character with it, so an escaped quote does not end the literal.
    // Paths in #include lines are captured too.
    static const QRegularExpression literal(u"\"((?:[^\"\\\\\\n]|\\\\.)*)\""_s);
    QStringList literals;
    // Working line by line keeps an unpaired quote from swallowing the lines after it.
    for (const QString& line : source.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(u"//"_s))
            continue;
        for (auto it = literal.globalMatch(line); it.hasNext();)
            literals.append(decodedEscapes(it.next().captured(1)));
    }
    return literals;
}

// The help's prose: its text outside tags, file samples (<tt>, <pre>) left out.
QStringList proseOf(const QString& html)
{
    // Either a whole tag, even one spread over several lines, or a run of text up to the next tag.
    static const QRegularExpression piece(u"<[^>]*>|[^<]+"_s);
    QStringList prose;
    // Depth inside the sample tags; text is kept only at zero. For "Tapez <tt>a : b</tt> ici" it
    // goes 0, 1, 0, and "Tapez " and " ici" remain. The tags must balance, or the prose after them
    // is left out of the check.
    int sample = 0;
    for (auto it = piece.globalMatch(html); it.hasNext();) {
        const QString part = it.next().captured();
        if (part.startsWith(QLatin1Char('<'))) {
            // Style sheets are skipped like samples. The word boundary keeps a longer tag name
            // that merely begins like one of these from matching.
            static const QRegularExpression sampleTag(u"^</?(tt|pre|style)\\b"_s, QRegularExpression::CaseInsensitiveOption);
            if (sampleTag.match(part).hasMatch())
                sample += part.startsWith(u"</"_s) ? -1 : 1;
        } else if (sample == 0 && !part.trimmed().isEmpty()) {
            // Entities are not decoded, so an opening « needs the non-breaking character itself
            // after it, not its entity.
            prose.append(part);
        }
    }
    return prose;
}

// Returns an empty string when the file can't be opened. Callers check for that, since an empty
// text has no faults and would pass.
QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

// Checks the typography in three steps. The rules test runs faultsOf on small texts with a known
// verdict, so the two others can rely on it. The program's texts are then taken from its sources
// through literalsOf, and the help's from its HTML through proseOf, with the apostrophe rule added
// for the help only.
class TestTypography : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("prose");
        QTest::addColumn<bool>("faulty");
        QTest::newRow("non-breaking spaces") << u"Grille remplie\u00a0: «\u00a0tout\u00a0» est là\u00a0!"_s << false << false;
        QTest::newRow("plain space before a colon") << u"Grille remplie : 3 cases"_s << false << true;
        QTest::newRow("plain space before a question mark") << u"Continuer ?"_s << false << true;
        // Only the opening side is wrong here, and only the closing side in the next row, so each
        // guillemet rule is proved alone.
        QTest::newRow("plain space inside the quotes") << u"Le mot « CAFE\u00a0»"_s << false << true;
        QTest::newRow("no space before the closing quote") << u"Le mot «\u00a0CAFE»"_s << false << true;
        QTest::newRow("straight apostrophe in the help") << u"l'aide"_s << true << true;
        QTest::newRow("straight apostrophe in a message") << u"l'aide"_s << false << false;
        QTest::newRow("a text kept as it was") << u" Enregistrer Quoi ? "_s << false << false;
    }

    void rules()
    {
        QFETCH(QString, text);
        QFETCH(bool, prose);
        QFETCH(bool, faulty);
        QCOMPARE(!faultsOf(text, prose).isEmpty(), faulty);
    }

    void programTexts_data()
    {
        QTest::addColumn<QString>("path");
        const QDir source(QStringLiteral(CRUCIVERBE_SOURCE_DIR));
        QTest::newRow("commands/texts.h") << source.filePath(u"commands/texts.h"_s);
        // Subfolders are not searched, and of the headers only commands/texts.h has a row.
        for (const char* folder : {"window", "authoring", "export"}) {
            const QDir dir(source.filePath(QLatin1String(folder)));
            for (const QString& name : dir.entryList({u"*.cpp"_s}, QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(QLatin1String(folder) + QLatin1Char('/') + name)) << dir.filePath(name);
        }
    }

    void programTexts()
    {
        QFETCH(QString, path);
        const QString source = readText(path);
        QVERIFY2(!source.isEmpty(), qPrintable(path));
        QStringList faults;
        // Each literal is judged alone, so a guillemet and its non-breaking space must stand in
        // the same one. Faults are gathered first, so that one run lists them all.
        for (const QString& literal : literalsOf(source))
            faults += faultsOf(literal, false);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void help()
    {
        const QString html = readText(QStringLiteral(CRUCIVERBE_SOURCE_DIR "/resources/Grille.hlp"));
        QVERIFY(!html.isEmpty());
        QStringList faults;
        for (const QString& prose : proseOf(html))
            faults += faultsOf(prose, true);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

// Only strings and files are handled, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestTypography)
#include "test_typography.moc"
