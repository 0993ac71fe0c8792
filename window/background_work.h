// One piece of work at a time in a thread of its own, its end told on the owner's thread: reading
// a word list takes from tens of milliseconds to seconds, which the window must not wait for.
#pragma once

#include <QObject>
#include <QThread>

#include <functional>

class BackgroundWork : public QObject
{
public:
    using QObject::QObject;
    // Waits for the work under way; its `done` is then not called.
    ~BackgroundWork() override;

    bool isBusy() const { return m_thread != nullptr; }
    // Runs `work` in a new thread, then `done` on this object's thread once it returned.
    // Precondition: !isBusy().
    void start(std::function<void()> work, std::function<void()> done);

private:
    QThread* m_thread = nullptr;
};
