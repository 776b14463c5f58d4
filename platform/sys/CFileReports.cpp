/*
 * Reads a file's status by handle or path and notes the cause under the file's identity, answering
 * whether it is to be reported.
 */
#include "CFileReports.h"

#include "FileStatus.h"

namespace platform
{
bool CFileReports::Note(const QFile& file, const QByteArray& cause)
{
    SFileStatus status;
    return !ReadFileStatus(file, status) || Note(status, cause);
}

bool CFileReports::Note(const QString& path, const QByteArray& cause)
{
    SFileStatus status;
    return path.isEmpty() || !ReadFileStatus(path, status, ELinks::Followed) || Note(status, cause);
}

bool CFileReports::Note(const SFileStatus& status, const QByteArray& cause)
{
    // Spaces part the numbers: device 1, inode 23 differs from device 12, inode 3.
    const QByteArray subject = QByteArray::number(status.device) + ' ' + QByteArray::number(status.inode) + ' ' + cause;
    const std::lock_guard lock(m_mutex);
    return m_reported.Note(subject, ChangeStamp(status));
}
} // namespace platform
