/*
 * Builds the controls around the chooser, writes the state it is handed into them, and turns
 * clicks into signals without acting on them itself. The constructor makes what lies behind the
 * chooser and buildFront what lies in front, so the order of creation sets the stacking. chainTabs
 * must run before makeGrids, because the cells are threaded between the two lists it stores. The
 * definitions editor and the cells of both grids are made late, on first need. Until the editor
 * exists its text waits in m_editorText; afterwards the widget alone holds it.
 */
#include "window/solving_stage.h"

#include "commands/texts.h"
#include "window/accessible_names.h"
#include "window/cell.h"
#include "window/colours.h"
#include "window/definition_tips.h"
#include "window/design.h"
#include "window/grid_view.h"
#include "window/layout.h"
#include "window/placed.h"
#include "window/widgets.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <initializer_list>

namespace {

// Label11 keeps its own name as its caption until the new grid has a name.
QString targetCaption(const std::optional<QString>& target)
{
    // Only a missing target gives "Label11"; an empty string counts as a target and leaves the
    // caption blank.
    return target.value_or(QStringLiteral("Label11"));
}

QLabel* titleLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = placed(new QLabel(text, parent), name);
    colours::setColours(label, colours::kBlue);
    return label;
}

QListWidget* definitionList(QWidget* parent, const QString& name)
{
    auto* list = placed(new QListWidget(parent), name);
    colours::setDefinitionListColours(list);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Scrolling by whole items lets a line brought to the top start exactly at the edge, which a
    // list one line high needs.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The rows share one height, which is also why fitOneLine can measure row 0 and apply the
    // result to whichever line is in view.
    list->setUniformItemSizes(true);
    // A click in a list does not take the keyboard focus away from the grid cell being filled.
    list->setFocusPolicy(Qt::NoFocus);
    return list;
}

WrapButton* commandButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = placed(new WrapButton(text, parent), name);
    // The button can be reached with Tab, but a mouse click leaves the focus where it was, for
    // instance in the current cell.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

PictureBox* picture(QWidget* parent, const QString& name, const QString& resource)
{
    auto* box = placed(new PictureBox(QStringLiteral(":/resources/") + resource, parent), name);
    // Read back as pixels at the next start rather than parsed and drawn from SVG again.
    box->setKeptBetweenRuns(true);
    return box;
}

// The one-line list shows one whole line and nothing of the next, whichever font was found:
// its designed height only places its top.
void fitOneLine(QListWidget* list)
{
    // An empty list has no row to measure, so the height of its font stands in until
    // showDefinitions fills it and fits it again.
    const int line = list->count() > 0 ? list->sizeHintForRow(0) : list->fontMetrics().height();
    // The frame takes its width at the top and at the bottom: a line of 17 with a frame of 1 gives
    // 17 + 2 * 1 = 19.
    const int height = line + 2 * list->frameWidth();
    // A line height of zero or less is no usable measure and leaves the list alone; an unchanged
    // height spares a needless resize.
    if (line > 0 && list->height() != height)
        list->resize(list->width(), height);
}

// Brings line `inView` to the top of the one-line list, and selects line `selected`.
void showLine(QListWidget* list, std::optional<int> inView, std::optional<int> selected)
{
    if (selected && *selected >= 0 && *selected < list->count())
        list->setCurrentRow(*selected);
    if (inView && *inView >= 0 && *inView < list->count())
        list->scrollToItem(list->item(*inView), QAbstractItemView::PositionAtTop);
}

}  // namespace

