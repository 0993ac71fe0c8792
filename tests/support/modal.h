// Answers the modal boxes that a slot under test opens, and records what they said.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace testing {

struct ModalSeen
{
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString inputLabel;  // for an input box
    QString inputValue;  // the proposed answer
    bool isInput = false;
    bool arrowCursor = false;  // the pointer was the arrow, not the hourglass, while it showed
};

// What to do with the box: the default clicks OK / Yes / accepts the input as proposed.
using ModalAnswer = std::function<void(QWidget* modal)>;

inline void clickButton(QWidget* modal, QMessageBox::StandardButton button)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (QAbstractButton* b = box->button(button))
            b->click();
    }
}

// Arms a watcher before the action; the answers run in order, one per box.
// Call wait() after the action to know that every expected box appeared.
class ModalAnswerer
{
public:
    explicit ModalAnswerer(QList<ModalAnswer> answers, int timeoutMs = 5000)
        : m_answers(std::move(answers)), m_timeoutMs(timeoutMs)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_clock.start();
        m_timer.start();
    }

    // Waits until all the expected boxes were answered; false on time-out.
    bool wait()
    {
        while (m_seen.size() < m_answers.size() && m_clock.elapsed() < m_timeoutMs)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        m_timer.stop();
        return m_seen.size() == m_answers.size();
    }

    const QList<ModalSeen>& seen() const { return m_seen; }
    ModalSeen at(int i) const { return i < m_seen.size() ? m_seen.at(i) : ModalSeen{}; }

private:
    void poll()
    {
        if (m_seen.size() >= m_answers.size() || m_clock.elapsed() > m_timeoutMs) {
            m_timer.stop();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_lastAnswered || !modal->isVisible())
            return;
        ModalSeen seen;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.text = box->text();
            seen.title = box->windowTitle();
            seen.icon = box->icon();
        } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            seen.isInput = true;
            seen.title = input->windowTitle();
            seen.inputLabel = input->labelText();
            seen.inputValue = input->textValue();
        }
        const QCursor* cursor = QApplication::overrideCursor();
        seen.arrowCursor = !cursor || cursor->shape() == Qt::ArrowCursor;
        m_seen.append(seen);
        m_lastAnswered = modal;
        const ModalAnswer answer = m_answers.at(m_seen.size() - 1);
        if (answer)
            answer(modal);
        else if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::Ok)->click();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->accept();
    }

    QList<ModalAnswer> m_answers;
    QList<ModalSeen> m_seen;
    QPointer<QWidget> m_lastAnswered;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_timeoutMs;
};

inline ModalAnswer okay() { return {}; }
inline ModalAnswer answerYes() { return [](QWidget* m) { clickButton(m, QMessageBox::Yes); }; }
inline ModalAnswer answerNo() { return [](QWidget* m) { clickButton(m, QMessageBox::No); }; }
inline ModalAnswer typeInput(const QString& value)
{
    return [value](QWidget* m) {
        if (auto* input = qobject_cast<QInputDialog*>(m)) {
            input->setTextValue(value);
            input->accept();
        }
    };
}
inline ModalAnswer cancelInput()
{
    return [](QWidget* m) {
        if (auto* dialog = qobject_cast<QDialog*>(m))
            dialog->reject();
    };
}
// Types `path` into a file dialog (ours, not the desktop's) and accepts it; any other box is
// rejected. `title`, when given, receives the box's title.
inline ModalAnswer chooseFile(const QString& path, QString* title = nullptr)
{
    return [path, title](QWidget* m) {
        if (title)
            *title = m->windowTitle();
        auto* dialog = qobject_cast<QFileDialog*>(m);
        auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name) {
            if (auto* other = qobject_cast<QDialog*>(m))
                other->reject();
            return;
        }
        name->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    };
}

// Closes every modal box that appears while it lives and records its title and text, for
// actions that must show none: an unexpected box then fails the test instead of hanging it.
class UnexpectedModals
{
public:
    UnexpectedModals()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    // "title: text" of each box closed, in order.
    const QStringList& seen() const { return m_seen; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last || !modal->isVisible())
            return;
        m_last = modal;
        const auto* box = qobject_cast<QMessageBox*>(modal);
        m_seen.append(modal->windowTitle() + QStringLiteral(": ") + (box ? box->text() : QString()));
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    }

    QStringList m_seen;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

// Closes any modal box that stayed unanswered for `graceMs`, so that a box a test did not
// expect fails it (through unanswered()) instead of hanging it. Armed answerers reply within
// a few milliseconds, well inside the grace. Keep one alive for the whole test function.
class UnexpectedModalGuard
{
public:
    explicit UnexpectedModalGuard(int graceMs = 2000) : m_graceMs(graceMs)
    {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    // "title: text" of each box this guard had to close.
    const QStringList& unanswered() const { return m_unanswered; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != m_current) {
            m_current = modal;
            m_since.start();
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog || m_since.elapsed() < m_graceMs)
            return;
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        m_unanswered.append(dialog->windowTitle() + QStringLiteral(": ") + (box ? box->text() : QString()));
        dialog->reject();
        m_since.start();
    }

    int m_graceMs;
    QPointer<QWidget> m_current;
    QElapsedTimer m_since;
    QStringList m_unanswered;
    QTimer m_timer;
};

}  // namespace testing
