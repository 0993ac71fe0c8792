// Dir1: the current directory's ancestors and subdirectories; activating one goes there.
#pragma once

#include "window/directory_listing.h"

#include <QIcon>
#include <QListWidget>
#include <QString>

class DirectoryList : public QListWidget
{
    Q_OBJECT
public:
    explicit DirectoryList(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    // Lists `path` (made absolute and clean) when it differs; pathChanged follows once it is
    // listed: at once for a directory read quickly, later for a big one.
    void setPath(const QString& path);
    // Lists the current directory again (its files may have changed); pathChanged follows.
    void relist();
    // The grid files of the directory as last listed.
    const QStringList& gridFiles() const { return m_grids; }
    // Those of gridFiles() that cannot be opened, their names not being UTF-8.
    const QStringList& unopenableGridFiles() const { return m_unopenable; }
    // A listing is under way in the background.
    bool isListing() const { return m_lister.isListing(); }

signals:
    /// The directory shown changed, by the user or by setPath, or was listed again.
    void pathChanged(const QString& path);
    /// The directory is being read in the background: what was listed is out of date.
    void listingStarted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void list();
    void showListing(const DirectoryListing& listing);
    void fill(const QStringList& children);
    void activate(QListWidgetItem* item);

    QString m_path;
    // The current folder is kept centred as the list is resized, until the user moves in it.
    bool m_centred = false;
    QStringList m_grids;
    QStringList m_unopenable;
    DirectoryLister m_lister;
    QIcon m_openIcon;  // an ancestor of the current directory, or itself
    QIcon m_closedIcon;  // a subdirectory
};
