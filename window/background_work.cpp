/*
 * Runs one job on a worker thread and reports its end through a queued call, which clears the
 * thread pointer before calling `done`, so `done` may start the next job.
 */
#include "window/background_work.h"

BackgroundWork::~BackgroundWork()
{
    if (!m_thread)
        return;
    m_thread->wait();
    delete m_thread;
}

void BackgroundWork::start(std::function<void()> work, std::function<void()> done)
{
    Q_ASSERT(!m_thread);
    m_thread = QThread::create(std::move(work));
    m_thread->setObjectName(QStringLiteral("Lecture"));
    // Queued: `finished` comes from the worker thread.
    connect(m_thread, &QThread::finished, this, [this, done = std::move(done)] {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
        done();
    });
    m_thread->start();
}
