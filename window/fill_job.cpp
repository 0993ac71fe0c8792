#include "window/fill_job.h"

#include <QThread>

FillJob::FillJob(authoring::WordList words, authoring::Draft draft, authoring::FillOptions options, QObject* parent)
    : QObject(parent), m_words(std::move(words)), m_draft(std::move(draft)), m_options(std::move(options))
{
}

FillJob::~FillJob()
{
    if (!m_thread)
        return;
    // The worker posts to this object until it returns: it must be done before the object
    // goes. The events it posted meanwhile go with the object.
    m_cancel = true;
    m_thread->wait();
    delete m_thread;
}

void FillJob::start()
{
    Q_ASSERT(!m_thread);
    m_thread = QThread::create([this] {
        const authoring::FillProgressCallback report = [this](const authoring::FillProgress& progress) {
            QMetaObject::invokeMethod(this, [this, progress] { emit progressed(progress); }, Qt::QueuedConnection);
        };
        const authoring::FillResult result = authoring::fillDraft(m_words, m_draft, m_options, &m_cancel, report);
        QMetaObject::invokeMethod(this, [this, result] { emit finished(result); }, Qt::QueuedConnection);
    });
    m_thread->setObjectName(QStringLiteral("Remplir"));
    // The window stays quick to answer on a machine with few cores.
    m_thread->start(QThread::LowPriority);
}

void FillJob::cancel()
{
    m_cancel = true;
}
