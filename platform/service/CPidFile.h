#pragma once

#include <QString>

namespace platform
{
// The process id file of a running service. The service holds an exclusive lock on it while it
// runs, so that a stale file of a service that died, or a process id used again by another
// program, is never taken for a running service.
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
    // Unlocks and removes the file.
    void Release();

    // The id of the process that holds the file's lock, or 0 when none does.
    static qint64 RunningProcessId(const QString& path);

private:
    QString m_path;
    int m_fd = -1;
};
}
