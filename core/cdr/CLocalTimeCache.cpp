/*
 * Keeps recent answers about local time in two small rings, one of UTC offsets by hour and one of
 * finished date-times. LocalFieldsAt relies on SteadyOffset, which in turn asks OffsetAtHour for
 * three hours, while Local uses only the second ring. Recent wraps one instance per thread and
 * empties it when it is too old or TZ has changed.
 */
#include "CLocalTimeCache.h"

#include <QByteArray>

#include <chrono>
#include <cstdlib>

namespace
{
constexpr std::chrono::seconds kRecentFor{1};

// The TZ variable as it stands; null when unset.
const char* ZoneVariable()
{
    return std::getenv("TZ");
}
} // namespace

CLocalTimeCache& CLocalTimeCache::Recent()
{
    struct SRecent
    {
        CLocalTimeCache cache;
        std::chrono::steady_clock::time_point since{};
        QByteArray zone;
        bool zoneSet = false;
        bool started = false;
    };
    // One instance per thread needs no lock, but the returned reference must stay on the calling
    // thread.
    thread_local SRecent recent;
    const auto now = std::chrono::steady_clock::now();
    const char* zone = ZoneVariable();
    // zoneSet keeps an unset TZ apart from an empty one, which the stored text alone could not do.
    const bool sameZone = (zone != nullptr) == recent.zoneSet && (!zone || recent.zone == zone);
    if (!recent.started || now - recent.since >= kRecentFor || !sameZone) {
        recent.cache.Forget();
        recent.since = now;
        recent.zoneSet = zone != nullptr;
        recent.zone = zone ? QByteArray(zone) : QByteArray();
        recent.started = true;
    }
    return recent.cache;
}

qint64 CLocalTimeCache::FloorToHour(qint64 seconds)
{
    const qint64 rest = seconds % Hour;
    // The remainder of a negative number is negative, so -1 gives -1 + 1 - 3600 = -3600, the hour
    // that holds it.
    return rest < 0 ? seconds - rest - Hour : seconds - rest;
}

int CLocalTimeCache::OffsetAtHour(qint64 hourStart)
{
    for (const SOffset& known : m_offsets)
        if (known.known && known.hourStart == hourStart)
            return known.offset;
    // Slots are reused in turn, whether or not they were hit lately.
    SOffset& slot = m_offsets[m_nNextOffset];
    m_nNextOffset = (m_nNextOffset + 1) % m_offsets.size();
    slot.hourStart = hourStart;
    slot.offset = QDateTime::fromSecsSinceEpoch(hourStart, Qt::LocalTime).offsetFromUtc();
    slot.known = true;
    return slot.offset;
}

bool CLocalTimeCache::SteadyOffset(qint64 seconds, int& offset)
{
    // Clock changes lie days apart: one offset at both ends means one offset all along.
    const int at = OffsetAtHour(FloorToHour(seconds));
    if (OffsetAtHour(FloorToHour(seconds - Reach)) != at || OffsetAtHour(FloorToHour(seconds + Reach) + Hour) != at)
        return false;
    offset = at;
    return true;
}

QDateTime CLocalTimeCache::LocalFieldsAt(qint64 msecsSinceEpoch)
{
    // Rounds down before the epoch as well: -1 ms belongs to second -1, not 0.
    const qint64 seconds = msecsSinceEpoch >= 0 ? msecsSinceEpoch / 1000 : (msecsSinceEpoch - 999) / 1000;
    int offset = 0;
    if (SteadyOffset(seconds, offset))
        return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::OffsetFromUTC, offset);
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::LocalTime);
}

QDateTime CLocalTimeCache::Local(QDate date, QTime time)
{
    if (!date.isValid() || !time.isValid())
        return QDateTime(date, time);
    // The validity check passes over empty slots, and also over invalid results, which are
    // therefore made anew each time.
    for (const SMade& made : m_made)
        if (made.value.isValid() && made.date == date && made.time == time)
            return made.value;
    SMade& slot = m_made[m_nNextMade];
    m_nNextMade = (m_nNextMade + 1) % m_made.size();
    slot = {date, time, QDateTime(date, time)};
    return slot.value;
}

void CLocalTimeCache::Forget()
{
    m_offsets = {};
    m_nNextOffset = 0;
    m_made = {};
    m_nNextMade = 0;
}
