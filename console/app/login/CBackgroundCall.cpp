/*
 * Runs each call on a new thread and keeps one locked count of the calls whose work has not ended,
 * which WaitForAll waits on and Running reports.
 */
#include "CBackgroundCall.h"

#include <QObject>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace
{
struct SRunning
{
    std::mutex lock;
    std::condition_variable ended;
    int count = 0;
};

SRunning& Calls()
{
    // Never destroyed: a call may still end while the program shuts down.
    static auto* s_pCalls = new SRunning;
    return *s_pCalls;
}
}

void CBackgroundCall::Start(QObject* context, std::function<void()> work, std::function<void()> done)
{
    {
        const std::lock_guard<std::mutex> guard(Calls().lock);
        // Counted before the thread starts, so that a wait right after Start already sees the
        // call.
        ++Calls().count;
    }
    QThread* thread = QThread::create([work = std::move(work)] {
        work();
        SRunning& calls = Calls();
        const std::lock_guard<std::mutex> guard(calls.lock);
        // The count drops when the work ends, before done has run, so a successful wait does not
        // mean that done was delivered.
        --calls.count;
        calls.ended.notify_all();
    });
    if (done)
        QObject::connect(thread, &QThread::finished, context, std::move(done), Qt::QueuedConnection);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

bool CBackgroundCall::WaitForAll(int timeoutMs)
{
    SRunning& calls = Calls();
    std::unique_lock<std::mutex> guard(calls.lock);
    // A negative timeout counts as 0 and only tests the count.
    return calls.ended.wait_for(guard, std::chrono::milliseconds(qMax(0, timeoutMs)),
                                [&calls] { return calls.count == 0; });
}

int CBackgroundCall::Running()
{
    const std::lock_guard<std::mutex> guard(Calls().lock);
    return Calls().count;
}
