/*
 * Runs the author's panel: the choice of symmetry, the list of refused words kept in a file, and
 * the figures on the grid being made. Refusing and accepting both go through setBanned(), which
 * stores the words, shows them, tells listeners and asks for new figures. Cell changes ask for
 * them too, through a timer that gathers a burst into one computation, which also marks the
 * unknown words in the authoring session. The label with the figures lies on the stage and not in
 * this panel, so the panel has to show, hide and delete it itself.
 */
#include "window/workbench_panel.h"

#include "authoring/draft_statistics.h"
#include "authoring/french_words.h"
#include "commands/workbench_texts.h"
#include "grid/grid_file.h"
#include "session/game.h"
#include "window/colours.h"
#include "window/layout.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

QString bannedPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("mots-refuses.txt"));
}

QStringList readBanned()
{
    QFile file(bannedPath());
    // A file that does not exist yet, as before the first refusal, reads as an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One word per line. Skipping empty parts drops the piece after the final newline: "AB\nCD\n"
    // gives two words, and a lone newline gives none.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void writeBanned(const QStringList& words)
{
    const QString path = bannedPath();
    // The data folder may not exist before the first write. If it cannot be made, nothing is
    // written and the change lasts for this run only. An empty list is written as a single
    // newline, which reads back as empty.
    if (QDir().mkpath(QFileInfo(path).absolutePath()))
        grid::saveFileAtomically(path, (words.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// "10×2 4×3": how many words of each length.
QString lengthsText(const std::map<int, int>& perLength)
{
    QStringList parts;
    // The map is ordered by its key, so the shortest length comes first.
    for (const auto& [length, count] : perLength)
        parts.append(texts::statisticsLength(length, count));
    return parts.join(QLatin1Char(' '));
}

}  // namespace

WorkbenchPanel::WorkbenchPanel(session::Game& game, const authoring::WordList& words,
                               std::function<QString()> chosenWord, QWidget* stage, QWidget* parent)
    : QWidget(parent), m_game(game), m_words(words), m_chosenWord(std::move(chosenWord)), m_banned(readBanned())
{
    setObjectName(QStringLiteral("EtabliAuteur"));
    auto* symmetryLabel = new QLabel(texts::deskSymmetry(), this);
    colours::setColours(symmetryLabel, colours::kNavy);
    m_symmetry = new QComboBox(this);
    m_symmetry->setObjectName(QStringLiteral("Symetrie"));
    // Each item carries its enum value as data, and the handler reads that rather than the row, so
    // the items can be reordered freely.
    m_symmetry->addItem(texts::symmetryNone(), int(grid::Symmetry::None));
    m_symmetry->addItem(texts::symmetryCentral(), int(grid::Symmetry::Central));
    m_symmetry->addItem(texts::symmetryHorizontal(), int(grid::Symmetry::Horizontal));
    m_symmetry->addItem(texts::symmetryVertical(), int(grid::Symmetry::Vertical));
    m_symmetry->setToolTip(texts::tipSymmetry());
    m_symmetry->setAccessibleName(texts::nameSymmetry());
    symmetryLabel->setBuddy(m_symmetry);
    // Connected after the items are added: the first item put into an empty box becomes the
    // current one and emits this signal, which would set the symmetry during construction.
    connect(m_symmetry, &QComboBox::currentIndexChanged, this, [this] {
        m_game.authoring().setSymmetry(grid::Symmetry(m_symmetry->currentData().toInt()));
    });

    m_refuse = new QAction(texts::deskRefuseWord(), this);
    m_refuse->setObjectName(QStringLiteral("RefuserMot"));
    m_refuse->setToolTip(texts::tipRefuseWord());
    connect(m_refuse, &QAction::triggered, this, &WorkbenchPanel::refuseChosen);
    m_refuseButton = new QPushButton(texts::deskRefuseButton(), this);
    m_refuseButton->setObjectName(QStringLiteral("BoutonRefuserMot"));
    m_refuseButton->setToolTip(texts::tipRefuseWord());
    // The button goes through the action, so both ways of refusing a word run the same code.
    connect(m_refuseButton, &QPushButton::clicked, m_refuse, &QAction::trigger);
    m_accept = new QPushButton(texts::deskAcceptWord(), this);
    m_accept->setObjectName(QStringLiteral("AccepterMot"));
    connect(m_accept, &QPushButton::clicked, this, &WorkbenchPanel::acceptSelected);
    m_bannedList = new QListWidget(this);
    m_bannedList->setObjectName(QStringLiteral("MotsRefuses"));
    m_bannedList->setToolTip(texts::deskBannedTitle());
    m_bannedList->setAccessibleName(texts::deskBannedTitle());
    // One row of words, scrolled sideways: a long list never takes the suggestions' room.
    m_bannedList->setFlow(QListView::LeftToRight);
    m_bannedList->setWrapping(false);
    m_bannedList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_bannedList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_bannedList->addItems(m_banned);

    // On the stage under the grid, where the desk's column has no room left: always in view.
    m_statistics = new QLabel(stage);
    m_statistics->setObjectName(QStringLiteral("Statistiques"));
    m_statistics->setWordWrap(true);
    m_statistics->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_statistics->setToolTip(texts::statisticsTitle());
    m_statistics->setAccessibleName(texts::statisticsTitle());
    colours::setColours(m_statistics, colours::kNavy);
    layout::apply(m_statistics);
    connect(&m_game, &session::Game::deskChanged, this, &WorkbenchPanel::showStatisticsPanel);

    // Compact: the desk is full already, and the lists above and below shrink first.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* symmetry = new QHBoxLayout;
    symmetry->addWidget(symmetryLabel);
    symmetry->addWidget(m_symmetry, 1);
    symmetry->addWidget(m_refuseButton);
    column->addLayout(symmetry);
    auto* banned = new QHBoxLayout;
    banned->addWidget(m_bannedList, 1);
    banned->addWidget(m_accept);
    column->addLayout(banned);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // changeEvent() reports only later font changes, so the first sizes are set here, once the
    // layout and the list exist.
    followFont();
    showBannedRow();
    showStatisticsPanel();
    m_show.setSingleShot(true);
    // A zero interval fires when control returns to the event loop. A fill that changes many cells
    // in one go restarts the pending timer each time and is computed once.
    m_show.setInterval(0);
    connect(&m_show, &QTimer::timeout, this, &WorkbenchPanel::showStatistics);
    connect(&m_game.authoring(), &session::CellBoard::cellChanged, this, &WorkbenchPanel::showSoon);
    showSoon();
}

void WorkbenchPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The sizes are fixed numbers derived from the font, so they would stay at the old scale
    // without this.
    if (event->type() == QEvent::FontChange)
        followFont();
}

void WorkbenchPanel::followFont()
{
    const int unit = fontMetrics().height();
    layout()->setSpacing(unit / 4);
    // With a font height of 16 the row is 24 pixels plus the frame above and below, and the
    // spacing is 4.
    m_bannedList->setFixedHeight(unit * 3 / 2 + 2 * m_bannedList->frameWidth());
}

WorkbenchPanel::~WorkbenchPanel()
{
    // If the stage was destroyed first, it took the label with it; the guarded pointer is then
    // null and deleting it does nothing.
    delete m_statistics.data();  // a child of the stage, not of the desk
}

void WorkbenchPanel::showStatisticsPanel()
{
    // The label can go with the stage while this panel still receives desk changes.
    if (!m_statistics)
        return;
    const bool creating = m_game.desk().creationGrid;
    m_statistics->setVisible(creating);
    // Brought above its siblings on the stage, which could otherwise cover it.
    if (creating)
        m_statistics->raise();
}

void WorkbenchPanel::showBannedRow()
{
    // Shown once there is a word to show: the desk has little room to spare.
    m_bannedList->setVisible(!m_banned.isEmpty());
    m_accept->setVisible(!m_banned.isEmpty());
}

void WorkbenchPanel::showSoon()
{
    m_show.start();
}

void WorkbenchPanel::refuseChosen()
{
    // The chosen word is asked for at this moment and put into grid spelling before the
    // comparison, so that one word written two ways is not listed twice. An empty choice or a word
    // already refused changes nothing.
    const QString word = authoring::words::gridSpelling(m_chosenWord().trimmed());
    if (word.isEmpty() || m_banned.contains(word))
        return;
    QStringList words = m_banned;
    words.append(word);
    // Sorted here, so that both the file and the row of words keep this order.
    words.sort();
    setBanned(words);
}

void WorkbenchPanel::acceptSelected()
{
    QStringList words = m_banned;
    for (const QListWidgetItem* item : m_bannedList->selectedItems())
        words.removeAll(item->text());
    // With nothing selected the lists are equal, and neither the write nor the signal takes place.
    if (words != m_banned)
        setBanned(words);
}

void WorkbenchPanel::setBanned(QStringList words)
{
    // Stored first, because the steps below read m_banned. The signal comes after the file and the
    // list are brought up to date, so a listener finds the new words in place. The figures are
    // asked for again because refused words are taken out of the unknown ones.
    m_banned = std::move(words);
    writeBanned(m_banned);
    m_bannedList->clear();
    m_bannedList->addItems(m_banned);
    showBannedRow();
    emit bannedChanged();
    showSoon();
}

void WorkbenchPanel::showStatistics()
{
    // The timer can still fire after the stage has deleted the label.
    if (!m_statistics)
        return;
    authoring::DraftStatistics figures = authoring::statisticsOf(m_words, m_game.authoring().grid());
    // A refused word is left out of the aids' list, yet the list knows it.
    for (qsizetype k = figures.unknownWords.size() - 1; k >= 0; --k) {
        // The two lists run in parallel, so index k leaves both. Going backwards keeps the indices
        // still to visit unchanged: with A, B, C and B refused, C moves to place 1, which has
        // already been seen.
        if (m_banned.contains(figures.unknownWords.at(k))) {
            figures.unknownWords.removeAt(k);
            figures.unknown.erase(figures.unknown.begin() + k);
        }
    }
    QList<grid::CellIndex> unknownCells;
    // Without a word list there is nothing to judge a word by, so no cell is marked and the text
    // below leaves out the unknown words.
    if (!m_words.isEmpty()) {
        for (const authoring::Slot& slot : figures.unknown)
            unknownCells.append(QList<grid::CellIndex>(slot.cells.begin(), slot.cells.end()));
    }
    // Hands over the whole present set, even when empty, and not just what changed. A cell where
    // two unknown words cross can appear twice.
    m_game.authoring().markUnknownWords(unknownCells);
    // Gives the mean length a decimal comma whatever the system's language: 4.46 is shown as 4,5.
    const QLocale french(QLocale::French);
    // Two rows of two columns: the strip under the grid holds two lines.
    const QString cells = texts::statisticsCells(figures.blackCells, figures.freeCells, figures.words,
                                                 french.toString(figures.meanLength, 'f', 1));
    // The share of complete words that are common: 17 of 24 is 70.83, shown as 71. With no
    // complete word yet it is 0, which avoids a division by zero.
    const int percent = figures.completeWords > 0 ? qRound(100.0 * figures.commonWords / figures.completeWords) : 0;
    const QString words = texts::statisticsWords(percent, figures.completeWords, figures.twoLetterWords);
    const QString lengths = figures.wordsPerLength.empty() ? QString() : texts::statisticsLengths(lengthsText(figures.wordsPerLength));
    QString unknown;
    if (!m_words.isEmpty()) {
        // An empty result from the check is stated in words, which tells it apart from having no
        // word list, where the text stays empty.
        unknown = figures.unknownWords.isEmpty() ? texts::statisticsNoneUnknown()
                                                 : texts::statisticsUnknown(figures.unknownWords.join(QStringLiteral(", ")));
    }
    const QString row = QStringLiteral("<tr><td width=\"50%\">%1</td><td>%2</td></tr>");
    const QString wide = QStringLiteral("<tr><td colspan=\"2\">%1</td></tr>");
    // Each pair of values goes into one arg() call, which fills %1 and %2 in a single pass: a
    // percent sign inside an inserted text is not taken for a place to fill.
    m_statistics->setText(QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">%1%2</table>")
                              .arg(row.arg(cells, words), wide.arg(unknown.isEmpty() ? lengths : unknown + QStringLiteral(" · ") + lengths)));
}
