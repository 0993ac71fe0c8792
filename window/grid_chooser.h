// The chooser: the directories and the grid files of the one shown (Dir1, File1), the grid
// shown and its level. A grid picked by a double-click or Return is asked to be opened.
#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class DirectoryList;

class GridChooser : public QObject
{
    Q_OBJECT
public:
    // Builds the chooser's controls on `stage`. Each listing makes `programDirectory` the
    // current directory again.
    GridChooser(QWidget* stage, const QString& programDirectory, QObject* parent);

    DirectoryList* directoryList() const { return m_directories; }
    QListWidget* fileList() const { return m_files; }
    // The directory listed.
    QString directory() const;

    // The grid shown: its path and name, then its level and author.
    void showSource(const QString& path, const QString& fileName);
    void showLevel(const QString& level);

    // The start-up's first listing, of `directory`: it chooses the first grid, or says there
    // is none through nothingToChoose.
    void listAtStart(const QString& directory);
    // Lists `directory`, then highlights `fileName` in it.
    void listSelecting(const QString& directory, const QString& fileName);
    // Lists the directory again and highlights `fileName`, a grid just written there.
    void relistSelecting(const QString& fileName);
    // Highlights `fileName` in the file list when it lists it.
    void selectListedFile(const QString& fileName);

signals:
    /// The user picked `fileName` in the file list.
    void openAsked(const QString& fileName);
    /// The start-up's directory holds no grid.
    void nothingToChoose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The file list from the directory list's latest listing.
    void refreshFileList();
    void openFromList(const QString& fileName);

    QString m_programDirectory;
    bool m_firstListing = false;  // the start-up waits for the program directory's listing
    QString m_selectWhenListed;   // a grid just written, highlighted once listed

    QGroupBox* m_frame = nullptr;             // Frame1
    DirectoryList* m_directories = nullptr;   // Dir1
    QComboBox* m_drives = nullptr;            // Drive1
    QListWidget* m_files = nullptr;           // File1
    QLabel* m_shownTitle = nullptr;           // Label5
    QLabel* m_pathLabel = nullptr;            // Label1
    QLabel* m_fileNameLabel = nullptr;        // Label9
    QLabel* m_levelTitle = nullptr;           // Label12
    QLabel* m_levelLabel = nullptr;           // Label8
};
