// Starting a grid's creation on the real window, as the creation tests all begin, and the
// small word list and the desk's controls they use.
#pragma once

#include "support/controls.h"
#include "support/modal.h"
#include "support/program.h"
#include "authoring/word_list.h"
#include "authoring/word_list_file.h"
#include "window/author_desk.h"

#include <QListView>
#include <QTest>

namespace testing::creating {

// Writes the small list of creation_desk/mots.txt ("WORD RANK" lines) where the program reads its own.
inline void writeSmallList(const Program& program)
{
    std::vector<authoring::Word> words;
    for (const QByteArray& line : readBytes(dataPath(QStringLiteral("creation_desk/mots.txt"))).split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 2 && !line.startsWith('#'))
            words.push_back({fields.at(0).toStdString(), fields.at(1).toInt()});
    }
    QVERIFY(words.size() > 10);
    const authoring::WordList list = authoring::WordList::fromWords(words);
    QCOMPARE(authoring::writeWordListFile(program.path(authoring::wordListFileName()), list.lexicons()), QString());
}

// The desk follows the grid at the next turn of the event loop.
inline void settle()
{
    QTest::qWait(30);
}

// A control of the window found by its name; a warning names the one missing.
template <typename T>
T* named(QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromUtf8(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

inline QStringList itemTexts(const QListView* list)
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts.append(list->model()->index(row, 0).data().toString());
    return texts;
}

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
