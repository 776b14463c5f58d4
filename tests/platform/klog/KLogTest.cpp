#include "platform/klog/CKLog.h"
#include "platform/klog/CKLogger.h"
#include "platform/klog/CKNodeLineScope.h"
#include "platform/klog/CKQuietScope.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CKTracerSupport.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/klog/KFileTrace.h"
#include "platform/klog/KSoftCheck.h"
#include "tests/support/HostileNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

KLOG_FILE_CATEGORY("Test.FileTrace")

// The tracer of the category of KFileTraceOther.cpp, a second file with a category of its own.
const CKTracer& OtherFileTracer();

// Declared first so that, in a run of the whole program too, it traces before
// any test has configured the library.
TEST(KLogBeforeInitialize, TracingWorksAndWarningsGoToStandardError)
{
    const CKTracer tracer("Test.Early");
    ::testing::internal::CaptureStderr();
    tracer.Debug("quiet %s", "debug");
    tracer.Warn("early %s", "warning");
    tracer.Error("early error %d", 3);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("quiet"), std::string::npos) << err;
    EXPECT_NE(err.find("early warning"), std::string::npos) << err;
    EXPECT_NE(err.find("early error 3"), std::string::npos) << err;
}

namespace KLogTests
{
// Writes a configuration routing the given categories (at all levels) to
// ${LogDir}/<file>, and initialises the library with it.
class KLogTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString LogDir() const { return m_dir.filePath(QStringLiteral("logs")); }

