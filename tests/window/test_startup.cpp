// Start-up, the named controls and menus, the cover picture and help, on the real window.
#include "support/modal.h"
#include "support/controls.h"
#include "window_helpers.h"

#include "window/design.h"
#include "window/directory_list.h"
#include "window/help_window.h"
#include "window/widgets.h"

#include <QGroupBox>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTextBrowser>

using namespace testing;

namespace {

// A help file whose two topics lie far apart, so that the topic shown is the one scrolled to.
QByteArray helpHtml()
{
    // The filler has to be taller than the help viewer. It follows both headings, so the second
    // one also has text below it and can be scrolled right up to the top edge.
    QByteArray filler;
    for (int i = 0; i < 80; ++i)
        filler += "<p>Texte d'aide.</p>\n";
    // The anchor names 110 and 120 are the topic numbers that the tests expect from
    // helpTopicShown.
    return "<html><body>\n<h2><a name=\"110\"></a>Sommaire</h2>\n" + filler
         + "<h2><a name=\"120\"></a>A propos</h2>\n" + filler + "</body></html>\n";
}

// The heading at the top of the help viewer.
QString helpHeadingShown(MainWindow& window)
{
    // With no help window, or a hidden one, the result is a null string. A polling QTRY_COMPARE
    // then keeps waiting for the heading instead of dereferencing a null pointer.
    HelpWindow* help = testing::helpWindow(window);
    if (!help || !help->isVisible())
        return QString();
    // The point is in viewport coordinates, just inside the top left corner. The block under it is
    // a whole paragraph, so the full heading comes back once the viewer has scrolled to it.
    return help->browser()->cursorForPosition(QPoint(4, 4)).block().text();
}

// Finds what really lies at the centre of a control. The centre is mapped to the stage's
// coordinates, and childAt returns the visible widget on top there, or null where there is none.
// Getting the control itself back means that nothing covers its centre.
QWidget* widgetShownAt(MainWindow& window, QWidget* control)
{
    QWidget* stage = window.centralWidget();
    return stage->childAt(control->mapTo(stage, control->rect().center()));
}

}  // namespace

// Each test builds its own Program and window, so files and window state do not pass from one to
// the next. The guard is the one member they share, and it is renewed around each run.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsGridFilesAndSelectsTheFirst();
    void reportsAMissingGridDirectory_data();
    void reportsAMissingGridDirectory();
    void controlsCarryTheirNames_data();
    void controlsCarryTheirNames();
    void menuEntries_data();
    void menuEntries();
    void coverGivesTheHint();
    void answerSpotIsUnseen();
    void helpOpensTheLastTopic();
    void helpMenuF1OpensTheHighlightedTopic_data();
    void helpMenuF1OpensTheHighlightedTopic();
    void missingHelpFileIsReported();
    void escapeClosesTheHelp();
    void startsMaximisedAndRestoresOnTheScreen();
    void laidOutOnlyAtTheFirstFrameSize();
    void currentFolderInViewOnceLaidOut();

private:
    // Lives from init() to cleanup(), so it also covers messages raised while the test's window is
    // being destroyed.
    std::unique_ptr<UnexpectedModalGuard> m_guard;
};

// Qt Test calls this before each test function, and again for each row of a data-driven one.
void TestStartup::init()
{
    m_guard = std::make_unique<UnexpectedModalGuard>();
}

// Fails the test that has just run if a message came up which no ModalAnswerer had been set up
// for. The texts are read before the reset because the guard holds them.
void TestStartup::cleanup()
{
    QVERIFY2(m_guard->unanswered().isEmpty(), qPrintable(m_guard->unanswered().join(u'\n')));
    m_guard.reset();
}

