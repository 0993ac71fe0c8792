// One "Remplir" off the GUI thread: the engine fills its own copies of the draft and of the word
// list in a worker thread, and its progress and result come back to the GUI thread as signals.
#pragma once

#include "authoring/filler.h"

#include <QObject>

#include <atomic>

class QThread;

class FillJob : public QObject
{
    Q_OBJECT
public:
    FillJob(authoring::WordList words, authoring::Draft draft, authoring::FillOptions options,
            QObject* parent = nullptr);
    // Cancels a fill still running and waits for its thread, which stops within milliseconds.
    ~FillJob() override;

    // Starts the worker; call once.
    void start();
    // Raises the cancel flag: `finished` then comes with FillOutcome::Cancelled, unless the
    // fill ended first.
    void cancel();

signals:
    /// Where the fill stands, a few times a second.
    void progressed(const authoring::FillProgress& progress);
    /// The fill ended (filled, impossible, not found, cancelled or failed).
    void finished(const authoring::FillResult& result);

private:
    // Read by the worker alone once it runs: the GUI thread never changes them.
    const authoring::WordList m_words;
    const authoring::Draft m_draft;
    const authoring::FillOptions m_options;
    std::atomic<bool> m_cancel{false};
    QThread* m_thread = nullptr;
};