    int Configure(const QString& body)
    {
        QFile file(m_dir.filePath(QStringLiteral("klog.properties")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(body.toUtf8());
        file.close();
        return CKLog::Initialize("klog.properties", QFile::encodeName(m_dir.path()).constData(),
                                 QFile::encodeName(LogDir()).constData());
    }

    static QString Route(const char* category, const char* appender, const char* file)
    {
        return QStringLiteral("log4j.logger.%1=TRACE, %2\n"
                              "log4j.additivity.%1=false\n"
                              "log4j.appender.%2=org.apache.log4j.FileAppender\n"
                              "log4j.appender.%2.File=${LogDir}/%3\n"
                              "log4j.appender.%2.layout=org.apache.log4j.PatternLayout\n"
                              "log4j.appender.%2.layout.ConversionPattern=%p|%c|%m%n\n")
            .arg(QLatin1String(category), QLatin1String(appender), QLatin1String(file));
    }

    QStringList Lines(const char* file) const
    {
        QFile log(QDir(LogDir()).filePath(QLatin1String(file)));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir m_dir;
};

class CProbe : public CKTracerSupport
{
public:
    const char* GetTracerCategory() const override { return "Test.Route"; }

    bool Run(int value)
    {
        TraceMethodBegin("CProbe::Run");
        GetTracer().Info("value %d of %s", value, "run");
        TraceMethodEnd("CProbe::Run");
        return TraceMethodEndWithBool("CProbe::Check", value > 0);
    }
};

TEST_F(KLogTest, PropertiesFileRoutesACategoryToAFileInTheLogDirectory)
{
    ASSERT_EQ(Configure(Route("Test.Route", "routed", "route.log") + QStringLiteral("log4j.rootLogger=OFF\n")), 0);

    CProbe probe;
    EXPECT_TRUE(probe.Run(42));
    CKLog::GetCategory("Test.Elsewhere").Error("not routed");

    const QStringList lines = Lines("route.log");
    const QStringList expected = {
        QStringLiteral("TRACE|Test.Route|CProbe::Run"),
        QStringLiteral("INFO|Test.Route|value 42 of run"),
        QStringLiteral("TRACE|Test.Route|CProbe::Run ends"),
        QStringLiteral("TRACE|Test.Route|CProbe::Check ends, result true"),
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(KLogTest, LevelsOfACategoryFollowTheConfiguration)
{
    ASSERT_EQ(Configure(Route("Test.Levels", "levels", "levels.log")
                        + QStringLiteral("log4j.logger.Test.Levels=INFO, levels\nlog4j.rootLogger=OFF\n")),
              0);
    const CKTracer& tracer = CKLog::GetCategory("Test.Levels");
    EXPECT_FALSE(tracer.IsApiDebugEnabled());
    EXPECT_FALSE(tracer.IsDebugEnabled());
    tracer.ApiDebug("api");
    tracer.Debug("debug");
    tracer.Info("info");
    tracer.Warn("warn");
    tracer.Error("error");
    tracer.Fatal("fatal");
    EXPECT_EQ(Lines("levels.log"),
              (QStringList{QStringLiteral("INFO|Test.Levels|info"), QStringLiteral("WARN|Test.Levels|warn"),
                           QStringLiteral("ERROR|Test.Levels|error"), QStringLiteral("FATAL|Test.Levels|fatal")}));
}

TEST_F(KLogTest, WithoutPropertiesFileWarningsAndAboveGoToStandardError)
{
    EXPECT_LT(CKLog::Initialize("missing.properties", QFile::encodeName(m_dir.path()).constData(),
                                QFile::encodeName(LogDir()).constData()),
              0);
    const CKTracer tracer("Test.Default");
    ::testing::internal::CaptureStderr();
    tracer.ApiDebug("quiet api");
    tracer.Debug("quiet debug");
    tracer.Info("quiet info");
    tracer.Warn("loud %s", "warning");
    tracer.Error("loud error %d", 7);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("quiet"), std::string::npos) << err;
    EXPECT_NE(err.find("loud warning"), std::string::npos) << err;
    EXPECT_NE(err.find("loud error 7"), std::string::npos) << err;
}

TEST_F(KLogTest, ErrorCategoryReceivesACopyOfEveryError)
{
    ASSERT_EQ(Configure(Route("Test.Source", "source", "source.log") + Route("Test.Errors", "errors", "errors.log")
                        + QStringLiteral("log4j.rootLogger=OFF\n")),
              0);
    CKLog::RegisterErrorCategory("Test.Errors");
    const CKTracer source("Test.Source");
    source.Warn("only a warning");
    source.Error("broken %s", "pipe");
    source.Fatal("gone");
    CKLog::RegisterErrorCategory(nullptr);
    source.Error("after");

    EXPECT_EQ(Lines("errors.log"), (QStringList{QStringLiteral("ERROR|Test.Errors|[Test.Source] broken pipe"),
                                                QStringLiteral("FATAL|Test.Errors|[Test.Source] gone")}));
    EXPECT_EQ(Lines("source.log").size(), 4);
}

TEST_F(KLogTest, TextsAreWrittenAsTheyStandAtTheirLevel)
{
    ASSERT_EQ(Configure(Route("Test.Texts", "texts", "texts.log")
                        + QStringLiteral("log4j.logger.Test.Texts=INFO, texts\nlog4j.rootLogger=OFF\n")),
              0);
    const CKTracer tracer("Test.Texts");
    const CKLogger logger("Test.Texts");
    EXPECT_FALSE(tracer.IsEnabled(EKLogLevel::Debug));
    EXPECT_TRUE(tracer.IsEnabled(EKLogLevel::Info));
    EXPECT_TRUE(logger.IsEnabled(EKLogLevel::Fatal));
    tracer.Write(EKLogLevel::Debug, "not written");
    tracer.Write(EKLogLevel::Warn, "100% %s kept");
    logger.Write(EKLogLevel::Error, "from the log");
    logger.Write(EKLogLevel::Info, nullptr);
    EXPECT_EQ(Lines("texts.log"), (QStringList{QStringLiteral("WARN|Test.Texts|100% %s kept"),
                                               QStringLiteral("ERROR|Test.Texts|from the log")}));
}

TEST_F(KLogTest, AnErrorIsWantedWhenOnlyTheErrorCategoryTakesIt)
{
    ASSERT_EQ(Configure(Route("Test.Errors", "errors", "errors.log") + QStringLiteral("log4j.rootLogger=OFF\n")), 0);
    const CKTracer quiet("Test.Quiet");
    EXPECT_FALSE(quiet.IsEnabled(EKLogLevel::Error));
    CKLog::RegisterErrorCategory("Test.Errors");
    EXPECT_TRUE(quiet.IsEnabled(EKLogLevel::Error));
    EXPECT_FALSE(quiet.IsEnabled(EKLogLevel::Warn));
    quiet.Write(EKLogLevel::Error, "copied");
    CKLog::RegisterErrorCategory(nullptr);
    EXPECT_EQ(Lines("errors.log"), QStringList{QStringLiteral("ERROR|Test.Errors|[Test.Quiet] copied")});
}

TEST_F(KLogTest, LongTextsAreWrittenWhole)
{
    ASSERT_EQ(Configure(Route("Test.Long", "long", "long.log") + QStringLiteral("log4j.rootLogger=OFF\n")), 0);
    const std::string text(5000, 'x');
    CKLog::GetCategory("Test.Long").Info("<%s>", text.c_str());
    EXPECT_EQ(Lines("long.log"), QStringList{QStringLiteral("INFO|Test.Long|<%1>").arg(QString::fromStdString(text))});
}

TEST_F(KLogTest, TracingFromManyThreadsLosesNoLine)
{
    ASSERT_EQ(Configure(Route("Test.Threads", "threads", "threads.log") + QStringLiteral("log4j.rootLogger=OFF\n")), 0);
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            // Each thread asks for the tracer itself: creation races too.
            for (int i = 0; i < kLines; ++i)
                CKLog::GetCategory("Test.Threads").Info("thread %d line %d", t, i);
        });
    for (auto& thread : threads)
        thread.join();

    const QStringList lines = Lines("threads.log");
    ASSERT_EQ(lines.size(), kThreads * kLines);
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(lines.filter(QStringLiteral("|thread %1 line ").arg(t)).size(), kLines);
}

// An outside text keeps its trace line and carries no terminal control, C0 and C1 alike, also
// where a log writes it in Latin-1: each such character is escaped, every other one kept.
TEST_F(KLogTest, PrintableFormKeepsEveryOutsideTextOnOneLine)
{
    struct SCase
    {
        QString text;
        QByteArray printable;
    };
    const SCase cases[] = {
        {QStringLiteral("/data/ACS_Kit.xml"), "/data/ACS_Kit.xml"},
        {QStringLiteral("j\nWARN|Test.Printable|forged"), "j\\nWARN|Test.Printable|forged"},
        {QStringLiteral("a\rb\tc\\d"), "a\\rb\\tc\\\\d"},
        {QString::fromUtf16(u"\u0001\u001b[31m\u007f"), "\\x01\\x1b[31m\\x7f"},
        {QString::fromUtf16(u"\u0080|\u0085|\u009b31m|\u009f"), "\\u0080|\\u0085|\\u009b31m|\\u009f"},
        {QString::fromUtf16(u"\u2028|\u2029"), "\\u2028|\\u2029"},
        // Every invisible format character, the marks that reorder the rest of a line first.
        {QString::fromUtf16(u"\u202e|\u202a\u202b\u202c\u202d|\u200e\u200f\u061c"),
         "\\u202e|\\u202a\\u202b\\u202c\\u202d|\\u200e\\u200f\\u061c"},
        {QString::fromUtf16(u"\u2066\u2067\u2068\u2069|\ufeff|\u200b\u200d\u00ad|\U000e0001\U0001d173"),
         "\\u2066\\u2067\\u2068\\u2069|\\ufeff|\\u200b\\u200d\\u00ad|\\U000e0001\\U0001d173"},
        // A surrogate without its partner; a character beyond the first plane stays.
        {QString(QChar(0xd800)) + QStringLiteral("|") + QString(QChar(0xdc00)) + QString::fromUtf16(u"|\U0001f600"),
         "\\ud800|\\udc00|\xf0\x9f\x98\x80"},
        {QString::fromUtf16(u"\u00a0\u00e4\u00ff \u20ac"), QString::fromUtf16(u"\u00a0\u00e4\u00ff \u20ac").toUtf8()},
    };
    ASSERT_EQ(
        Configure(Route("Test.Printable", "printable", "printable.log") + QStringLiteral("log4j.rootLogger=OFF\n")), 0);
    const CKTracer tracer("Test.Printable");
    for (const SCase& c : cases) {
        EXPECT_EQ(CKTracer::Printable(c.text), c.printable) << c.printable.constData();
        tracer.Info("Reading %s", CKTracer::Printable(c.text).constData());
    }
    const QStringList lines = Lines("printable.log");
    ASSERT_EQ(lines.size(), qsizetype(std::size(cases)));
    for (const QString& line : lines) {
        EXPECT_TRUE(line.startsWith(QStringLiteral("INFO|Test.Printable|Reading "))) << line.toStdString();
        EXPECT_TRUE(HoldsNoControl(line)) << line.toStdString();
    }
}

// A name as the file system holds it need not be UTF-8: what is UTF-8 shows as Printable shows
// it, every other byte escaped; the line holds nothing that is no text.
TEST_F(KLogTest, PrintableBytesEscapeWhatIsNoUtf8)
{
    struct SCase
    {
        QByteArray bytes;
        QByteArray printable;
    };
    const SCase cases[] = {
        {"ACS_Kit.xml", "ACS_Kit.xml"},
        {"j\xff\xfe\x9b"
         "2K.xml",
         "j\\xff\\xfe\\x9b2K.xml"},
        // UTF-8 among the bytes stays, controls and format characters in it are escaped.
        {"\xc3\xa4\xe2\x80\xae\xef\xbb\xbf\n\xc3", "\xc3\xa4\\u202e\\ufeff\\n\\xc3"},
        // A cut or overlong sequence and an encoded surrogate are no UTF-8.
        {"a\xe2\x80"
         "b\xc0\xaf\xed\xa0\x80",
         "a\\xe2\\x80b\\xc0\\xaf\\xed\\xa0\\x80"},
        {"\\x41", "\\\\x41"},
        // A byte-order mark that begins a run of UTF-8 is shown as well.
        {"\xef\xbb\xbf"
         "bom\xff",
         "\\ufeffbom\\xff"},
        {"\xff\xef\xbb\xbf", "\\xff\\ufeff"},
    };
    ASSERT_EQ(
        Configure(Route("Test.Printable", "printable", "printable.log") + QStringLiteral("log4j.rootLogger=OFF\n")), 0);
    const CKTracer tracer("Test.Printable");
    for (const SCase& c : cases) {
        EXPECT_EQ(CKTracer::PrintableUtf8(c.bytes), c.printable) << c.printable.constData();
        tracer.Info("Reading %s", CKTracer::PrintableUtf8(c.bytes).constData());
    }
    const QStringList lines = Lines("printable.log");
    ASSERT_EQ(lines.size(), qsizetype(std::size(cases)));
    for (const QString& line : lines)
        EXPECT_TRUE(HoldsNoControl(line) && !line.contains(QChar::ReplacementCharacter)) << line.toStdString();
}

// Inside a quiet scope the thread writes nothing, traces and named logs alike, and no level is
// enabled; scopes nest, a scope that is not quiet changes nothing, other threads write as before.
TEST_F(KLogTest, AQuietScopeDropsTheEntriesOfItsThreadOnly)
{
    ASSERT_EQ(Configure(Route("Test.Quiet", "quiet", "quiet.log") + QStringLiteral("log4j.rootLogger=OFF\n")), 0);
    const CKTracer tracer("Test.Quiet");
    const CKLogger logger("Test.Quiet");
    tracer.Info("before");
    {
        const CKQuietScope quiet;
        EXPECT_TRUE(CKQuietScope::IsQuiet());
        EXPECT_FALSE(tracer.IsEnabled(EKLogLevel::Fatal));
        EXPECT_FALSE(tracer.IsDebugEnabled());
        tracer.Error("dropped %d", 1);
        logger.Write(EKLogLevel::Error, "dropped 2");
        {
            const CKQuietScope inner;
            const CKQuietScope notQuiet(false);
            tracer.Warn("dropped 3");
        }
        tracer.Warn("dropped 4");
        std::thread other([&tracer] { tracer.Info("other thread"); });
        other.join();
    }
    EXPECT_FALSE(CKQuietScope::IsQuiet());
    {
        const CKQuietScope notQuiet(false);
        tracer.Info("after");
    }
    EXPECT_EQ(Lines("quiet.log"),
              (QStringList{QStringLiteral("INFO|Test.Quiet|before"), QStringLiteral("INFO|Test.Quiet|other thread"),
                           QStringLiteral("INFO|Test.Quiet|after")}));
}

TEST(KLogNodeLine, AScopeGivesItsLineToItsThreadOnlyAndNests)
{
    EXPECT_EQ(CKNodeLineScope::Current(), 0);
    {
        const CKNodeLineScope outer(12);
        EXPECT_EQ(CKNodeLineScope::Current(), 12);
        {
            const CKNodeLineScope inner(40);
            EXPECT_EQ(CKNodeLineScope::Current(), 40);
            int seen = -1;
            std::thread other([&seen] { seen = CKNodeLineScope::Current(); });
            other.join();
            EXPECT_EQ(seen, 0);
            // A line that is not known is no line.
            const CKNodeLineScope unknown(-3);
            EXPECT_EQ(CKNodeLineScope::Current(), 0);
        }
        EXPECT_EQ(CKNodeLineScope::Current(), 12);
    }
    EXPECT_EQ(CKNodeLineScope::Current(), 0);
}

TEST(KLogCategory, SameNameGivesTheSameTracer)
{
    EXPECT_EQ(&CKLog::GetCategory("Test.Same"), &CKLog::GetCategory("Test.Same"));
    EXPECT_STREQ(CKLog::GetCategory("Test.Same").GetCategoryName(), "Test.Same");
    EXPECT_NE(&CKLog::GetCategory("Test.Same"), &CKLog::GetCategory("Test.Other"));
}

// A soft check answers its condition; a false one leaves file, line and condition at Error in
// "SoftCheck", a true one leaves nothing. The condition is evaluated once.
TEST_F(KLogTest, SoftCheckLogsAFalseConditionWithFileAndLineAndLetsTheCallerRecover)
{
    ASSERT_EQ(Configure(Route("SoftCheck", "checks", "checks.log") + QStringLiteral("log4j.rootLogger=OFF\n")), 0);
    int evaluations = 0;
    const int* pNothing = nullptr;
    const int value = 5;
    const int* pValue = &value;
    const auto guarded = [&](const int* pInput) {
        ++evaluations;
        return pInput;
    };
    const auto read = [&](const int* pInput) -> int {
        if (!KSOFT_CHECK(guarded(pInput) != nullptr))
            return -1;
        return *pInput;
    };

    EXPECT_EQ(read(pValue), 5);
    EXPECT_EQ(evaluations, 1);
    EXPECT_TRUE(Lines("checks.log").isEmpty());

    const int line = __LINE__ + 1;
    const bool held = KSOFT_CHECK(pNothing);
    EXPECT_FALSE(held);
    EXPECT_EQ(read(pNothing), -1);
    EXPECT_EQ(evaluations, 2);

    const QStringList lines = Lines("checks.log");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0),
              QStringLiteral("ERROR|SoftCheck|%1:%2: check failed: pNothing").arg(QLatin1String(__FILE__)).arg(line));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("ERROR|SoftCheck|%1:").arg(QLatin1String(__FILE__))))
        << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(1).endsWith(QStringLiteral(": check failed: guarded(pInput) != nullptr")))
        << lines.at(1).toStdString();
}

