/*
 * Checks what the event logger writes by capturing the log and reading each entry back as level,
 * category, code and four parameters. Each logger test creates the capture before it logs, then
 * compares the parsed events in the order of the calls. A separate table test covers the
 * comparison of doubles within a tolerance.
 */
#include "CLoggedEvents.h"

#include "services/eventlogger/CEventLogger.h"
#include "services/eventlogger/DoubleCompare.h"

#include <gtest/gtest.h>

namespace EventLoggerTests
{
const QString Session = QStringLiteral("session-7");

TEST(EventLogger, ValueChangesAreInfoEventsWithSessionKeyAndValueText)
{
    CLoggedEvents logged;
    ASSERT_TRUE(logged.IsReady());
    const CEventLogger log("Log.System", Session);
    log.LogValueChanged(QStringLiteral("DhcpEnabled"), true);
    log.LogValueChanged(QStringLiteral("NSUpdateEnabled"), false);
    log.LogValueChanged(QStringLiteral("Port"), 8080);
    // A string literal converts to bool more readily than to QString, so the expected text "probe"
    // also shows that it does not end up as "true".
    log.LogValueChanged(QStringLiteral("HostName"), "probe");

    const std::vector<SLoggedEvent> events = logged.Events();
    const QStringList expected[] = {
        {Session, QStringLiteral("DhcpEnabled"), QStringLiteral("true"), QString()},
        {Session, QStringLiteral("NSUpdateEnabled"), QStringLiteral("false"), QString()},
        {Session, QStringLiteral("Port"), QStringLiteral("8080"), QString()},
        {Session, QStringLiteral("HostName"), QStringLiteral("probe"), QString()},
    };
    // Asserted, because the loop indexes expected by the number of events read.
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].code, 150102);
        EXPECT_EQ(events[i].level, QStringLiteral("INFO"));
        EXPECT_EQ(events[i].category, QStringLiteral("Log.System"));
        EXPECT_EQ(events[i].parameters, expected[i]);
    }
}

TEST(EventLogger, EachKindOfEntryLogsAtItsLevelWithTheSessionFirst)
{
    // The default capture covers two other logs, so this one has to be named.
    CLoggedEvents logged({"Log.Test"});
    ASSERT_TRUE(logged.IsReady());
    const CEventLogger log("Log.Test", QLatin1String(CEventLogger::NoSession));
    log.LogInfo(151006);
    log.LogWarning(151019, QStringLiteral("sysconfig.bak"));
    log.LogError(151021, QStringLiteral("HostName"), QStringLiteral("a-b"), 3);

    const std::vector<SLoggedEvent> events = logged.Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].level, QStringLiteral("INFO"));
    EXPECT_EQ(events[0].code, 151006);
    // The session takes the first parameter, so an entry without arguments leaves the other three
    // empty.
    EXPECT_EQ(events[0].parameters, (QStringList{QStringLiteral("<no session>"), QString(), QString(), QString()}));
    EXPECT_EQ(events[1].level, QStringLiteral("WARN"));
    EXPECT_EQ(events[1].parameters.at(1), QStringLiteral("sysconfig.bak"));
    EXPECT_EQ(events[2].level, QStringLiteral("ERROR"));
    EXPECT_EQ(events[2].parameters, (QStringList{QStringLiteral("<no session>"), QStringLiteral("HostName"),
                                                 QStringLiteral("a-b"), QStringLiteral("3")}));
}

TEST(DoubleCompare, EqualWithinTheTolerance)
{
    struct Case
    {
        double a;
        double b;
        double tolerance;
        bool equal;
    };
    // The bound is inclusive: 3.0 and 2.0 differ by exactly the tolerance 1.0 and count as equal,
    // while 1.1 and 1.0 differ by about 0.1, over 0.05.
    const Case cases[] = {
        {1.0, 1.05, 0.1, true},  {1.0, 1.05, 0.01, false}, {2.5, 2.5, 0.0, true},     {-1.0, -1.1, 0.2, true},
        {1.1, 1.0, 0.05, false}, {0.0, -0.0, 0.0, true},   {1e9, 1e9 + 1, 1.0, true}, {3.0, 2.0, 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b << " within " << c.tolerance);
        EXPECT_EQ(IsDoubleEqual(c.a, c.b, c.tolerance), c.equal);
        // Swapped operands must give the same answer.
        EXPECT_EQ(IsDoubleEqual(c.b, c.a, c.tolerance), c.equal);
    }
}
}
