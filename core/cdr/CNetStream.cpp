/*
 * Streams Qt values through an encoder or a decoder, whichever pointer was given. Most operators
 * hand the value to the coder's matching method by way of Put or Get, which do nothing when the
 * pointer is null. QTime and QDateTime are instead packed here into fixed octet blocks and sent as
 * byte arrays, so their inner layout stays big-endian whatever order the coder uses. No type
 * marker is added, so reads must follow the writes in type and order.
 */
#include "CNetStream.h"

#include "CLocalTimeCache.h"
#include "IDecoder.h"
#include "IEncoder.h"

#include <QtEndian>
#include <limits>

namespace
{
// Qt's data stream form of stream version 9, written by hand so that it does
// not depend on the serialization of the Qt version in use.
constexpr quint32 NullTime = 0xFFFFFFFFu;
constexpr qsizetype TimeSize = 4;
// Date in octets 0 to 3, time in 4 to 7, time specification in 8.
constexpr qsizetype DateTimeSize = 9;
constexpr quint8 SpecLocal = 0;
constexpr quint8 SpecUtc = 1;

quint32 TimeToWire(const QTime& time)
{
    // A day has at most 86399999 ms, so no valid time can be mistaken for the null mark.
    return time.isValid() ? quint32(time.msecsSinceStartOfDay()) : NullTime;
}

QTime TimeFromWire(quint32 msecs)
{
    if (msecs == NullTime)
        return QTime();
    return QTime::fromMSecsSinceStartOfDay(int(msecs)); // invalid when out of range
}

quint32 DateToWire(const QDate& date)
{
    if (!date.isValid())
        return 0;
    const qint64 jd = date.toJulianDay();
    // 0 stands for a null date, so a day number of 0 or less, or one beyond 32 bits, is sent as
    // null. 2000-01-01 is day 2451545.
    return jd > 0 && jd <= std::numeric_limits<quint32>::max() ? quint32(jd) : 0;
}

QDate DateFromWire(quint32 jd)
{
    return jd == 0 ? QDate() : QDate::fromJulianDay(jd);
}

// Forwarding of the types that take the coder's own form.
template<typename Write, typename T>
void Put(IEncoder* pEncoder, Write write, const T& value)
{
    // The call through the member pointer is still virtual, so the concrete encoder decides the
    // form.
    if (pEncoder)
        (pEncoder->*write)(value);
}

template<typename Read, typename T>
void Get(IDecoder* pDecoder, Read read, T& value)
{
    // The cast lets the reader's type differ from the target's, as with the quint8 that fills a
    // char. The value is overwritten even when the read failed, so the decoder's failure state has
    // to be checked before it is used.
    if (pDecoder)
        value = T((pDecoder->*read)());
}
}

// The other pointer stays null from its initializer, and that alone makes the opposite direction
// do nothing.
CNetStream::CNetStream(IDecoder* pDecoder) : m_pDecoder(pDecoder) {}

CNetStream::CNetStream(IEncoder* pEncoder) : m_pEncoder(pEncoder) {}

CNetStream::~CNetStream() = default;

INetStream& CNetStream::operator<<(quint64 value)
{
    Put(m_pEncoder, &IEncoder::WriteULongLong, value);
    return *this;
}

INetStream& CNetStream::operator<<(qint64 value)
{
    Put(m_pEncoder, &IEncoder::WriteLongLong, value);
    return *this;
}

INetStream& CNetStream::operator<<(const QTime& value)
{
    if (m_pEncoder) {
        QByteArray octets(TimeSize, Qt::Uninitialized);
        // 01:00 is 3600000 ms and gives the octets 00 36 EE 80. WriteByteArray adds its own count
        // in front of them.
        qToBigEndian(TimeToWire(value), octets.data());
        m_pEncoder->WriteByteArray(octets);
    }
    return *this;
}

INetStream& CNetStream::operator<<(const QDateTime& value)
{
    if (m_pEncoder) {
        // The form knows local time and UTC only: other specifications
        // travel as the same moment in UTC.
        const bool local = !value.isValid() || value.timeSpec() == Qt::LocalTime;
        // An invalid value is not converted but stored as it stands: a default QDateTime gives
        // date 0, time all ones and the local mark. A value with a fixed offset of +02:00 at 12:00
        // is sent as 10:00 with the UTC mark.
        const QDateTime stored = local ? value : value.toUTC();
        QByteArray octets(DateTimeSize, Qt::Uninitialized);
        qToBigEndian(DateToWire(stored.date()), octets.data());
        qToBigEndian(TimeToWire(stored.time()), octets.data() + 4);
        octets[8] = char(local ? SpecLocal : SpecUtc);
        m_pEncoder->WriteByteArray(octets);
    }
    return *this;
}

INetStream& CNetStream::operator<<(const QString& value)
{
    Put(m_pEncoder, &IEncoder::WriteQString, value);
    return *this;
}