// Each file traces through the one category it names; the scoped method trace writes entry and
// exit to it.
TEST_F(KLogTest, EachFileTracesThroughItsOwnCategory)
{
    ASSERT_EQ(Configure(Route("Test.FileTrace", "file", "file.log") + Route("Test.FileTraceOther", "other", "other.log")
                        + QStringLiteral("log4j.rootLogger=OFF\n")),
              0);
    EXPECT_STREQ(KLOG_FILE_TRACER().GetCategoryName(), "Test.FileTrace");
    EXPECT_EQ(&KLOG_FILE_TRACER(), &KLOG_FILE_TRACER());
    EXPECT_STREQ(OtherFileTracer().GetCategoryName(), "Test.FileTraceOther");
    {
        const CMethodTrace trace(KLOG_FILE_TRACER(), "KLogTests::Scoped");
        KLOG_FILE_TRACER().Info("inside");
    }
    OtherFileTracer().Info("elsewhere");
    EXPECT_EQ(Lines("file.log"), (QStringList{QStringLiteral("TRACE|Test.FileTrace|KLogTests::Scoped"),
                                              QStringLiteral("INFO|Test.FileTrace|inside"),
                                              QStringLiteral("TRACE|Test.FileTrace|KLogTests::Scoped ends")}));
    EXPECT_EQ(Lines("other.log"), QStringList{QStringLiteral("INFO|Test.FileTraceOther|elsewhere")});
}

