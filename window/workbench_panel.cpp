#include "window/workbench_panel.h"

#include "authoring/draft_statistics.h"
#include "authoring/french_words.h"
#include "commands/workbench_texts.h"
#include "grid/grid_file.h"
#include "session/game.h"
#include "window/colours.h"

#include <QAction>
#include <QComboBox>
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
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void writeBanned(const QStringList& words)
{
    const QString path = bannedPath();
    if (QDir().mkpath(QFileInfo(path).absolutePath()))
        grid::saveFileAtomically(path, (words.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// "2 : 10, 3 : 4": how many words of each length.
QString lengthsText(const std::map<int, int>& perLength)
{
    QStringList parts;
    for (const auto& [length, count] : perLength)
        parts.append(QStringLiteral("%1\u00A0: %2").arg(length).arg(count));
    return parts.join(QStringLiteral(", "));
}

}  // namespace

WorkbenchPanel::WorkbenchPanel(session::Game& game, const authoring::WordList& words,
                               std::function<QString()> chosenWord, QWidget* parent)
    : QWidget(parent), m_game(game), m_words(words), m_chosenWord(std::move(chosenWord)), m_banned(readBanned())
{
    setObjectName(QStringLiteral("EtabliAuteur"));
    auto* symmetryLabel = new QLabel(texts::deskSymmetry(), this);
    colours::setColours(symmetryLabel, colours::kNavy);
    m_symmetry = new QComboBox(this);
    m_symmetry->setObjectName(QStringLiteral("Symetrie"));
    m_symmetry->addItem(texts::symmetryNone(), int(grid::Symmetry::None));
    m_symmetry->addItem(texts::symmetryCentral(), int(grid::Symmetry::Central));
    m_symmetry->addItem(texts::symmetryHorizontal(), int(grid::Symmetry::Horizontal));
    m_symmetry->addItem(texts::symmetryVertical(), int(grid::Symmetry::Vertical));
    symmetryLabel->setBuddy(m_symmetry);
    connect(m_symmetry, &QComboBox::currentIndexChanged, this, [this] {
        m_game.authoring().setSymmetry(grid::Symmetry(m_symmetry->currentData().toInt()));
    });

    m_refuse = new QAction(texts::deskRefuseWord(), this);
    m_refuse->setObjectName(QStringLiteral("RefuserMot"));
    m_refuse->setToolTip(texts::tipRefuseWord());
    connect(m_refuse, &QAction::triggered, this, &WorkbenchPanel::refuseChosen);
    m_refuseButton = new QPushButton(texts::deskRefuseWord(), this);
    m_refuseButton->setObjectName(QStringLiteral("BoutonRefuserMot"));
    m_refuseButton->setToolTip(texts::tipRefuseWord());
    connect(m_refuseButton, &QPushButton::clicked, m_refuse, &QAction::trigger);
    m_accept = new QPushButton(texts::deskAcceptWord(), this);
    m_accept->setObjectName(QStringLiteral("AccepterMot"));
    connect(m_accept, &QPushButton::clicked, this, &WorkbenchPanel::acceptSelected);
    m_bannedList = new QListWidget(this);
    m_bannedList->setObjectName(QStringLiteral("MotsRefuses"));
    m_bannedList->setToolTip(texts::deskBannedTitle());
    m_bannedList->setFlow(QListView::LeftToRight);
    m_bannedList->setWrapping(true);
    m_bannedList->setResizeMode(QListView::Adjust);
    m_bannedList->addItems(m_banned);

    m_statistics = new QLabel(this);
    m_statistics->setObjectName(QStringLiteral("Statistiques"));
    m_statistics->setWordWrap(true);
    m_statistics->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_statistics->setMinimumWidth(1);
    colours::setColours(m_statistics, colours::kNavy);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* symmetry = new QHBoxLayout;
    symmetry->addWidget(symmetryLabel);
    symmetry->addWidget(m_symmetry, 1);
    column->addLayout(symmetry);
    auto* banned = new QHBoxLayout;
    banned->addWidget(m_refuseButton, 1);
    banned->addWidget(m_accept);
    column->addLayout(banned);
    column->addWidget(m_bannedList);
    column->addWidget(m_statistics);

    m_show.setSingleShot(true);
    m_show.setInterval(0);
    connect(&m_show, &QTimer::timeout, this, &WorkbenchPanel::showStatistics);
    connect(&m_game.authoring(), &session::CellBoard::cellChanged, this, &WorkbenchPanel::showSoon);
    showSoon();
}

void WorkbenchPanel::showSoon()
{
    m_show.start();
}

void WorkbenchPanel::refuseChosen()
{
    const QString word = authoring::words::gridSpelling(m_chosenWord().trimmed());
    if (word.isEmpty() || m_banned.contains(word))
        return;
    QStringList words = m_banned;
    words.append(word);
    words.sort();
    setBanned(words);
}

void WorkbenchPanel::acceptSelected()
{
    QStringList words = m_banned;
    for (const QListWidgetItem* item : m_bannedList->selectedItems())
        words.removeAll(item->text());
    if (words != m_banned)
        setBanned(words);
}

void WorkbenchPanel::setBanned(QStringList words)
{
    m_banned = std::move(words);
    writeBanned(m_banned);
    m_bannedList->clear();
    m_bannedList->addItems(m_banned);
    emit bannedChanged();
    showSoon();
}

void WorkbenchPanel::showStatistics()
{
    const authoring::DraftStatistics figures = authoring::statisticsOf(m_words, m_game.authoring().texts());
    const QLocale french(QLocale::French);
    QStringList lines;
    lines.append(texts::statisticsBlack(figures.blackCells));
    lines.append(texts::statisticsWords(figures.words, french.toString(figures.meanLength, 'f', 1)));
    if (!figures.wordsPerLength.empty())
        lines.append(texts::statisticsLengths(lengthsText(figures.wordsPerLength)));
    lines.append(texts::statisticsFree(figures.freeCells));
    const int percent = figures.completeWords > 0 ? qRound(100.0 * figures.commonWords / figures.completeWords) : 0;
    lines.append(texts::statisticsCommon(percent, figures.completeWords));
    lines.append(texts::statisticsTwoLetters(figures.twoLetterWords));
    if (!m_words.isEmpty())
        lines.append(figures.unknownWords.isEmpty() ? texts::statisticsNoneUnknown()
                                                    : texts::statisticsUnknown(figures.unknownWords.join(QStringLiteral(", "))));
    m_statistics->setText(QStringLiteral("<b>%1</b><br>%2").arg(texts::statisticsTitle(), lines.join(QStringLiteral("<br>"))));
}
