/*
 * Keeps an owning deque, which sets the order, in step with a hash of plain pointers, which
 * answers lookups.
 */
#include "CJobQueue.h"

CJobQueue::CJobQueue() = default;
CJobQueue::~CJobQueue() = default;

bool CJobQueue::Contains(const CJob& job) const
{
    return Find(job) != nullptr;
}

QString CJobQueue::Key(const CJob& job)
{
    // A path holds no NUL character: the two parts cannot run into each other.
    return job.GetLocalDirectory() + QChar(0) + job.GetFileName();
}

CJob* CJobQueue::Find(const CJob& job) const
{
    return m_index.value(Key(job), nullptr);
}

bool CJobQueue::Add(std::unique_ptr<CJob> job)
{
    if (!job)
        return false;
    const QString key = Key(*job);
    if (m_index.contains(key))
        return false;
    // Taken before the move below, which leaves job null.
    m_index.insert(key, job.get());
    m_jobs.push_back(std::move(job));
    return true;
}

std::unique_ptr<CJob> CJobQueue::PopFront()
{
    if (m_jobs.empty())
        return nullptr;
    std::unique_ptr<CJob> job = std::move(m_jobs.front());
    m_jobs.pop_front();
    // The key is built anew, so a job's directory and name must not change while queued, or a
    // dangling entry stays.
    m_index.remove(Key(*job));
    return job;
}
