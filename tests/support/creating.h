// Starting a grid's creation on the real window, as the creation tests all begin.
#pragma once

#include "support/controls.h"
#include "support/modal.h"
#include "window/author_desk.h"

#include <QTest>

namespace testing::creating {

inline void reactivate(MainWindow& window)
{
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("The window did not become active again");
}

// The desk reads its lists in the background.
inline void waitForList(MainWindow& window)
{
    const AuthorDesk* desk = window.findChild<AuthorDesk*>(QStringLiteral("BureauAuteur"));
    QVERIFY(desk);
    QTRY_VERIFY_WITH_TIMEOUT(!desk->isReadingList(), 10000);
}

// Créer, the name question cancelled; the desk's word list read.
inline void startCreating(MainWindow& window)
{
    ModalAnswerer name({cancelInput()});
    QTest::mouseClick(ui(window).Command7, Qt::LeftButton);
    QVERIFY(name.wait());
    reactivate(window);
    QVERIFY(ui(window).cadre1->isVisible());
    waitForList(window);
}

}  // namespace testing::creating
