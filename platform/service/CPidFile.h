#pragma once

#include "platform/sys/CFolder.h"

#include <QString>

namespace platform
{
// The process id file of a running program (the installed service, in its run folder). The
// program holds an exclusive lock on it while it runs, so that a stale file of a program that
// died, or a process id used again by another program, is never taken for a running one; who
// holds the lock is seen in the system's list of locks (platform::FileLockHolders), not read from
// the file. Nothing waits for the disk: the system lets the lock go when the process ends, however
// it ends. The file's folder is opened once, as a folder of the program's own files
// (platform::CFolder::OpenHolding: a trusted account's, written by no other account, sticky or
// not), and the file is made fresh there or used only while it is the program's own (a trusted
// account's, writable by no other, of one name), never through a link
// (platform::CFolder::OpenOwnToWrite).
class CPidFile
{
public:
    CPidFile() = default;
    ~CPidFile();
    CPidFile(const CPidFile&) = delete;
    CPidFile& operator=(const CPidFile&) = delete;

    // Creates the file, locks it and writes this process's id; false when another process holds
    // it (or it cannot be created).
    bool Acquire(const QString& path, QString& error);
    // The same for the file of the name in a folder the caller opened (a duplicate of it is kept),
    // while that folder is one of the program's own files (platform::CFolder::HoldsOwnFiles).
    bool Acquire(const CFolder& folder, const QString& name, QString& error);
    // Unlocks and removes the file.
    void Release();
    // Whether this object holds the file.
    bool IsHeld() const { return m_fd >= 0; }

    // The id of the process that holds the file's lock, or 0 when none does (-1 when it is held
    // but the system's list of locks cannot be read).
    static qint64 RunningProcessId(const QString& path);
    // The same for the file of the name in a folder the caller opened.
    static qint64 RunningProcessId(const CFolder& folder, const QString& name);

private:
    CFolder m_folder;
    QString m_name;
    int m_fd = -1;
};
}
