// The main window: builds the controls, shows the run's state and turns user events into
// calls on the sessions and the commands.
#pragma once

#include "commands/context.h"
#include "session/game.h"
#include "window/export_actions.h"
#include "window/preferences.h"
#include "window/window_user.h"

#include <QMainWindow>
#include <QRect>
#include <QString>
#include <array>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class AuthorDesk;
class Workbench;
class ColumnLetters;
class DefinitionsPanel;
class DirectoryList;
class GridView;
class HelpWindow;
class Outline;
class PictureBox;
class ProgressKeeper;
class SolveClock;
class SolverStatus;
class SpotLabel;
class WrapButton;
namespace design { class Stage; }
namespace session { class CellBoard; }

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // `programDirectory` is where the grids, the help file and "Memots" live; empty means
    // the executable's own directory.
    explicit MainWindow(const QString& programDirectory = QString(), QWidget* parent = nullptr);
    ~MainWindow() override;

    session::Game& game() { return m_game; }
    // What the commands work on, for the benchmarks that time a command alone.
    commands::Context& context() { return m_context; }
    QString programDirectory() const { return m_programDirectory; }
    int helpTopic() const { return m_helpTopic; }
    HelpWindow* helpWindow() const { return m_help; }

    // Shows the window maximised on the primary screen; restored, it is 4/5 of the screen,
    // centred, its title bar on the screen. Where no window manager maximises it, it fills
    // the screen itself.
    void showAtStart();

    // Shows `topic` of the help file and makes it the window's topic (the one F1 opens).
    void showHelp(int topic);

    // Opens the grid (".grd" or ".ipuz") at `path` as a double-click in the file list would,
    // the directory list then on its folder; a grid that cannot be opened changes nothing.
    void openGridAt(const QString& path);
    const Preferences& preferences() const { return m_preferences; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls, under the names the whole team uses for them.
    struct Controls
    {
        QLabel* Label2 = nullptr;
        QListWidget* List1 = nullptr;
        QLabel* Label3 = nullptr;
        QListWidget* List2 = nullptr;
        QPlainTextEdit* Text1 = nullptr;
        QLabel* Label7 = nullptr;
        Outline* Shape1 = nullptr;
        QPushButton* Command8 = nullptr;
        PictureBox* PictH = nullptr;
        PictureBox* PictV = nullptr;
        WrapButton* Command6 = nullptr;
        WrapButton* Cmd3 = nullptr;
        PictureBox* Picture3 = nullptr;
        WrapButton* Command7 = nullptr;
        PictureBox* Picture2 = nullptr;
        WrapButton* Command1 = nullptr;
        PictureBox* Picture5 = nullptr;
        WrapButton* Command3 = nullptr;
        PictureBox* Picture1 = nullptr;
        WrapButton* Command4 = nullptr;
        PictureBox* Picture6 = nullptr;
        WrapButton* Command9 = nullptr;
        PictureBox* Picture4 = nullptr;
        ColumnLetters* Label4 = nullptr;
        std::array<QLabel*, grid::kRows> Label{};  // row numbers "1" .. "14"
        PictureBox* Image2 = nullptr;
        QFrame* Cadre2 = nullptr;
        QFrame* cadre1 = nullptr;
        QLabel* Label6 = nullptr;
        QGroupBox* Frame1 = nullptr;
        DirectoryList* Dir1 = nullptr;
        QComboBox* Drive1 = nullptr;
        QListWidget* File1 = nullptr;
        QLabel* Label5 = nullptr;
        QLabel* Label1 = nullptr;
        QLabel* Label9 = nullptr;
        QLabel* Label12 = nullptr;
        QLabel* Label8 = nullptr;
        QPushButton* Command2 = nullptr;
        QPushButton* Command5 = nullptr;
        QLabel* Label11 = nullptr;
        SpotLabel* Cache = nullptr;  // objectName "Caché"

        QAction* MnuImprimer = nullptr;
        QAction* MnuExportPdf = nullptr;
        QAction* MnuExportIpuz = nullptr;
        QAction* MnuQuitter = nullptr;
        QAction* MnuControl = nullptr;
        QAction* MnuEnregistre = nullptr;
        QAction* MnuCreer = nullptr;  // objectName "MnuCréer"
        QAction* MnuGrille = nullptr;
        QAction* MnuSommaire = nullptr;
        QAction* A_Propos = nullptr;
        QMenu* MnuHelp = nullptr;

        QAction* MnuAnnuler = nullptr;
        QAction* MnuRetablir = nullptr;
        QAction* MnuDefinitions = nullptr;

        QAction* MnuOuvrir = nullptr;
        QAction* MnuControlerCase = nullptr;
        QAction* MnuControlerMot = nullptr;
        QAction* MnuRevelerCase = nullptr;
        QAction* MnuRevelerMot = nullptr;
        QAction* MnuPreferences = nullptr;
        QAction* MnuBarreEtat = nullptr;
    };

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
    void runStartup();
    // A grid's 196 cells in `panel`, in the Tab chain between `tabBefore` and `tabAfter`.
    GridView* makeGridView(session::CellBoard& board, QWidget* panel, const QString& prefix, QWidget* tabBefore,
                           QWidget* tabAfter);

    // Shows the state.
    void showDesk();
    void showSource();
    void showDefinitions();
    void showSelectedDefinitions();
    void showDirection();
    void showResult();

    // User actions.
    void openFromList(const QString& fileName);
    void save();
    void resume();
    void startCreating();
    // File1 from Dir1's latest listing; the start-up's first one chooses a grid or says none.
    void refreshFileList();
    // The grid being solved, for print and export.
    ExportSource exportSource() const;
    // Highlights `fileName` in File1 when it lists it.
    void selectListedFile(const QString& fileName);
    void quit();

    Controls ui;
    QString m_programDirectory;
    QString m_helpFile;
    int m_helpTopic = 110;
    bool m_started = false;
    bool m_firstListing = false;  // the start-up waits for the program directory's listing
    QString m_selectWhenListed;   // a grid just written, highlighted once listed
    QRect m_screenArea;  // filled when no window manager maximises the window
    // Without a window manager the window sizes itself for each state: the restored one
    // centred and smaller, the maximised one the screen's available area.
    bool m_withoutWindowManager = false;
    QRect m_restoredArea;
    session::Game m_game;
    WindowUser m_user;
    commands::Context m_context;
    design::Stage* m_stage = nullptr;
    GridView* m_cos = nullptr;
    GridView* m_cas = nullptr;
    AuthorDesk* m_authorDesk = nullptr;  // made with the creation grid: it reads the word list
    Workbench* m_workbench = nullptr;
    HelpWindow* m_help = nullptr;
    DefinitionsPanel* m_definitions = nullptr;
    std::unique_ptr<QPrinter> m_printer;  // keeps the printer settings from one print to the next
    Preferences m_preferences;
    SolveClock* m_clock = nullptr;
    SolverStatus* m_status = nullptr;
    QLabel* m_aidsNote = nullptr;
    ProgressKeeper* m_keeper = nullptr;
};