// The end line of the scoped method trace: on every way out, with the method's result, only once
// the method succeeded, or alone.
TEST_F(KLogTest, AMethodTraceEndsAsItsKindAndResultSay)
{
    ASSERT_EQ(Configure(Route("Test.Kinds", "kinds", "kinds.log") + QStringLiteral("log4j.rootLogger=OFF\n")), 0);
    const CKTracer tracer("Test.Kinds");
    enum EAction
    {
        Nothing,
        Succeed,
        ResultTrue,
        ResultFalse
    };
    const QString begin = QStringLiteral("TRACE|Test.Kinds|KLogTests::Kind");
    const QString end = begin + QStringLiteral(" ends");
    const struct
    {
        CMethodTrace::EKind kind;
        EAction action;
        QStringList expected;
    } cases[] = {
        {CMethodTrace::BeginAndEnd, Nothing, {begin, end}},
        {CMethodTrace::BeginAndEnd, Succeed, {begin, end}},
        {CMethodTrace::BeginAndEnd, ResultTrue, {begin, end + QStringLiteral(", result true")}},
        {CMethodTrace::BeginAndEnd, ResultFalse, {begin, end + QStringLiteral(", result false")}},
        {CMethodTrace::EndOnSuccess, Nothing, {begin}},
        {CMethodTrace::EndOnSuccess, Succeed, {begin, end}},
        {CMethodTrace::EndOnSuccess, ResultTrue, {begin, end + QStringLiteral(", result true")}},
        {CMethodTrace::EndOnSuccess, ResultFalse, {begin}},
        {CMethodTrace::EndOnly, Nothing, {end}},
        {CMethodTrace::EndOnly, ResultFalse, {end + QStringLiteral(", result false")}},
    };
    for (const auto& c : cases) {
        const qsizetype before = Lines("kinds.log").size();
        {
            CMethodTrace trace(tracer, "KLogTests::Kind", c.kind);
            if (c.action == Succeed) {
                trace.Succeeded();
            } else if (c.action != Nothing) {
                EXPECT_EQ(trace.Result(c.action == ResultTrue), c.action == ResultTrue);
            }
        }
        EXPECT_EQ(Lines("kinds.log").mid(before), c.expected) << int(c.kind) << " " << int(c.action);
    }
}
}

