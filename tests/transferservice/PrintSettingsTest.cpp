// The printing settings of the service and a printing program that cannot start. A setting that is
// no whole number within its range, or a memory bound below what the printing child needs to
// start and print a plain page, is not taken: one event names the setting, its value, why and
// the value used instead, and the pages print. A printing child that cannot start is one event
// with its cause, not a failure per page and cycle: the pages wait unmarked and print once it
// starts.

#include "TransferAgentFixture.h"

#include "transferconfig/model/TransferServiceNames.h"
#include "transferconfig/printing/CHtmlPrintProcess.h"
#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"
#include "transferservice/agent/PrintSettings.h"

#include "platform/sys/SettingsFile.h"

#include <memory>
#include <optional>

namespace TransferAgentTests
{
namespace
{
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kBounded = false; // a sanitizer build bounds no printing child
#else
constexpr bool kBounded = true;
#endif

const QString kMemory = QLatin1String(TransferServiceNames::PRINT_MEMORY_LIMIT_KEY);

// The settings file of the lines, as an administrator writes it, read as the service reads it.
std::optional<QVariantMap> SettingsOf(const QTemporaryDir& folder, const QByteArray& lines)
{
    const QString path = folder.filePath(QStringLiteral("service.conf"));
    if (!WriteFile(path, "[General]\n" + lines))
        return std::nullopt;
    const platform::SOwnSettings settings = platform::ReadOwnSettings(path);
    if (settings.result != platform::EPlainOpen::Opened)
        return std::nullopt;
    return settings.values;
}

QString TextOf(const CProcEvent& event)
{
    return event.GetMessageText(0);
}

// Writes a stand-in of the printing child that notes the data bound it runs under (in KB, as the
// shell tells it) and hands the page to the real child.
QString NotingChild(const QTemporaryDir& tools, const QString& noted)
{
    const QString child = tools.filePath(QStringLiteral("noting-child"));
    const QByteArray body = "#!/bin/sh\nulimit -d >> '" + QFile::encodeName(noted) + "'\nexec '"
                            + QFile::encodeName(TestPaths::BuildDir()) + "/bin/XferService' \"$@\"\n";
    if (!WriteFile(child, body) || !QFile::setPermissions(child, QFile::ReadOwner | QFile::ExeOwner))
        return QString();
    return child;
}
} // namespace

// Each setting is taken when it is a whole number (digits only) within its range; a missing one
// gives its default silently, any other value its default with one event that names the setting,
// the value as written, why, and what is used instead.
TEST(PrintSettings, ASettingIsTakenWhenItIsAWholeNumberInItsRangeAndNamedWhenNot)
{
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
    const qint64 defaultMemory = CHtmlPrintProcess::DefaultMemoryLimit;
    const QString memoryInstead = QStringLiteral("1073741824 octets (1024 MB) is used instead.");
    const QString noOctets = QStringLiteral("is no whole number of octets");
    const QString belowFloor = QStringLiteral(
        "is less than the 128 MB the printing program needs to start and print a plain page");
    const struct
    {
        const char* what;
        QByteArray lines;
        int timeLimitMs;
        qint64 sizeLimit;
        qint64 memoryLimit;
        QStringList events; // the texts of the events, in the order of the settings
    } cases[] = {
        {"nothing set", "", 60000, 16777216, defaultMemory, {}},
        {"sound values",
         "PrintTimeLimitMs=30000\nPrintSizeLimit=1048576\nPrintMemoryLimit=268435456\n",
         30000,
         1048576,
         268435456,
         {}},
        {"the floor itself",
         "PrintMemoryLimit=134217728\n",
         60000,
         16777216,
         CHtmlPrintProcess::MinimumMemoryLimit,
         {}},
        {"64, meant as MB",
         "PrintMemoryLimit=64\n",
         60000,
         16777216,
         defaultMemory,
         {QStringLiteral("The setting PrintMemoryLimit of the transfer service is not taken: its value \"64\" ")
          + belowFloor + QStringLiteral(". ") + memoryInstead}},
        {"1000000, meant as KB",
         "PrintMemoryLimit=1000000\n",
         60000,
         16777216,
         defaultMemory,
         {QStringLiteral("its value \"1000000\" ") + belowFloor}},
        {"just below the floor",
         "PrintMemoryLimit=134217727\n",
         60000,
         16777216,
         defaultMemory,
         {QStringLiteral("its value \"134217727\" ") + belowFloor}},
        {"0",
         "PrintMemoryLimit=0\n",
         60000,
         16777216,
         defaultMemory,
         {QStringLiteral("its value \"0\" ") + belowFloor}},
        {"64MB",
         "PrintMemoryLimit=64MB\n",
         60000,
         16777216,
         defaultMemory,
         {QStringLiteral("its value \"64MB\" ") + noOctets + QStringLiteral(". ") + memoryInstead}},
        {"abc", "PrintMemoryLimit=abc\n", 60000, 16777216, defaultMemory, {QStringLiteral("\"abc\" ") + noOctets}},
        {"negative", "PrintMemoryLimit=-1\n", 60000, 16777216, defaultMemory, {QStringLiteral("\"-1\" ") + noOctets}},
        {"empty", "PrintMemoryLimit=\n", 60000, 16777216, defaultMemory, {QStringLiteral("\"\" ") + noOctets}},
        {"a fraction",
         "PrintMemoryLimit=268435456.5\n",
         60000,
         16777216,
         defaultMemory,
         {QStringLiteral("\"268435456.5\" ") + noOctets}},
        {"grouped digits",
         "PrintMemoryLimit=1,000,000,000\n",
         60000,
         16777216,
         defaultMemory,
         {QStringLiteral("\"1,000,000,000\" ") + noOctets}},
        {"beyond any number",
         "PrintMemoryLimit=99999999999999999999\n",
         60000,
         16777216,
         defaultMemory,
         {QStringLiteral("\"99999999999999999999\" is more than 9223372036854775807 octets")}},
        {"the budget in words",
         "PrintTimeLimitMs=60s\nPrintSizeLimit=16MiB\n",
         60000,
         16777216,
         defaultMemory,
         {QStringLiteral("The setting PrintTimeLimitMs of the transfer service is not taken: its value \"60s\" is no "
                         "whole number of milliseconds. 60000 ms is used instead."),
          QStringLiteral("The setting PrintSizeLimit of the transfer service is not taken: its value \"16MiB\" is no "
                         "whole number of octets. 16777216 octets is used instead.")}},
        {"a budget of nothing",
         "PrintTimeLimitMs=0\nPrintSizeLimit=0\n",
         60000,
         16777216,
         defaultMemory,
         {QStringLiteral("\"0\" leaves no time to print a page"),
          QStringLiteral("\"0\" leaves no room for the text of a page")}},
        {"a time beyond an int",
         "PrintTimeLimitMs=2147483648\n",
         60000,
         16777216,
         defaultMemory,
         {QStringLiteral("\"2147483648\" is more than 2147483647 milliseconds")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const std::optional<QVariantMap> settings = SettingsOf(folder, c.lines);
        ASSERT_TRUE(settings);
        const PrintSettings::SValues values = PrintSettings::Read(*settings);
        EXPECT_EQ(values.timeLimitMs, c.timeLimitMs);
        EXPECT_EQ(values.sizeLimit, c.sizeLimit);
        EXPECT_EQ(values.memoryLimit, c.memoryLimit);
        ASSERT_EQ(values.notTaken.size(), std::size_t(c.events.size()));
        for (std::size_t index = 0; index < values.notTaken.size(); ++index) {
            EXPECT_EQ(values.notTaken[index].GetCode(), TransferServiceEvents::SETTING_NOT_TAKEN);
            EXPECT_TRUE(TextOf(values.notTaken[index]).contains(c.events[qsizetype(index)]))
                << qPrintable(TextOf(values.notTaken[index]));
        }
    }
    QCoreApplication::removeTranslator(&catalogue);
}

// The memory bound an administrator writes in another unit, or not as a number, is named once and
// the default is used: the pages print. A sound value is used as it is.
TEST_F(TransferAgent, APrintMemoryLimitNotTakenIsNamedOnceAndThePagesPrint)
{
    const struct
    {
        const char* value;
        bool taken;
        QByteArray kilobytes; // the child's data bound, as the shell tells it
    } cases[] = {
        {"64", false, "1048576"},  {"1000000", false, "1048576"}, {"64MB", false, "1048576"},
        {"abc", false, "1048576"}, {"268435456", true, "262144"},
    };
    QTranslator catalogue;
    ASSERT_TRUE(InstallCatalogue(catalogue));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        SetUp();
        Install(Configuration(
            {Directory(QStringLiteral("reports"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, false, true)}));
        const QString reports = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("reports"));
        QDir(reports).removeRecursively();
        QDir().mkpath(reports + QStringLiteral("/printed"));
        ASSERT_TRUE(WriteFile(reports + QStringLiteral("/ok.html"), PagedHtml(1)));
        ASSERT_TRUE(WriteFile(reports + QStringLiteral("/report.html"), PagedHtml(2)));
        QTemporaryDir tools;
        const QString noted = tools.filePath(QStringLiteral("noted"));
        const QString child = NotingChild(tools, noted);
        ASSERT_FALSE(child.isEmpty());
        const std::optional<QVariantMap> settings = SettingsOf(tools, "PrintMemoryLimit=" + QByteArray(c.value) + '\n');
        ASSERT_TRUE(settings);
        QTemporaryDir pdf;
        CFileTransferAgent agent(ConfigurationPath());
        agent.SetPrintSettings(PrintSettings::Read(*settings));
        agent.SetPdfOutputDirectory(pdf.path());
        agent.SetPrintProgram(child);
        for (int cycle = 0; cycle < 2; ++cycle) {
            ASSERT_TRUE(agent.Execute());
            ASSERT_TRUE(agent.WaitForPrinting(kPrintingWaitMs));
        }

        const QStringList named = LinesWith(EventLog(), QString::number(TransferServiceEvents::SETTING_NOT_TAKEN))
                                      .filter(QLatin1Char('"') + QLatin1String(c.value) + QLatin1Char('"'));
        EXPECT_EQ(Logged(TransferServiceEvents::SETTING_NOT_TAKEN), c.taken ? 0 : 1);
        if (!c.taken) {
            ASSERT_EQ(named.size(), 1);
            EXPECT_TRUE(named.front().contains(kMemory)) << qPrintable(named.front());
            EXPECT_TRUE(named.front().contains(QStringLiteral("1073741824"))) << qPrintable(named.front());
        }
        EXPECT_EQ(Files(pdf.path()), (QStringList{QStringLiteral("ok.pdf"), QStringLiteral("report.pdf")}));
        EXPECT_EQ(Files(reports + QStringLiteral("/printed")),
                  (QStringList{QStringLiteral("ok.html"), QStringLiteral("report.html")}));
        EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 0);
        EXPECT_EQ(Logged(TransferServiceEvents::PRINT_PROGRAM_NOT_STARTED), 0);
        if (kBounded) {
            EXPECT_EQ(ReadFile(noted), c.kilobytes + '\n' + c.kilobytes + '\n');
        }
    }
    QCoreApplication::removeTranslator(&catalogue);
}

// A printing child that cannot start (no program, or one its loader cannot map under a bound that
// is too small) is named once with its cause over the cycles; the pages are neither failed nor
// refused and wait in their folders, and print once the child starts. The same cause after a child
// started is named again.
TEST_F(TransferAgent, APrintingChildThatCannotStartIsNamedOnceAndThePagesWait)
{
    const QString program = TestPaths::BuildDir() + QStringLiteral("/bin/XferService");
    const struct
    {
        const char* what;
        QString program;
        qint64 memoryLimit; // a bound its loader cannot map its libraries in (a test's own, below the floor)
        QString cause;
    } cases[] = {
        {"no program", TestPaths::BuildDir() + QStringLiteral("/bin/no-such-printing-program"), 0,
         QStringLiteral("No such file or directory")},
        {"a bound the loader cannot map in", program, 1000000, QStringLiteral("error while loading shared libraries")},
    };
    QTranslator catalogue;
    ASSERT_TRUE(InstallCatalogue(catalogue));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.memoryLimit > 0 && !kBounded)
            continue;
        SetUp();
        Install(Configuration(
            {Directory(QStringLiteral("reports"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, false, true),
             Directory(QStringLiteral("runs"), FT_LOG, false, QStringLiteral("*.log"), false, false, true)}));
        QStringList pages;
        for (const char* folder : {"reports", "runs"}) {
            const QString path = Local(QStringLiteral("Ondrivo-1"), QLatin1String(folder));
            QDir(path).removeRecursively();
            QDir().mkpath(path + QStringLiteral("/printed"));
            for (const char* name : {"/ok.html", "/report.html"}) {
                pages << path + QLatin1String(name);
                ASSERT_TRUE(WriteFile(pages.last(), PagedHtml(1)));
            }
        }
        QTemporaryDir pdf;
        CFileTransferAgent agent(ConfigurationPath());
        agent.SetPdfOutputDirectory(pdf.path());
        agent.SetPrintProgram(c.program);
        agent.SetPrintMemoryLimit(c.memoryLimit);
        const auto cycles = [&](int count) {
            for (int cycle = 0; cycle < count; ++cycle) {
                ASSERT_TRUE(agent.Execute());
                ASSERT_TRUE(agent.WaitForPrinting(kPrintingWaitMs));
            }
        };
        cycles(3);

        // One event, naming the program and the cause; one child tried per cycle, not one per page.
        const QStringList named = LinesWith(EventLog(),
                                            QString::number(TransferServiceEvents::PRINT_PROGRAM_NOT_STARTED));
        ASSERT_EQ(Logged(TransferServiceEvents::PRINT_PROGRAM_NOT_STARTED), 1);
        EXPECT_TRUE(named.last().contains(c.program)) << qPrintable(named.last());
        EXPECT_TRUE(named.last().contains(c.cause)) << qPrintable(named.last());
        EXPECT_EQ(Traced(QStringLiteral("' within ")).size(), 3);
        EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 0);
        EXPECT_EQ(KeptRefusals(ConfigurationPath()), 0);
        for (const QString& page : pages)
            EXPECT_TRUE(QFileInfo::exists(page)) << qPrintable(page);
        EXPECT_TRUE(Files(pdf.path()).isEmpty());

        // The cause gone, every page prints.
        agent.SetPrintProgram(program);
        agent.SetPrintMemoryLimit(0);
        cycles(1);
        EXPECT_EQ(Files(pdf.path()).size(), 4);
        for (const QString& page : pages)
            EXPECT_FALSE(QFileInfo::exists(page)) << qPrintable(page);
        EXPECT_EQ(Logged(TransferServiceEvents::PRINT_PROGRAM_NOT_STARTED), 1);

        // Back again, it is named again.
        const QString again = QFileInfo(pages.front()).absolutePath() + QStringLiteral("/again.html");
        ASSERT_TRUE(WriteFile(again, PagedHtml(1)));
        agent.SetPrintProgram(c.program);
        agent.SetPrintMemoryLimit(c.memoryLimit);
        cycles(2);
        EXPECT_EQ(Logged(TransferServiceEvents::PRINT_PROGRAM_NOT_STARTED), 2);
        EXPECT_TRUE(QFileInfo::exists(again));
        EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 0);
    }
    QCoreApplication::removeTranslator(&catalogue);
}
} // namespace TransferAgentTests
