// The main window: puts the chooser, the solving stage and the menus together, shows the run's
// state through them and turns their requests into calls on the sessions and the commands;
// the start-up, the help, the preferences and the window's own geometry.
#pragma once

#include "commands/context.h"
#include "session/game.h"
#include "window/preferences.h"
#include "window/window_user.h"

#include <QMainWindow>
#include <QString>
#include <memory>

class QLabel;
class QPrinter;
class AuthorDesk;
class DefinitionsPanel;
class GridChooser;
class HelpWindow;
class MenuScale;
class ProgressKeeper;
class SolveClock;
class SolverStatus;
class SolvingStage;
class Workbench;
class WindowActions;
class WindowPlacement;
namespace design { class Stage; }

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // `programDirectory` is where the grids, the help file and "Memots" live; empty means
    // the executable's own directory.
    explicit MainWindow(const QString& programDirectory = QString(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // The run's state, and what the commands work on, for the benchmarks that time a command alone.
    session::Game& game() { return m_game; }
    commands::Context& context() { return m_context; }

    // Shows the window maximised on the primary screen; restored, it is 4/5 of the screen,
    // centred, its title bar on the screen. Where no window manager maximises it, it fills
    // the screen itself.
    void showAtStart();

    // Opens the grid (".grd" or ".ipuz") at `path` as a double-click in the file list would,
    // the directory list then on its folder; a grid that cannot be opened changes nothing.
    void openGridAt(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void wireEvents();
    void connectSessions();
    void setTabOrder();
    // Undo and redo, every definition at a glance, the tooltips, and text that scales.
    void buildComforts();
    void showHistory();
    void showDirectionTip();
    // « Ouvrir… », the aids of the Edition menu, « Préférences », the status bar and its timer.
    void buildSolverAids();
    void editPreferences();
    void applyPreferences(const Preferences& preferences);
    // Applies `preferences` and keeps them, saying so when they could not be written.
    void changePreferences(const Preferences& preferences);
    // The menus' and the panel's text follow the stage's scale.
    void followScale();
    // What the first frame does not show, built just after it or when first needed: the
    // definitions panel, then the definitions editor.
    void buildAfterFirstFrame();
    DefinitionsPanel* definitionsPanel();
    SolverStatus* solverStatus();
    void runStartup();
    // After the window is painted, so that the message does not stand on an empty screen.
    void reportStartupError();
    // Shows `topic` of the help file and makes it the window's topic (the one F1 opens).
    void showHelp(int topic);

    // Shows the state.
    void showDesk();
    void showSource();
    void showDefinitions();
    void showSelectedDefinitions();
    void showDirection();

    // User actions.
    void openFromList(const QString& fileName);
    void save();
    void resume();
    void startCreating();
    void quit();

    QString m_programDirectory;
    int m_helpTopic = 110;
    bool m_started = false;
    WindowPlacement* m_placement = nullptr;
    MenuScale* m_menuScale = nullptr;
    session::Game m_game;
    WindowUser m_user;
    commands::Context m_context;
    design::Stage* m_stage = nullptr;
    SolvingStage* m_solvingStage = nullptr;
    GridChooser* m_chooser = nullptr;
    WindowActions* m_actions = nullptr;
    AuthorDesk* m_authorDesk = nullptr;  // made with the creation grid: it reads the word list
    Workbench* m_workbench = nullptr;
    HelpWindow* m_help = nullptr;
    DefinitionsPanel* m_definitions = nullptr;  // made after the first frame: see definitionsPanel()
    std::unique_ptr<QPrinter> m_printer;  // keeps the printer settings from one print to the next
    Preferences m_preferences;
    SolveClock* m_clock = nullptr;
    SolverStatus* m_status = nullptr;  // made after the first frame unless shown: see solverStatus()
    QLabel* m_aidsNote = nullptr;
    ProgressKeeper* m_keeper = nullptr;
};
