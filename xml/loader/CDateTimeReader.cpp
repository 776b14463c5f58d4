#include "CDateTimeReader.h"

#include <QDateTime>

namespace
{
constexpr size_t kSecondsForm = 17;      // "yyyyMMdd HH:mm:ss"
constexpr size_t kMillisecondsForm = 21; // "yyyyMMdd HH:mm:ss.zzz"
constexpr qint64 kUnixEpochJulianDay = 2440588;
constexpr qint64 kDay = 24 * CLocalTimeCache::Hour;
// The years whose local times are made from their instant (see Read).
constexpr int kFirstInstantYear = 1971;
constexpr int kLastInstantYear = 2037;

// The digits at [at, at + count) as a number; false if any is not a digit.
bool ReadDigits(std::string_view text, size_t at, size_t count, int* value)
{
    int number = 0;
    for (size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    *value = number;
    return true;
}
}

bool CDateTimeReader::Read(std::string_view text, QDateTime* value)
{
    if (text.size() != kSecondsForm && text.size() != kMillisecondsForm)
        return false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    if (!ReadDigits(text, 0, 4, &year) || !ReadDigits(text, 4, 2, &month) || !ReadDigits(text, 6, 2, &day)
        || text[8] != ' ' || !ReadDigits(text, 9, 2, &hour) || text[11] != ':' || !ReadDigits(text, 12, 2, &minute)
        || text[14] != ':' || !ReadDigits(text, 15, 2, &second))
        return false;
    if (text.size() == kMillisecondsForm && (text[17] != '.' || !ReadDigits(text, 18, 3, &millisecond)))
        return false;
    if (year < 1000)
        return false;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, millisecond);
    if (!date.isValid() || !time.isValid())
        return false;
    // One offset from UTC all around the local time: no clock change makes it
    // doubtful (clock changes lie days apart).
    const qint64 local = (date.toJulianDay() - kUnixEpochJulianDay) * kDay + time.msecsSinceStartOfDay() / 1000;
    int offset = 0;
    if (!m_localTimes.SteadyOffset(local, offset))
        return false;
    // Made from its instant, the local time asks the C library once (to turn the instant into
    // local time) instead of twice and a search for the instant (QDateTime(date, time)); every
    // such question reads the time-zone file's state anew when TZ is unset. Outside the years
    // the C library's clock covers both ways QDateTime falls back to rules of its own, so
    // there the value is made as the general parser makes it.
    const QDateTime dateTime = year >= kFirstInstantYear && year <= kLastInstantYear ? QDateTime::fromMSecsSinceEpoch(
                                   (local - offset) * 1000 + millisecond, Qt::LocalTime)
                                                                                     : QDateTime(date, time);
    if (!dateTime.isValid() || dateTime.date() != date || dateTime.time() != time)
        return false;
    *value = dateTime;
    return true;
}

void CDateTimeReader::Forget()
{
    m_localTimes.Forget();
}
