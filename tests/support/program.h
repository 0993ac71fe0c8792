// A main window running in a program directory of its own, made from test fixtures.
#pragma once

#include "window/main_window.h"
#include "support/controls.h"
#include "window/directory_list.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

namespace testing {

inline QString dataPath(const QString& name)
{
    return QDir(QStringLiteral(CRUCIVERBE_TEST_DATA)).filePath(name);
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A temporary program directory holding copies of fixture files, and a window on it.
// Waits for Dir1 to list its directory: a big one is read in the background.
inline void waitForListing(MainWindow& window)
{
    if (!QTest::qWaitFor([&window] { return !testing::ui(window).Dir1->isListing(); }, 10000))
        qWarning("Dir1 did not list its directory");
}

class Program
{
public:
    // `fixtures` are file names under tests/data/, copied under their own names unless
    // given as "source=target".
    explicit Program(const QStringList& fixtures = {}, bool withHelp = true)
    {
        // The kept draft and other per-user files go to a test directory, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        for (const QString& fixture : fixtures) {
            const QStringList parts = fixture.split(QLatin1Char('='));
            const QString target = parts.size() > 1 ? parts.at(1) : QFileInfo(parts.at(0)).fileName();
            QFile::copy(dataPath(parts.at(0)), path(target));
            QFile(path(target)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        if (withHelp)
            QFile::copy(QStringLiteral(CRUCIVERBE_SOURCE_DIR "/resources/Grille.hlp"), path(QStringLiteral("Grille.hlp")));
    }

    QString dir() const { return m_dir.path(); }
    QString path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    // Creates and shows the window; the start-up runs on show.
    MainWindow& start()
    {
        m_window = std::make_unique<MainWindow>(dir());
        m_window->resize(1280, 900);
        m_window->show();
        m_window->activateWindow();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning("the main window was not exposed");
        if (!QTest::qWaitForWindowActive(m_window.get(), 2000))
            qWarning("the main window did not become active");
        // The controls the first frame does not show are built just after it; the listing's
        // wait already looks for every control.
        if (!QTest::qWaitFor([this] { return m_window->findChild<QWidget*>(QStringLiteral("Text1")); }, 5000))
            qWarning("the window's hidden controls were not built after its first frame");
        waitForListing(*m_window);
        return *m_window;
    }
    MainWindow& window() { return *m_window; }
    // Destroys the window, as quitting does; start() then opens a new one on the same directory.
    void stop() { m_window.reset(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

// Double-clicks `fileName` in File1, as a user opens a grid.
inline void openGrid(MainWindow& window, const QString& fileName)
{
    const QList<QListWidgetItem*> items = testing::ui(window).File1->findItems(fileName, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(fileName));
    QListWidget* list = testing::ui(window).File1;
    const QPoint at = list->visualItemRect(items.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Types `text` key by key into whichever widget has the focus, as real typing does.
inline void typeText(const QString& text)
{
    for (QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, char(c.unicode()));
        } else {
            // Characters off the QTest key table arrive as a key press that carries the text.
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Double-clicks the entry `name` of Dir1 (an ancestor or a subdirectory), as a user changes
// directory.
inline void openDirectory(MainWindow& window, const QString& name)
{
    QListWidget* list = testing::ui(window).Dir1;
    QListWidgetItem* found = nullptr;
    for (int row = 0; row < list->count() && !found; ++row) {
        if (list->item(row)->text().trimmed() == name)
            found = list->item(row);
    }
    QVERIFY2(found, qPrintable(name));
    list->scrollToItem(found);
    const QPoint at = list->visualItemRect(found).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    waitForListing(window);
}

// Root writes into read-only directories, so a case that needs a refused write runs again
// as the unprivileged user 65534 when the tests run as root.
inline bool runningAsRoot() { return geteuid() == 0; }

struct UnprivilegedRun
{
    bool started = false;
    int exitCode = -1;
    QString output;
};

inline bool setprivAvailable() { return !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty(); }

// Runs `testCase` ("function" or "function:tag") of this test program as uid 65534 through
// setpriv, on the same display, with its temporary files in /tmp.
// Precondition: setprivAvailable().
inline UnprivilegedRun runUnprivileged(const QString& testCase)
{
    UnprivilegedRun run;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("setpriv"),
                  {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                   QCoreApplication::applicationFilePath(), testCase});
    run.started = process.waitForStarted(10000);
    if (run.started && process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
}

}  // namespace testing
