/*
 * Builds a file record from single values or from a local file, compares two records and carries
 * them over the wire.
 */
#include "FileInfo.h"

#include "core/cdr/INetStream.h"

#include <QFileInfo>

FileInfo::FileInfo() = default;

FileInfo::FileInfo(const QString& name, qint64 size, const QDateTime& created, const QDateTime& modified,
                   const QDateTime& read, bool flag)
    : m_sName(name), m_nSize(size), m_created(created), m_modified(modified), m_read(read), m_bFlag(flag)
{}

// The directory is dropped: "/data/run.xml" gives the name "run.xml", the form the file manager
// takes.
FileInfo::FileInfo(const QFileInfo& file, bool flag)
    : m_sName(file.fileName())
    , m_nSize(file.size())
    , m_created(file.birthTime().isValid() ? file.birthTime() : file.metadataChangeTime())
    , m_modified(file.lastModified())
    , m_read(file.lastRead())
    , m_bFlag(flag)
{}

FileInfo::FileInfo(const FileInfo& other) = default;
FileInfo& FileInfo::operator=(const FileInfo& other) = default;
FileInfo::~FileInfo() = default;

// Every field counts, the last access included, so merely reading a file can make its new record
// differ from an older one.
bool FileInfo::operator==(const FileInfo& other) const
{
    return m_sName == other.m_sName && m_nSize == other.m_nSize && m_created == other.m_created
           && m_modified == other.m_modified && m_read == other.m_read && m_bFlag == other.m_bFlag;
}

INetStream& operator<<(INetStream& stream, const FileInfo& info)
{
    return stream << info.m_sName << info.m_nSize << info.m_created << info.m_modified << info.m_read << info.m_bFlag;
}

// Must read the fields in exactly the order in which operator<< writes them; a new field belongs
// in both.
INetStream& operator>>(INetStream& stream, FileInfo& info)
{
    return stream >> info.m_sName >> info.m_nSize >> info.m_created >> info.m_modified >> info.m_read >> info.m_bFlag;
}
