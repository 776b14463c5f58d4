#include "CJobQueue.h"

CJobQueue::CJobQueue() = default;
CJobQueue::~CJobQueue() = default;

bool CJobQueue::Contains(const CJob& job) const
{
    return Find(job) != nullptr;
}

CJob* CJobQueue::Find(const CJob& job) const
{
    for (const std::unique_ptr<CJob>& queued : m_jobs) {
        if (queued->GetFileName() == job.GetFileName() && queued->GetLocalDirectory() == job.GetLocalDirectory())
            return queued.get();
    }
    return nullptr;
}

bool CJobQueue::Add(std::unique_ptr<CJob> job)
{
    if (!job || Contains(*job))
        return false;
    m_jobs.push_back(std::move(job));
    return true;
}

std::unique_ptr<CJob> CJobQueue::PopFront()
{
    if (m_jobs.empty())
        return nullptr;
    std::unique_ptr<CJob> job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return job;
}
