#pragma once

#include <QDateTime>
#include <QString>

class INetStream;
class QFileInfo;

// One file as the instrument's file manager reports it (also used for local files). A value
// type; the fields are in wire order.
class FileInfo
{
public:
    FileInfo();
    FileInfo(const QString& name, qint64 size, const QDateTime& created, const QDateTime& modified,
             const QDateTime& read, bool flag);
    // Name, size and the three time stamps of a local file. The creation time is the file's
    // birth time where the file system keeps one, else the time of its last status change.
    FileInfo(const QFileInfo& file, bool flag);
    FileInfo(const FileInfo& other);
    FileInfo& operator=(const FileInfo& other);
    virtual ~FileInfo();

    bool operator==(const FileInfo& other) const;

    QString m_sName;    // file name without directory
    qint64 m_nSize = 0; // bytes
    QDateTime m_created;
    QDateTime m_modified;
    QDateTime m_read;     // last access
    bool m_bFlag = false; // never interpreted; a received value is sent back unchanged
};

// Name (QString form), size (8 octets), created, modified, read (octet sequences of Qt's data
// stream form), flag (boolean).
INetStream& operator<<(INetStream& stream, const FileInfo& info);
INetStream& operator>>(INetStream& stream, FileInfo& info);
