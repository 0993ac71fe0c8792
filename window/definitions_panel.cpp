#include "window/definitions_panel.h"

#include "commands/texts.h"
#include "session/game.h"
#include "window/colours.h"
#include "window/design.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Selects line `line` of `list` alone; nothing selected without one.
void highlight(QListWidget* list, std::optional<int> line)
{
    // The lists take no selection from the user: only the current cell chooses their lines.
    list->selectionModel()->clearSelection();
    if (line && *line >= 0 && *line < list->count())
        list->selectionModel()->select(list->model()->index(*line, 0), QItemSelectionModel::Select);
}

void bringSelectedIntoView(QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    // Wrapped lines take their heights in a delayed layout: the item must stand where it
    // is drawn before the list scrolls to it.
    list->doItemsLayout();
    list->scrollToItem(selected.first(), QAbstractItemView::EnsureVisible);
}

}  // namespace

DefinitionsPanel::DefinitionsPanel(session::Game& game, QWidget* parent)
    : QDockWidget(texts::allDefinitionsTitle(), parent), m_game(game)
{
    setObjectName(QStringLiteral("ToutesDefinitions"));
    // Docked beside the stage, never floating over the grid.
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::RightDockWidgetArea);

    auto* content = new QWidget(this);
    colours::setPanelColour(content, colours::kWindowTeal);
    auto* layout = new QVBoxLayout(content);
    m_rowsTitle = new QLabel(texts::horizontales(), content);
    colours::setColours(m_rowsTitle, colours::kBlue);
    m_rows = makeList(content, QStringLiteral("ToutesHorizontales"));
    m_columnsTitle = new QLabel(texts::verticales(), content);
    colours::setColours(m_columnsTitle, colours::kBlue);
    m_columns = makeList(content, QStringLiteral("ToutesVerticales"));
    layout->addWidget(m_rowsTitle);
    layout->addWidget(m_rows, 1);
    layout->addWidget(m_columnsTitle);
    layout->addWidget(m_columns, 1);
    setWidget(content);

    session::SolvingSession& solving = m_game.solving();
    connect(&solving, &session::SolvingSession::definitionsChanged, this, &DefinitionsPanel::showDefinitions);
    connect(&solving, &session::CellBoard::focusCellChanged, this, &DefinitionsPanel::showCurrent);
    connect(&m_game, &session::Game::deskChanged, this, &DefinitionsPanel::showDefinitions);
    // A row's line is typed across, a column's down: the direction mode follows the line.
    const auto goTo = [this](QListWidget* list, void (session::SolvingSession::*makeCurrent)(int),
                             grid::Direction direction) {
        connect(list, &QListWidget::itemClicked, this, [this, makeCurrent, direction](QListWidgetItem* item) {
            if (!m_game.desk().solvingGrid)
                return;
            m_game.solving().setDirection(direction);
            (m_game.solving().*makeCurrent)(item->data(Qt::UserRole).toInt());
        });
    };
    goTo(m_rows, &session::SolvingSession::makeRowCurrent, grid::Direction::Horizontal);
    goTo(m_columns, &session::SolvingSession::makeColumnCurrent, grid::Direction::Vertical);
    // Made once a grid may be open already.
    showDefinitions();
}

QListWidget* DefinitionsPanel::makeList(QWidget* parent, const QString& name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // The keyboard stays in the grid while the user picks a line.
    list->setFocusPolicy(Qt::NoFocus);
    list->setWordWrap(true);
    list->setResizeMode(QListView::Adjust);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setTextElideMode(Qt::ElideNone);
    // The current cell's lines in the current cell's green.
    QPalette palette = list->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Highlight, QColor::fromRgb(grid::kGreen));
        palette.setColor(group, QPalette::HighlightedText, QColor::fromRgb(grid::kBlack));
    }
    list->setPalette(palette);
    return list;
}

void DefinitionsPanel::showDefinitions()
{
    m_rows->clear();
    m_columns->clear();
    // The solving grid's lines while it is shown; a grid being created has its own editor.
    if (m_game.desk().solvingGrid) {
        const session::SolvingSession& solving = m_game.solving();
        const auto fill = [](QListWidget* list, const QStringList& lines, int count) {
            for (int line = 0; line < count && line < lines.size(); ++line) {
                auto* item = new QListWidgetItem(lines.at(line), list);
                item->setData(Qt::UserRole, line);
            }
        };
        // The row lines end with a separator line, which defines nothing.
        fill(m_rows, solving.across(), grid::kRows);
        fill(m_columns, solving.down(), grid::kColumns);
    }
    showCurrent();
}

void DefinitionsPanel::showCurrent()
{
    const std::optional<grid::CellIndex> focus = m_game.solving().focusCell();
    highlight(m_rows, focus ? std::optional<int>(grid::rowOf(*focus)) : std::nullopt);
    highlight(m_columns, focus ? std::optional<int>(grid::columnOf(*focus)) : std::nullopt);
    if (!isHidden())
        bringCurrentIntoView();
}

void DefinitionsPanel::bringCurrentIntoView()
{
    bringSelectedIntoView(m_rows);
    bringSelectedIntoView(m_columns);
}

void DefinitionsPanel::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    // Once laid out at its width.
    QTimer::singleShot(0, this, &DefinitionsPanel::bringCurrentIntoView);
}

void DefinitionsPanel::follow(const design::Stage& stage)
{
    const double scale = stage.scale();
    if (scale != m_scale) {
        m_scale = scale;
        setFont(design::scaledFont(this, scale, design::kTextPoints, true));
        for (QLabel* title : {m_rowsTitle, m_columnsTitle})
            title->setFont(design::scaledFont(this, scale, design::kTextPoints, true));
        for (QListWidget* list : {m_rows, m_columns})
            list->setFont(design::scaledFont(this, scale));
        QTimer::singleShot(0, this, &DefinitionsPanel::bringCurrentIntoView);
    }
    if (isHidden())
        return;
    // The stage's width and the panel's make one designed area at one scale; only a change
    // of more than a pixel lays the window out again, so that this settles at once.
    const int shared = stage.width() + width();
    const double sharedScale =
        std::min(double(shared) * design::kTwipsPerPixel / (stage.designedWidth() + kWidthTwips),
                 double(stage.height()) * design::kTwipsPerPixel / design::kStageHeight);
    const int wanted = int(std::lround(kWidthTwips * sharedScale / design::kTwipsPerPixel));
    if (std::abs(wanted - width()) > 1) {
        setFixedWidth(wanted);
        QTimer::singleShot(0, this, &DefinitionsPanel::bringCurrentIntoView);
    }
}
