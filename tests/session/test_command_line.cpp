// What the command line asks for, before any window exists.
#include "commands/command_line.h"

#include <QTest>

using commands::CommandLine;

// Runs the command line parser on lists of arguments and compares the action, the path and the
// printed text it returns. The rows cover a plain start, paths in three forms, the help and
// version texts, and the two refusals. The action enum is declared as a metatype here, before the
// class, so that it can be a column of the test data and be fetched back by type.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parsed_data();
    void parsed();
};

void TestCommandLine::parsed_data()
{
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("output");  // a piece of what is printed

    using Action = CommandLine::Action;
    QTest::newRow("nothing") << QStringList{} << Action::Start << QString() << QString();
    // The path is joined to the working directory and then cleaned:
    // /home/lou/grilles/../Grille05.grd becomes /home/lou/Grille05.grd.
    QTest::newRow("relative path") << QStringList{QStringLiteral("grilles/../Grille05.grd")} << Action::Open
                                   << QStringLiteral("/home/lou/Grille05.grd") << QString();
    QTest::newRow("absolute path") << QStringList{QStringLiteral("/tmp/À voir.ipuz")} << Action::Open
                                   << QStringLiteral("/tmp/À voir.ipuz") << QString();
    // The percent codes are decoded: %C3%80 is the UTF-8 form of À and %20 is a space.
    QTest::newRow("file URL") << QStringList{QStringLiteral("file:///tmp/%C3%80%20voir.ipuz")} << Action::Open
                              << QStringLiteral("/tmp/À voir.ipuz") << QString();
    // The file comes first here, yet the help is printed and the path stays empty.
    QTest::newRow("help wins") << QStringList{QStringLiteral("Grille05.grd"), QStringLiteral("--help")} << Action::Print
                               << QString() << QStringLiteral("[options] [FICHIER]");
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << Action::Print << QString()
                        << QStringLiteral("-v, --version   Affiche la version et s'arrête.");
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << Action::Print << QString()
                             << QStringLiteral("Cruciverbe 2.5.0\n");
    QTest::newRow("two files") << QStringList{QStringLiteral("a.grd"), QStringLiteral("b.grd")} << Action::Fail
                               << QString() << QStringLiteral("Une seule grille à la fois");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--plein-ecran")} << Action::Fail << QString()
                                    << QStringLiteral("Option inconnue");
}

void TestCommandLine::parsed()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, path);
    QFETCH(QString, output);
    // The program's name goes in front, as in a real argument list. The directory and the version
    // are passed in, so the results do not depend on where the test runs.
    const CommandLine line = commands::parseCommandLine(QStringList{QStringLiteral("/usr/games/cruciverbe")} + arguments,
                                                        QStringLiteral("/home/lou"), QStringLiteral("2.5.0"));
    QCOMPARE(line.action, action);
    QCOMPARE(line.path, path);
    QVERIFY2(line.output.contains(output), qPrintable(line.output));
    // Every string contains the empty one, so the check above proves nothing for a row without
    // output; this one does.
    if (output.isEmpty())
        QCOMPARE(line.output, QString());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
