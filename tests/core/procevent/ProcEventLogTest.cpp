/*
 * Sends process events through a logger and a tracer into a real log file and compares the lines
 * found there. The properties file must be written and closed before logging is initialized, and
 * this must happen before the first event is sent. Logged events are expected with the text of
 * GetLogText(true, 0), traced ones with that of GetLogText(false, 0).
 */
#include "core/procevent/ProcEventLog.h"
#include "core/procevent/CProcEvent.h"
#include "platform/klog/CKLog.h"
#include "platform/klog/CKLogger.h"
#include "platform/klog/CKTracer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// A file that cannot be opened gives an empty list, which then fails the comparison. Empty parts
// are skipped, so the line break at the end of the file adds no entry.
QStringList ReadLines(const QString& path)
{
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
}

TEST(ProcEventLog, LogsAndTracesGetTheEventsLogTextAtItsLevel)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile properties(dir.filePath(QStringLiteral("klog.properties")));
    ASSERT_TRUE(properties.open(QIODevice::WriteOnly));
    // The root logger is off, so only the two named categories reach the file. TRACE lets the
    // levels used here pass, and the pattern puts level and category before the text, which makes
    // both comparable.
    properties.write("log4j.rootLogger=OFF\n"
                     "log4j.logger.Log.Test=TRACE, events\n"
                     "log4j.logger.Test.EventTracer=TRACE, events\n"
                     "log4j.appender.events=org.apache.log4j.FileAppender\n"
                     "log4j.appender.events.File=${LogDir}/events.log\n"
                     "log4j.appender.events.layout=org.apache.log4j.PatternLayout\n"
                     "log4j.appender.events.layout.ConversionPattern=%p|%c|%m%n\n");
    // Closing flushes the text to disk, where Initialize reads it.
    properties.close();
    const QByteArray logDir = QFile::encodeName(dir.filePath(QStringLiteral("logs")));
    ASSERT_EQ(CKLog::Initialize("klog.properties", QFile::encodeName(dir.path()).constData(), logDir.constData()), 0);

    CProcEvent error(210001, ERROR, QStringLiteral("host"), 5000);
    CProcEvent warning(150102, WARNING, QStringLiteral("key"));
    CProcEvent info(500001, INFO);
    CProcEvent intervention(12, USER_INTERVENTION);

    CKLogger::RegisterCategory("Log.Test");
    const CKLogger logger("Log.Test");
    LogEvent(logger, error);
    LogEvent(logger, warning);
    LogEvent(logger, info);

    const CKTracer tracer("Test.EventTracer");
    // Without a level argument this event is traced as INFO.
    TraceEvent(tracer, intervention);
    // Here the argument sets the level, not the event: an ERROR event traced at Info appears as
    // INFO.
    TraceEvent(tracer, EKLogLevel::Info, error);
    TraceEvent(tracer, EKLogLevel::Warn, info);
    TraceEvent(tracer, EKLogLevel::Error, warning);

    const QStringList expected = {
        QStringLiteral("ERROR|Log.Test|") + error.GetLogText(true, 0),
        QStringLiteral("WARN|Log.Test|") + warning.GetLogText(true, 0),
        QStringLiteral("INFO|Log.Test|") + info.GetLogText(true, 0),
        QStringLiteral("INFO|Test.EventTracer|") + intervention.GetLogText(false, 0),
        QStringLiteral("INFO|Test.EventTracer|") + error.GetLogText(false, 0),
        QStringLiteral("WARN|Test.EventTracer|") + info.GetLogText(false, 0),
        QStringLiteral("ERROR|Test.EventTracer|") + warning.GetLogText(false, 0),
    };
    // Comparing whole lists also catches missing, extra or reordered lines.
    EXPECT_EQ(ReadLines(QString::fromLocal8Bit(logDir) + QStringLiteral("/events.log")), expected);
    // Both sides of the comparison use GetLogText, so an empty text would go unnoticed without
    // this check for the event number.
    EXPECT_TRUE(expected.first().contains(QStringLiteral("210001")));
}