void TestStartup::listsGridFilesAndSelectsTheFirst()
{
    // In each entry the name after the equals sign is the one the file gets in the program's
    // directory. The names are picked for the order: character by character, Grille10 comes before
    // Grille2 since 1 sorts before 2, and with case counted alpha would come last instead of
    // first.
    Program program({QStringLiteral("window_grid.grd=Grille2.grd"), QStringLiteral("window_grid.grd=Grille10.grd"),
                     QStringLiteral("window_black_last.grd=alpha.grd"), QStringLiteral("window_grid.grd=.cachee.grd"),
                     QStringLiteral("window_grid.grd=notes.txt")});
    // A directory with the right extension: a filter on the name alone would list it.
    QVERIFY(QDir(program.dir()).mkdir(QStringLiteral("dossier.grd")));
    QFile(program.path(QStringLiteral("Grille2.grd"))).setPermissions(QFileDevice::ReadOwner);
    // Moves the process away from the program's directory. The check after the start would
    // otherwise pass even if the start left the current directory alone.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));

    MainWindow& window = program.start();

    // Both sides are made canonical, since a temporary directory reached through a symbolic link
    // has two spellings.
    QCOMPARE(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(program.dir()).canonicalFilePath());
    QStringList listed;
    for (int row = 0; row < testing::ui(window).File1->count(); ++row)
        listed << testing::ui(window).File1->item(row)->text();
    // Sorted as the user reads them, case aside; read-only files count, hidden files and
    // directories do not.
    QCOMPARE(listed, (QStringList{QStringLiteral("alpha.grd"), QStringLiteral("Grille10.grd"),
                                  QStringLiteral("Grille2.grd")}));
    // Qt keeps the current row and the selection apart, so a row can be current without being
    // selected. Both are checked, and the keyboard focus too.
    QCOMPARE(testing::ui(window).File1->currentRow(), 0);
    QVERIFY(testing::ui(window).File1->item(0)->isSelected());
    QCOMPARE(QApplication::focusWidget(), testing::ui(window).File1);
    // Selecting is not opening.
    QCOMPARE(testing::ui(window).Label1->text(), QString());
    QCOMPARE(testing::ui(window).Label9->text(), QString());
    QCOMPARE(testing::ui(window).Label8->text(), QString());
    QVERIFY(testing::ui(window).Image2->isVisible());
    QVERIFY(!testing::ui(window).Cadre2->isVisible());
    QCOMPARE(testing::ui(window).List1->count(), 0);
    QCOMPARE(window.windowTitle(), QStringLiteral(" "));
    // Drawn after the first frame, so that it never holds the window back.
    QTRY_VERIFY(!window.windowIcon().isNull());
    QCOMPARE(testing::ui(window).Command6->text(), kAcross);
    // Being visible is not enough here: PictH must also be the widget on top at its own centre.
    QCOMPARE(widgetShownAt(window, testing::ui(window).PictH), testing::ui(window).PictH);
}

// Three ways of having no grid to list. The first row's null string matches neither "file" nor
// "dir", so that run adds nothing to the directory.
void TestStartup::reportsAMissingGridDirectory_data()
{
    QTest::addColumn<QString>("content");  // "" nothing, "dir" a directory, "file" another file
    QTest::newRow("nothing but the help") << QString();
    QTest::newRow("a directory named like a grid") << QStringLiteral("dir");
    QTest::newRow("a file of another kind") << QStringLiteral("file");
}

void TestStartup::reportsAMissingGridDirectory()
{
    QFETCH(QString, content);
    Program program(content == QLatin1String("file") ? QStringList{QStringLiteral("window_grid.grd=Grille1.txt")}
                                                      : QStringList{});
    if (content == QLatin1String("dir"))
        QVERIFY(QDir(program.dir()).mkdir(QStringLiteral("Grille1.grd")));

    // Set up before start(), so that a message raised while the window is starting already has its
    // answer. A modal box without one would hold the test.
    ModalAnswerer answerer({okay()});
    MainWindow& window = program.start();
    QVERIFY(answerer.wait());

    // The text is compared whole, with its leading space and the space before the comma.
    QCOMPARE(answerer.at(0).text, QStringLiteral(" Erreur ,le répertoire 'Grilles' a été déplacé."));
    QCOMPARE(answerer.at(0).title, QStringLiteral("Erreur"));
    QCOMPARE(answerer.at(0).icon, QMessageBox::Critical);
    QVERIFY(window.isVisible());
    QVERIFY(testing::ui(window).Image2->isVisible());
    QVERIFY(!testing::ui(window).Cadre2->isVisible());
    QVERIFY(!testing::ui(window).cadre1->isVisible());
    QCOMPARE(testing::ui(window).File1->count(), 0);
    // Counts cannot be negative, so a sum of zero means that both lists are empty.
    QCOMPARE(testing::ui(window).List1->count() + testing::ui(window).List2->count(), 0);
}

