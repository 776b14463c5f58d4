/*
 * Decodes CDR values one after another from a buffer, converting numbers from the data's byte
 * order to the host's. Numbers are aligned to their own size, counted from the start of the
 * buffer, not from where decoding began. The first read that runs short sets m_bFailed; reads
 * through TakeChecked and ReadAligned then consume nothing and give null or zero, so a caller can
 * decode several values and check for failure once at the end.
 */
#include "CCdrDecoder.h"

#include "CCdrBuffer.h"
#include "CdrByteOrder.h"
#include "CdrVariantTags.h"

#include <QLocale>
#include <bit>
#include <cstring>
#include <limits>

CCdrDecoder::CCdrDecoder() : IDecoder(new CCdrBuffer, true), m_nByteOrder(CdrByteOrder::HostOrder) {}

CCdrDecoder::CCdrDecoder(CCdrBuffer* pBuffer, bool bOwned, int byteOrder)
    : IDecoder(pBuffer, bOwned), m_nByteOrder(CdrByteOrder::Resolve(byteOrder))
{}

CCdrDecoder::~CCdrDecoder()
{
    if (m_bOwned)
        delete m_pBuffer;
}

IDecoder* CCdrDecoder::Clone(CCdrBuffer* pBuffer, bool bOwned) const
{
    return new CCdrDecoder(pBuffer, bOwned, m_nByteOrder);
}

IDecoder* CCdrDecoder::Clone() const
{
    return new CCdrDecoder(new CCdrBuffer, true, m_nByteOrder);
}

const quint8* CCdrDecoder::TakeChecked(quint32 n)
{
    if (m_bFailed)
        return nullptr;
    const quint8* p = m_pBuffer->Take(n);
    if (p == nullptr)
        m_bFailed = true;
    return p;
}

template<typename T>
T CCdrDecoder::ReadAligned()
{
    if (m_bFailed)
        return T{};
    // At read position 5 a four-octet value starts at 8 and leaves the position at 12.
    if (!m_pBuffer->AlignRead(sizeof(T))) {
        m_bFailed = true;
        return T{};
    }
    const quint8* p = TakeChecked(sizeof(T));
    return p ? CdrByteOrder::Load<T>(m_nByteOrder, p) : T{};
}

qint32 CCdrDecoder::ReadLong()
{
    return ReadAligned<qint32>();
}
quint32 CCdrDecoder::ReadULong()
{
    return ReadAligned<quint32>();
}
qint16 CCdrDecoder::ReadShort()
{
    return ReadAligned<qint16>();
}
quint16 CCdrDecoder::ReadUShort()
{
    return ReadAligned<quint16>();
}
double CCdrDecoder::ReadDouble()
{
    // The byte order is applied to the 64-bit integer, before its bits are taken as a double.
    return std::bit_cast<double>(ReadAligned<quint64>());
}
qint64 CCdrDecoder::ReadLongLong()
{
    return ReadAligned<qint64>();
}
quint64 CCdrDecoder::ReadULongLong()
{
    return ReadAligned<quint64>();
}

quint8 CCdrDecoder::ReadOctet()
{
    const quint8* p = TakeChecked(1);
    return p ? *p : 0;
}

char CCdrDecoder::ReadChar()
{
    return char(ReadOctet());
}

bool CCdrDecoder::ReadBoolean()
{
    return ReadOctet() != 0;
}

QByteArray CCdrDecoder::ReadByteArray()
{
    const QByteArrayView octets = ReadByteArrayView();
    return octets.isEmpty() ? QByteArray() : octets.toByteArray();
}

std::string CCdrDecoder::ReadString()
{
    const quint32 count = ReadULong();
    if (m_bFailed)
        return std::string();
    if (count == 0) {
        // The count always includes the terminator.
        m_bFailed = true;
        return std::string();
    }
    // Count 4 yields three characters; the fourth octet, the terminator, is consumed but left out.
    const quint8* p = TakeChecked(count);
    return p ? std::string(reinterpret_cast<const char*>(p), count - 1) : std::string();
}

// The count is in UTF-16 units plus one, yet the terminator is a single octet: for two units,
// count 3 is followed by four octets of text and one more.
QString CCdrDecoder::ReadQString()
{
    const quint32 count = ReadULong();
    if (m_bFailed)
        return QString();
    if (count == 0) {
        m_bFailed = true;
        return QString();
    }
    const quint32 units = count - 1;
    QString text;
    if (units > 0) {
        // Checked before the text is allocated, so a count larger than the data cannot claim
        // memory; in 64 bits, because 2147483648 units times two would wrap to 0 in 32.
        if (!m_pBuffer->AlignRead(2) || quint64(units) * 2 > m_pBuffer->GetUnreadSize()) {
            m_bFailed = true;
            return QString();
        }
        const quint8* p = TakeChecked(units * 2);
        text = QString(qsizetype(units), Qt::Uninitialized);
        char16_t* pDest = reinterpret_cast<char16_t*>(text.data());
        if (m_nByteOrder == CdrByteOrder::HostOrder) {
            std::memcpy(pDest, p, size_t(units) * 2);
        } else {
            for (quint32 i = 0; i < units; ++i)
                pDest[i] = CdrByteOrder::Load<quint16>(m_nByteOrder, p + 2 * i);
        }
    }
    if (TakeChecked(1) == nullptr)
        return QString();
    return text;
}

QStringList CCdrDecoder::ReadStringList()
{
    const quint16 count = ReadUShort();
    QStringList list;
    // Stops at the first failed string, so a large count cannot keep the loop running over
    // exhausted data.
    for (quint16 i = 0; i < count && !m_bFailed; ++i)
        list.append(ReadQString());
    return m_bFailed ? QStringList() : list;
}

QDateTime CCdrDecoder::ReadDateTime()
{
    return LocalDateTime(ReadDateTimeFields());
}

QBitArray CCdrDecoder::ReadBitArray()
{
    const QString text = ReadQString();
    // One character stands for one bit: "101" sets bits 0 and 2, and a character other than 1
    // leaves its bit clear.
    QBitArray bits(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('1'))
            bits.setBit(i);
    }
    return bits;
}

QVariant CCdrDecoder::ReadVariant()
{
    using namespace CdrVariantTags;
    const qint32 tag = ReadLong();
    if (m_bFailed)
        return QVariant();
    QVariant value;
    switch (tag) {
    // A valid result too: only m_bFailed tells it from a failure, which also gives an invalid
    // QVariant.
    case Invalid: break;
    case Bool: value = QVariant(ReadBoolean()); break;
    case Int: value = QVariant(ReadLong()); break;
    case UInt: value = QVariant(ReadULong()); break;
    case Double: value = QVariant(ReadDouble()); break;
    // fromValue keeps the type char; the plain constructor would take the value as an int.
    case Char: value = QVariant::fromValue(ReadChar()); break;
    case String: value = QVariant(ReadQString()); break;
    case StringList: value = QVariant(ReadStringList()); break;
    case ByteArray: value = QVariant(ReadByteArray()); break;
    case BitArray: value = QVariant(ReadBitArray()); break;
    case DateTime: value = QVariant(ReadDateTime()); break;
    default:
        // No form is known for this tag, so the rest of the data cannot be
        // found either.
        m_bFailed = true;
        break;
    }
    return m_bFailed ? QVariant() : value;
}

int CCdrDecoder::GetByteOrder() const
{
    return m_nByteOrder;
}

void CCdrDecoder::SetByteOrder(int order)
{
    m_nByteOrder = CdrByteOrder::Resolve(order);
}
