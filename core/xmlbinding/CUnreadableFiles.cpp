#include "CUnreadableFiles.h"

#include "platform/sys/FileStatus.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

bool CUnreadableFiles::Report(const QString& path)
{
    return ReportNative(QFile::encodeName(path));
}

bool CUnreadableFiles::ReportNative(const QByteArray& nativePath)
{
    const SStamp stamp = StampOf(nativePath);
    const auto known = m_files.find(nativePath);
    if (known != m_files.end()) {
        if (*known == stamp)
            return false;
        *known = stamp;
        return true;
    }
    if (m_files.size() >= kMaxFiles)
        m_files.clear();
    m_files.insert(nativePath, stamp);
    return true;
}

bool CUnreadableFiles::Knows(const QString& path) const
{
    const QByteArray nativePath = QFile::encodeName(path);
    const auto known = m_files.constFind(nativePath);
    return known != m_files.cend() && *known == StampOf(nativePath);
}

void CUnreadableFiles::Forget(const QString& path)
{
    ForgetNative(QFile::encodeName(path));
}

void CUnreadableFiles::ForgetNative(const QByteArray& nativePath)
{
    m_files.remove(nativePath);
}

void CUnreadableFiles::Clear()
{
    m_files.clear();
}

qsizetype CUnreadableFiles::Count() const
{
    return m_files.size();
}

QList<QByteArray> CUnreadableFiles::ReportUndecodableNames(const QString& directory, bool withHidden,
                                                           const QStringList& nameFilters,
                                                           Qt::CaseSensitivity filterCase)
{
    QList<QRegularExpression> patterns;
    for (const QString& filter : nameFilters)
        patterns << QRegularExpression(QRegularExpression::wildcardToRegularExpression(filter),
                                       filterCase == Qt::CaseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                                         : QRegularExpression::NoPatternOption);
    const auto matches = [&patterns](const QString& name) {
        return patterns.isEmpty() || std::any_of(patterns.cbegin(), patterns.cend(), [&name](const auto& pattern) {
                   return pattern.match(name).hasMatch();
               });
    };
    QList<QByteArray> names;
    const QByteArray folder = QFile::encodeName(QDir(directory).absolutePath()) + '/';
    for (const QByteArray& name : platform::ListUndecodableFileNames(directory, withHidden, kMaxFiles)) {
        // The bytes that are no UTF-8 read as replacement characters, which no filter names.
        QString text;
        platform::DecodeFileName(name, text);
        if (matches(text) && ReportNative(folder + name))
            names << name;
    }
    return names;
}

CUnreadableFiles::SStamp CUnreadableFiles::StampOf(const QByteArray& nativePath)
{
    platform::SFileStatus status;
    if (!platform::ReadNativeFileStatus(nativePath, status))
        return {};
    if (status.kind == platform::EFileKind::Folder)
        return {status.kind, status.device, status.inode, 0, 0, 0};
    SStamp stamp{status.kind, status.device, status.inode, status.size, status.modifiedMs, status.changeMs};
    // A link is also as the file it leads to is: a reader that follows it finds that file changed.
    platform::SFileStatus target;
    if (status.kind == platform::EFileKind::Link
        && platform::ReadNativeFileStatus(nativePath, target, platform::ELinks::Followed)) {
        stamp.size = target.size;
        stamp.modified = target.modifiedMs;
    }
    return stamp;
}
