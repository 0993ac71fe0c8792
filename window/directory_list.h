// Dir1: the current directory's ancestors and subdirectories; activating one goes there.
#pragma once

#include <QListWidget>
#include <QString>

class DirectoryList : public QListWidget
{
    Q_OBJECT
public:
    explicit DirectoryList(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    // Lists `path` (made absolute and clean); emits pathChanged when it differs.
    void setPath(const QString& path);

signals:
    /// The directory shown changed, by the user or by setPath.
    void pathChanged(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill();
    void activate(QListWidgetItem* item);

    QString m_path;
};