SolvingStage::SolvingStage(design::Stage& stage, QObject* parent) : QObject(parent), m_stage(stage)
{
    QWidget* s = &m_stage;

    // Created back to front: where controls overlap, the later one lies in front.
    m_buttonsOutline = placed(new Outline(colours::kNavy, 3, s), QStringLiteral("Shape1"));
    m_acrossTitle = titleLabel(s, QStringLiteral("Label2"), texts::horizontales());
    m_acrossList = definitionList(s, QStringLiteral("List1"));
    m_downTitle = titleLabel(s, QStringLiteral("Label3"), texts::verticales());
    m_acrossList->raise();  // a list box lies in front of a label where they overlap
    m_downList = definitionList(s, QStringLiteral("List2"));
    m_definitionsTitle = titleLabel(s, QStringLiteral("Label7"), texts::definitions());
    m_answersSpot = placed(new SpotLabel(s), QStringLiteral("Caché"));

    m_directionPad = placed(new QPushButton(s), QStringLiteral("Command8"));
    m_directionPad->setFocusPolicy(Qt::TabFocus);
    m_downHand = picture(s, QStringLiteral("PictV"), QStringLiteral("hand_down.svg"));
    m_acrossHand = picture(s, QStringLiteral("PictH"), QStringLiteral("hand_right.svg"));
    m_directionButton = commandButton(s, QStringLiteral("Command6"), grid::captionOf(grid::Direction::Horizontal));
    m_saveButton = commandButton(s, QStringLiteral("Cmd3"), texts::saveCaption());
    m_savePicture = picture(s, QStringLiteral("Picture3"), QStringLiteral("save.svg"));
    m_createButton = commandButton(s, QStringLiteral("Command7"), texts::createCaption());
    m_createPicture = picture(s, QStringLiteral("Picture2"), QStringLiteral("create.svg"));
    m_checkButton = commandButton(s, QStringLiteral("Command1"), texts::checkCaption());
    m_checkPicture = picture(s, QStringLiteral("Picture5"), QStringLiteral("check.svg"));
    m_resumeButton = commandButton(s, QStringLiteral("Command3"), texts::resumeCaption());
    m_resumePicture = picture(s, QStringLiteral("Picture1"), QStringLiteral("resume.svg"));
    m_helpButton = commandButton(s, QStringLiteral("Command4"), texts::helpCaption());
    m_helpPicture = picture(s, QStringLiteral("Picture6"), QStringLiteral("help.svg"));
    m_quitButton = commandButton(s, QStringLiteral("Command9"), texts::quitCaption());
    m_quitPicture = picture(s, QStringLiteral("Picture4"), QStringLiteral("quit.svg"));

    // The grid area: the cover, then the two panels over it.
    m_columnLetters = placed(new ColumnLetters(texts::columnLetters(), s), QStringLiteral("Label4"));
    m_columnLetters->setColumns(layout::firstColumnCentre(), layout::columnPitch());
    // The letters and the row numbers start hidden; showDesk shows and hides them together.
    m_columnLetters->hide();
    for (int row = 0; row < grid::kRows; ++row) {
        auto* label = new QLabel(QString::number(row + 1), s);
        label->setObjectName(QStringLiteral("Label_%1").arg(row));
        layout::placeRowLabel(label, row);
        label->setAlignment(Qt::AlignCenter);
        label->hide();
        m_rowNumbers.at(std::size_t(row)) = label;
    }
    m_cover = picture(s, QStringLiteral("Image2"), QStringLiteral("cover.svg"));
    m_cover->setFramed(true);

    m_solvingPanel = placed(new QFrame(s), QStringLiteral("Cadre2"));
    colours::setPanelColour(m_solvingPanel, colours::kGridBlue);
    m_solvingPanel->hide();
    m_creationPanel = placed(new QFrame(s), QStringLiteral("cadre1"));
    colours::setPanelColour(m_creationPanel, colours::kWindowTeal);
    // The panel can hold the focus itself because it is a fixed link of the Tab chain: the solving
    // cells end at it and the creation cells start after it.
    m_creationPanel->setFocusPolicy(Qt::TabFocus);
    m_creationPanel->hide();

    m_resultLabel = placed(new QLabel(s), QStringLiteral("Label6"));
    colours::setColours(m_resultLabel, colours::kResultRed, colours::kResultGreen);
    m_resultLabel->setFrameShape(QFrame::Box);
    m_resultLabel->setAlignment(Qt::AlignCenter);
    m_resultLabel->setMargin(2);
    m_resultLabel->hide();

    // Buttons and pictures have separate clicked signals, so each sender is tried as one type and
    // then as the other. A sender of neither type is passed over without a message, so a new kind
    // of control needs a branch here.
    const auto onClick = [this](std::initializer_list<QObject*> senders, void (SolvingStage::*asked)()) {
        for (QObject* sender : senders) {
            if (auto* button = qobject_cast<QPushButton*>(sender))
                connect(button, &QPushButton::clicked, this, asked);
            else if (auto* box = qobject_cast<PictureBox*>(sender))
                connect(box, &PictureBox::clicked, this, asked);
        }
    };
    onClick({m_quitButton, m_quitPicture}, &SolvingStage::quitAsked);
    onClick({m_helpButton, m_helpPicture}, &SolvingStage::helpAsked);
    onClick({m_checkButton, m_checkPicture}, &SolvingStage::checkAsked);
    onClick({m_resumeButton, m_resumePicture}, &SolvingStage::resumeAsked);
    onClick({m_saveButton, m_savePicture}, &SolvingStage::saveAsked);
    // Only the button is connected here; its picture has a tooltip of its own in setTips.
    onClick({m_createButton}, &SolvingStage::createAsked);
    // All four controls send the same request. The new direction comes back through showDirection,
    // which changes the caption and the hands.
    onClick({m_directionButton, m_directionPad, m_acrossHand, m_downHand}, &SolvingStage::directionAsked);
    connect(m_cover, &PictureBox::clicked, this, &SolvingStage::coverClicked);
    connect(m_answersSpot, &SpotLabel::doubleClicked, this, &SolvingStage::answersAsked);
}

