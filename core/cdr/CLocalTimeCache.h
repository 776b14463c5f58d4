#pragma once

#include <QDateTime>

#include <array>

// Local time without asking the C library each time. Every local QDateTime Qt makes, and every
// local time it works out, makes the C library check the time-zone file on disk; where many
// dates are turned into local time in a row (wire forms, documents) this keeps what was looked
// up: the offset from UTC per hour of the clock, and the local date-times made last.
//
// An instance keeps what it learnt until Forget. Recent() is the calling thread's instance, which
// forgets by itself when a second has passed since it started learning or when the TZ
// variable changed, so that a change of the system's time zone shows within a second.
class CLocalTimeCache
{
public:
    static constexpr qint64 Hour = 3600;
    // Further than any offset from UTC plus any clock change reaches: the instant of a local
    // time lies within this distance of the local time read as UTC.
    static constexpr qint64 Reach = 40 * Hour;

    static CLocalTimeCache& Recent();

    // The local offset from UTC (seconds) at the start of the hour (seconds since the epoch,
    // a multiple of Hour).
    int OffsetAtHour(qint64 hourStart);
    // The offset at the start of the hour that holds seconds, when the offset is the same from
    // Reach before to Reach after it (no clock change near); false otherwise.
    bool SteadyOffset(qint64 seconds, int& offset);
    // The local date and time of the moment, as a QDateTime with that offset from UTC whose
    // date() and time() are the local ones (no clock change near); else QDateTime's own local time.
    QDateTime LocalFieldsAt(qint64 msecsSinceEpoch);
    // QDateTime(date, time) in local time, the same value as made anew.
    QDateTime Local(QDate date, QTime time);
    void Forget();

    static qint64 FloorToHour(qint64 seconds);

private:
    struct SOffset
    {
        qint64 hourStart = 0;
        int offset = 0;
        bool known = false;
    };
    struct SMade
    {
        QDate date;
        QTime time;
        QDateTime value;
    };
    std::array<SOffset, 6> m_offsets{};
    size_t m_nNextOffset = 0;
    std::array<SMade, 4> m_made{};
    size_t m_nNextMade = 0;
};
