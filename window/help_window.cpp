#include "window/help_window.h"

#include "commands/texts.h"
#include "window/design.h"

#include <QFile>
#include <QFileInfo>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Multiplies every text size the help file sets by `factor`; sizes it does not set follow
// the browser's font. Headings keep their steps above the text around them.
void scaleDocument(QTextDocument* document, double factor)
{
    struct Sized
    {
        int position;
        int length;
        qreal points;
    };
    // Read first: changing a format may join fragments under the iterator.
    QList<Sized> sizes;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().hasProperty(QTextFormat::FontPointSize))
                sizes.append({fragment.position(), fragment.length(), fragment.charFormat().fontPointSize() * factor});
        }
    }
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const Sized& sized : sizes) {
        QTextCharFormat format;
        format.setFontPointSize(sized.points);
        cursor.setPosition(sized.position);
        cursor.setPosition(sized.position + sized.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

}  // namespace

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
    // The help's text is designed for the window at its designed size, and grows with it.
    const double scale = design::scaleOf(parentWidget());
    m_browser->setFont(design::scaledFont(m_browser, scale));
    m_browser->setHtml(QString::fromUtf8(html));
    scaleDocument(m_browser->document(), scale);
    m_topic = topic;
    if (!isVisible() && parentWidget()) {
        // Over the middle of the main window, as tall as it allows, as wide as its text.
        const QRect main = parentWidget()->window()->frameGeometry();
        const int wide = int(kWidthTwips * scale / design::kTwipsPerPixel);
        resize(std::min(std::max(width(), wide), main.width()), std::max(height(), main.height() * 3 / 4));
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
