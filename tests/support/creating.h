// Starting a grid's creation on the real window, as the creation tests all begin.
#pragma once

#include "support/controls.h"
#include "support/modal.h"

#include <QTest>

namespace testing::creating {

inline void reactivate(MainWindow& window)
{
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("The window did not become active again");
}

// Créer, the name question cancelled.
inline void startCreating(MainWindow& window)
{
    ModalAnswerer name({cancelInput()});
    QTest::mouseClick(ui(window).Command7, Qt::LeftButton);
    QVERIFY(name.wait());
    reactivate(window);
    QVERIFY(ui(window).cadre1->isVisible());
}

}  // namespace testing::creating
