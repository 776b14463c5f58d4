#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QSemaphore>
#include <QThread>

#include <atomic>

// A thread that reports the end of its initialisation: start() returns only
// when the new thread has called InitDone (with its result), when it ended
// without doing so, or when the wait bound has passed.
class CBaseThread : public QThread, public virtual CKTracerSupport
{
public:
    static constexpr int DefaultInitTimeoutMs = 30000;

    explicit CBaseThread(QObject* pParent = nullptr);
    ~CBaseThread() override;

    // Starts the thread with the inherited priority and waits for its
    // initialisation result. False when the initialisation failed, when run()
    // ended without calling InitDone, when the thread was already running, or
    // when initTimeoutMs passed (the thread then goes on running; the caller
    // stops it).
    bool start(int initTimeoutMs = DefaultInitTimeoutMs);

    // Called once by run() in the new thread when its initialisation is over,
    // also when it failed.
    void InitDone(bool ok);

protected:
    void run() override = 0;

private:
    QSemaphore m_initDone;
    std::atomic<bool> m_bInitResult{false};
};
