#include "window/author_desk.h"

#include "authoring/feasible_letters.h"
#include "authoring/filler.h"
#include "authoring/grid_check.h"
#include "authoring/suggestions.h"
#include "commands/author_writes.h"
#include "commands/texts.h"
#include "grid/puzzle.h"
#include "session/game.h"
#include "window/cell.h"
#include "window/cell_selection.h"
#include "window/colours.h"
#include "window/design.h"
#include "window/fill_job.h"
#include "window/grid_view.h"
#include "window/layout.h"
#include "window/messages.h"
#include "window/suggestion_list.h"
#include "window/workbench_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

namespace {

QString capitalised(const QString& text)
{
    return text.left(1).toUpper() + text.mid(1);
}

// A path wraps after its slashes, so that a long one never widens the desk.
QString breakable(QString text)
{
    return text.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
}

// Only the weight: the size and family follow the desk's, which follows the window's scale.
void makeBold(QWidget* widget)
{
    QFont font;
    font.setBold(true);
    widget->setFont(font);
}

QLabel* wrappedLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Long texts wrap within the desk instead of widening it.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setMinimumWidth(1);
    colours::setColours(label, colours::kNavy);
    return label;
}

QPushButton* deskButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

AuthorDesk::AuthorDesk(session::Game& game, GridView& grid, const QString& programDirectory, QWidget* parent)
    : QFrame(parent), m_game(game), m_grid(grid), m_gridPanel(grid.cell(0)->parentWidget())
{
    setObjectName(QStringLiteral("BureauAuteur"));
    colours::setPanelColour(this, colours::kWindowTeal);
    buildControls();
    loadWordList(programDirectory);

    m_refresh.setSingleShot(true);
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, &AuthorDesk::refresh);
    session::AuthoringSession& authoring = m_game.authoring();
    connect(&authoring, &session::CellBoard::cellChanged, this, &AuthorDesk::refreshSoon);
    connect(&authoring, &session::CellBoard::cellChanged, this, &AuthorDesk::watchDraftDuringFill);
    connect(&authoring, &session::CellBoard::focusCellChanged, this, &AuthorDesk::refreshSoon);
    connect(&m_game.solving(), &session::SolvingSession::directionChanged, this, &AuthorDesk::refreshSoon);
    connect(&m_game, &session::Game::deskChanged, this, &AuthorDesk::showDesk);

    connect(m_suggestions, &QListView::doubleClicked, this, &AuthorDesk::writeSuggestion);
    m_suggestions->installEventFilter(this);
    connect(m_fill, &QPushButton::clicked, this, &AuthorDesk::startFill);
    connect(m_cancel, &QPushButton::clicked, this, &AuthorDesk::cancelFill);
    connect(m_otherFill, &QPushButton::clicked, this, &AuthorDesk::startOtherFill);
    connect(m_rareForms, &QCheckBox::toggled, this, &AuthorDesk::setRareForms);
    connect(m_demand, &QComboBox::currentIndexChanged, this, [this](int index) { m_model.setDemand(index); });
    connect(m_extraList, &QPushButton::clicked, this, &AuthorDesk::chooseExtraList);
    connect(m_removeExtra, &QPushButton::clicked, this, &AuthorDesk::removeExtraList);
    connect(m_check, &QPushButton::clicked, this, &AuthorDesk::checkGrid);
    const auto select = [this](QListWidgetItem* item) {
        const int cell = item->data(kCellRole).toInt();
        if (grid::isValidIndex(cell))
            selectCell(cell);
    };
    connect(m_findings, &QListWidget::itemClicked, this, select);
    connect(m_findings, &QListWidget::itemActivated, this, select);

    new CellSelection(authoring, m_grid, m_gridPanel);

    layout::apply(this);
    if (auto* stage = qobject_cast<design::Stage*>(parentWidget())) {
        // Made late: the stage gives the desk its rectangle and its scaled font now. The
        // widgets it laid out already keep theirs, so this costs little.
        stage->relayoutChildren(stage);
    }
    followFont();
    showEnabled();
    showDesk();
}

AuthorDesk::~AuthorDesk()
{
    // Before the members its signals reach: a fill still running stops and is waited for.
    delete m_job;
}

