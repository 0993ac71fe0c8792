/*
 * Builds the panel where a grid is chosen and keeps its file list in step with the directory list.
 * Each pathChanged from the directory list leads to refreshFileList(), which rebuilds the rows and
 * then settles what was left pending: a name to highlight in m_selectWhenListed, and the
 * start-up's choice in m_firstListing. Both must therefore be set before the listing is asked for,
 * since it may end at once or later. A double-click and the Return key meet in openFromList(),
 * which refuses a name that leads to no file and otherwise emits openAsked.
 */
#include "window/grid_chooser.h"

#include "commands/texts.h"
#include "window/colours.h"
#include "window/design.h"
#include "window/directory_list.h"
#include "window/messages.h"
#include "window/placed.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QSet>

#include <utility>

namespace {

// On a File1 item: its name is not UTF-8, so that it leads to no file once encoded again.
constexpr int kNameNotUtf8 = Qt::UserRole + 1;

QLabel* panelLabel(QWidget* parent, const QString& name)
{
    auto* label = placed(new QLabel(parent), name);
    colours::setColours(label, colours::kYellow, colours::kNavy);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text)
{
    return placed(new QLabel(text, parent), name);
}

}  // namespace

GridChooser::GridChooser(QWidget* stage, const QString& programDirectory, QObject* parent)
    : QObject(parent), m_programDirectory(programDirectory)
{
    m_frame = placed(new QGroupBox(stage), QStringLiteral("Frame1"));
    QWidget* f = m_frame;
    m_directories = placed(new DirectoryList(f), QStringLiteral("Dir1"));
    design::sizeIconsWithText(m_directories);
    m_drives = placed(new QComboBox(f), QStringLiteral("Drive1"));
    m_drives->hide();  // no drive letters here
    m_files = placed(new QListWidget(f), QStringLiteral("File1"));
    colours::setColours(m_files, colours::kBlue);
    m_files->setSelectionMode(QAbstractItemView::SingleSelection);
    // Measuring every name of a large directory at each refresh would cost more than listing it.
    m_files->setUniformItemSizes(true);
    m_shownTitle = plainLabel(f, QStringLiteral("Label5"), texts::gridShown());
    m_shownTitle->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_pathLabel = panelLabel(f, QStringLiteral("Label1"));
    m_fileNameLabel = panelLabel(f, QStringLiteral("Label9"));
    m_levelTitle = plainLabel(f, QStringLiteral("Label12"), texts::levelTitle());
    m_levelTitle->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_levelLabel = panelLabel(f, QStringLiteral("Label8"));

    connect(m_directories, &DirectoryList::pathChanged, this, [this] {
        QDir::setCurrent(m_programDirectory);
        refreshFileList();
    });
    // Empties the rows as soon as a listing starts, so that no grid of the previous directory can
    // be picked while the new one is read.
    connect(m_directories, &DirectoryList::listingStarted, m_files, &QListWidget::clear);
    connect(m_files, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { openFromList(item->text()); });
    // Key presses in the list reach eventFilter() before the list handles them.
    m_files->installEventFilter(this);
}

QString GridChooser::directory() const
{
    return m_directories->path();
}

void GridChooser::showSource(const QString& path, const QString& fileName)
{
    m_pathLabel->setText(path);
    m_fileNameLabel->setText(fileName);
}

void GridChooser::showLevel(const QString& level)
{
    m_levelLabel->setText(level);
}

void GridChooser::listAtStart(const QString& directory)
{
    // Raised before setPath(), which may bring the listing before it returns.
    m_firstListing = true;
    m_directories->setPath(directory);
}

void GridChooser::listSelecting(const QString& directory, const QString& fileName)
{
    // Chosen in the file list once its folder is listed, which a big folder is in the background.
    m_selectWhenListed = fileName;
    m_directories->setPath(directory);
    // A listing that ended within setPath() has already had its name taken by refreshFileList(),
    // leaving it empty. If the name is still here and no listing is under way, the rows on screen
    // are the ones to search.
    if (!m_directories->isListing() && !m_selectWhenListed.isEmpty())
        selectListedFile(std::exchange(m_selectWhenListed, QString()));
}

void GridChooser::relistSelecting(const QString& fileName)
{
    // Replaces a name still pending from an earlier call: the latest one asked for is highlighted.
    m_selectWhenListed = fileName;
    m_directories->relist();
}

void GridChooser::selectListedFile(const QString& fileName)
{
    // The whole name has to match; when it is not listed, the current row stays as it was.
    const QList<QListWidgetItem*> listed = m_files->findItems(fileName, Qt::MatchExactly);
    if (!listed.isEmpty())
        m_files->setCurrentItem(listed.first());
}

void GridChooser::refreshFileList()
{
    m_files->clear();
    // All in one insertion: an item added at a time costs the view a row inserted each, over half
    // a second for 50,000 grids.
    m_files->addItems(m_directories->gridFiles());
    const QStringList& unopenable = m_directories->unopenableGridFiles();
    if (!unopenable.isEmpty()) {
        // A set keeps the marking to one lookup a row: with 10,000 grids and 500 marked names, a
        // search of the list could take 500 comparisons for each row.
        const QSet<QString> marked(unopenable.cbegin(), unopenable.cend());
        for (int row = 0; row < m_files->count(); ++row) {
            QListWidgetItem* item = m_files->item(row);
            if (marked.contains(item->text()))
                item->setData(kNameNotUtf8, true);
        }
    }
    // The name is cleared as it is taken, whether or not it is found, so that a later listing does
    // not move the selection back to it.
    if (!m_selectWhenListed.isEmpty())
        selectListedFile(std::exchange(m_selectWhenListed, QString()));
    // True for one listing only: the flag is lowered as it is read, and later refreshes stop here
    // without choosing a row.
    if (!std::exchange(m_firstListing, false))
        return;
    if (m_files->count() > 0) {
        // Comes after the pending name, so on the first listing the first row wins over it.
        m_files->setCurrentRow(0);
        return;
    }
    emit nothingToChoose();
}

void GridChooser::openFromList(const QString& fileName)
{
    // Both ways of opening act on the current item.
    const QListWidgetItem* item = m_files->currentItem();
    // The mark is on the item and not in the name, so it counts only if the current item is the
    // one being opened. With no current item the name is passed on unchecked.
    if (item && item->text() == fileName && item->data(kNameNotUtf8).toBool()) {
        messages::error(m_files->window(), texts::fileNameNotUtf8(), texts::openFileErrorTitle());
        return;
    }
    emit openAsked(fileName);
}

bool GridChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_files && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Key_Enter is the keypad's key. Without a current item the event goes on to the list as
        // usual.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_files->currentItem()) {
            openFromList(m_files->currentItem()->text());
            // Stops the event here, so the list does not act on the same key press too.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