// Each row's tag is the control's name, so a failure report says which control is wrong.
void TestStartup::controlsCarryTheirNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown");  // at start

    for (const char* name : {"Label2", "List1", "Label3", "List2", "Label7", "Shape1", "Command8", "PictH",
                             "Command6", "Cmd3", "Picture3", "Command7", "Picture2", "Command1", "Picture5",
                             "Command3", "Picture1", "Command4", "Picture6", "Command9", "Picture4", "Image2",
                             "Frame1", "Dir1", "File1", "Label5", "Label1", "Label9", "Label12", "Label8"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    // Kept out of the loop because of its accent: fromLatin1 would read the two UTF-8 bytes of é
    // as two characters, and no control would match.
    QTest::newRow("Caché") << QStringLiteral("Caché") << true;
    for (const char* name : {"Text1", "Label4", "Cadre2", "cadre1", "Label6", "Drive1", "Command2", "Command5",
                             "Label11"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

void TestStartup::controlsCarryTheirNames()
{
    QFETCH(QString, name);
    QFETCH(bool, shown);
    Program program({QStringLiteral("window_grid.grd")});
    MainWindow& window = program.start();

    // The search goes through all levels of children. Exactly one match is asked for, so a missing
    // name and a duplicate both fail, and they do so before first() is called on a list that could
    // be empty.
    const QList<QWidget*> found = window.findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first()->isVisible(), shown);
}

void TestStartup::menuEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("menuTitle");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");

    // The entry names go through fromUtf8 because MnuCréer has an accent, while the menu names are
    // plain ASCII. An empty QKeySequence in a row means that the entry must have no shortcut.
    const auto row = [](const char* tag, const char* name, const char* menu, const QString& menuTitle,
                        const QString& text, const QKeySequence& shortcut) {
        QTest::newRow(tag) << QString::fromUtf8(name) << QString::fromLatin1(menu) << menuTitle << text << shortcut;
    };
    const QString file = QStringLiteral("Fichier");
    const QString edit = QStringLiteral("Edition");
    const QString help = QStringLiteral("   ?");
    row("quit", "MnuQuitter", "MnuFichier", file, QStringLiteral("&Quitter"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    row("check", "MnuControl", "MnuEdit", edit, QStringLiteral("&Controler"), QKeySequence(Qt::CTRL | Qt::Key_C));
    row("save", "MnuEnregistre", "MnuEdit", edit, QStringLiteral("&Enregistrer"), QKeySequence(Qt::CTRL | Qt::Key_E));
    row("create", "MnuCréer", "MnuEdit", edit, QStringLiteral("C&réer"), QKeySequence(Qt::CTRL | Qt::Key_R));
    row("resume", "MnuGrille", "MnuEdit", edit, QStringLiteral("&Grille en Cours"), QKeySequence());
    row("contents", "MnuSommaire", "MnuHelp", help, QStringLiteral("Sommaire de l'aide"), QKeySequence());
    row("about", "A_Propos", "MnuHelp", help, QStringLiteral("A propos"), QKeySequence());
}

void TestStartup::menuEntries()
{
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QString, menuTitle);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    Program program({QStringLiteral("window_grid.grd")});
    MainWindow& window = program.start();

    auto* owner = window.findChild<QMenu*>(menu);
    QVERIFY(owner);
    QCOMPARE(owner->title(), menuTitle);
    QAction* found = nullptr;
    // Looks through the menu's own actions and not the whole window, so an entry placed in another
    // menu is not found and the test fails.
    for (QAction* action : owner->actions()) {
        if (action->objectName() == name)
            found = action;
    }
    QVERIFY(found);
    QCOMPARE(found->text(), text);
    QCOMPARE(found->shortcut(), shortcut);
}

// The hint has two ways in, a click on the cover and a double-click on the bare background. The
// cover goes first, as its click also hides it.
void TestStartup::coverGivesTheHint()
{
    Program program({QStringLiteral("window_grid.grd")});
    MainWindow& window = program.start();
    // A QCOMPARE that fails in here leaves the lambda and not the test: the failure is recorded
    // and the steps after the call still run.
    const auto checkHint = [](const ModalSeen& seen) {
        QCOMPARE(seen.text, QStringLiteral(" Choississez une grille dans la liste avec un Double Click"));
        QCOMPARE(seen.title, QStringLiteral("Info"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
    };

    {
        // The inner block ends this answerer's life before the next one is made, so each answers
        // its own message.
        ModalAnswerer answerer({okay()});
        QTest::mouseClick(testing::ui(window).Image2, Qt::LeftButton);
        QVERIFY(answerer.wait());
        checkHint(answerer.at(0));
        QVERIFY(!testing::ui(window).Image2->isVisible());
    }

    // The background between the grid area and the chooser: no control lies there.
    QWidget* stage = window.centralWidget();
    // Halfway between the cover's right edge and the chooser's left edge: edges at 400 and 420
    // would give x = 410. Hiding the cover did not change its geometry. The point is used in the
    // stage's coordinates, which holds as long as both widgets are direct children of the stage.
    const QPoint background((testing::ui(window).Image2->geometry().right() + testing::ui(window).Frame1->geometry().left()) / 2,
                            testing::ui(window).Image2->geometry().center().y());
    // Proves that the double-click below lands on the stage itself and not on some control.
    QCOMPARE(stage->childAt(background), nullptr);
    ModalAnswerer again({okay()});
    QTest::mouseDClick(stage, Qt::LeftButton, {}, background);
    QVERIFY(again.wait());
    checkHint(again.at(0));
}

void TestStartup::answerSpotIsUnseen()
{
    Program program({QStringLiteral("window_grid.grd")});
    MainWindow& window = program.start();

    // In front of the title, so that the double-click reaches it, yet it shows nothing.
    QCOMPARE(widgetShownAt(window, testing::ui(window).Cache), testing::ui(window).Cache);
    // No text and no background fill of its own leave the label underneath visible through it.
    QVERIFY(testing::ui(window).Cache->text().isEmpty());
    QVERIFY(!testing::ui(window).Cache->autoFillBackground());
    QVERIFY(testing::ui(window).Cache->geometry().intersects(testing::ui(window).Label7->geometry()));
}

// Follows the topic from call to call: F1 reopens whichever was set last, while the menu entry,
// Command4 and Picture6 each set their own.
void TestStartup::helpOpensTheLastTopic()
{
    // The false leaves out the usual Grille.hlp, and the two-topic file is written in its place
    // before the window starts.
    Program program({QStringLiteral("window_grid.grd")}, false);
    QVERIFY(writeBytes(program.path(QStringLiteral("Grille.hlp")), helpHtml()));
    MainWindow& window = program.start();

    press(Qt::Key_F1);
    QCOMPARE(testing::helpTopicShown(window), 110);
    // The topic number is set at once, but the viewer may scroll later, so the heading is polled
    // for.
    QTRY_COMPARE(helpHeadingShown(window), QStringLiteral("Sommaire"));

    // The help window may have taken the keyboard, so the main window is made active again before
    // the next input.
    reactivate(window);
    chooseMenuEntry(window, QStringLiteral("MnuHelp"), testing::ui(window).A_Propos);
    QCOMPARE(testing::helpTopicShown(window), 120);
    QTRY_COMPARE(helpHeadingShown(window), QStringLiteral("A propos"));

    // F1 keeps the last topic set: the About page, not the contents.
    testing::helpWindow(window)->hide();
    reactivate(window);
    press(Qt::Key_F1);
    QCOMPARE(testing::helpTopicShown(window), 120);
    QTRY_COMPARE(helpHeadingShown(window), QStringLiteral("A propos"));

    reactivate(window);
    QTest::mouseClick(testing::ui(window).Command4, Qt::LeftButton);
    QCOMPARE(testing::helpTopicShown(window), 110);
    QTRY_COMPARE(helpHeadingShown(window), QStringLiteral("Sommaire"));
    reactivate(window);
    QTest::mouseClick(testing::ui(window).Picture6, Qt::LeftButton);
    QCOMPARE(testing::helpTopicShown(window), 110);
    QVERIFY(testing::helpWindow(window)->isVisible());
}

// In each row the topic set beforehand differs from the one expected. If F1 merely reopened the
// last topic, as it does outside the menu, both rows would fail.
void TestStartup::helpMenuF1OpensTheHighlightedTopic_data()
{
    QTest::addColumn<int>("downPresses");  // from the top of the menu
    QTest::addColumn<int>("topicBefore");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("heading");

    // The first Down highlights the contents entry and the second the About entry, so this depends
    // on the order of the entries in the menu.
    QTest::newRow("about highlighted") << 2 << 110 << 120 << QStringLiteral("A propos");
    QTest::newRow("contents highlighted") << 1 << 120 << 110 << QStringLiteral("Sommaire");
}

void TestStartup::helpMenuF1OpensTheHighlightedTopic()
{
    QFETCH(int, downPresses);
    QFETCH(int, topicBefore);
    QFETCH(int, topic);
    QFETCH(QString, heading);
    Program program({QStringLiteral("window_grid.grd")}, false);
    QVERIFY(writeBytes(program.path(QStringLiteral("Grille.hlp")), helpHtml()));
    MainWindow& window = program.start();
    (topicBefore == 120 ? testing::ui(window).A_Propos : testing::ui(window).MnuSommaire)->trigger();
    // Hidden again, so that the heading read later comes from a help window opened by F1 in the
    // menu.
    testing::helpWindow(window)->hide();
    reactivate(window);

    QVERIFY(openMenu(window, QStringLiteral("MnuHelp")));
    for (int i = 0; i < downPresses; ++i)
        QTest::keyClick(testing::ui(window).MnuHelp, Qt::Key_Down);
    // Sent to the menu itself, which has the keyboard while it is open.
    QTest::keyClick(testing::ui(window).MnuHelp, Qt::Key_F1);

    QCOMPARE(testing::helpTopicShown(window), topic);
    QTRY_COMPARE(helpHeadingShown(window), heading);
    // Nothing in the test closes the menu: opening the help has to do it.
    QTRY_VERIFY(!testing::ui(window).MnuHelp->isVisible());
}

// The help is asked for by button and then by key. Both must end in a message, with the main
// window still open.
void TestStartup::missingHelpFileIsReported()
{
    Program program({QStringLiteral("window_grid.grd")}, false);
    MainWindow& window = program.start();
    // The message shows the path with the platform's own separators, so the expected text is
    // converted the same way.
    const QString helpPath = QDir::toNativeSeparators(program.path(QStringLiteral("Grille.hlp")));

    ModalAnswerer button({okay()});
    QTest::mouseClick(testing::ui(window).Command4, Qt::LeftButton);
    QVERIFY(button.wait());
    QCOMPARE(button.at(0).title, QStringLiteral("Cruciverbe"));
    QCOMPARE(button.at(0).icon, QMessageBox::Critical);
    QVERIFY2(button.at(0).text.startsWith(QStringLiteral("Le fichier d'aide est introuvable")),
             qPrintable(button.at(0).text));
    QVERIFY2(button.at(0).text.contains(helpPath), qPrintable(button.at(0).text));

    reactivate(window);
    ModalAnswerer key({okay()});
    press(Qt::Key_F1);
    QVERIFY(key.wait());
    QCOMPARE(key.at(0).title, QStringLiteral("Cruciverbe"));
    QVERIFY(window.isVisible());
}

// Without a window manager the help window has no title bar to close it with.
void TestStartup::escapeClosesTheHelp()
{
    Program program({QStringLiteral("window_grid.grd")});
    MainWindow& window = program.start();
    QTest::mouseClick(testing::ui(window).Command4, Qt::LeftButton);
    HelpWindow* help = testing::helpWindow(window);
    // The null test comes first, so a help window that was not created fails here instead of being
    // dereferenced.
    QVERIFY(help && QTest::qWaitForWindowExposed(help));
    // Given the keyboard as a window manager would.
    help->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), help);

    press(Qt::Key_Escape);

    // The same pointer is used after closing, so Escape must hide the window and not delete it.
    QTRY_VERIFY(!help->isVisible());
    // And it opens again at the next call.
    reactivate(window);
    QTest::mouseClick(testing::ui(window).Command4, Qt::LeftButton);
    QTRY_VERIFY(help->isVisible());
}

// The window starts maximised. A window manager puts it back at the place it was shown at:
// inside the screen, with room above it for a title bar. Without a window manager (as here)
// nobody maximises it, and it fills the screen itself.
void TestStartup::startsMaximisedAndRestoresOnTheScreen()
{
    // Supplies the files only: the window is built by hand, so that showAtStart() can be called
    // and observed here. Being declared after the program, the window is destroyed before it.
    Program program({QStringLiteral("window_grid.grd")});
    MainWindow window(program.dir());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    window.showAtStart();

    QVERIFY(window.isMaximized());
    // The place the window would go back to while it is maximised. It must lie inside the screen,
    // at least 40 pixels below its top, and measure at least 631 by 406 (9465 / 15 and 6090 / 15).
    const QRect restored = window.normalGeometry();
    QVERIFY2(restored.top() - screen.top() >= 40 && screen.contains(restored) && restored.size() != screen.size(),
             qPrintable(QStringLiteral("restored at %1,%2 %3 x %4").arg(restored.x()).arg(restored.y())
                            .arg(restored.width()).arg(restored.height())));
    // One pixel of slack for whole-number halving. A width of 631 on a screen of 800 leaves 169,
    // split as 84 and 85, so the centre falls on 399 or 400 against the screen's 399.
    QVERIFY(qAbs(restored.center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(restored.center().y() - screen.center().y()) <= 1);
    // Room for the whole design at its own size.
    QVERIFY(restored.width() >= 9465 / 15 && restored.height() >= 6090 / 15);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The maximised state is set at once, but the size follows through events, so it is waited
    // for.
    QTRY_COMPARE(window.geometry(), screen);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Restored, then maximised again: each state holds its size, with no window manager too.
    window.showNormal();
    QTRY_VERIFY(!window.isMaximized());
    QTRY_COMPARE(window.geometry(), restored);
    window.showMaximized();
    QTRY_COMPARE(window.geometry(), screen);
}

// A layout at the size the window is first shown at, before the platform gives it the size of
// its first frame, would make fonts that are never painted.
void TestStartup::laidOutOnlyAtTheFirstFrameSize()
{
    Program program({QStringLiteral("window_grid.grd")});
    MainWindow window(program.dir());
    auto* stage = qobject_cast<design::Stage*>(window.centralWidget());
    QVERIFY(stage);
    // Records the stage's size at each layout, so that a single early layout at another size is
    // enough to fail the test.
    QList<QSize> laidOutAt;
    // Connected before the window is shown, or the layouts made during showAtStart() would be
    // missed.
    connect(stage, &design::Stage::laidOut, stage, [stage, &laidOutAt] { laidOutAt.append(stage->size()); });

    window.showAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
    // Leaves time for a late layout to arrive and be recorded too.
    QTest::qWait(50);
    // With an empty list the loop below would check nothing and still pass.
    QVERIFY(!laidOutAt.isEmpty());
    for (const QSize& size : laidOutAt)
        QCOMPARE(size, stage->size());
}

void TestStartup::currentFolderInViewOnceLaidOut()
{
    // Filled before the window lays it out, as at start: deep enough that the folders above
    // the current one fill more than the list's height.
    QTemporaryDir root;
    // Ten nested folders, a to j, below the temporary one. That is far more than the three and
    // four rows the list is cut down to.
    const QString deep = QDir(root.path()).filePath(QStringLiteral("a/b/c/d/e/f/g/h/i/j"));
    QVERIFY(QDir().mkpath(deep));
    DirectoryList folders;
    folders.resize(300, 600);
    folders.setPath(deep);
    // The listing goes on after setPath() returns. It has to end before show(), so that the list
    // is already full at its first layout.
    QTRY_VERIFY(!folders.isListing());
    folders.show();
    QVERIFY(QTest::qWaitForWindowExposed(&folders));
    QCOMPARE(folders.currentItem()->text().trimmed(), QStringLiteral("j"));

    // The height is measured in rows and not in fixed pixels, so the test holds with other fonts
    // and styles.
    const int row = folders.visualItemRect(folders.currentItem()).height();
    folders.resize(300, 3 * row);
    QTRY_VERIFY(folders.viewport()->rect().contains(folders.visualItemRect(folders.currentItem())));

    // Once the user has moved in it, the list keeps where the user left it: scrolled to the
    // top, the current folder out of view, and resized again still shorter than its folders.
    folders.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    // The scroll bar was moved with triggerAction, which emits actionTriggered as a user's own
    // scrolling does; setValue would not. Row 0 under this point confirms that the list is at its
    // top.
    QCOMPARE(folders.indexAt(QPoint(2, 2)).row(), 0);
    folders.resize(300, 4 * row);
    // Something that must not happen cannot be polled for, so a late scroll back to the current
    // folder gets a moment to show itself before the check.
    QTest::qWait(20);
    QCOMPARE(folders.indexAt(QPoint(2, 2)).row(), 0);
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
