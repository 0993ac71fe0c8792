// The help viewer: the help file shown at a numbered topic.
#pragma once

#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The width the help is read at, in twips of the main window's design.
    static constexpr int kWidthTwips = 6600;

    // Shows `file` (HTML) at the anchor named `topic`; false when the file cannot be read.
    bool showTopic(const QString& file, int topic);
    int topic() const { return m_topic; }
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
    int m_topic = 0;
};
