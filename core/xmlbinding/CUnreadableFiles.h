#pragma once

#include "platform/sys/CReportedOnce.h"
#include "platform/sys/FileStatus.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The files of a folder found unreadable or left unread, each as it was then (its kind, which
// file of the file system it was, its size and times), so that a folder read again and again
// reports a file once until it changes: junk in a folder writes one line per file, not one per
// read. The name itself is looked at: a symbolic link is the link, whatever it leads to, and a
// folder stays the same folder while files come and go in it. What was reported is the door's
// record of what was reported until it changes (platform::CReportedOnce), each file's stamp its
// status (platform::ChangeStamp). Not thread-safe: an owner shared by threads guards it.
class CUnreadableFiles
{
public:
    // Most files remembered; beyond that the memory starts anew (and each file is reported once
    // more), so a long session over many folders does not grow without bound.
    static constexpr qsizetype kMaxFiles = platform::CReportedOnce::MaxSubjects;

    // Records the file as unreadable; true when it should be reported: it was not known as
    // unreadable, or it changed since.
    bool Report(const QString& path);
    // The same for a path as the file system holds it (also a name that is no UTF-8 text).
    bool ReportNative(const QByteArray& nativePath);
    void ForgetNative(const QByteArray& nativePath);
    // Records that the name, found in a folder, was no plain file when it was to be read (a FIFO
    // or a device put in the file's place, say, which is never opened); true when it should be
    // reported. Such a name is remembered by its path alone, so that a name exchanged with a
    // FIFO again and again is reported once.
    bool ReportNotPlain(const QString& path);
    // The same for what was met at the name when it was to be read (its status, a link itself):
    // reported once while it is the same thing there, however often the name is exchanged with a
    // plain file in between (a FIFO stays the same FIFO, whatever its times); another one of the
    // name (another FIFO, a link instead) is reported anew.
    bool ReportNotPlain(const QString& path, const platform::SFileStatus& met);
    // Whether the file is known as unreadable as it is now (Report would answer false).
    bool Knows(const QString& path) const;
    // The file was read: it is reported again should it become unreadable.
    void Forget(const QString& path);
    void Clear();
    qsizetype Count() const;

    // The plain files of the folder whose names are no UTF-8 text: no listing of Qt shows them
    // and no QString opens them, so they are unreadable to every reader of the folder. Those that
    // match one of the name filters (wildcards as a QDir listing takes them, by default without
    // regard to case; none: every file; hidden files only with withHidden) are recorded as Report
    // does; the names of those to report now, as the file system holds them (a log shows them in
    // the printable form of CKTracer::PrintableUtf8), in byte order.
    QList<QByteArray> ReportUndecodableNames(const QString& directory, bool withHidden,
                                             const QStringList& nameFilters = {},
                                             Qt::CaseSensitivity filterCase = Qt::CaseInsensitive);

private:
    // What the file at the path is now (empty when nothing has the name).
    static QByteArray StampOf(const QByteArray& nativePath);

    platform::CReportedOnce m_files{platform::CReportedOnce::EPolicy::UntilItChanges};
    platform::CReportedOnce m_notPlain{platform::CReportedOnce::EPolicy::UntilItChanges};
};
