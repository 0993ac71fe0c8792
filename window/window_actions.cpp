/*
 * Builds the window's menus in steps and keeps a pointer to each entry; what the entries do is
 * connected by whoever reads them from entries(). The constructor makes the base menus, and the
 * add functions then place more entries around those already there. addSolverAids() puts an entry
 * in the view menu, so addViewMenu() must have run before it. Pointers of a step not yet run stay
 * null, and a step run twice would add its entries twice. Afterwards showDesk() sets which entries
 * are enabled, and the event filter turns F1 in the help menu into a signal.
 */
#include "window/window_actions.h"

#include "commands/texts.h"
#include "window/design.h"
#include "window/menu_entry.h"
#include "window/solver_texts.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>

#include <cmath>

WindowActions::WindowActions(QMenuBar& bar, QObject* parent) : QObject(parent), m_bar(bar)
{
    Entries& e = m_entries;
    e.file = m_bar.addMenu(texts::menuFile());
    e.file->setObjectName(QStringLiteral("MnuFichier"));
    e.print = addMenuEntry(*e.file, texts::menuPrint(), QStringLiteral("MnuImprimer"), QKeySequence(Qt::CTRL | Qt::Key_P));
    e.exportPdf = addMenuEntry(*e.file, texts::menuExportPdf(), QStringLiteral("MnuExportPdf"));
    e.exportIpuz = addMenuEntry(*e.file, texts::menuExportIpuz(), QStringLiteral("MnuExportIpuz"));
    for (QAction* action : {e.print, e.exportPdf, e.exportIpuz})
        action->setEnabled(false);  // until a grid is shown
    e.file->addSeparator();
    e.quit = addMenuEntry(*e.file, texts::menuQuit(), QStringLiteral("MnuQuitter"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    e.edit = m_bar.addMenu(texts::menuEdit());
    e.edit->setObjectName(QStringLiteral("MnuEdit"));
    e.check = addMenuEntry(*e.edit, texts::menuCheck(), QStringLiteral("MnuControl"), QKeySequence(Qt::CTRL | Qt::Key_C));
    e.save = addMenuEntry(*e.edit, texts::menuSave(), QStringLiteral("MnuEnregistre"), QKeySequence(Qt::CTRL | Qt::Key_E));
    e.create = addMenuEntry(*e.edit, texts::menuCreate(), QStringLiteral("MnuCréer"), QKeySequence(Qt::CTRL | Qt::Key_R));
    e.edit->addSeparator()->setObjectName(QStringLiteral("Séparation"));
    e.resume = addMenuEntry(*e.edit, texts::menuResume(), QStringLiteral("MnuGrille"));

    e.help = m_bar.addMenu(texts::menuHelp());
    e.help->setObjectName(QStringLiteral("MnuHelp"));
    e.helpContents = addMenuEntry(*e.help, texts::menuHelpContents(), QStringLiteral("MnuSommaire"));
    // The topic number travels on the action itself, so the event filter can read it from
    // whichever entry is highlighted.
    e.helpContents->setProperty("helpTopic", 110);
    e.about = addMenuEntry(*e.help, texts::menuAbout(), QStringLiteral("A_Propos"));
    e.about->setProperty("helpTopic", 120);
    // F1 on a highlighted entry opens that entry's topic.
    e.help->installEventFilter(this);
}

// Appends to the edit menu, as addSolverAids() does for the preferences: the order of the two
// calls decides which group comes last.
void WindowActions::addHistory()
{
    Entries& e = m_entries;
    e.edit->addSeparator();
    e.undo = addMenuEntry(*e.edit, texts::menuUndo(), QStringLiteral("MnuAnnuler"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Redo answers to two shortcuts, so it is set up by hand; the entries made through
    // addMenuEntry() here have one at most.
    e.redo = e.edit->addAction(texts::menuRedo());
    e.redo->setObjectName(QStringLiteral("MnuRetablir"));
    e.redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
}

void WindowActions::addViewMenu()
{
    Entries& e = m_entries;
    // insertMenu() does not take ownership, so the bar is given as parent to delete the menu.
    // Inserting before the help menu's action keeps help last, where addMenu() would put the new
    // menu after it.
    e.view = new QMenu(texts::menuView(), &m_bar);
    e.view->setObjectName(QStringLiteral("MnuAffichage"));
    m_bar.insertMenu(e.help->menuAction(), e.view);
    e.allDefinitions = new QAction(texts::menuAllDefinitions(), e.view);
    e.allDefinitions->setObjectName(QStringLiteral("MnuDefinitions"));
    e.allDefinitions->setCheckable(true);
    e.view->addAction(e.allDefinitions);
}

void WindowActions::addSolverAids()
{
    Entries& e = m_entries;
    e.open = addMenuEntry(*e.file, solverTexts::menuOpen(), QStringLiteral("MnuOuvrir"),
                          QKeySequence(Qt::CTRL | Qt::Key_O), e.print);
    // Goes directly before print, which parts it from the entry for opening a file.
    e.file->insertSeparator(e.print);

    const auto aid = [&e](const QString& name, const QString& text) {
        // Each aid is given the save entry as its anchor, so the aids keep the order of the calls
        // below, and the separator added after them stands between the last aid and save.
        return addMenuEntry(*e.edit, text, name, QKeySequence(), e.save);
    };
    e.checkCell = aid(QStringLiteral("MnuControlerCase"), solverTexts::menuCheckCell());
    e.checkWord = aid(QStringLiteral("MnuControlerMot"), solverTexts::menuCheckWord());
    e.revealCell = aid(QStringLiteral("MnuRevelerCase"), solverTexts::menuRevealCell());
    e.revealWord = aid(QStringLiteral("MnuRevelerMot"), solverTexts::menuRevealWord());
    e.edit->insertSeparator(e.save);
    e.edit->addSeparator();
    e.preferences = addMenuEntry(*e.edit, solverTexts::menuPreferences(), QStringLiteral("MnuPreferences"));

    e.statusBar = addMenuEntry(*e.view, solverTexts::menuStatusBar(), QStringLiteral("MnuBarreEtat"));
    e.statusBar->setCheckable(true);
}

void WindowActions::showDesk(const session::Game::Desk& desk)
{
    // The check follows a flag of its own, so it can be available while print and export are not,
    // and the reverse.
    m_entries.check->setEnabled(!desk.checkLocked);
    for (QAction* action : {m_entries.print, m_entries.exportPdf, m_entries.exportIpuz})
        action->setEnabled(desk.solvingGrid);
}

bool WindowActions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_entries.help && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Without a highlighted entry F1 is left to the menu's own handling.
        if (key->key() == Qt::Key_F1 && m_entries.help->activeAction()) {
            // Read before the menu closes, since closing may clear the active action. The signal
            // follows the closing, so the receiver does not work under an open popup, and
            // returning true keeps the key from the menu.
            const int topic = m_entries.help->activeAction()->property("helpTopic").toInt();
            m_entries.help->close();
            emit helpTopicAsked(topic);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
