#pragma once

#include "CDescriptor.h"
#include "FileStatus.h"

#include <QtGlobal>

#include <vector>

namespace platform
{
class CFolder;

// A process that holds a lock (flock) on a file, as the system lists it.
struct SLockHolder
{
    qint64 process = 0;     // its process id; 0: none
    qint64 account = -1;    // the user id it runs under (effective); -1 where it cannot be seen
    bool exclusive = false; // an exclusive lock (LOCK_EX), not a shared one
};

// The processes that hold a lock (flock) on the file of the status (its device and number, whatever
// names it has), as the system lists them (/proc/locks, readable by every account), exclusive
// holders first; processes that wait for one are not holders. pListed: false where the list
// cannot be read (then the answer is empty).
std::vector<SLockHolder> FileLockHolders(const SFileStatus& file, bool* pListed = nullptr);

// The lock of a folder in which one process at a time works (the transfer service's data root): an
// exclusive lock (flock) on the folder itself, through a descriptor of the folder as it was
// opened. No name stands in for it (no link, FIFO or file of another account at a lock file's
// name: there is no lock file), nothing is made or written for it, and it is taken where the
// process may read the folder but not write it too. The system lets it go when the process ends,
// however it ends. Others see its holder by the folder's device and number (Holder), whatever
// path they reach the folder by.
class CFolderLock
{
public:
    CFolderLock() = default;
    CFolderLock(CFolderLock&&) noexcept = default;
    CFolderLock& operator=(CFolderLock&&) noexcept = default;

    // Takes the lock of the folder without waiting: 0; EWOULDBLOCK while another process holds
    // it; else the error of the call that failed (EACCES: the folder cannot be read).
    int Take(const CFolder& folder);
    // Lets the lock go.
    void Release() { m_fd.Reset(); }
    bool IsHeld() const { return m_fd.IsOpen(); }

    // The process that holds the lock of the folder (its exclusive holder), found by the folder's
    // device and number: none (process 0) when nobody does. Where the system's list of locks
    // cannot be read, a folder that cannot be locked at the moment of the look counts as held by
    // an unknown process (-1).
    static SLockHolder Holder(const CFolder& folder);

private:
    CDescriptor m_fd;
};
} // namespace platform
