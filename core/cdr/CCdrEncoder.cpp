/*
 * Turns values into CDR octets at the end of a CCdrBuffer. Numbers wider than one octet go through
 * WriteAligned, which pads to the value's own size and applies the byte order, while single octets
 * and raw runs go through AppendChecked. Strings, lists, dates, bit arrays and variants are put
 * together from those writes. The methods return nothing: a failure sets m_bFailed, which no code
 * here clears, and later writes still run, so the buffer's content counts only if the flag is
 * unset at the end.
 */
#include "CCdrEncoder.h"

#include "CCdrBuffer.h"
#include "CdrByteOrder.h"
#include "CdrVariantTags.h"

#include <QLocale>
#include <bit>
#include <limits>

namespace
{
// Counts travel as a quint32 in front of the data, so a longer value has no wire form.
constexpr quint64 MaxCount = std::numeric_limits<quint32>::max();

// Writes value as count decimal digits, with leading zeros, at p.
void PutDigits(char16_t* p, int value, int count)
{
    // Fills from the last place backwards: 7 with count 3 stores '7', '0', '0' from right to left
    // and gives "007". Digits beyond count are dropped, so the caller has to make sure that the
    // value fits.
    for (int i = count - 1; i >= 0; --i) {
        p[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
}

// The date-time text the writers of this system produce, "yyyy-MM-dd HH:mm:ss.zzz", put
// together by hand for years of four digits (the general formatter is slow); others take the
// general formatter.
QString WrittenDateTime(const QDateTime& value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    if (date.year() < 1000 || date.year() > 9999)
        return QLocale::c().toString(value, CdrVariantTags::DateTimeFormat);
    // The text starts uninitialized, so the writes below must cover all 23 positions: 10 for the
    // date, 1 for the space and 12 for the time with milliseconds.
    QString text(23, Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(text.data());
    PutDigits(p, date.year(), 4);
    p[4] = u'-';
    PutDigits(p + 5, date.month(), 2);
    p[7] = u'-';
    PutDigits(p + 8, date.day(), 2);
    p[10] = u' ';
    PutDigits(p + 11, time.hour(), 2);
    p[13] = u':';
    PutDigits(p + 14, time.minute(), 2);
    p[16] = u':';
    PutDigits(p + 17, time.second(), 2);
    p[19] = u'.';
    PutDigits(p + 20, time.msec(), 3);
    return text;
}
} // namespace

// m_nByteOrder holds a resolved order, 0 or 1 but not 2, because Store and the comparison in
// WriteQString don't know the value 2.
CCdrEncoder::CCdrEncoder() : IEncoder(new CCdrBuffer, true), m_nByteOrder(CdrByteOrder::HostOrder) {}

// Resolve turns 2 into the host's order and takes any other value except 0 as little-endian.
CCdrEncoder::CCdrEncoder(CCdrBuffer* pBuffer, bool bOwned, int byteOrder)
    : IEncoder(pBuffer, bOwned), m_nByteOrder(CdrByteOrder::Resolve(byteOrder))
{}

CCdrEncoder::~CCdrEncoder()
{
    if (m_bOwned)
        delete m_pBuffer;
}

IEncoder* CCdrEncoder::Clone(CCdrBuffer* pBuffer, bool bOwned) const
{
    // The clone takes over the byte order but nothing already written here; the caller owns the
    // returned encoder.
    return new CCdrEncoder(pBuffer, bOwned, m_nByteOrder);
}

IEncoder* CCdrEncoder::Clone() const
{
    return new CCdrEncoder(new CCdrBuffer, true, m_nByteOrder);
}

void CCdrEncoder::AppendChecked(const void* pData, quint32 length)
{
    if (!m_pBuffer->Append(pData, length))
        m_bFailed = true;
}

template<typename T>
void CCdrEncoder::WriteAligned(T value)
{
    // Padding comes first because it moves the write position: after 5 octets, a quint32 gets 3
    // octets of padding and starts at 8. The write pointer is fetched only after Reserve, since
    // growing may move the storage.
    if (!m_pBuffer->AlignWrite(sizeof(T)) || !m_pBuffer->Reserve(sizeof(T))) {
        m_bFailed = true;
        return;
    }
    CdrByteOrder::Store(value, m_nByteOrder, m_pBuffer->GetWritePointer());
    m_pBuffer->CommitWrite(sizeof(T));
}

void CCdrEncoder::WriteLong(qint32 value)
{
    WriteAligned(value);
}
void CCdrEncoder::WriteULong(quint32 value)
{
    WriteAligned(value);
}
void CCdrEncoder::WriteShort(qint16 value)
{
    WriteAligned(value);
}
void CCdrEncoder::WriteUShort(quint16 value)
{
    WriteAligned(value);
}
void CCdrEncoder::WriteDouble(double value)
{
    // The double travels as its 64-bit pattern, so the byte order is applied as for an integer and
    // the value is aligned to 8.
    WriteAligned(std::bit_cast<quint64>(value));
}
void CCdrEncoder::WriteLongLong(qint64 value)
{
    WriteAligned(value);
}
void CCdrEncoder::WriteULongLong(quint64 value)
{
    WriteAligned(value);
}

void CCdrEncoder::WriteOctet(quint8 value)
{
    AppendChecked(&value, 1);
}
void CCdrEncoder::WriteChar(char value)
{
    AppendChecked(&value, 1);
}

void CCdrEncoder::WriteBoolean(bool value)
{
    const quint8 octet = value ? 1 : 0;
    AppendChecked(&octet, 1);
}

void CCdrEncoder::WriteByteArray(const QByteArray& value)
{
    // Checked before anything is written. Without this the cast would cut the count, so that 2^32
    // + 1 octets would be announced as 1.
    if (quint64(value.size()) > MaxCount) {
        m_bFailed = true;
        return;
    }
    WriteULong(quint32(value.size()));
    AppendChecked(value.constData(), quint32(value.size()));
}

void CCdrEncoder::WriteString(const std::string& value)
{
    // The count includes the closing zero octet: "abc" is written as 4, the three characters and
    // 0, and an empty string as 1 and 0.
    if (quint64(value.size()) + 1 > MaxCount) {
        m_bFailed = true;
        return;
    }
    WriteULong(quint32(value.size() + 1));
    AppendChecked(value.data(), quint32(value.size()));
    WriteOctet(0);
}

void CCdrEncoder::WriteQString(const QString& value)
{
    // The count is in UTF-16 units plus one, but the closing zero is a single octet. "ab" in
    // little-endian order gives 03 00 00 00, 61 00 62 00, 00. The octet length must fit in 32 bits
    // too, which limits the text to 2^31 - 1 units.
    const quint64 units = quint64(value.size());
    if (units + 1 > MaxCount || units * 2 > MaxCount) {
        m_bFailed = true;
        return;
    }
    WriteULong(quint32(units + 1));
    if (units > 0) {
        const quint32 length = quint32(units * 2);
        // Space for the whole text is reserved at once, because the loop below stores straight
        // through the write pointer. On failure here the count is already in the buffer, and only
        // the flag tells that the text is absent.
        if (!m_pBuffer->AlignWrite(2) || !m_pBuffer->Reserve(length)) {
            m_bFailed = true;
            return;
        }
        // In the host's order the units already lie in memory as they go on the wire and are
        // copied in one piece; otherwise each is stored with its octets swapped.
        if (m_nByteOrder == CdrByteOrder::HostOrder) {
            m_pBuffer->Append(value.utf16(), length);
        } else {
            quint8* pDest = m_pBuffer->GetWritePointer();
            for (const QChar c : value) {
                CdrByteOrder::Store(c.unicode(), m_nByteOrder, pDest);
                pDest += 2;
            }
            m_pBuffer->CommitWrite(length);
        }
    }
    WriteOctet(0);
}

void CCdrEncoder::WriteStringList(const QStringList& value)
{
    // The list's count has only 16 bits, so more than 65535 strings are refused as a whole before
    // anything is written.
    if (value.size() > std::numeric_limits<quint16>::max()) {
        m_bFailed = true;
        return;
    }
    WriteUShort(quint16(value.size()));
    for (const QString& s : value)
        WriteQString(s);
}

void CCdrEncoder::WriteDateTime(const QDateTime& value)
{
    // An invalid value becomes an empty string. The text holds the date and time in the value's
    // own time specification and doesn't say which one that is.
    WriteQString(value.isValid() ? WrittenDateTime(value) : QString());
}

void CCdrEncoder::WriteBitArray(const QBitArray& value)
{
    // Bits travel as text with bit 0 first: the bits 1, 0, 1 become "101", at two octets for each
    // bit.
    QString text(value.size(), QLatin1Char('0'));
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.testBit(i))
            text[i] = QLatin1Char('1');
    }
    WriteQString(text);
}

void CCdrEncoder::WriteVariant(const QVariant& value)
{
    using namespace CdrVariantTags;
    const int typeId = value.metaType().id();
    const qint32 tag = TagForMetaType(typeId);
    if (tag < 0) {
        // The peer knows no form for this type: nothing decodable can be
        // written, so the body is marked unusable instead.
        m_bFailed = true;
        return;
    }
    WriteLong(tag);
    switch (tag) {
    case Bool: WriteBoolean(value.toBool()); break;
    case Int: WriteLong(value.toInt()); break;
    case UInt: WriteULong(value.toUInt()); break;
    case Double: WriteDouble(value.toDouble()); break;
    case Char: {
        char c = 0;
        // Several character types share one tag, so each is read as the type it was stored as. A
        // QChar outside Latin-1 becomes 0, and a uchar of 200 keeps its octet value.
        if (typeId == QMetaType::QChar)
            c = value.value<QChar>().toLatin1();
        else if (typeId == QMetaType::UChar)
            c = char(value.value<uchar>());
        else if (typeId == QMetaType::SChar)
            c = char(value.value<signed char>());
        else
            c = value.value<char>();
        WriteChar(c);
        break;
    }
    case String: WriteQString(value.toString()); break;
    case StringList: WriteStringList(value.toStringList()); break;
    case ByteArray: WriteByteArray(value.toByteArray()); break;
    case BitArray: WriteBitArray(value.toBitArray()); break;
    case DateTime: WriteDateTime(value.toDateTime()); break;
    // An invalid variant ends here: its tag 0 is the whole form, with no value behind it.
    default: break;
    }
}

void CCdrEncoder::WriteRaw(const void* pData, quint32 length)
{
    // No count, padding or byte order is applied, so the data must already be in wire form for
    // this position.
    AppendChecked(pData, length);
}

void CCdrEncoder::WriteBuffer(const CCdrBuffer& buffer)
{
    if (&buffer == m_pBuffer) {
        // Growing may move the storage that is being copied.
        const QByteArray copy(reinterpret_cast<const char*>(buffer.GetReadPointer()), buffer.GetUnreadSize());
        AppendChecked(copy.constData(), quint32(copy.size()));
        return;
    }
    // Only the unread part is taken, and the source keeps its read position. The octets are not
    // aligned anew for their place in this buffer.
    AppendChecked(buffer.GetReadPointer(), buffer.GetUnreadSize());
}

int CCdrEncoder::GetByteOrder() const
{
    return m_nByteOrder;
}

void CCdrEncoder::SetByteOrder(int order)
{
    // Applies to later writes only; octets already in the buffer keep the order they were written
    // in.
    m_nByteOrder = CdrByteOrder::Resolve(order);
}