void AuthorDesk::buildControls()
{
    m_listState = wrappedLabel(this, QStringLiteral("EtatListe"));
    makeBold(m_listState);
    m_listState->hide();

    m_suggestionsTitle = new QLabel(texts::deskSuggestions(), this);
    m_suggestionsTitle->setObjectName(QStringLiteral("TitreSuggestions"));
    colours::setColours(m_suggestionsTitle, colours::kBlue);
    makeBold(m_suggestionsTitle);
    m_wordCount = new QLabel(this);
    m_wordCount->setObjectName(QStringLiteral("NombreMots"));
    m_wordCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colours::setColours(m_wordCount, colours::kNavy);

    // The words flow in rows: the narrow desk shows many of them at once.
    m_suggestions = new QListView(this);
    m_suggestions->setObjectName(QStringLiteral("Suggestions"));
    m_suggestionModel = new SuggestionModel(m_suggestions);
    m_suggestions->setModel(m_suggestionModel);
    m_suggestions->setItemDelegate(new ScoreDelegate(m_suggestions));
    m_suggestions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_suggestions->setFlow(QListView::LeftToRight);
    m_suggestions->setWrapping(true);
    m_suggestions->setResizeMode(QListView::Adjust);
    m_suggestions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll bar that comes and goes would cover the end of the rows laid out without it.
    m_suggestions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_suggestions->setSelectionMode(QAbstractItemView::SingleSelection);

    m_feasible = wrappedLabel(this, QStringLiteral("LettresPossibles"));
    m_feasible->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_fill = deskButton(this, QStringLiteral("Remplir"), texts::deskFill());
    m_cancel = deskButton(this, QStringLiteral("AnnulerRemplir"), texts::deskCancelFill());
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressionRemplir"));
    m_progress->setFormat(texts::deskFillProgress());
    m_progress->hide();
    m_demand = new QComboBox(this);
    m_demand->setObjectName(QStringLiteral("Exigence"));
    m_demand->addItems(texts::deskDemands());
    m_otherFill = deskButton(this, QStringLiteral("AutreRemplissage"), texts::deskOtherFill());
    m_message = wrappedLabel(this, QStringLiteral("MessageRemplir"));
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_message->hide();
    // The fill's messages scroll in a room of their own: however long they are, the buttons
    // stay where the author's pointer is.
    m_messageArea = new QScrollArea(this);
    m_messageArea->setObjectName(QStringLiteral("ZoneMessageRemplir"));
    m_messageArea->setFrameShape(QFrame::NoFrame);
    m_messageArea->setWidgetResizable(true);
    m_messageArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The progress of a fill shows where its message will: the rows under them never move.
    auto* messageBox = new QWidget(m_messageArea);
    messageBox->setAutoFillBackground(false);
    auto* messageRows = new QVBoxLayout(messageBox);
    messageRows->setContentsMargins(0, 0, 0, 0);
    messageRows->addWidget(m_progress);
    messageRows->addWidget(m_message);
    messageRows->addStretch(1);
    m_messageArea->setWidget(messageBox);
    m_messageArea->viewport()->setAutoFillBackground(false);
    // Its share of the desk depends on the desk's height alone, never on the message.
    m_messageArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    m_message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);

    m_rareForms = new QCheckBox(texts::deskRareForms(), this);
    m_rareForms->setObjectName(QStringLiteral("FormesRares"));
    m_extraList = deskButton(this, QStringLiteral("ListeEnPlus"), texts::deskExtraList());
    m_removeExtra = deskButton(this, QStringLiteral("RetirerListe"), texts::deskRemoveExtraList());
    m_extraName = wrappedLabel(this, QStringLiteral("NomListeEnPlus"));

    m_check = deskButton(this, QStringLiteral("VerifierGrille"), texts::deskCheckGrid());
    m_findings = new QListWidget(this);
    m_findings->setObjectName(QStringLiteral("Constats"));
    m_findings->setWordWrap(true);
    m_findings->setTextElideMode(Qt::ElideNone);
    m_findings->setResizeMode(QListView::Adjust);
    m_findings->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_findings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wrapped lines take their heights from the width: a scroll bar appearing later would
    // narrow it under them.
    m_findings->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_workbench = new WorkbenchPanel(m_game, m_model.words(), [this] { return chosenWord(); }, parentWidget(), this);
    m_model.setBanned(m_workbench->banned());
    m_suggestions->addAction(m_workbench->refuseAction());
    m_suggestions->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_workbench, &WorkbenchPanel::bannedChanged, this, [this] {
        m_model.setBanned(m_workbench->banned());
        refreshSoon();
    });

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_listState);
    auto* title = new QHBoxLayout;
    title->addWidget(m_suggestionsTitle, 1);
    title->addWidget(m_wordCount);
    column->addLayout(title);
    column->addWidget(m_suggestions, 1);
    column->addWidget(m_feasible);
    auto* fill = new QHBoxLayout;
    fill->addWidget(m_fill);
    fill->addWidget(m_cancel);
    column->addLayout(fill);
    // On rows of their own, so that the narrow desk keeps their captions whole.
    column->addWidget(m_demand);
    column->addWidget(m_otherFill);
    column->addWidget(m_messageArea, 1);
    column->addWidget(m_rareForms);
    // The button on a row of its own keeps its whole caption in the narrow desk; « Retirer »
    // stands beside the name of the list it takes away.
    column->addWidget(m_extraList);
    auto* extra = new QHBoxLayout;
    extra->addWidget(m_extraName, 1);
    extra->addWidget(m_removeExtra);
    column->addLayout(extra);
    column->addWidget(m_workbench);
    column->addWidget(m_check);
    column->addWidget(m_findings, 1);
}