void SolvingStage::buildFront(const std::optional<QString>& target, const QString& definitions)
{
    QWidget* s = &m_stage;
    m_openForSolvingButton = placed(new QPushButton(texts::newGridCaption(), s), QStringLiteral("Command2"));
    m_openForSolvingButton->hide();
    m_loadGridButton = placed(new QPushButton(texts::fullGridCaption(), s), QStringLiteral("Command5"));
    m_loadGridButton->hide();
    m_targetLabel = placed(new QLabel(targetCaption(target), s), QStringLiteral("Label11"));
    m_targetLabel->hide();

    // The text is only kept here; editor() moves it into the widget when that is built.
    m_editorText = definitions;

    connect(m_openForSolvingButton, &QPushButton::clicked, this, &SolvingStage::openForSolvingAsked);
    connect(m_loadGridButton, &QPushButton::clicked, this, &SolvingStage::loadGridAsked);
}

QPlainTextEdit* SolvingStage::editor()
{
    // Each caller gets the same widget: the first call builds it, later ones return it.
    if (m_definitionsEditor)
        return m_definitionsEditor;
    // The definitions editor lies over the titles and lists while it is shown.
    m_definitionsEditor = placed(new QPlainTextEdit(&m_stage), QStringLiteral("Text1"));
    m_definitionsEditor->hide();
    m_definitionsEditor->setAccessibleName(texts::nameEditor());
    m_definitionsEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_definitionsEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The text is filled in before textChanged is connected below, so loading it is not reported
    // through definitionsEdited as a change by the author.
    m_definitionsEditor->setPlainText(m_editorText);
    // From here on the widget holds the text, and showEditorText writes to it directly.
    m_editorText.clear();
    m_definitionsEditor->installEventFilter(this);
    m_stage.layoutMadeLate(m_definitionsEditor);
    // Last of the Tab chain, after the buttons.
    if (m_fileList)
        QWidget::setTabOrder(m_quitButton, m_definitionsEditor);
    connect(m_definitionsEditor, &QPlainTextEdit::textChanged, this,
            [this] { emit definitionsEdited(m_definitionsEditor->toPlainText()); });
    return m_definitionsEditor;
}

void SolvingStage::chainTabs(QWidget* fileList, QWidget* directoryList)
{
    m_fileList = fileList;
    m_directoryList = directoryList;
    QWidget* previous = fileList;
    // `previous` is captured by reference, so each call links its widget behind the one chained
    // before it.
    const auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    // The cells of the two grids join the chain after File1 and after cadre1 once they exist.
    chain(m_creationPanel);
    // The order in this list is the order of the Tab key. The directory list follows cadre1
    // directly until the creation cells are put between them.
    for (QWidget* w : std::initializer_list<QWidget*>{directoryList, m_directionPad, m_directionButton, m_saveButton,
                                                      m_createButton, m_checkButton, m_resumeButton, m_helpButton,
                                                      m_quitButton})
        chain(w);
    if (m_definitionsEditor)
        chain(m_definitionsEditor);
}

