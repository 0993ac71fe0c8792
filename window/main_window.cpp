/*
 * Ties the game's sessions to the controls, the menus and the solver's aids. User actions arrive
 * as signals from the stage, the chooser and the menus, and are passed on to commands or sessions;
 * the sessions' own change signals then call the show methods, which update the controls. The
 * constructor builds these parts in a fixed order, since later steps use objects made by earlier
 * ones. Some parts wait until after the first paint or until they are first asked for, so their
 * pointers are tested before use. Startup proper, the listing of grids, runs at the first show
 * event.
 */
#include "window/main_window.h"

#include "commands/aids.h"
#include "commands/check.h"
#include "commands/create_grid.h"
#include "commands/open_grid.h"
#include "commands/open_path.h"
#include "commands/progress.h"
#include "commands/texts.h"
#include "grid/program_paths.h"
#include "window/accessible_names.h"
#include "window/author_desk.h"
#include "window/colours.h"
#include "window/definitions_panel.h"
#include "window/design.h"
#include "window/directory_list.h"
#include "window/export_actions.h"
#include "window/grid_chooser.h"
#include "window/help_window.h"
#include "window/kept_icon.h"
#include "window/menu_scale.h"
#include "window/messages.h"
#include "window/open_file.h"
#include "window/preferences_dialog.h"
#include "window/progress_keeper.h"
#include "window/solve_clock.h"
#include "window/solver_status.h"
#include "window/solver_texts.h"
#include "window/solving_stage.h"
#include "window/window_actions.h"
#include "window/window_placement.h"
#include "window/workbench.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenuBar>
#include <QPrinter>
#include <QShortcut>
#include <QTimer>

// An empty directory means the one the application runs from; a relative one is made absolute
// here, before runStartup() changes the current directory.
MainWindow::MainWindow(const QString& programDirectory, QWidget* parent)
    : QMainWindow(parent),
      m_programDirectory(QDir::cleanPath(programDirectory.isEmpty() ? QCoreApplication::applicationDirPath()
                                                                    : QDir(programDirectory).absolutePath())),
      m_user(this),
      m_context{m_game, m_user, m_programDirectory}
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(texts::windowCaption());
    resize(9465 / design::kTwipsPerPixel, 6090 / design::kTwipsPerPixel);
    // The order matters: wireEvents() connects the stage, chooser and menus made just before it,
    // buildComforts() adds to those menus, and buildSolverAids() ends by applying the preferences,
    // which needs all of them.
    buildControls();
    buildMenus();
    wireEvents();
    connectSessions();
    setTabOrder();
    buildComforts();
    accessible::nameControls(this);
    m_solvingStage->nameDirection(m_game.solving().direction());
    buildSolverAids();
    // The icon, the status bar and the hidden panels are made after the first frame.
    m_stage->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    // Before the sessions go: the clock, woken by the window closing, would ask for a keep.
    m_keeper->keepNow();
    // Deleted by hand because the window's children would otherwise go in the base class's
    // destructor, after the members they were built on. The keeper and the status bar were given
    // the clock, so the clock goes last. The status bar may never have been made; deleting null
    // does nothing.
    delete m_keeper;
    delete m_status;
    delete m_clock;
}

void MainWindow::buildControls()
{
    m_stage = new design::Stage(this);
    m_stage->setObjectName(QStringLiteral("Stage"));
    colours::setPanelColour(m_stage, colours::kWindowTeal);
    setCentralWidget(m_stage);
    // Created back to front: where controls overlap, the later one lies in front.
    m_solvingStage = new SolvingStage(*m_stage, this);
    m_chooser = new GridChooser(m_stage, m_programDirectory, this);
    // The stage is built in two halves so that the chooser's controls come between them in the
    // stacking order. The target and definitions are handed over directly, as the sessions'
    // signals are not connected yet.
    m_solvingStage->buildFront(m_game.authoring().targetPath(), m_game.authoring().definitions());
}

void MainWindow::buildMenus()
{
    m_actions = new WindowActions(*menuBar(), this);
    connect(m_actions, &WindowActions::helpTopicAsked, this, &MainWindow::showHelp);
}