void AuthorDesk::loadWordList(const QString& programDirectory)
{
    const QString path = QDir(programDirectory).filePath(authoring::wordListFileName());
    auto load = std::make_shared<authoring::WordListLoad>();
    m_reader.start([path, load] { *load = authoring::WordList::load(path); }, [this, load] {
        m_model.listRead(std::move(*load));
        if (!hasWordList())
            m_listState->setText(breakable(m_model.listError()) + QLatin1Char('\n') + texts::deskAidsOff());
        showEnabled();
        refreshSoon();
    });
}

void AuthorDesk::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        followFont();
}

void AuthorDesk::followFont()
{
    // Room between the controls grows with the text, as the rest of the window does.
    const int unit = fontMetrics().height();
    layout()->setContentsMargins(unit / 3, unit / 4, unit / 3, unit / 4);
    layout()->setSpacing(unit / 6);
    m_suggestions->setSpacing(std::max(1, unit / 8));
    // The style draws the box at a fixed size: it grows with the text here.
    // A style sheet draws from the desktop's palette: the text keeps the desk's colour by name.
    m_rareForms->setStyleSheet(QStringLiteral("QCheckBox { color: %2; } QCheckBox::indicator { width: %1px; height: %1px; }")
                                   .arg(unit * 2 / 3)
                                   .arg(palette().color(QPalette::WindowText).name()));
    // However long the messages above them, both lists keep a few lines.
    m_suggestions->setMinimumHeight(unit * 2);
    m_findings->setMinimumHeight(unit * 3 / 2);
    // Room kept for the longest texts, so that the controls under them stay in place: the
    // letters of a cell (26 of them after its name), and a failed fill's two paragraphs.
    m_feasible->setMinimumHeight(fontMetrics().lineSpacing() * 3 + 2);
    m_messageArea->setMinimumHeight(fontMetrics().lineSpacing() * 2 + 2);
}

