#include "window/help_window.h"

#include "commands/texts.h"

#include <QFile>
#include <QFileInfo>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(texts::helpWindowTitle());
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(720, 640);
    // Without a window manager there is no title bar to close it with.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

bool HelpWindow::showTopic(const QString& file, int topic)
{
    QFile help(file);
    if (!QFileInfo(file).isFile() || !help.open(QIODevice::ReadOnly))
        return false;
    // Read afresh each time, so that an edited help file shows at once.
    const QByteArray html = help.readAll();
    m_browser->setSearchPaths({QFileInfo(file).absolutePath()});
    m_browser->setHtml(QString::fromUtf8(html));
    m_topic = topic;
    if (!isVisible() && parentWidget()) {
        // Over the middle of the main window, as tall as it allows.
        const QRect main = parentWidget()->window()->frameGeometry();
        resize(std::min(width(), main.width()), std::max(height(), main.height() * 3 / 4));
        move(main.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    m_browser->scrollToAnchor(QString::number(topic));
    // Once more after the first layout of a new window, which moves the anchor.
    QTimer::singleShot(0, m_browser, [browser = m_browser, topic] { browser->scrollToAnchor(QString::number(topic)); });
    return true;
}