void MainWindow::wireEvents()
{
    // The slots named below are shared by a button and its menu entry, so that both run the same
    // code.
    const WindowActions::Entries& menu = m_actions->entries();
    const auto quitSlot = [this] { quit(); };
    const auto helpSlot = [this] { showHelp(110); };
    const auto checkSlot = [this] { commands::check(m_context); };
    const auto resumeSlot = [this] { resume(); };
    const auto saveSlot = [this] { save(); };
    const auto createSlot = [this] { startCreating(); };

    connect(m_solvingStage, &SolvingStage::quitAsked, this, quitSlot);
    connect(m_solvingStage, &SolvingStage::helpAsked, this, helpSlot);
    connect(m_solvingStage, &SolvingStage::checkAsked, this, checkSlot);
    connect(m_solvingStage, &SolvingStage::resumeAsked, this, resumeSlot);
    connect(m_solvingStage, &SolvingStage::saveAsked, this, saveSlot);
    connect(m_solvingStage, &SolvingStage::createAsked, this, createSlot);
    connect(m_solvingStage, &SolvingStage::directionAsked, this, [this] { m_game.solving().nextDirection(); });

    connect(menu.quit, &QAction::triggered, this, quitSlot);
    // Called when an action fires, not now, so the export takes the grid as it stands at that
    // moment.
    const auto solved = [this] { return commands::exportSource(m_game.solving()); };
    connect(menu.print, &QAction::triggered, this, [this, solved] {
        // Made at the first print and used again for later ones, so a run without printing never
        // makes a printer.
        if (!m_printer)
            m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printGrid(this, solved(), m_printer.get());
    });
    connect(menu.exportPdf, &QAction::triggered, this, [this, solved] { exportPdf(this, solved()); });
    connect(menu.exportIpuz, &QAction::triggered, this, [this, solved] { exportIpuz(this, solved()); });
    connect(menu.check, &QAction::triggered, this, checkSlot);
    // The menu entry runs the same save as the button, as its caption promises.
    connect(menu.save, &QAction::triggered, this, saveSlot);
    connect(menu.create, &QAction::triggered, this, createSlot);
    connect(menu.resume, &QAction::triggered, this, resumeSlot);
    connect(menu.helpContents, &QAction::triggered, this, [this] { showHelp(110); });
    connect(menu.about, &QAction::triggered, this, [this] { showHelp(120); });
    // F1 shows the topic last asked for, which showHelp() records, while the Help entries name a
    // fixed topic.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { showHelp(m_helpTopic); });

    connect(m_solvingStage, &SolvingStage::coverClicked, this, [this] { commands::hideCover(m_context); });
    connect(m_stage, &design::Stage::backgroundDoubleClicked, this, [this] { commands::hideCover(m_context); });
    connect(m_solvingStage, &SolvingStage::answersAsked, this, [this] { commands::revealAnswers(m_context); });

    connect(m_chooser, &GridChooser::openAsked, this, &MainWindow::openFromList);
    connect(m_chooser, &GridChooser::nothingToChoose, this, &MainWindow::reportStartupError);
    connect(m_solvingStage, &SolvingStage::openForSolvingAsked, this, [this] { commands::openForSolving(m_context); });
    connect(m_solvingStage, &SolvingStage::loadGridAsked, this, [this] { commands::loadGridFile(m_context); });
    // The other half of this path is in connectSessions(): the session's definitionsChanged brings
    // the text back to the editor.
    connect(m_solvingStage, &SolvingStage::definitionsEdited, this,
            [this](const QString& definitions) { m_game.authoring().setDefinitions(definitions); });
}