bool AuthorDesk::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_suggestions && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_suggestions->currentIndex().isValid()) {
            writeSuggestion(m_suggestions->currentIndex());
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void AuthorDesk::showDesk()
{
    const bool creating = m_game.desk().creationGrid;
    if (creating && !m_creating) {
        // A new grid: what was found in the last one no longer applies.
        m_findings->clear();
        showMessage(QString());
    }
    m_creating = creating;
    setVisible(creating);
    if (creating) {
        raise();
        refreshSoon();
    } else if (m_job) {
        m_job->cancel();  // the grid it fills is gone
    }
}

void AuthorDesk::refreshSoon()
{
    if (m_game.desk().creationGrid)
        m_refresh.start();
}

void AuthorDesk::refresh()
{
    const authoring::Draft draft = m_game.authoring().grid();
    showSuggestions(draft);
    showFeasibleLetters(draft);
    m_workbench->showSoon();
}

void AuthorDesk::showSuggestions(const authoring::Draft& draft)
{
    m_suggestionModel->clear();
    m_slot.reset();
    const std::optional<grid::CellIndex> focus = m_game.authoring().focusCell();
    if (!hasWordList() || !focus) {
        m_suggestionsTitle->setText(texts::deskSuggestions());
        m_wordCount->clear();
        return;
    }
    const grid::Direction direction = grid::slotDirection(m_game.solving().direction());
    m_slot = authoring::slotThrough(draft, *focus, direction);
    if (!m_slot) {
        m_suggestionsTitle->setText(texts::deskSuggestions());
        m_wordCount->setText(texts::deskNoSlot());
        return;
    }
    // Only the words the crossings allow, every one of them: the view asks for them in turns.
    authoring::Suggestions found = authoring::suggestionsFor(m_model.words(), draft, *m_slot, 0);
    m_suggestionsTitle->setText(capitalised(authoring::slotName(*m_slot, draft.shape())));
    m_wordCount->setText(texts::deskWordCount(found.count, QLocale(QLocale::French).toString(found.count)));
    m_suggestionModel->show(std::move(found));
}

void AuthorDesk::showFeasibleLetters(const authoring::Draft& draft)
{
    const std::optional<grid::CellIndex> focus = m_game.authoring().focusCell();
    if (!hasWordList()) {
        m_feasible->clear();
        return;
    }
    if (!focus) {
        m_feasible->setText(texts::deskPickCell());
        return;
    }
    const QString cell = authoring::cellName(*focus, draft.shape());
    if (authoring::cellCode(draft, *focus) == '#') {
        m_feasible->setText(texts::deskBlackCell(cell));
        return;
    }
    const QString letters = authoring::feasibleLetters(m_model.words(), draft, *focus);
    m_feasible->setText(letters.isEmpty() ? texts::deskNoFeasible(cell) : texts::deskFeasible(cell, letters));
}

void AuthorDesk::showEnabled()
{
    const bool words = hasWordList();
    const bool filling = m_job != nullptr;
    const bool extra = !m_model.extraListPath().isEmpty();
    m_listState->setVisible(!words && !m_model.isLoading());
    m_check->setEnabled(!m_model.isLoading());
    m_suggestions->setEnabled(words);
    m_feasible->setEnabled(words);
    m_fill->setEnabled(words && !filling);
    m_cancel->setEnabled(filling);
    m_demand->setEnabled(words && !filling);
    m_otherFill->setEnabled(words && !filling && m_model.hasLastFill());
    // The options apply to the next fill: they stay as they are while one runs.
    m_rareForms->setEnabled(words && !filling);
    m_extraList->setEnabled(words && !filling && !m_reader.isBusy());
    m_removeExtra->setEnabled(words && !filling && !m_reader.isBusy() && extra);
    m_extraName->setVisible(extra);
}

void AuthorDesk::writeSuggestion(const QModelIndex& index)
{
    if (!index.isValid() || !m_slot || isFilling())
        return;
    commands::writeSuggestion(m_game.authoring(), QList<grid::CellIndex>(m_slot->cells.begin(), m_slot->cells.end()),
                              index.data().toString());
    refocusGrid();
}

void AuthorDesk::setRareForms(bool allowed)
{
    m_model.setAllowRareForms(allowed);
    refreshSoon();
}

void AuthorDesk::chooseExtraList()
{
    const QString current = m_model.extraListPath();
    const QString start = current.isEmpty() ? QDir::homePath() : QFileInfo(current).absolutePath();
    QFileDialog dialog(window(), texts::deskExtraListTitle(), start);
    dialog.setObjectName(QStringLiteral("ChoixListeEnPlus"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(texts::deskExtraListFilter().split(QStringLiteral(";;")));
    dialog.setFont(font());  // the desk's text size, which follows the window's scale
    const bool accepted = dialog.exec() == QDialog::Accepted;
    messages::giveBackFocus(this);
    if (!accepted || dialog.selectedFiles().isEmpty())
        return;
    useExtraList(dialog.selectedFiles().constFirst());
}

void AuthorDesk::useExtraList(const QString& path)
{
    // A list of a million words takes a second or more to merge: in the background, on a
    // copy that shares the index of the lengths it leaves alone.
    auto merged = std::make_shared<authoring::WordList>(m_model.readList());
    auto error = std::make_shared<QString>();
    auto counted = std::make_shared<authoring::WordList::ExtraWords>();
    m_reader.start([path, merged, error, counted] { *error = merged->mergeExtraList(path, counted.get()); },
                   [this, path, merged, error, counted] {
        if (!error->isEmpty()) {
            showMessage(breakable(*error));
            showEnabled();
            return;
        }
        const QLocale french(QLocale::French);
        showMessage(texts::deskExtraListRead(QFileInfo(path).fileName(), counted->read, french.toString(counted->read),
                                             counted->fresh, french.toString(counted->fresh)));
        m_model.useExtraList(path, std::move(*merged));
        m_extraName->setText(texts::deskExtraListShown(QFileInfo(path).fileName()));
        showEnabled();
        refreshSoon();
    });
    showEnabled();
}

void AuthorDesk::removeExtraList()
{
    m_model.removeExtraList();
    m_extraName->clear();
    showEnabled();
    refreshSoon();
}

QString AuthorDesk::chosenWord() const
{
    if (const QModelIndex index = m_suggestions->currentIndex();
        index.isValid() && m_suggestions->selectionModel()->isSelected(index))
        return index.data().toString();
    if (!m_slot)
        return QString();
    const std::string pattern = authoring::patternOf(m_game.authoring().grid(), *m_slot);
    return pattern.find(authoring::kOpenCell) == std::string::npos ? QString::fromStdString(pattern) : QString();
}

void AuthorDesk::startFill()
{
    if (!m_job)
        runFill(m_model.startFill(m_game.authoring().grid(), m_game.authoring().selection()));
}

void AuthorDesk::startOtherFill()
{
    if (!m_job)
        runFill(m_model.startRefill(m_game.authoring().grid(), m_game.authoring().selection()));
}

void AuthorDesk::runFill(const std::optional<authoring::FillStart>& fill)
{
    if (!fill)
        return;
    m_job = new FillJob(m_model.words(), fill->draft, fill->options, this);
    connect(m_job, &FillJob::progressed, this, &AuthorDesk::showFillProgress);
    connect(m_job, &FillJob::finished, this, &AuthorDesk::fillFinished);
    // No typing while the fill runs: its letters go over the draft it read.
    m_gridPanel->setEnabled(false);
    m_progress->setRange(0, 0);  // busy until the first figures come
    m_progress->show();
    showMessage(texts::deskFilling());
    showEnabled();
    m_job->start();
}

void AuthorDesk::cancelFill()
{
    if (m_job)
        m_job->cancel();
}

void AuthorDesk::showFillProgress(const authoring::FillProgress& progress)
{
    if (progress.slotCount <= 0)
        return;
    m_progress->setRange(0, progress.slotCount);
    m_progress->setValue(progress.deepest);
}

void AuthorDesk::watchDraftDuringFill(int index)
{
    // Another "Créer" or a grid opened meanwhile: the result would no longer fit the draft.
    if (m_job && m_model.draftChanged(index, m_game.authoring().text(index)))
        m_job->cancel();
}

void AuthorDesk::fillFinished(const authoring::FillResult& result)
{
    m_job->deleteLater();
    m_job = nullptr;
    m_gridPanel->setEnabled(true);
    m_progress->hide();
    showEnabled();

    session::AuthoringSession& authoring = m_game.authoring();
    const authoring::FillWrite write = m_model.finishFill(authoring.grid(), result);
    QString message = result.message;
    if (write.dropped) {
        message = texts::deskFillDropped();
        refocusGrid();
    } else if (result.outcome == authoring::FillOutcome::Filled) {
        commands::writeFill(authoring, write.cells, write.letters);
        showEnabled();
        message = texts::deskFilled(int(write.cells.size()));
        refocusGrid();
    } else if (result.blocking) {
        message += QLatin1Char('\n') + texts::deskBlockingSlot(authoring::slotName(*result.blocking, authoring.shape()));
        if (m_game.desk().creationGrid)
            selectCell(result.blocking->first());
    } else {
        message = breakable(message);
        refocusGrid();
    }
    showMessage(message);
}

void AuthorDesk::showMessage(const QString& text)
{
    // Shown only when it says something: the lists keep the room otherwise.
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

void AuthorDesk::checkGrid()
{
    const session::AuthoringSession& authoring = m_game.authoring();
    const authoring::Draft draft = authoring.grid();
    // Without the list, the definitions and the level can still be checked.
    const std::vector<authoring::Finding> findings =
        hasWordList() ? authoring::checkGrid(m_model.words(), draft, authoring.definitions())
                      : authoring::checkDefinitions(draft, authoring.definitions());
    m_findings->clear();
    for (const authoring::Finding& finding : findings) {
        auto* item = new QListWidgetItem(finding.message, m_findings);
        item->setData(kCellRole, finding.cell.value_or(-1));
        item->setData(kKindRole, int(finding.kind));
    }
    if (findings.empty()) {
        auto* item = new QListWidgetItem(texts::deskNoFindings(), m_findings);
        item->setData(kCellRole, -1);
        item->setFlags(Qt::ItemIsEnabled);
    }
}

void AuthorDesk::selectCell(int index)
{
    if (m_gridPanel->isEnabled()) {
        m_game.authoring().focusGained(index);
        m_grid.cell(index)->takeFocusQuietly();
    }
}

void AuthorDesk::refocusGrid()
{
    const std::optional<grid::CellIndex> focus = m_game.authoring().focusCell();
    if (focus && m_game.desk().creationGrid && m_gridPanel->isEnabled())
        m_grid.cell(*focus)->takeFocusQuietly();
}
