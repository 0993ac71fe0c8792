#include "window/directory_list.h"

#include "window/kept_icon.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

namespace {
constexpr int kPathRole = Qt::UserRole;
// How long the window waits for a listing before showing it when it comes: a usual
// directory is read well within it, and a frame is then still drawn in time.
constexpr int kListingWaitMs = 10;
}

// Our own pictures: the style's folder icons come from a search of the icon themes on disk,
// which the first frame of the window would wait for.
DirectoryList::DirectoryList(QWidget* parent)
    : QListWidget(parent),
      m_openIcon(keptIcon(QStringLiteral(":/resources/folder_open.svg"))),
      m_closedIcon(keptIcon(QStringLiteral(":/resources/folder_closed.svg")))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemDoubleClicked, this, &DirectoryList::activate);
    connect(&m_lister, &DirectoryLister::listed, this, &DirectoryList::showListing);
    // The user's own scrolling, with the wheel or the scroll bar, moves in the list.
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { m_centred = false; });
}

void DirectoryList::setPath(const QString& path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (clean == m_path)
        return;
    m_path = clean;
    list();
}

void DirectoryList::relist()
{
    list();
}

void DirectoryList::list()
{
    if (const std::optional<DirectoryListing> listing = m_lister.list(m_path, kListingWaitMs))
        showListing(*listing);
    else
        emit listingStarted();
}

void DirectoryList::showListing(const DirectoryListing& listing)
{
    if (listing.path != m_path)
        return;
    fill(listing.directories);
    m_grids = listing.grids;
    m_unopenable = listing.unopenable;
    emit pathChanged(m_path);
}

void DirectoryList::fill(const QStringList& children)
{
    clear();
    // Ancestors from the root down, then the subdirectories one step further in.
    QStringList chain;
    for (QDir dir(m_path);; ) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& ancestor : chain) {
        const QString name = QDir(ancestor).isRoot() ? ancestor : QDir(ancestor).dirName();
        auto* item = new QListWidgetItem(m_openIcon, QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(kPathRole, ancestor);
        ++depth;
    }
    QListWidgetItem* current = item(count() - 1);
    for (const QString& child : children) {
        auto* item = new QListWidgetItem(m_closedIcon, QString(depth * 2, QLatin1Char(' ')) + child, this);
        item->setData(kPathRole, QDir(m_path).filePath(child));
    }
    setCurrentItem(current);
    scrollToItem(current, QAbstractItemView::PositionAtCenter);
    m_centred = true;
}

void DirectoryList::activate(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString path = item->data(kPathRole).toString();  // clean: fill() made it
    // The current folder again: its files may have changed (a grid was just created).
    if (path == m_path)
        relist();
    else
        setPath(path);
}

void DirectoryList::keyPressEvent(QKeyEvent* event)
{
    m_centred = false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        activate(currentItem());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DirectoryList::mousePressEvent(QMouseEvent* event)
{
    m_centred = false;
    QListWidget::mousePressEvent(event);
}

void DirectoryList::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    // Filled before the window is laid out (at start), the current folder was centred in a
    // list of another size: centred again at the size shown, it stays in view.
    if (QListWidgetItem* current = currentItem(); current && m_centred)
        scrollToItem(current, QAbstractItemView::PositionAtCenter);
}
