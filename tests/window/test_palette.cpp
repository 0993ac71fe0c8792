// Under a dark desktop palette, the texts drawn on the window's own fixed colours keep their
// designed colours.
#include "support/controls.h"
#include "support/modal.h"
#include "window_helpers.h"

#include <QCheckBox>
#include <QPalette>

using namespace testing;

class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void darkDesktop();
};

// The palette is set on the application before the window is made, so a label without a colour of
// its own would take the white WindowText. Black therefore shows that the label sets its colour
// itself.
void TestPalette::darkDesktop()
{
    QPalette dark;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(0x35, 0x35, 0x35));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, Qt::white);
    QApplication::setPalette(dark);

    Program program({QStringLiteral("window_grid.grd=Grille1.grd")});
    MainWindow& window = program.start();
    openGrid(window, QStringLiteral("Grille1.grd"));
    const Controls c = testing::ui(window);
    const auto black = [](const QWidget* widget) { return widget->palette().color(QPalette::WindowText) == QColor(Qt::black); };
    for (const QWidget* label : std::initializer_list<const QWidget*>{c.Label5, c.Label12, c.Label4, c.Label.front()})
        QVERIFY2(black(label), qPrintable(label->objectName()));

    // The box opened by Command7 is cancelled, and the check box is looked up after that, once it
    // should be visible.
    ModalAnswerer name({cancelInput()});
    QTest::mouseClick(c.Command7, Qt::LeftButton);
    QVERIFY(name.wait());
    const auto* rare = window.findChild<QCheckBox*>(QStringLiteral("FormesRares"));
    QVERIFY(rare && rare->isVisible());
    QVERIFY(black(rare));
    // The palette belongs to the whole application, so the default is put back for whatever runs
    // next in this process.
    QApplication::setPalette(QPalette());
}

QTEST_MAIN(TestPalette)
#include "test_palette.moc"