void SolvingStage::setTips()
{
    const auto tip = [](std::initializer_list<QWidget*> controls, const QString& text) {
        for (QWidget* control : controls)
            control->setToolTip(text);
    };
    // The direction button is left out because its tip depends on the current direction;
    // showDirectionTip sets it.
    tip({m_directionPad, m_acrossHand, m_downHand}, texts::tipDirectionChange());
    tip({m_saveButton, m_savePicture}, texts::tipSave());
    tip({m_createButton}, texts::tipCreate());
    tip({m_createPicture}, texts::tipCreatePicture());
    tip({m_checkButton, m_checkPicture}, texts::tipCheck());
    tip({m_resumeButton, m_resumePicture}, texts::tipResume());
    tip({m_helpButton, m_helpPicture}, texts::tipHelp());
    tip({m_quitButton, m_quitPicture}, texts::tipQuit());
}

GridView* SolvingStage::makeGridView(session::CellBoard& board, QWidget* panel, const QString& prefix,
                                     QWidget* tabBefore, QWidget* tabAfter)
{
    auto* view = new GridView(board, panel, prefix);
    m_stage.relayoutChildren(panel);
    // The cells are linked one by one from `tabBefore`, and the last one to `tabAfter`. For the
    // solving grid this gives the file list, cos_0 to cos_195, then cadre1. Both neighbours must
    // already exist.
    QWidget* previous = tabBefore;
    for (int i = 0; i < grid::kCellCount; ++i) {
        QWidget::setTabOrder(previous, view->cell(i));
        previous = view->cell(i);
    }
    QWidget::setTabOrder(previous, tabAfter);
    return view;
}

void SolvingStage::makeGrids(const session::Game::Desk& desk, session::Game& game)
{
    // The desk takes a column of its own: the chooser stays reachable beside it. Made at the
    // scale of that width, the creation grid and the desk are laid out once.
    m_stage.setDesignedWidth(design::kStageWidth + (desk.creationGrid ? layout::kDeskColumn : 0));
    // The pointer tests make each grid at most once, so this can be called for every change of
    // desk: later calls only set the width. A grid that the desk no longer shows keeps its cells
    // and is merely hidden by showDesk.
    if (desk.solvingGrid && !m_solvingGrid)
        m_solvingGrid = makeGridView(game.solving(), m_solvingPanel, QStringLiteral("cos_"), m_fileList,
                                     m_creationPanel);
    if (desk.creationGrid && !m_creationGrid)
        m_creationGrid = makeGridView(game.authoring(), m_creationPanel, QStringLiteral("cas_"), m_creationPanel,
                                      m_directoryList);
}

void SolvingStage::showDesk(const session::Game::Desk& desk)
{
    m_cover->setVisible(desk.cover);
    m_solvingPanel->setVisible(desk.solvingGrid);
    // The order of the raise() calls in this method decides what covers what: the solving panel,
    // then the creation panel, then the editor, with the result label on top. A control raised
    // after the result label would hide it.
    if (desk.solvingGrid)
        m_solvingPanel->raise();
    // The desk names places by the coordinates: they show while a grid is created, too.
    const bool coordinates = desk.coordinates || desk.creationGrid;
    for (QLabel* label : m_rowNumbers)
        label->setVisible(coordinates);
    m_columnLetters->setVisible(coordinates);
    m_creationPanel->setVisible(desk.creationGrid);
    if (desk.creationGrid)
        m_creationPanel->raise();
    if (desk.editor) {
        // Calling editor() builds the widget if this is the first desk to show it. The branch
        // below tests the pointer instead, so that hiding an editor never creates one.
        editor()->show();
        m_definitionsEditor->raise();
    } else if (m_definitionsEditor) {
        m_definitionsEditor->hide();
    }
    m_checkButton->setEnabled(!desk.checkLocked);
    m_resumeButton->setEnabled(!desk.checkLocked);
    m_resultLabel->raise();
}