namespace KLogTests
{
// A log that cannot be written (its disk full, the file over the size limit) loses the entry and
// nothing else: the program that traces goes on, and so does every other log.
TEST_F(KLogTest, ALogThatCannotBeWrittenLosesTheEntryAndNothingElse)
{
    ASSERT_EQ(Configure(Route("Test.Full", "full", "unused.log")
                            .replace(QStringLiteral("${LogDir}/unused.log"), QStringLiteral("/dev/full"))
                        + Route("Test.Fine", "fine", "fine.log")),
              0);
    const CKTracer full("Test.Full");
    const CKTracer fine("Test.Fine");
    EXPECT_NO_THROW(full.Error("lost %s", "entry"));
    EXPECT_NO_THROW(full.Warn("another %d", 2));
    EXPECT_NO_THROW(fine.Error("kept %s", "entry"));
    EXPECT_EQ(Lines("fine.log"), QStringList{QStringLiteral("ERROR|Test.Fine|kept entry")});
}
// A log file is opened in its folder, for appending, never through a link: a link at its name
// (to a file root alone may write) is neither written through nor replaced, and the other logs go
// on; a log folder that another account can change gets no log at all. A log over its size rolls
// over by renames in its folder.
TEST_F(KLogTest, ALogIsOpenedInItsFolderAndNeverThroughALink)
{
    ASSERT_TRUE(QDir().mkpath(LogDir()));
    QTemporaryDir victims;
    const QString victim = victims.filePath(QStringLiteral("victim.conf"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("root's own\n");
    }
    ASSERT_TRUE(QFile::link(victim, QDir(LogDir()).filePath(QStringLiteral("linked.log"))));
    // A folder every account may write, on the way to another log (as root only: another account's
    // folder is what the rule is about).
    const QString open = m_dir.filePath(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkpath(open + QStringLiteral("/logs")));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0777), 0);
    ASSERT_EQ(Configure(Route("Test.Linked", "linked", "linked.log") + Route("Test.Fine", "fine", "fine.log")
                        + Route("Test.Open", "open", "unused.log")
                              .replace(QStringLiteral("${LogDir}/unused.log"), open + QStringLiteral("/logs/open.log"))
                        + Route("Test.Rolled", "rolled", "rolled.log")
                              .replace(QStringLiteral("org.apache.log4j.FileAppender"),
                                       QStringLiteral("org.apache.log4j.RollingFileAppender"))
                        + QStringLiteral("log4j.appender.rolled.MaxFileSize=1KB\n"
                                         "log4j.appender.rolled.MaxBackupIndex=2\n")),
              0);
    ::testing::internal::CaptureStderr();
    CKLog::GetCategory("Test.Linked").Error("through %s", "the link");
    CKLog::GetCategory("Test.Open").Error("into %s", "a folder others may write");
    CKLog::GetCategory("Test.Fine").Error("kept %s", "entry");
    const CKTracer& rolled = CKLog::GetCategory("Test.Rolled");
    for (int line = 0; line < 40; ++line)
        rolled.Error("line %02d %s", line, std::string(80, 'x').c_str());
    const std::string said = ::testing::internal::GetCapturedStderr();

    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("root's own\n"));
    EXPECT_TRUE(QFileInfo(QDir(LogDir()).filePath(QStringLiteral("linked.log"))).isSymLink());
    EXPECT_NE(said.find("linked.log is not written"), std::string::npos) << said;
    EXPECT_EQ(Lines("fine.log"), QStringList{QStringLiteral("ERROR|Test.Fine|kept entry")});
    if (::geteuid() == 0) {
        EXPECT_FALSE(QFileInfo::exists(open + QStringLiteral("/logs/open.log")));
        EXPECT_NE(
            said.find(
                (open + QStringLiteral(" is a folder of mode 0777 that another account may write")).toStdString()),
            std::string::npos)
            << said;
    }
    // Rolled over in its folder: the newest lines in the log, the older in .1 and .2, the oldest gone.
    const QStringList now = Lines("rolled.log");
    const QStringList before = Lines("rolled.log.1");
    ASSERT_FALSE(now.isEmpty());
    ASSERT_FALSE(before.isEmpty());
    EXPECT_FALSE(Lines("rolled.log.2").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(LogDir()).filePath(QStringLiteral("rolled.log.3"))));
    EXPECT_TRUE(now.back().startsWith(QStringLiteral("ERROR|Test.Rolled|line 39 ")));
    EXPECT_LE(QFileInfo(QDir(LogDir()).filePath(QStringLiteral("rolled.log"))).size(), 1024 + 128);
    EXPECT_LT(before.size() + now.size() + Lines("rolled.log.2").size(), 40);
    // The files the logs are written to, as the configuration names them.
    const std::vector<std::string> logs = CKLog::GetLogFiles();
    EXPECT_NE(std::find(logs.begin(), logs.end(),
                        QFile::encodeName(QDir(LogDir()).filePath(QStringLiteral("fine.log"))).toStdString()),
              logs.end());
}

