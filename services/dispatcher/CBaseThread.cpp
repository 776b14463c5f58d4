/*
 * Couples the start of a thread with the result of its initialization. The starting thread waits
 * in start() on a semaphore that the new thread releases through InitDone(), and the result
 * travels beside it in an atomic flag.
 */
#include "CBaseThread.h"

#include "platform/klog/CKTracer.h"

#include <QDeadlineTimer>

#include <algorithm>

CBaseThread::CBaseThread(QObject* pParent) : QThread(pParent) {}

CBaseThread::~CBaseThread() = default;

bool CBaseThread::start(int initTimeoutMs)
{
    GetTracer().Debug("Begin method: CBaseThread::start()");
    if (isRunning()) {
        GetTracer().Error("CBaseThread::start(): the thread is already running");
        return false;
    }
    // A report left over from an earlier run must not count for this one.
    m_initDone.tryAcquire(m_initDone.available());
    // Cleared before the thread starts; clearing it later could wipe out a result already
    // reported.
    m_bInitResult = false;

    GetTracer().Debug("Waiting for the new thread to complete its initialization ...");
    QThread::start(QThread::InheritPriority);

    // QDeadlineTimer takes -1 as "never expires"; clamped to 0, a negative bound gives a single
    // check without waiting.
    const QDeadlineTimer deadline(std::max(initTimeoutMs, 0));
    bool reported = false;
    while (!reported) {
        // Short slices, so that a thread that ends without reporting is
        // noticed at once.
        const int slice = static_cast<int>(std::min<qint64>(deadline.remainingTime(), 20));
        reported = m_initDone.tryAcquire(1, slice);
        if (reported)
            break;
        if (isFinished()) {
            // The thread may have reported and ended just after the wait above ran out, so the
            // semaphore is asked once more.
            reported = m_initDone.tryAcquire(1);
            if (!reported)
                GetTracer().Error("CBaseThread::start(): the thread ended without reporting its initialization");
            break;
        }
        if (deadline.hasExpired()) {
            GetTracer().Error("CBaseThread::start(): no initialization report within %d ms", initTimeoutMs);
            break;
        }
    }
    GetTracer().Debug("End method: CBaseThread::start()");
    return reported && m_bInitResult;
}

void CBaseThread::InitDone(bool ok)
{
    GetTracer().Debug("Begin method: CBaseThread::InitDone(), Init %s", ok ? "OK" : "failed");
    // Stored before the release, so that start() finds the result as soon as it gets the
    // semaphore.
    m_bInitResult = ok;
    m_initDone.release(1);
}
