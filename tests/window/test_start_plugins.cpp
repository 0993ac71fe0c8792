// The start-up loads no icon engine plugin: the window's icons are drawn from pictures kept
// between runs. Alone in its process, so that nothing else has loaded a plugin before it.
#include "support/program.h"

#include <QListWidget>

using namespace testing;

class TestStartPlugins : public QObject
{
    Q_OBJECT

private slots:
    void noIconEnginePluginAtStart();
};

void TestStartPlugins::noIconEnginePluginAtStart()
{
    Program program({QStringLiteral("bad_intact.grd")});
    MainWindow& window = program.start();
    // The icons are there: the folder icons of Dir1 and the window's, set after the first frame.
    QListWidget* dir1 = ui(window).Dir1;
    QVERIFY(dir1->count() > 0);
    QVERIFY(!dir1->item(0)->icon().pixmap(16).isNull());
    QVERIFY(QTest::qWaitFor([&window] { return !window.windowIcon().isNull(); }, 2000));
    QVERIFY(!window.windowIcon().pixmap(32).isNull());

    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QByteArrayList plugins;
    bool guiMapped = false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        guiMapped = guiMapped || line.contains("libQt6Gui");
        const QByteArray file = line.mid(line.lastIndexOf(' ') + 1);
        if (file.contains("/iconengines/") && !plugins.contains(file))
            plugins.append(file);
    }
    QVERIFY(guiMapped);
    QVERIFY2(plugins.isEmpty(), plugins.join(' ').constData());
}

QTEST_MAIN(TestStartPlugins)
#include "test_start_plugins.moc"
