/*
 * Reads a directory into lists of names, either directly or in a worker thread that list() waits
 * on for a limited time. Each request gets a number from m_asked; the worker stores its result
 * with that number in m_done, under m_mutex. The result then leaves by one of two ways: list()
 * returns it, or deliver() emits it from the event loop of the lister's own thread.
 */
#include "window/directory_listing.h"

#include "grid/grid_file_names.h"


#include <chrono>

DirectoryListing listDirectory(const QString& path)
{
    DirectoryListing listing;
    listing.path = path;
    // One reading of the directory for both lists.
    grid::DirectoryEntries entries = grid::listDirectoryEntries(path);
    listing.directories = std::move(entries.directories);
    for (const grid::ListedGridFile& file : std::as_const(entries.grids)) {
        listing.grids.append(file.name);
        if (!file.openable)
            listing.unopenable.append(file.name);
    }
    return listing;
}

DirectoryLister::DirectoryLister(QObject* parent) : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("Dossiers"));
    m_worker.moveToThread(&m_thread);
    m_thread.start();
}

DirectoryLister::~DirectoryLister()
{
    // The worker's lambda uses the mutex and the result, so the thread must have ended before the
    // members go.
    m_thread.quit();
    m_thread.wait();
}

std::optional<DirectoryListing> DirectoryLister::list(const QString& path, int waitMs)
{
    const quint64 request = ++m_asked;
    QMetaObject::invokeMethod(&m_worker, [this, path, request] {
        if (request != m_asked)
            return;  // another listing was asked for meanwhile
        DirectoryListing listing = listDirectory(path);
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_result = std::move(listing);
            m_done = request;
        }
        m_doneChanged.notify_all();
        QMetaObject::invokeMethod(this, [this, request] { deliver(request); }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);

    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_doneChanged.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return m_done >= request; })) {
        m_awaited = false;
        m_taken = request;  // its queued delivery then does nothing
        return std::move(m_result);
    }
    m_awaited = true;
    return std::nullopt;
}

void DirectoryLister::deliver(quint64 request)
{
    DirectoryListing listing;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // With requests 1 and 2 asked in turn, the delivery of 1 stops here because m_asked is 2.
        if (request != m_asked || m_done != request || m_taken == request)
            return;  // answered at once, or another listing was asked for since
        listing = std::move(m_result);
    }
    // Cleared and emitted outside the lock: a slot may call list(), which locks m_mutex itself.
    m_awaited = false;
    emit listed(listing);
}