INetStream& CNetStream::operator<<(const QByteArray& value)
{
    Put(m_pEncoder, &IEncoder::WriteByteArray, value);
    return *this;
}

INetStream& CNetStream::operator<<(bool value)
{
    Put(m_pEncoder, &IEncoder::WriteBoolean, value);
    return *this;
}

INetStream& CNetStream::operator<<(char value)
{
    // A char travels as a plain octet, so a negative one keeps its bit pattern: -1 is sent as 255
    // and read back through ReadOctet below.
    Put(m_pEncoder, &IEncoder::WriteOctet, value);
    return *this;
}

INetStream& CNetStream::operator<<(double value)
{
    Put(m_pEncoder, &IEncoder::WriteDouble, value);
    return *this;
}

INetStream& CNetStream::operator<<(quint16 value)
{
    Put(m_pEncoder, &IEncoder::WriteUShort, value);
    return *this;
}

INetStream& CNetStream::operator<<(qint16 value)
{
    Put(m_pEncoder, &IEncoder::WriteShort, value);
    return *this;
}

INetStream& CNetStream::operator<<(quint32 value)
{
    Put(m_pEncoder, &IEncoder::WriteULong, value);
    return *this;
}

INetStream& CNetStream::operator<<(qint32 value)
{
    Put(m_pEncoder, &IEncoder::WriteLong, value);
    return *this;
}

INetStream& CNetStream::operator>>(quint64& value)
{
    Get(m_pDecoder, &IDecoder::ReadULongLong, value);
    return *this;
}

INetStream& CNetStream::operator>>(qint64& value)
{
    Get(m_pDecoder, &IDecoder::ReadLongLong, value);
    return *this;
}

INetStream& CNetStream::operator>>(QTime& value)
{
    if (m_pDecoder) {
        const QByteArray octets = m_pDecoder->ReadByteArray();
        // The size is checked before the octets are read. A block that is too short fails the
        // decoder and gives a null time; octets beyond the fourth are ignored.
        if (octets.size() < TimeSize) {
            m_pDecoder->SetFailed();
            value = QTime();
        } else {
            value = TimeFromWire(qFromBigEndian<quint32>(octets.constData()));
        }
    }
    return *this;
}

INetStream& CNetStream::operator>>(QDateTime& value)
{
    if (m_pDecoder) {
        const QByteArray octets = m_pDecoder->ReadByteArray();
        // All nine octets must be there, since the fixed offsets below reach up to index 8.
        if (octets.size() < DateTimeSize) {
            m_pDecoder->SetFailed();
            value = QDateTime();
        } else {
            const QDate date = DateFromWire(qFromBigEndian<quint32>(octets.constData()));
            const QTime time = TimeFromWire(qFromBigEndian<quint32>(octets.constData() + 4));
            // Any mark other than 1 counts as local time.
            const bool utc = quint8(octets.at(8)) == SpecUtc;
            // Both parts null is how a default QDateTime was written, so it comes back as one.
            // Local values go through the thread's cache, which saves a time-zone lookup when the
            // same date and time were made shortly before.
            if (date.isNull() && time.isNull())
                value = QDateTime();
            else
                value = utc ? QDateTime(date, time, Qt::UTC) : CLocalTimeCache::Recent().Local(date, time);
        }
    }
    return *this;
}

INetStream& CNetStream::operator>>(QString& value)
{
    Get(m_pDecoder, &IDecoder::ReadQString, value);
    return *this;
}

INetStream& CNetStream::operator>>(QByteArray& value)
{
    Get(m_pDecoder, &IDecoder::ReadByteArray, value);
    return *this;
}

INetStream& CNetStream::operator>>(bool& value)
{
    Get(m_pDecoder, &IDecoder::ReadBoolean, value);
    return *this;
}

INetStream& CNetStream::operator>>(char& value)
{
    // Reads the octet that the char operator wrote, and the cast in Get restores the sign where
    // char is signed.
    Get(m_pDecoder, &IDecoder::ReadOctet, value);
    return *this;
}

INetStream& CNetStream::operator>>(double& value)
{
    Get(m_pDecoder, &IDecoder::ReadDouble, value);
    return *this;
}

INetStream& CNetStream::operator>>(quint16& value)
{
    Get(m_pDecoder, &IDecoder::ReadUShort, value);
    return *this;
}

INetStream& CNetStream::operator>>(qint16& value)
{
    Get(m_pDecoder, &IDecoder::ReadShort, value);
    return *this;
}

INetStream& CNetStream::operator>>(quint32& value)
{
    Get(m_pDecoder, &IDecoder::ReadULong, value);
    return *this;
}

INetStream& CNetStream::operator>>(qint32& value)
{
    Get(m_pDecoder, &IDecoder::ReadLong, value);
    return *this;
}
