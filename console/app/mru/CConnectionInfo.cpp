/*
 * Turns a recent connection into a readable id and into a versioned binary record and back. The
 * record holds no field names, so writer and reader must agree on stream version, byte order,
 * field order and integer widths.
 */
#include "CConnectionInfo.h"

#include <QDataStream>
#include <QIODevice>

namespace
{
constexpr qint32 kRecordMagic = 0x00271828;
constexpr qint16 kRecordMajor = 1;
constexpr qint16 kRecordMinor = 0;
}

// Host localhost and port 80 give "localhost (80)"; the user plays no part.
QString CConnectionInfo::GetId() const
{
    return QStringLiteral("%1 (%2)").arg(m_host).arg(m_port);
}

QByteArray CConnectionInfo::ToByteArray() const
{
    QByteArray record;
    QDataStream stream(&record, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << kRecordMagic << kRecordMajor << kRecordMinor << m_host << static_cast<qint32>(m_port) << m_user;
    return record;
}

bool CConnectionInfo::FromByteArray(const QByteArray& record)
{
    if (record.size() < 4)
        return false;
    QDataStream stream(record);
    stream.setVersion(QDataStream::Qt_4_0);
    stream.setByteOrder(QDataStream::BigEndian);

    qint32 magic = 0;
    stream >> magic;
    if (magic != kRecordMagic)
        return false;
    qint16 major = 0;
    qint16 minor = 0;
    stream >> major >> minor;
    // The minor number is read only to move past it: a record of version 1.5 is accepted, one of
    // 2.0 is not.
    if (stream.status() != QDataStream::Ok || major != kRecordMajor)
        return false;

    // Read into locals first, so that a record that breaks off leaves the members untouched.
    QString host;
    qint32 port = 0;
    QString user;
    stream >> host >> port >> user;
    if (stream.status() != QDataStream::Ok)
        return false; // a cut-off record
    m_host = host;
    m_port = port;
    m_user = user;
    return true;
}
