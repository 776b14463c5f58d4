// The date-time reader of the XML reader: the writer's form read straight from
// the bytes, every other text and every local time that a clock change makes
// doubtful left to the general parser.

#include "xml/loader/CDateTimeReader.h"
#include "tests/support/CLocalZone.h"

#include <QByteArray>
#include <QDateTime>

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace CDateTimeReaderTests
{
// What the general parser makes of the text in the writer's two forms, or an
// invalid date-time.
QDateTime ParsedByQt(const std::string& text)
{
    for (const char* format : {"yyyyMMdd HH:mm:ss.zzz", "yyyyMMdd HH:mm:ss"}) {
        const QDateTime dateTime = QDateTime::fromString(QString::fromStdString(text), QLatin1String(format));
        if (dateTime.isValid())
            return dateTime;
    }
    return {};
}

void ExpectSameLocalTime(const QDateTime& read, const QDateTime& parsed, const std::string& text)
{
    EXPECT_EQ(read, parsed) << text;
    EXPECT_EQ(read.timeSpec(), parsed.timeSpec()) << text;
    EXPECT_EQ(read.offsetFromUtc(), parsed.offsetFromUtc()) << text;
    EXPECT_EQ(read.toString(Qt::ISODateWithMs), parsed.toString(Qt::ISODateWithMs)) << text;
}

const QDateTime kUntouched(QDate(1999, 12, 31), QTime(12, 0));

// Runs the test in a local time zone with clock changes (central Europe, given
// by its rule so that no time zone data is needed).
class CDateTimeReaderLocalZone : public ::testing::Test
{
protected:
    CLocalZone m_zone{CLocalZone::CentralEurope};
};

TEST(CDateTimeReader, ReadsTheWritersFormsAsTheGeneralParserDoes)
{
    for (const std::string text : {"20240102 03:04:05.678", "20240102 03:04:05", "19991231 23:59:59.999",
                                   "10000101 00:00:00.000", "99991231 23:59:59", "20240229 12:00:00.001"}) {
        CDateTimeReader reader;
        QDateTime read = kUntouched;
        EXPECT_TRUE(reader.Read(text, &read)) << text;
        ExpectSameLocalTime(read, ParsedByQt(text), text);
    }
    CDateTimeReader reader;
    QDateTime read;
    ASSERT_TRUE(reader.Read("20240102 03:04:05.678", &read));
    EXPECT_EQ(read, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 678)));
}

TEST(CDateTimeReader, LeavesEveryOtherTextToTheGeneralParser)
{
    for (const std::string text :
         {"", "2024-01-02T03:04:05", "02.01.2024", "20240102 03:04:05.6", "20240102 03:04:05.6789",
          "20240230 03:04:05.000", "20241301 00:00:00", "20240102 24:00:00.000", "20240102 23:60:00",
          "20240102 23:59:60", "09990101 00:00:00", "2024O102 03:04:05", "20240102T03:04:05", "20240102 03-04-05",
          "20240102 03:04:05,678", " 20240102 03:04:05", "+2024010 03:04:05"}) {
        CDateTimeReader reader;
        QDateTime read = kUntouched;
        EXPECT_FALSE(reader.Read(text, &read)) << text;
        EXPECT_EQ(read, kUntouched) << text;
    }
}

TEST_F(CDateTimeReaderLocalZone, LeavesLocalTimesAClockChangeMakesDoubtfulToTheGeneralParser)
{
    CDateTimeReader reader;
    QDateTime read = kUntouched;
    // Skipped when the clocks go forward, and passed twice when they go back.
    EXPECT_FALSE(reader.Read("20240331 02:30:00.000", &read));
    EXPECT_FALSE(reader.Read("20241027 02:30:00.000", &read));
    EXPECT_EQ(read, kUntouched);
    ASSERT_TRUE(reader.Read("20240615 12:00:00.000", &read));
    EXPECT_EQ(read.offsetFromUtc(), 2 * 3600);
    ASSERT_TRUE(reader.Read("20240115 12:00:00.000", &read));
    EXPECT_EQ(read.offsetFromUtc(), 3600);
}

TEST_F(CDateTimeReaderLocalZone, AgreesWithTheGeneralParserAroundClockChanges)
{
    CDateTimeReader reader;
    int read = 0;
    for (const QDate change : {QDate(2024, 3, 31), QDate(2024, 10, 27)}) {
        for (QDate day = change.addDays(-3); day <= change.addDays(3); day = day.addDays(1)) {
            for (int minute = 0; minute < 24 * 60; minute += 10) {
                const std::string text = QDateTime(day, QTime(minute / 60, minute % 60), Qt::UTC)
                                             .toString(QStringLiteral("yyyyMMdd HH:mm:ss.zzz"))
                                             .toStdString();
                QDateTime value;
                if (!reader.Read(text, &value))
                    continue;
                ++read;
                ExpectSameLocalTime(value, ParsedByQt(text), text);
            }
        }
    }
    // The days away from the changes are read here.
    EXPECT_GT(read, 2 * 2 * 24 * 6);
}
TEST_F(CDateTimeReaderLocalZone, AgreesWithTheGeneralParserAcrossTheYears)
{
    // Winter and summer times in and outside the years whose local times are made from their
    // instant, at the edges of those years too.
    CDateTimeReader reader;
    for (const std::string text :
         {"19700101 12:00:00", "19700701 12:00:00.250", "19701231 23:59:59.999", "19710101 00:00:00.000",
          "19850115 08:30:00", "19850715 08:30:00.001", "20240615 12:00:00.000", "20371231 23:59:59.999",
          "20380101 00:00:00", "20380715 12:00:00.000", "21000101 06:00:00", "19500701 12:00:00"}) {
        QDateTime value = kUntouched;
        ASSERT_TRUE(reader.Read(text, &value)) << text;
        ExpectSameLocalTime(value, ParsedByQt(text), text);
    }
}
} // namespace CDateTimeReaderTests