void SolvingStage::showDefinitions(const QStringList& across, const QStringList& down)
{
    // Clearing a list also drops its current row and its scroll position, so the selection has to
    // be set again after new definitions are shown.
    m_acrossList->clear();
    m_acrossList->addItems(across);
    m_downList->clear();
    m_downList->addItems(down);
    // The fit comes after the filling, since it measures the first row when there is one.
    fitLists();
}

void SolvingStage::showSelectedDefinitions(std::optional<int> rowInView, std::optional<int> selectedRow,
                                           std::optional<int> columnInView, std::optional<int> selectedColumn)
{
    // Rows of the grid belong to the across list and columns to the down list.
    showLine(m_acrossList, rowInView, selectedRow);
    showLine(m_downList, columnInView, selectedColumn);
}

void SolvingStage::showDirection(grid::Direction direction)
{
    m_directionButton->setText(grid::captionOf(direction));
    nameDirection(direction);
    // Each hand shows for its own direction, so Direction::None hides both. The tooltip is not
    // changed here; that takes a call of showDirectionTip.
    m_acrossHand->setVisible(direction == grid::Direction::Horizontal);
    m_downHand->setVisible(direction == grid::Direction::Vertical);
}

void SolvingStage::nameDirection(grid::Direction direction)
{
    m_directionButton->setAccessibleName(accessible::directionName(direction));
}

void SolvingStage::showDirectionTip(grid::Direction direction)
{
    // There is no default branch, which lets a compiler warn when a new direction has no tip.
    switch (direction) {
    case grid::Direction::Horizontal:
        m_directionButton->setToolTip(texts::tipHorizontal());
        break;
    case grid::Direction::Vertical:
        m_directionButton->setToolTip(texts::tipVertical());
        break;
    case grid::Direction::None:
        m_directionButton->setToolTip(texts::tipStill());
        break;
    }
}

void SolvingStage::showResult(std::optional<int> errors)
{
    // No value means that there is no result to show, which differs from zero errors: 0 gives the
    // bravo text and 3 the text for three errors.
    if (!errors) {
        m_resultLabel->hide();
        return;
    }
    m_resultLabel->setText(*errors > 0 ? texts::checkErrors(*errors) : texts::checkBravo());
    m_resultLabel->show();
    m_resultLabel->raise();
    // The size must follow the new text before the stage lays the label out again, because the
    // length of the message varies.
    m_resultLabel->adjustSize();
    m_stage.relayout(m_resultLabel);
}

void SolvingStage::showTarget(const std::optional<QString>& target)
{
    m_targetLabel->setText(targetCaption(target));
}

void SolvingStage::showEditorText(const QString& definitions)
{
    // Before the editor is built, the latest text simply replaces the one kept for it.
    if (!m_definitionsEditor)
        m_editorText = definitions;
    else if (m_definitionsEditor->toPlainText() != definitions)
        m_definitionsEditor->setPlainText(definitions);
}

void SolvingStage::fitLists()
{
    fitOneLine(m_acrossList);
    fitOneLine(m_downList);
}

void SolvingStage::showCutLines()
{
    definitionTips::showCutLines(m_acrossList);
    definitionTips::showCutLines(m_downList);
}

bool SolvingStage::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends ShortcutOverride before it looks for a matching shortcut, and a widget that accepts
    // it receives the key as ordinary input instead.
    if (watched == m_definitionsEditor && event->type() == QEvent::ShortcutOverride) {
        // In the editor, Ctrl+C stays copy; saving, creating and quitting still reach the menu.
        auto* key = static_cast<QKeyEvent*>(event);
        if (GridCell::isWindowShortcut(*key) && key->key() != Qt::Key_C) {
            // Returning true keeps the event from the editor, which could otherwise claim the key.
            // Left ignored, it goes on to the shortcuts of the window. Ctrl+C skips this branch
            // and reaches the editor as usual.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