// Sessions speak to the window through signals alone. Most of these carry no value that is used
// here: the slots read the session's current state again, so a slot can also be called directly to
// refresh the controls.
void MainWindow::connectSessions()
{
    session::SolvingSession& solving = m_game.solving();
    connect(&m_game, &session::Game::deskChanged, this, &MainWindow::showDesk);
    connect(&solving, &session::SolvingSession::sourceChanged, this, &MainWindow::showSource);
    connect(&solving, &session::SolvingSession::definitionsChanged, this, &MainWindow::showDefinitions);
    connect(&solving, &session::SolvingSession::definitionsSelected, this, &MainWindow::showSelectedDefinitions);
    connect(&solving, &session::SolvingSession::directionChanged, this, &MainWindow::showDirection);
    connect(&solving, &session::SolvingSession::resultChanged, this,
            [this] { m_solvingStage->showResult(m_game.solving().result()); });
    session::AuthoringSession& authoring = m_game.authoring();
    connect(&authoring, &session::AuthoringSession::definitionsChanged, this,
            [this] { m_solvingStage->showEditorText(m_game.authoring().definitions()); });
    connect(&authoring, &session::AuthoringSession::targetPathChanged, this,
            [this] { m_solvingStage->showTarget(m_game.authoring().targetPath()); });
}

// The chooser's two lists are handed over because the stage does not own them, yet they belong in
// the same tab chain. The name hides QWidget's static setTabOrder() within this class.
void MainWindow::setTabOrder()
{
    m_solvingStage->chainTabs(m_chooser->fileList(), m_chooser->directoryList());
}

void MainWindow::buildComforts()
{
    session::SolvingSession& solving = m_game.solving();
    const WindowActions::Entries& menu = m_actions->entries();
    m_actions->addHistory();
    // While a grid is created, the author's steps; otherwise the solver's.
    m_workbench = new Workbench(m_context, *menu.edit, this);
    connect(menu.undo, &QAction::triggered, this,
            [this] { m_workbench->servesCreation() ? m_workbench->undo() : m_game.solving().undo(); });
    connect(menu.redo, &QAction::triggered, this,
            [this] { m_workbench->servesCreation() ? m_workbench->redo() : m_game.solving().redo(); });
    connect(m_workbench, &Workbench::historyChanged, this, &MainWindow::showHistory);
    connect(&solving, &session::SolvingSession::historyChanged, this, &MainWindow::showHistory);
    // A desk change can swap the grid shown without either history changing, so the entries are
    // worked out again.
    connect(&m_game, &session::Game::deskChanged, this, &MainWindow::showHistory);
    // Sets the first state of the entries; the signals above report later changes only. It reads
    // m_workbench, so it must follow its creation.
    showHistory();

    m_actions->addViewMenu();
    // Goes through definitionsPanel(), so the entry works even before the panel has been built.
    // Triggering the panel's own toggle keeps one switch for both.
    connect(menu.allDefinitions, &QAction::triggered, this,
            [this] { definitionsPanel()->toggleViewAction()->trigger(); });
    m_menuScale = new MenuScale(*this, *m_stage);
    connect(m_stage, &design::Stage::laidOut, this, &MainWindow::followScale);

    m_solvingStage->setTips();
    connect(&solving, &session::SolvingSession::directionChanged, this, &MainWindow::showDirectionTip);
    showDirectionTip();
}

void MainWindow::buildSolverAids()
{
    session::SolvingSession& solving = m_game.solving();
    m_actions->addSolverAids();
    const WindowActions::Entries& menu = m_actions->entries();
    connect(menu.open, &QAction::triggered, this, [this] {
        const QString path = openFile::askGridFile(this, m_chooser->directory());
        if (!path.isEmpty())
            openGridAt(path);
    });
    using Part = session::SolvingSession::Part;
    // The command and its part are copied into the connection, because this helper is gone by the
    // time the action fires.
    const auto aid = [this](QAction* action, auto run, Part part) {
        connect(action, &QAction::triggered, this, [this, run, part] { run(m_context, part); });
    };
    aid(menu.checkCell, commands::checkPart, Part::Cell);
    aid(menu.checkWord, commands::checkPart, Part::Word);
    aid(menu.revealCell, commands::revealPart, Part::Cell);
    aid(menu.revealWord, commands::revealPart, Part::Word);
    connect(menu.preferences, &QAction::triggered, this, &MainWindow::editPreferences);

    // Made first here: the aids note, the keeper and, later, the status bar are all given this
    // clock.
    m_clock = new SolveClock(this);
    // Before anything that shows the result tells the time.
    connect(&solving, &session::SolvingSession::resultChanged, m_clock, [this, &solving] {
        // A result of 0 stops the clock. Qt calls slots in the order they were connected, so this
        // connection has to stay ahead of the AidsNote made below.
        if (solving.result() == 0)
            m_clock->stop();
    });
    // Connected to triggered, which setChecked() does not emit, so the setChecked() in
    // applyPreferences() cannot come back here.
    connect(menu.statusBar, &QAction::triggered, this, [this](bool shown) {
        Preferences preferences = m_preferences;
        preferences.statusBar = shown;
        changePreferences(preferences);
    });
    connect(&solving, &session::SolvingSession::letterTyped, m_clock, &SolveClock::start);
    connect(&solving, &session::SolvingSession::gridReset, m_clock, [this] { m_clock->reset(); });
    m_aidsNote = new AidsNote(solving, *m_clock, m_stage);
    m_keeper = new ProgressKeeper(m_context, *m_clock, this);
    // Gone to the background, the time counted so far is kept with the letters.
    connect(m_clock, &SolveClock::changed, m_keeper, [this] {
        // A clock that is started but not counting is the case to keep. One that is running, or
        // was never started, writes nothing from here.
        if (!m_clock->isCounting() && m_clock->isStarted())
            m_keeper->keepNow();
    });

    m_solvingStage->showCutLines();
    // Last, because it uses the keeper and may build the status bar, which needs the clock.
    applyPreferences(Preferences::load());
}

