// The stage's own controls around the chooser: the definitions of the grid solved, the
// command buttons, the two grid panels and their coordinates, the result, and the
// definitions editor of a grid created. It shows the sessions' state and reports the
// buttons as requests.
#pragma once

#include "grid/grid.h"
#include "session/game.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class ColumnLetters;
class GridView;
class Outline;
class PictureBox;
class SpotLabel;
class WrapButton;
namespace design { class Stage; }

class SolvingStage : public QObject
{
    Q_OBJECT
public:
    // Builds the controls that lie behind the chooser on `stage`.
    SolvingStage(design::Stage& stage, QObject* parent);
    // Builds those that lie in front of it, once the chooser is built: the creation's
    // buttons and its target's name. The definitions editor holding `definitions` is built
    // when first shown, or by buildEditor().
    void buildFront(const std::optional<QString>& target, const QString& definitions);
    // The editor is hidden until a grid is created: built after the window's first frame.
    void buildEditor() { editor(); }
    // The Tab chain from the file list through the buttons; the grids' cells join it when made.
    void chainTabs(QWidget* fileList, QWidget* directoryList);
    // The tooltips of the buttons and pictures.
    void setTips();

    // Makes the grids' cells the desk shows for the first time (196 line edits cost more than
    // the rest of the window).
    void makeGrids(const session::Game::Desk& desk, session::Game& game);
    GridView* creationGrid() const { return m_creationGrid; }

    // Shows the grids, the cover, the coordinates and the editor as the desk has them.
    void showDesk(const session::Game::Desk& desk);
    void showDefinitions(const QStringList& across, const QStringList& down);
    // Brings the given lines to the top of the lists and selects the others.
    void showSelectedDefinitions(std::optional<int> rowInView, std::optional<int> selectedRow,
                                 std::optional<int> columnInView, std::optional<int> selectedColumn);
    void showDirection(grid::Direction direction);
    // The direction button's name for screen readers.
    void nameDirection(grid::Direction direction);
    void showDirectionTip(grid::Direction direction);
    void showResult(std::optional<int> errors);
    void showTarget(const std::optional<QString>& target);
    void showEditorText(const QString& definitions);
    // The one-line lists fit one line of the font the stage's scale gave them.
    void fitLists();
    // A definition cut at the list's edge is shown whole in a tooltip.
    void showCutLines();

signals:
    void saveAsked();
    void createAsked();
    void checkAsked();
    void resumeAsked();
    void helpAsked();
    void quitAsked();
    void directionAsked();
    void coverClicked();
    void answersAsked();
    void openForSolvingAsked();
    void loadGridAsked();
    /// The author changed the definitions in the editor.
    void definitionsEdited(const QString& definitions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* editor();
    // A grid's cells in `panel`, in the Tab chain between `tabBefore` and `tabAfter`.
    GridView* makeGridView(session::CellBoard& board, QWidget* panel, const QString& prefix, QWidget* tabBefore,
                           QWidget* tabAfter);

    design::Stage& m_stage;
    QWidget* m_fileList = nullptr;       // the Tab chain's neighbours of the grids
    QWidget* m_directoryList = nullptr;
    GridView* m_solvingGrid = nullptr;
    GridView* m_creationGrid = nullptr;

    Outline* m_buttonsOutline = nullptr;            // Shape1
    QLabel* m_acrossTitle = nullptr;                // Label2
    QListWidget* m_acrossList = nullptr;            // List1
    QLabel* m_downTitle = nullptr;                  // Label3
    QListWidget* m_downList = nullptr;              // List2
    QLabel* m_definitionsTitle = nullptr;           // Label7
    SpotLabel* m_answersSpot = nullptr;             // Caché
    QPushButton* m_directionPad = nullptr;          // Command8
    PictureBox* m_downHand = nullptr;               // PictV
    PictureBox* m_acrossHand = nullptr;             // PictH
    WrapButton* m_directionButton = nullptr;        // Command6
    WrapButton* m_saveButton = nullptr;             // Cmd3
    PictureBox* m_savePicture = nullptr;            // Picture3
    WrapButton* m_createButton = nullptr;           // Command7
    PictureBox* m_createPicture = nullptr;          // Picture2
    WrapButton* m_checkButton = nullptr;            // Command1
    PictureBox* m_checkPicture = nullptr;           // Picture5
    WrapButton* m_resumeButton = nullptr;           // Command3
    PictureBox* m_resumePicture = nullptr;          // Picture1
    WrapButton* m_helpButton = nullptr;             // Command4
    PictureBox* m_helpPicture = nullptr;            // Picture6
    WrapButton* m_quitButton = nullptr;             // Command9
    PictureBox* m_quitPicture = nullptr;            // Picture4
    ColumnLetters* m_columnLetters = nullptr;       // Label4
    std::array<QLabel*, grid::kRows> m_rowNumbers{};  // Label_0 .. Label_13: "1" .. "14"
    PictureBox* m_cover = nullptr;                  // Image2
    QFrame* m_solvingPanel = nullptr;               // Cadre2
    QFrame* m_creationPanel = nullptr;              // cadre1
    QLabel* m_resultLabel = nullptr;                // Label6
    QPushButton* m_openForSolvingButton = nullptr;  // Command2
    QPushButton* m_loadGridButton = nullptr;        // Command5
    QLabel* m_targetLabel = nullptr;                // Label11
    QPlainTextEdit* m_definitionsEditor = nullptr;  // Text1
    QString m_editorText;  // what the editor holds until it is built
};
