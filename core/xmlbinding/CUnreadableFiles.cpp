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
    return m_files.Note(nativePath, StampOf(nativePath));
}

bool CUnreadableFiles::ReportNotPlain(const QString& path)
{
    return m_notPlain.Note(QFile::encodeName(path));
}

bool CUnreadableFiles::ReportNotPlain(const QString& path, const platform::SFileStatus& met)
{
    // What it is, and which one: not its times, which every exchange of the name changes.
    const QByteArray identity = QByteArray::number(int(met.kind)) + ' ' + QByteArray::number(met.device) + ' '
                                + QByteArray::number(met.inode);
    return m_notPlain.Note(QFile::encodeName(path), identity);
}

bool CUnreadableFiles::Knows(const QString& path) const
{
    const QByteArray nativePath = QFile::encodeName(path);
    // Most files read were never found unreadable: their status is not looked at.
    return m_files.Holds(nativePath) && m_files.Knows(nativePath, StampOf(nativePath));
}

void CUnreadableFiles::Forget(const QString& path)
{
    ForgetNative(QFile::encodeName(path));
}

void CUnreadableFiles::ForgetNative(const QByteArray& nativePath)
{
    m_files.Forget(nativePath);
}

void CUnreadableFiles::Clear()
{
    m_files.Clear();
    m_notPlain.Clear();
}

qsizetype CUnreadableFiles::Count() const
{
    return m_files.Count();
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

QByteArray CUnreadableFiles::StampOf(const QByteArray& nativePath)
{
    platform::SFileStatus status;
    if (!platform::ReadNativeFileStatus(nativePath, status))
        return QByteArray();
    QByteArray stamp = platform::ChangeStamp(status);
    // A link is also as the file it leads to is: a reader that follows it finds that file changed.
    platform::SFileStatus target;
    if (status.kind == platform::EFileKind::Link
        && platform::ReadNativeFileStatus(nativePath, target, platform::ELinks::Followed))
        stamp += " -> " + platform::ChangeStamp(target);
    return stamp;
}