void MainWindow::editPreferences()
{
    PreferencesDialog dialog(m_preferences, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Done on cancel too, and before the change is applied, since a failed save opens a message of
    // its own.
    messages::giveBackFocus(this);
    if (accepted)
        changePreferences(dialog.preferences());
}

void MainWindow::changePreferences(const Preferences& preferences)
{
    // Equal preferences neither touch the controls nor write the file.
    if (preferences == m_preferences)
        return;
    // Applied before saving, because save() works on m_preferences, which this call replaces. When
    // saving fails the user is told, and the new choices still hold for this run.
    applyPreferences(preferences);
    if (!m_preferences.save())
        messages::error(this, solverTexts::preferencesNotSaved(QDir::toNativeSeparators(Preferences::filePath())),
                        texts::applicationTitle());
}

void MainWindow::applyPreferences(const Preferences& preferences)
{
    m_preferences = preferences;
    m_game.solving().setModernInput(preferences.modernInput);
    m_keeper->setKeepEachGrid(preferences.resumeEachGrid);
    // With the bar unwanted and not yet made, nothing is built just to be hidden. Once it exists,
    // it has to be hidden as well as shown from here.
    if (preferences.statusBar || m_status)
        solverStatus()->setVisible(preferences.statusBar);
    m_actions->entries().statusBar->setChecked(preferences.statusBar);
    // Follows setKeepEachGrid(), so that this keep already goes by the new setting.
    m_keeper->keepNow();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The tests run from left to right, so the question appears only when the preference asks for
    // it, a grid is being solved and it has unsaved letters. Answering no ignores the event, which
    // makes close() return false and so stops quit() too.
    if (m_preferences.askBeforeQuit && m_game.isSolving() && m_keeper->hasUnsavedLetters()
        && !messages::askYesNo(this, solverTexts::quitQuestion(), solverTexts::quitQuestionTitle())) {
        event->ignore();
        return;
    }
    // Reached when nothing was asked or the user agreed to leave.
    m_keeper->keepNow();
    QMainWindow::closeEvent(event);
}

void MainWindow::showHistory()
{
    // Only the grid shown can be taken back.
    const bool solvingShown = m_game.desk().solvingGrid;
    // The workbench's steps count whatever the desk shows; the solver's count only while the
    // solving grid is shown. With letters to undo in a hidden solving grid and an empty workbench,
    // Undo is therefore disabled.
    m_actions->entries().undo->setEnabled(m_workbench->canUndo() || (solvingShown && m_game.solving().canUndo()));
    m_actions->entries().redo->setEnabled(m_workbench->canRedo() || (solvingShown && m_game.solving().canRedo()));
}

void MainWindow::showDirectionTip()
{
    m_solvingStage->showDirectionTip(m_game.solving().direction());
}

void MainWindow::followScale()
{
    // The stage can be laid out before the panel exists. No scale is missed, as definitionsPanel()
    // calls follow() itself when it builds the panel.
    if (m_definitions)
        m_definitions->follow(*m_stage);
    m_solvingStage->fitLists();
}

// Builds the panel at the first call and returns the same one afterwards. Code that must not cause
// it to be built tests m_definitions instead, as followScale() does.
DefinitionsPanel* MainWindow::definitionsPanel()
{
    if (m_definitions)
        return m_definitions;
    // The panel shares the window with the stage, on its right, so that it never covers the grid.
    m_definitions = new DefinitionsPanel(m_game, this);
    addDockWidget(Qt::RightDockWidgetArea, m_definitions);
    m_definitions->hide();
    // The constructor named the window's controls before this panel existed, so its own are named
    // here.
    accessible::nameControls(m_definitions);
    // The menu's entry stands for the panel's own toggle, in the window's menus too.
    QAction* toggle = m_definitions->toggleViewAction();
    toggle->setText(m_actions->entries().allDefinitions->text());
    // Keeps the menu's check mark right when the panel is closed by its own button. setChecked()
    // emits no triggered, so the mark does not toggle the panel again.
    connect(toggle, &QAction::toggled, m_actions->entries().allDefinitions, &QAction::setChecked);
    m_definitions->follow(*m_stage);
    return m_definitions;
}

SolverStatus* MainWindow::solverStatus()
{
    // Hidden unless asked for, and any status bar measures the default font when made: a
    // font the first frame would make only for that.
    if (!m_status) {
        m_status = new SolverStatus(m_game.solving(), *m_clock, this);
        // Hidden before it joins the window; applyPreferences() shows it when the preference is
        // set.
        m_status->hide();
        setStatusBar(m_status);
    }
    return m_status;
}

// Calls the two accessors for their effect of building. If the user or the preferences asked for a
// part earlier, that one is kept.
void MainWindow::buildAfterFirstFrame()
{
    definitionsPanel();
    m_solvingStage->buildEditor();
    solverStatus();
}

void MainWindow::showDesk()
{
    const session::Game::Desk& desk = m_game.desk();
    // Comes first because it provides the creation grid, which is dereferenced just below.
    m_solvingStage->makeGrids(desk, m_game);
    // The desk shows and hides itself with the creation grid from then on.
    if (desk.creationGrid && !m_authorDesk)
        m_authorDesk = new AuthorDesk(m_game, *m_solvingStage->creationGrid(), m_programDirectory, m_stage);
    m_solvingStage->showDesk(desk);
    m_actions->showDesk(desk);
}

void MainWindow::showSource()
{
    m_chooser->showSource(m_game.solving().path(), m_game.solving().fileName());
}

void MainWindow::showDefinitions()
{
    const session::SolvingSession& solving = m_game.solving();
    m_solvingStage->showDefinitions(solving.across(), solving.down());
    // The level comes with the definitions but is displayed by the chooser, not the stage.
    m_chooser->showLevel(solving.level());
}

void MainWindow::showSelectedDefinitions()
{
    const session::SolvingSession& solving = m_game.solving();
    m_solvingStage->showSelectedDefinitions(solving.rowInView(), solving.selectedRow(), solving.columnInView(),
                                            solving.selectedColumn());
}

void MainWindow::showDirection()
{
    m_solvingStage->showDirection(m_game.solving().direction());
}

void MainWindow::openFromList(const QString& fileName)
{
    // The signal carries a bare file name; the directory is the one the chooser is listing.
    commands::openFromList(m_context, m_chooser->directory(), fileName);
    m_keeper->takeUp();
}

void MainWindow::openGridAt(const QString& path)
{
    // A grid that fails to open leaves the keeper and the file list as they were.
    if (!commands::openGridAt(m_context, path))
        return;
    m_keeper->takeUp();
    const QFileInfo opened(path);
    // The chooser moves to the opened grid's directory, so that the list and the grid agree even
    // when the file came from elsewhere.
    m_chooser->listSelecting(opened.absolutePath(), opened.fileName());
}

void MainWindow::save()
{
    const commands::Saved saved = commands::save(m_context, m_chooser->directory());
    // Any other outcome adds no file that the list would have to show.
    if (saved != commands::Saved::NewGrid)
        return;
    // The new grid shows in the file list at once when it went into the directory listed.
    const QFileInfo written(m_game.authoring().targetPath().value_or(QString()));
    // Compared as QDir rather than as text, so that two spellings of one directory match.
    if (QDir(written.absolutePath()) != QDir(m_chooser->directory()))
        return;
    // The list is read again, since it was made before this file was written; resume() can merely
    // select.
    m_chooser->relistSelecting(written.fileName());
}

void MainWindow::resume()
{
    // When nothing was resumed, the list's selection stays as it is.
    if (!commands::resume(m_context))
        return;
    // The file list highlights the grid taken up again when it lists it.
    const QFileInfo resumed(m_game.solving().path());
    if (QDir(resumed.absolutePath()) == QDir(m_chooser->directory()))
        m_chooser->selectListedFile(resumed.fileName());
}

void MainWindow::startCreating()
{
    commands::startCreating(m_context, m_chooser->directory());
}

void MainWindow::showAtStart()
{
    // Made and connected once, so a second call does not connect the stage twice.
    if (!m_placement) {
        m_placement = new WindowPlacement(*this);
        // Laid out once the platform has given the window its size: the first size it is
        // shown at would only make fonts never painted.
        connect(m_placement, &WindowPlacement::placed, m_stage, [this] { m_stage->holdLayout(false); });
        // Before the window appears, the menu scale turns the coming size into a scale, and the
        // stage is told to expect it.
        connect(m_placement, &WindowPlacement::aboutToShow, m_stage,
                [this](const QSize& size) { m_stage->expectScale(m_menuScale->expect(size)); });
    }
    // The hold must come before showAtStart(): the placed signal releases it, and a hold set after
    // that signal would leave the stage without a layout.
    m_stage->holdLayout(true);
    m_placement->showAtStart();
}

void MainWindow::showHelp(int topic)
{
    const QString helpFile = QDir(m_programDirectory).filePath(texts::helpFileName());
    // Recorded before the window is tried, so F1 asks for this topic again even when the help file
    // could not be shown.
    m_helpTopic = topic;
    if (!m_help)
        m_help = new HelpWindow(this);
    if (!m_help->showTopic(helpFile, topic))
        messages::error(this, texts::helpMissing(QDir::toNativeSeparators(helpFile)), texts::applicationTitle());
}

void MainWindow::reportStartupError()
{
    // After the window is painted, so that the message does not stand on an empty screen.
    QTimer::singleShot(0, this, [this] {
        // The zero timer runs once control is back in the event loop. Tied to this window, it is
        // dropped if the window is destroyed first.
        messages::error(this, texts::startupError(), texts::startupErrorTitle());
    });
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events come again, for instance after the window was hidden, but the startup must run
    // once.
    if (!m_started) {
        m_started = true;
        runStartup();
    }
}

void MainWindow::runStartup()
{
    // This changes the current directory of the whole process. If it fails, no grids are listed
    // and the startup error is reported instead.
    const bool inProgramDirectory = QDir::setCurrent(m_programDirectory);
    m_chooser->fileList()->setFocus(Qt::OtherFocusReason);
    if (inProgramDirectory) {
        // The listing chooses the first grid, or says there is none. A system install lists
        // the user's own copies of its grids, which exports and new grids can be written beside.
        m_chooser->listAtStart(grid::gridDirectory(m_programDirectory));
        return;
    }
    reportStartupError();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_stage && event->type() == QEvent::Paint) {
        // Taken off at the first paint, so the steps below are queued once.
        m_stage->removeEventFilter(this);
        // The filter sees the event before the stage has painted; zero timers put the work off
        // until this paint is done and the event loop runs again.
        QTimer::singleShot(0, this, [this] { setWindowIcon(keptIcon(QStringLiteral(":/resources/window_icon.svg"))); });
        QTimer::singleShot(0, this, &MainWindow::buildAfterFirstFrame);
        // Returning false lets the paint go on to the stage; true would swallow the first frame.
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}

// close() runs closeEvent(), where progress is kept, and returns false when the user chose to
// stay.
void MainWindow::quit()
{
    // The quit question may keep the window open.
    if (close())
        QCoreApplication::quit();
}
