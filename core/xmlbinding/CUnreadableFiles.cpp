#include "CUnreadableFiles.h"

#include <QDateTime>
#include <QFileInfo>

bool CUnreadableFiles::Report(const QString& path)
{
    const SStamp stamp = StampOf(path);
    const auto known = m_files.find(path);
    if (known != m_files.end()) {
        if (*known == stamp)
            return false;
        *known = stamp;
        return true;
    }
    if (m_files.size() >= kMaxFiles)
        m_files.clear();
    m_files.insert(path, stamp);
    return true;
}

bool CUnreadableFiles::Knows(const QString& path) const
{
    const auto known = m_files.constFind(path);
    return known != m_files.cend() && *known == StampOf(path);
}

void CUnreadableFiles::Forget(const QString& path)
{
    m_files.remove(path);
}

void CUnreadableFiles::Clear()
{
    m_files.clear();
}

qsizetype CUnreadableFiles::Count() const
{
    return m_files.size();
}

CUnreadableFiles::SStamp CUnreadableFiles::StampOf(const QString& path)
{
    platform::SFileStatus status;
    if (!platform::ReadFileStatus(path, status))
        return {};
    if (status.kind == platform::EFileKind::Folder)
        return {status.kind, status.device, status.inode, 0, 0, 0};
    SStamp stamp{status.kind, status.device, status.inode, status.size, status.modifiedMs, status.changeMs};
    // A link is also as the file it leads to is: a reader that follows it finds that file changed.
    if (status.kind == platform::EFileKind::Link) {
        const QFileInfo target(path);
        if (target.exists()) {
            stamp.size = target.size();
            stamp.modified = target.lastModified().toMSecsSinceEpoch();
        }
    }
    return stamp;
}
