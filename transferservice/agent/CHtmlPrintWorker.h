#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The thread on which the transfer service prints: a cycle hands its printing over and goes on at
// once, so that no page, however long its layout takes, holds a transfer. One hand-over runs at a
// time; the latest one handed over meanwhile waits for it (an earlier waiting one is dropped: each
// names the same folders, read anew when it runs). Ending the worker sets the cancel flag that the
// running work watches, and waits for the thread.
class CHtmlPrintWorker
{
public:
    using Work = std::function<void(const std::atomic<bool>& cancel)>;

    CHtmlPrintWorker() = default;
    ~CHtmlPrintWorker();

    CHtmlPrintWorker(const CHtmlPrintWorker&) = delete;
    CHtmlPrintWorker& operator=(const CHtmlPrintWorker&) = delete;

    // Runs the work after the one running now (the thread starts with the first work).
    void Offer(Work work);
    // Whether work runs or waits.
    bool IsBusy() const;
    // Waits until no work runs or waits; false when some still does after the milliseconds.
    bool WaitUntilIdle(int timeoutMs) const;

private:
    void Run();

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    Work m_pending;
    bool m_bRunning = false;
    bool m_bEnding = false;
    std::atomic<bool> m_bCancel{false};
    std::thread m_thread;
};
