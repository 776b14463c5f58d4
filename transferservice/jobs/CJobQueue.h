#pragma once

#include "CJob.h"

#include <QHash>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

// A first-in first-out queue of jobs, holding each job until it is taken out. A job for a file
// name and local directory that a queued job has already is refused. The jobs are found by those
// two at a constant cost, so that a backlog of many files is queued in time linear in its files.
class CJobQueue
{
public:
    CJobQueue();
    virtual ~CJobQueue();
    CJobQueue(const CJobQueue&) = delete;
    CJobQueue& operator=(const CJobQueue&) = delete;

    // False (and the job deleted) when an equal job is queued.
    bool Add(std::unique_ptr<CJob> job);
    bool Contains(const CJob& job) const;
    // The queued job equal to the job, or null.
    CJob* Find(const CJob& job) const;
    bool IsEmpty() const { return m_jobs.empty(); }
    int Count() const { return int(m_jobs.size()); }
    // The oldest job; the caller owns it.
    std::unique_ptr<CJob> PopFront();

private:
    // The local directory and the file name of the job, as one text.
    static QString Key(const CJob& job);

    std::deque<std::unique_ptr<CJob>> m_jobs;
    // The queued jobs by Key.
    QHash<QString, CJob*> m_index;
};
