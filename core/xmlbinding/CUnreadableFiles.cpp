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
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch(), info.metadataChangeTime().toMSecsSinceEpoch()};
}
