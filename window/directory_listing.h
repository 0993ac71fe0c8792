// A directory's subdirectories and grid files, listed in a worker thread: a directory of tens of
// thousands of grids takes a good part of a second to read, which the window must not wait for.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

struct DirectoryListing
{
    QString path;
    QStringList directories;  // names, as QDir::Name | QDir::IgnoreCase sorts them
    QStringList grids;        // file names matching texts::gridPattern(), sorted alike
    QStringList unopenable;   // those of `grids` whose names are not UTF-8, shown decoded as Windows-1252
};
Q_DECLARE_METATYPE(DirectoryListing)

// Reads `path` once for both lists.
DirectoryListing listDirectory(const QString& path);

class DirectoryLister : public QObject
{
    Q_OBJECT
public:
    explicit DirectoryLister(QObject* parent = nullptr);
    // Waits for a listing under way.
    ~DirectoryLister() override;

    // Lists `path` in the worker. When it is done within `waitMs`, returns the listing (and no
    // `listed` follows); otherwise `listed` brings it later, unless another list() came first.
    std::optional<DirectoryListing> list(const QString& path, int waitMs);
    bool isListing() const { return m_awaited; }

signals:
    void listed(const DirectoryListing& listing);

private:
    void deliver(quint64 request);

    QThread m_thread;
    QObject m_worker;  // lives in m_thread
    std::mutex m_mutex;
    std::condition_variable m_doneChanged;
    std::atomic<quint64> m_asked{0};  // the latest request, set by the GUI thread
    quint64 m_done = 0;               // under m_mutex, as is m_result
    quint64 m_taken = 0;              // GUI thread: the request list() answered at once
    DirectoryListing m_result;
    bool m_awaited = false;  // a listing is on its way to `listed`
};
