// Local times worked out from offsets kept per hour, and local date-times kept once made: the
// same values as Qt makes anew, around clock changes too, and a changed zone seen at once.

#include "core/cdr/CLocalTimeCache.h"
#include "tests/support/CLocalZone.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace LocalTimeCacheTests
{
QDateTime Utc(int year, int month, int day, int hour, int minute, int second = 0, int msec = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC);
}

TEST(LocalTimeCache, LocalFieldsOfAMomentAreQtsAroundClockChanges)
{
    const CLocalZone zone(CLocalZone::CentralEurope);
    CLocalTimeCache cache;
    // Far from a change, the hour before and after each change, the changes themselves, and
    // moments before the epoch.
    for (const QDateTime& moment :
         {Utc(2024, 1, 15, 12, 0, 0, 1), Utc(2024, 3, 31, 0, 59, 59, 999), Utc(2024, 3, 31, 1, 0),
          Utc(2024, 3, 31, 1, 30), Utc(2024, 10, 27, 0, 59, 59, 999), Utc(2024, 10, 27, 1, 0),
          Utc(2024, 10, 27, 1, 0, 0, 1), Utc(2024, 7, 1, 23, 59, 59, 999), Utc(1969, 12, 31, 23, 59, 59, 999),
          Utc(1955, 6, 1, 10, 11, 12, 13)}) {
        const qint64 msecs = moment.toMSecsSinceEpoch();
        const QDateTime expected = QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime);
        const QDateTime fields = cache.LocalFieldsAt(msecs);
        EXPECT_EQ(fields.date(), expected.date()) << qPrintable(moment.toString(Qt::ISODateWithMs));
        EXPECT_EQ(fields.time(), expected.time()) << qPrintable(moment.toString(Qt::ISODateWithMs));
        EXPECT_EQ(fields.toMSecsSinceEpoch(), msecs) << qPrintable(moment.toString(Qt::ISODateWithMs));
    }
}

TEST(LocalTimeCache, LocalDateTimesAreTheOnesQtMakes)
{
    const CLocalZone zone(CLocalZone::CentralEurope);
    CLocalTimeCache cache;
    // Winter, summer, a time the clock skips, a time it passes twice, invalid parts.
    const QDate dates[] = {QDate(2024, 1, 15), QDate(2024, 7, 1), QDate(2024, 3, 31), QDate(2024, 10, 27), QDate()};
    const QTime times[] = {QTime(12, 0, 0, 1), QTime(2, 30), QTime(23, 59, 59, 999), QTime()};
    for (int round = 0; round < 2; ++round) { // made, then taken from what was kept
        for (const QDate& date : dates) {
            for (const QTime& time : times) {
                const QDateTime expected(date, time);
                const QDateTime local = cache.Local(date, time);
                const QString what = date.toString(Qt::ISODate) + QLatin1Char(' ') + time.toString(Qt::ISODate);
                EXPECT_EQ(local.isValid(), expected.isValid()) << qPrintable(what);
                EXPECT_EQ(local, expected) << qPrintable(what);
                EXPECT_EQ(local.timeSpec(), expected.timeSpec()) << qPrintable(what);
                EXPECT_EQ(local.date(), expected.date()) << qPrintable(what);
                EXPECT_EQ(local.time(), expected.time()) << qPrintable(what);
                if (expected.isValid()) {
                    EXPECT_EQ(local.offsetFromUtc(), expected.offsetFromUtc()) << qPrintable(what);
                }
            }
        }
    }
}

TEST(LocalTimeCache, TheThreadsCacheSeesAChangedZoneAtOnce)
{
    const CLocalZone zone("UTC0");
    const qint64 msecs = Utc(2024, 1, 15, 12, 0).toMSecsSinceEpoch();
    EXPECT_EQ(CLocalTimeCache::Recent().LocalFieldsAt(msecs).time(), QTime(12, 0));
    EXPECT_EQ(CLocalTimeCache::Recent().Local(QDate(2024, 1, 15), QTime(12, 0)).toMSecsSinceEpoch(), msecs);

    CLocalZone::Set("XYZ-5");
    EXPECT_EQ(CLocalTimeCache::Recent().LocalFieldsAt(msecs).time(), QTime(17, 0));
    EXPECT_EQ(CLocalTimeCache::Recent().Local(QDate(2024, 1, 15), QTime(12, 0)).toMSecsSinceEpoch(),
              msecs - 5 * 3600 * 1000);

    // Forget drops what an instance knows.
    CLocalTimeCache cache;
    EXPECT_EQ(cache.OffsetAtHour(CLocalTimeCache::FloorToHour(msecs / 1000)), 5 * 3600);
    CLocalZone::Set("UTC0");
    cache.Forget();
    EXPECT_EQ(cache.OffsetAtHour(CLocalTimeCache::FloorToHour(msecs / 1000)), 0);
}
} // namespace LocalTimeCacheTests
