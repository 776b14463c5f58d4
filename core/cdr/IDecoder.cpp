#include "IDecoder.h"

#include "CCdrBuffer.h"
#include "CdrVariantTags.h"

#include <QLocale>

namespace
{
// Reads the digits of text[from, from + count); -1 when one is no digit.
int Digits(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The date and time of the text as the writers of this system produce it, read without the
// general format parser (which is slow), in a UTC value; null when the text has another shape
// or names no valid date and time.
QDateTime WrittenFields(QStringView text)
{
    // yyyy-MM-dd HH:mm:ss.zzz
    if (text.size() != 23 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' || text[13] != u':'
        || text[16] != u':' || text[19] != u'.')
        return QDateTime();
    const QDate date(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2));
    const QTime time(Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2), Digits(text, 20, 3));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}
} // namespace

IDecoder::~IDecoder() = default;

bool IDecoder::EnterNesting()
{
    if (m_nNestingDepth >= MaxNestingDepth) {
        SetFailed();
        return false;
    }
    ++m_nNestingDepth;
    return true;
}

void IDecoder::LeaveNesting()
{
    if (m_nNestingDepth > 0)
        --m_nNestingDepth;
}

QByteArrayView IDecoder::ReadByteArrayView()
{
    const quint32 count = ReadULong();
    if (HasFailed() || count == 0)
        return {};
    const quint8* p = m_pBuffer->Take(count);
    if (p == nullptr) {
        SetFailed();
        return {};
    }
    return QByteArrayView(reinterpret_cast<const char*>(p), qsizetype(count));
}

QDateTime IDecoder::ReadDateTimeFields()
{
    const QString text = ReadQString();
    if (text.isEmpty())
        return QDateTime();
    const QDateTime fields = WrittenFields(text);
    if (fields.isValid())
        return fields;
    // Another shape: the general parser reads it.
    const QDateTime parsed = QLocale::c().toDateTime(text, CdrVariantTags::DateTimeFormat);
    return parsed.isValid() ? QDateTime(parsed.date(), parsed.time(), Qt::UTC) : QDateTime();
}

QDateTime IDecoder::LocalDateTime(const QDateTime& fields)
{
    if (!fields.isValid())
        return QDateTime();
    const QDateTime local(fields.date(), fields.time());
    if (local.isValid())
        return local;
    // A local time the clock skips: the general parser decides, as for any other text.
    return QLocale::c().toDateTime(QLocale::c().toString(fields, CdrVariantTags::DateTimeFormat),
                                   CdrVariantTags::DateTimeFormat);
}