// A log folder another account may write, sticky (1777) or a group's (2775), gets no log, and
// what another account made at a log's name gets no line: each is named once, with the folder or
// the file, its owner and its mode, however often the logging is configured anew; the other logs
// go on. A folder that others may write by the time a log rolls over ends that log there, named
// once: the names it would free are not left to another account.
TEST_F(KLogTest, ALogFolderOrFileAnotherAccountCanChangeGetsNoLineAndIsNamedOnce)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root gives folders and files to another account";
    const QString sticky = m_dir.filePath(QStringLiteral("sticky"));
    const QString group = m_dir.filePath(QStringLiteral("group"));
    for (const QString& folder : {sticky, group, LogDir()})
        ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(sticky).constData(), 01777), 0);
    ASSERT_EQ(::chown(QFile::encodeName(group).constData(), 0, 65534), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(group).constData(), 02775), 0);
    // What the other account made first: a file at a log's name in the sticky folder, and its
    // link at a log's name (in a folder of root's: moved there, say).
    const QString theirs = sticky + QStringLiteral("/theirs.log");
    {
        QFile file(theirs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
    const QString target = m_dir.filePath(QStringLiteral("target"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("root's own\n");
    }
    const QString link = QDir(LogDir()).filePath(QStringLiteral("link.log"));
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
    const QString body =
        Route("Test.Sticky", "sticky", "unused.log").replace(QStringLiteral("${LogDir}/unused.log"), theirs)
        + Route("Test.Group", "group", "unused.log")
              .replace(QStringLiteral("${LogDir}/unused.log"), group + QStringLiteral("/group.log"))
        + Route("Test.Link", "link", "link.log") + Route("Test.Kept", "kept", "kept.log")
        + Route("Test.Rolled", "rolled", "rolled.log")
              .replace(QStringLiteral("org.apache.log4j.FileAppender"),
                       QStringLiteral("org.apache.log4j.RollingFileAppender"))
        + QStringLiteral("log4j.appender.rolled.MaxFileSize=1KB\n"
                         "log4j.appender.rolled.MaxBackupIndex=2\n");
    ::testing::internal::CaptureStderr();
    for (int configured = 0; configured < 3; ++configured) {
        ASSERT_EQ(Configure(body), 0);
        for (const char* category : {"Test.Sticky", "Test.Group", "Test.Link", "Test.Kept"})
            CKLog::GetCategory(category).Error("line %d of %s", configured, category);
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    const auto count = [&said](const QString& text) {
        const std::string wanted = text.toStdString();
        int found = 0;
        for (size_t at = said.find(wanted); at != std::string::npos; at = said.find(wanted, at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(count(QStringLiteral("The log %1 is not written: %2 is a folder of mode 1777 that another account may "
                                   "write (sticky is not enough for a folder of the program's own files) (it belongs "
                                   "to the user id 0)")
                        .arg(theirs, sticky)),
              1)
        << said;
    EXPECT_EQ(count(QStringLiteral("The log %1/group.log is not written: %1 is a folder of mode 2775 that another "
                                   "account may write (it belongs to the user id 0)")
                        .arg(group)),
              1)
        << said;
    EXPECT_EQ(count(QStringLiteral("The log %1 is not written: %1 is a symbolic link of mode 0777 that neither this "
                                   "program's account nor root made (it belongs to the user id 65534)")
                        .arg(link)),
              1)
        << said;
    EXPECT_EQ(said.find("too many"), std::string::npos) << said;
    QFile file(theirs);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.size(), 0);
    EXPECT_FALSE(QFileInfo::exists(group + QStringLiteral("/group.log")));
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("root's own\n"));
    EXPECT_EQ(Lines("kept.log").size(), 3);

    // The log folder is made writable by others while the log is written: at its rollover the
    // log ends there, named once, and nothing is renamed or made.
    ::testing::internal::CaptureStderr();
    const CKTracer& rolled = CKLog::GetCategory("Test.Rolled");
    rolled.Error("first %s", std::string(80, 'x').c_str());
    ASSERT_EQ(::chmod(QFile::encodeName(LogDir()).constData(), 01777), 0);
    for (int line = 0; line < 40; ++line)
        rolled.Error("line %02d %s", line, std::string(80, 'x').c_str());
    const std::string rolling = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(::chmod(QFile::encodeName(LogDir()).constData(), 0755), 0);
    const std::string ended = QStringLiteral("The log %1 is not written: %2 is a folder of mode 1777")
                                  .arg(QDir(LogDir()).filePath(QStringLiteral("rolled.log")), LogDir())
                                  .toStdString();
    const size_t first = rolling.find(ended);
    EXPECT_NE(first, std::string::npos) << rolling;
    EXPECT_EQ(rolling.find(ended, first + 1), std::string::npos) << rolling;
    EXPECT_FALSE(QFileInfo::exists(QDir(LogDir()).filePath(QStringLiteral("rolled.log.1"))));
    EXPECT_FALSE(Lines("rolled.log").isEmpty());
    EXPECT_LE(QFileInfo(QDir(LogDir()).filePath(QStringLiteral("rolled.log"))).size(), 1024 + 128);
}
// A refused log reaches the program's own notice too (the console writes it into its message
// log), once while its cause lasts, however often the logging is configured anew; once the folder
// is fit again the log is written, and a refusal after that is named again.
TEST_F(KLogTest, ARefusedLogIsHandedToTheProgramsNoticeOncePerCause)
{
    static QStringList s_heard;
    s_heard.clear();
    CKLog::SetRefusalNotice([](const char* text) { s_heard << QString::fromUtf8(text); });
    struct CUnset
    {
        ~CUnset() { CKLog::SetRefusalNotice(nullptr); }
    } unset;
    const QString shared = m_dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    const QString log = shared + QStringLiteral("/shared.log");
    const QString body =
        Route("Test.Shared", "shared", "unused.log").replace(QStringLiteral("${LogDir}/unused.log"), log);
    const QString refused = QStringLiteral(
                                "The log %1 is not written: %2 is a folder of mode 0777 that another account "
                                "may write")
                                .arg(log, shared);
    const auto configureWithMode = [&](mode_t mode) {
        ::testing::internal::CaptureStderr();
        const bool changed = ::chmod(QFile::encodeName(shared).constData(), mode) == 0;
        const int configured = Configure(body);
        CKLog::GetCategory("Test.Shared").Error("an entry");
        ::testing::internal::GetCapturedStderr();
        return changed && configured == 0;
    };
    for (int configured = 0; configured < 3; ++configured)
        ASSERT_TRUE(configureWithMode(0777));
    ASSERT_EQ(s_heard.size(), 1) << qPrintable(s_heard.join(QLatin1Char('\n')));
    EXPECT_TRUE(s_heard.front().startsWith(refused)) << qPrintable(s_heard.front());
    EXPECT_FALSE(QFileInfo::exists(log));

    ASSERT_TRUE(configureWithMode(0755));
    EXPECT_EQ(s_heard.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(log));
    ASSERT_TRUE(configureWithMode(0777));
    ASSERT_TRUE(configureWithMode(0777));
    ASSERT_EQ(s_heard.size(), 2) << qPrintable(s_heard.join(QLatin1Char('\n')));
    EXPECT_TRUE(s_heard.back().startsWith(refused)) << qPrintable(s_heard.back());
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0755), 0);
}
}
