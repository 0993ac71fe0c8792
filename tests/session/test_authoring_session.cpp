// The creation grid's rules on the session alone.
#include "session/authoring_session.h"

#include <QSignalSpy>
#include <QtTest>

using grid::Background;
using grid::Direction;
using session::AuthoringSession;

// Drives an authoring session through typing, clicking and text edits, and reads back texts,
// backgrounds and focus requests. The session asks a callback for the direction whenever it needs
// one, so a test can turn the writing direction by changing a local variable. Each test builds its
// own session, so no letters or definitions pass from one to the next.
class TestAuthoringSession : public QObject
{
    Q_OBJECT

private slots:
    void typingMarksBlackAndMovesOnWithoutJumping()
    {
        Direction direction = Direction::Horizontal;
        // Captured by reference: the change to Vertical further down reaches the session without
        // building another.
        AuthoringSession session([&direction] { return direction; });
        QSignalSpy focusRequests(&session, &AuthoringSession::focusRequested);

        session.typed(0, QStringLiteral("$"), true);
        QCOMPARE(session.background(0), Background::Black);
        QCOMPARE(session.text(0), grid::blackMarker());
        QCOMPARE(focusRequests.last().at(0).toInt(), 1);
        QCOMPARE(session.background(1), Background::Green);

        // A black next cell takes the focus as it is, and nothing is green.
        session.typed(2, QStringLiteral("$"), true);
        session.typed(1, QStringLiteral("a"), true);
        QCOMPARE(session.text(1), QStringLiteral("A"));
        QCOMPARE(focusRequests.last().at(0).toInt(), 2);
        QCOMPARE(session.background(2), Background::Black);
        // Cell 1 was green after the first step, so this also proves that the old mark is removed.
        for (int i = 0; i < grid::kCellCount; ++i)
            QVERIFY(session.background(i) != Background::Green);

        direction = Direction::Vertical;
        focusRequests.clear();
        // One row down is 14 cells on, and 181 has no cell below it. The spy was cleared just
        // before, so any request found would come from this key.
        session.typed(181, QStringLiteral("b"), true);
        QVERIFY(focusRequests.isEmpty());
        // A digit leaves the cell empty but the focus still moves on: 3 + 14 = 17.
        session.typed(3, QStringLiteral("1"), true);
        QCOMPARE(session.text(3), QString());
        QCOMPARE(focusRequests.last().at(0).toInt(), 17);
    }

    void clickTurnsABlackCellBackOnly()
    {
        AuthoringSession session([] { return Direction::None; });
        session.typed(4, QStringLiteral("$"), true);
        session.typed(5, QStringLiteral("z"), true);
        session.clicked(4);
        QCOMPARE(session.background(4), Background::White);
        QCOMPARE(session.text(4), QString());
        // A click on a letter must not erase it; only the black cell above was emptied.
        session.clicked(5);
        QCOMPARE(session.text(5), QStringLiteral("Z"));
        QCOMPARE(session.background(5), Background::White);
    }

    void editedTextFollowsTheChangeRule()
    {
        AuthoringSession session([] { return Direction::None; });
        session.textEdited(9, QStringLiteral("é"));
        QCOMPARE(session.text(9), QStringLiteral("É"));
        session.textEdited(9, QStringLiteral("$"));
        QCOMPARE(session.background(9), Background::Black);
    }

    void definitionsStartFromTheTemplateAndLastTheRun()
    {
        AuthoringSession session([] { return Direction::None; });
        QVERIFY(session.definitions().startsWith(QStringLiteral("H1...Rentrez ici vos définitions")));
        QCOMPARE(session.definitions().count(QLatin1Char('\n')), 30);
        QVERIFY(!session.targetPath());
        session.setDefinitions(QStringLiteral("H1...Mine"));
        // Clearing the grid must not bring the template back over the author's own definitions.
        session.clearAll();
        QCOMPARE(session.definitions(), QStringLiteral("H1...Mine"));
    }
};

QTEST_GUILESS_MAIN(TestAuthoringSession)
#include "test_authoring_session.moc"
