// The main window: owns every control and all state of a run, and wires events to operations.
#pragma once

#include "grid/grid.h"

#include <QMainWindow>
#include <QRect>
#include <QString>
#include <array>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class ColumnLetters;
class CreationGrid;
class DirectoryList;
class HelpWindow;
class Outline;
class PictureBox;
class SolvingGrid;
class SpotLabel;
class WrapButton;
namespace design { class Stage; }

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // `programDirectory` is where the grids, the help file and "Memots" live; empty means
    // the executable's own directory.
    explicit MainWindow(const QString& programDirectory = QString(), QWidget* parent = nullptr);
    ~MainWindow() override;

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

        QAction* MnuQuitter = nullptr;
        QAction* MnuControl = nullptr;
        QAction* MnuEnregistre = nullptr;
        QAction* MnuCreer = nullptr;  // objectName "MnuCréer"
        QAction* MnuGrille = nullptr;
        QAction* MnuSommaire = nullptr;
        QAction* A_Propos = nullptr;
        QMenu* MnuHelp = nullptr;
    } ui;

    SolvingGrid& cos() const { return *m_cos; }
    CreationGrid& cas() const { return *m_cas; }

    // The direction mode, carried by the caption of Command6.
    grid::Direction direction() const;
    // Next direction mode: clears the green mark, cycles the caption and the hand icons.
    void nextDirectionMode();

    QString programDirectory() const { return m_programDirectory; }
    QString helpFile() const { return m_helpFile; }
    int helpTopic() const { return m_helpTopic; }
    HelpWindow* helpWindow() const { return m_help; }

    // Shows the window maximised on the primary screen; restored, it is 4/5 of the screen,
    // centred, its title bar on the screen. Where no window manager maximises it, it fills
    // the screen itself.
    void showAtStart();

    // Shows `topic` of the help file and makes it the window's topic (the one F1 opens).
    void showHelp(int topic);
    // Sizes the check result to its new text, below the grid.
    void relayoutResult();
    // Lists the grid files of Dir1's directory in File1, sorted by name.
    void refreshFileList();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void wireEvents();
    void setTabOrder();
    void runStartup();
    void hideCover();
    void answerSpot();
    void quit();

    QString m_programDirectory;
    QString m_helpFile;
    int m_helpTopic = 110;
    bool m_started = false;
    QRect m_screenArea;  // filled when no window manager maximises the window
    design::Stage* m_stage = nullptr;
    SolvingGrid* m_cos = nullptr;
    CreationGrid* m_cas = nullptr;
    HelpWindow* m_help = nullptr;
};
