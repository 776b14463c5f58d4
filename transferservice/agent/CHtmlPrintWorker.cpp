/*
 * Runs offered work on one thread, started by the first offer, with a single waiting slot: a newer
 * offer replaces work not yet begun. One condition variable wakes both the thread and callers
 * awaiting idleness.
 */
#include "CHtmlPrintWorker.h"

#include <chrono>

CHtmlPrintWorker::~CHtmlPrintWorker()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bEnding = true;
        m_pending = nullptr;
        // Running work sees this through the reference Run gave it; the join lasts until it
        // returns.
        m_bCancel = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CHtmlPrintWorker::Offer(Work work)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bEnding)
            return;
        m_pending = std::move(work);
        if (!m_thread.joinable())
            m_thread = std::thread(&CHtmlPrintWorker::Run, this);
    }
    m_changed.notify_all();
}

bool CHtmlPrintWorker::IsBusy() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_bRunning || m_pending;
}

bool CHtmlPrintWorker::WaitUntilIdle(int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !m_bRunning && !m_pending; });
}

void CHtmlPrintWorker::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_bEnding || m_pending; });
        if (m_bEnding)
            return;
        Work work = std::move(m_pending);
        // A moved-from callable may still test as filled, so the slot is emptied explicitly.
        m_pending = nullptr;
        // Set before unlocking, so no waiter sees idle between taking the work and running it.
        m_bRunning = true;
        lock.unlock();
        work(m_bCancel);
        lock.lock();
        m_bRunning = false;
        m_changed.notify_all();
    }
}
