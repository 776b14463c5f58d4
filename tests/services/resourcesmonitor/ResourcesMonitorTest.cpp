/*
 * Checks how memory and disk figures are read from texts, judged against three percentage levels
 * and reported as events. Where fixed figures are needed, a test puts a prepared text into the
 * fixture's m_pTexts and sets the levels in the configuration. It then asks the monitor, a
 * CDiskSpaceInfo or a CResourcesMonitorEventThread for a state and compares that with the event.
 * Text and levels have to be in place before the check that uses them. The tests on the real
 * computer swap in CSystemResourceTexts and can only compare the figures with each other. The rest
 * covers start-up by system type, the timer and the announcing of changes.
 */
#include "CMonitorFixture.h"
#include "tests/services/eventlogger/CLoggedEvents.h"
#include "tests/support/TraceCapture.h"

#include "core/procevent/CProcEvent.h"
#include "services/dispatcher/CBaseEvent.h"
#include "services/dispatcher/CEventDispatcher.h"
#include "services/dispatcher/CEventSubscriber.h"
#include "services/registry/CComponentService.h"
#include "services/registry/CEmergencyException.h"
#include "services/resourcesmonitor/CDiskSpaceInfo.h"
#include "services/resourcesmonitor/CResourcesMonitorEventError.h"
#include "services/resourcesmonitor/CResourcesMonitorEventThread.h"
#include "services/resourcesmonitor/CSystemResourceTexts.h"
#include "services/resourcesmonitor/ResourceTextParsing.h"

#include <QCoreApplication>
#include <QDir>

#include <vector>

using namespace ResourcesMonitor;

namespace
{
// 965 MB divided by 3.1 gives about 311.29 MB, the size that the disk quotas below refer to.
constexpr double UsableOfInstrument = 965 / 3.1;

// Collects the disk limit events that go through the dispatcher. It subscribes on construction, so
// it has to exist before the check whose events it should see.
class CLimitEventRecorder : public CEventSubscriber
{
public:
    CLimitEventRecorder() { CEventDispatcher::Instance().Subscribe(this, EVENT_DISK_LIMIT); }
    // The return value tells whether the event was one of the expected type; another type is left
    // unrecorded and reported as not handled.
    bool HandleApplEvent(CBaseEvent* pEvent) override
    {
        auto* pLimit = dynamic_cast<CResourcesMonitorEventError*>(pEvent);
        if (pLimit)
            m_events.push_back(pLimit->GetProcEvent());
        return pLimit != nullptr;
    }
    std::vector<CProcEvent> m_events;
};
}

TEST(LimitExceededTexts, StatesAndTextsConvertBothWays)
{
    // Each pair is converted in both directions, so a text changed on one side only shows up here.
    const std::pair<ELimitExceeded, const char*> states[] = {{LIMIT_OK, "LIMIT_OK"},
                                                             {LIMIT_WARNING, "LIMIT_WARNING"},
                                                             {LIMIT_ERROR, "LIMIT_ERROR"},
                                                             {LIMIT_FATAL, "LIMIT_FATAL"}};
    for (const auto& [state, text] : states) {
        EXPECT_EQ(ConvertLimitExceededToText(state), QLatin1String(text));
        // Starts as LIMIT_OK, so for the other three states the comparison below proves that the
        // conversion wrote its result.
        ELimitExceeded read = LIMIT_OK;
        EXPECT_TRUE(ConvertLimitExceededFromText(QLatin1String(text), read));
        EXPECT_EQ(read, state);
    }
    // 7 lies outside the four states; the conversion answers with a placeholder text instead of
    // failing.
    EXPECT_EQ(ConvertLimitExceededToText(static_cast<ELimitExceeded>(7)),
              QStringLiteral("<unknown disk limit status>"));
    // Preset to a value that neither refused text stands for, to show that a failed conversion
    // leaves its output alone. The comparison is case-sensitive, and the placeholder text does not
    // convert back.
    ELimitExceeded unchanged = LIMIT_WARNING;
    EXPECT_FALSE(ConvertLimitExceededFromText(QStringLiteral("limit_fatal"), unchanged));
    EXPECT_FALSE(ConvertLimitExceededFromText(QStringLiteral("<unknown disk limit status>"), unchanged));
    EXPECT_EQ(unchanged, LIMIT_WARNING);
}

using ResourcesMonitorTest = CMonitorFixture;

// Used memory is the total less free, buffers and cached, and the reported free figure includes
// buffers and cache. In the "spaces" case free is 100 + 50 + 25 = 175 and used is 1000 - 175 =
// 825.
TEST_F(ResourcesMonitorTest, MemoryFiguresAreReadFromTheText)
{
    struct Case
    {
        const char* name;
        QString text;
        bool ok;
        double total;
        double used;
        double free;
        // The key that the failure event has to name; nullptr where the reading succeeds.
        const char* missing;
    };
    // The number of blanks after the colon does not matter, but the unit does: a total in MB
    // counts as a missing MemTotal. With an empty text all keys are missing and the event names
    // the first one, MemTotal.
    const Case cases[] = {
        {"instrument", CFakeResourceTexts::InstrumentMemory(), true, 126420, 28596, 97824, nullptr},
        {"spaces", QStringLiteral("MemTotal:1000 kB\nMemFree:    100 kB\nBuffers: 50 kB\nCached: 25 kB\n"), true, 1000,
         825, 175, nullptr},
        {"no buffers", QStringLiteral("MemTotal: 1000 kB\nMemFree: 100 kB\nCached: 25 kB\n"), false, 1000, 0, 0,
         "Buffers"},
        {"no cached", QStringLiteral("MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 5 kB\n"), false, 1000, 0, 0,
         "Cached"},
        {"other unit", QStringLiteral("MemTotal: 1000 MB\nMemFree: 100 kB\nBuffers: 5 kB\nCached: 1 kB\n"), false, 0, 0,
         0, "MemTotal"},
        {"empty", QString(), false, 0, 0, 0, "MemTotal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_pTexts->SetMemory(c.text);
        double total = 0;
        double used = 0;
        double free = 0;
        QList<CProcEvent> events;
        // An ASSERT leaves the whole test function, so a wrong result here also skips the
        // remaining cases.
        ASSERT_EQ(m_pMonitor->GetMemoryInfo(total, used, free, events), c.ok);
        if (c.ok) {
            EXPECT_TRUE(events.isEmpty());
            EXPECT_EQ(total, c.total);
            EXPECT_EQ(used, c.used);
            EXPECT_EQ(free, c.free);
        } else {
            ASSERT_EQ(events.size(), 1);
            EXPECT_EQ(events[0].GetCode(), CODE_MEASUREMENT_FAILED);
            EXPECT_EQ(events[0].GetType(), ERROR);
            EXPECT_EQ(events[0].GetParameter(0).toString(), QLatin1String(c.missing));
            // The total is stored before the later keys are looked up. It is therefore 1000 when
            // Buffers or Cached is missing, and 0 when MemTotal itself cannot be read.
            EXPECT_EQ(total, c.total);
        }
    }
}

TEST_F(ResourcesMonitorTest, MemoryFiguresAreTracedInTheShortestForm)
{
    // The capture has to exist before GetMemoryInfo runs, or the trace line would be missed.
    CTraceCapture traces({"ResourcesMonitor"});
    ASSERT_TRUE(traces.IsReady());
    // Free is 1000000 + 500 + 0 = 1000500 and used is 16384000 - 1000500 = 15383500. The figures
    // have eight digits on purpose: Qt's default of six significant digits would turn 16384000
    // into 1.6384e+07.
    m_pTexts->SetMemory(QStringLiteral("MemTotal: 16384000 kB\nMemFree: 1000000 kB\nBuffers: 500 kB\nCached: 0 kB\n"));
    double total = 0;
    double used = 0;
    double free = 0;
    QList<CProcEvent> events;
    ASSERT_TRUE(m_pMonitor->GetMemoryInfo(total, used, free, events));
    EXPECT_EQ(traces.Count(QStringLiteral(": Total=16384000, Used=15383500, Free=1000500")), 1);
}

TEST_F(ResourcesMonitorTest, MemoryFiguresOfThisComputerAddUp)
{
    // From here on the monitor reads the running system, so only relations between the figures can
    // be checked.
    m_pMonitor->SetResourceTexts(std::make_shared<CSystemResourceTexts>(m_dir.path(), m_dir.path()));
    double total = 0;
    double used = 0;
    double free = 0;
    QList<CProcEvent> events;
    ASSERT_TRUE(m_pMonitor->GetMemoryInfo(total, used, free, events));
    EXPECT_GT(total, 0);
    EXPECT_GE(free, 0);
    // Exact equality is fine for doubles here, because whole kB counts of this size are
    // represented without rounding.
    EXPECT_EQ(used + free, total);
}

// The usable size is the total of the /dev/hda2 line divided by 3.1, so 310 MB give 100 MB.
// Whenever that line is absent, incomplete or has a total of 0, the size falls back to 330000.
TEST_F(ResourcesMonitorTest, UsableDiskSizeIsAThirdOfTheSizingVolume)
{
    struct Case
    {
        const char* name;
        QString disk;
        double usable;
    };
    // The hda20 row makes sure that the device name is matched as a whole: a plain search for
    // /dev/hda2 would find it and take 500 as the total.
    const Case cases[] = {
        {"instrument", CFakeResourceTexts::InstrumentDisk(), UsableOfInstrument},
        {"other size", CFakeResourceTexts::InstrumentDisk(260, 310), 100.0},
        {"no sizing line", CFakeResourceTexts::DiskFree({QStringLiteral("/dev/hda1 965 260 526 43% /")}), 330000.0},
        {"short sizing line", CFakeResourceTexts::DiskFree({QStringLiteral("/dev/hda2 965 110 806")}), 330000.0},
        {"empty sizing volume", CFakeResourceTexts::DiskFree({QStringLiteral("/dev/hda2 0 0 0 0% /mnt/backup")}),
         330000.0},
        {"device inside another name", CFakeResourceTexts::DiskFree({QStringLiteral("/dev/hda20 500 1 1 1% /x")}),
         330000.0},
        {"empty text", QString(), 330000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_pTexts->SetDisk(c.disk);
        // A new object for each text, so that no size is carried over from the case before.
        CDiskSpaceInfo info(*m_pTexts);
        EXPECT_DOUBLE_EQ(info.GetUsableDiskSize(), c.usable);
    }
}

// The quota is used * 100 / usable, and a state applies once its level is exceeded: low gives a
// warning, high an error and high2 a fatal state. With 260 of 311.29 MB the quota is 83.5 %, so
// levels 70/80/90 give an error, as 83.5 is above 80 but not above 90.
TEST_F(ResourcesMonitorTest, DiskLimitLevelsGiveTheirStatesAndEvents)
{
    struct Case
    {
        int low;
        int high;
        int high2;
        int used;
        // Total of the sizing volume in MB; the usable size is this divided by 3.1.
        int sizingTotal;
        ELimitExceeded state;
        int code;
        int type;
    };
    const Case cases[] = {
        // Quota 83.5 % of 311.29 MB.
        {85, 95, 98, 260, 965, LIMIT_OK, CODE_DISK_NORMAL, INFO},
        {80, 90, 95, 260, 965, LIMIT_WARNING, CODE_DISK_WARNING, WARNING},
        {70, 80, 90, 260, 965, LIMIT_ERROR, CODE_DISK_ERROR, ERROR},
        {50, 60, 70, 260, 965, LIMIT_FATAL, CODE_DISK_FATAL, USER_INTERVENTION},
        // Quota exactly 90 % of 100 MB: a level equal to the quota is not exceeded.
        {70, 80, 90, 90, 310, LIMIT_ERROR, CODE_DISK_ERROR, ERROR},
        {70, 90, 95, 90, 310, LIMIT_WARNING, CODE_DISK_WARNING, WARNING},
        {90, 95, 98, 90, 310, LIMIT_OK, CODE_DISK_NORMAL, INFO},
        {89, 95, 98, 90, 310, LIMIT_WARNING, CODE_DISK_WARNING, WARNING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "levels " << c.low << "/" << c.high << "/" << c.high2 << ", " << c.used
                                        << " MB used of " << c.sizingTotal);
        SetLevels(c.low, c.high, c.high2);
        m_pTexts->SetDisk(CFakeResourceTexts::InstrumentDisk(c.used, c.sizingTotal));
        CProcEvent event;
        EXPECT_EQ(m_pMonitor->GetDiskSpaceStatus(event), c.state);
        // Worked out here again from the table row, so the event parameters are compared with an
        // independent figure.
        const double usable = c.sizingTotal / 3.1;
        EXPECT_EQ(event.GetCode(), c.code);
        EXPECT_EQ(event.GetType(), c.type);
        // A direct query reports ARISING even for the normal state; only the cyclic check further
        // down uses QUITTED.
        EXPECT_EQ(event.GetStatus(), ARISING);
        EXPECT_DOUBLE_EQ(event.GetParameter(0).toDouble(), c.used * 100.0 / usable);
        // The second parameter is the low level converted to MB, whichever level was exceeded. For
        // low 80 and 311.29 MB it is 249.03.
        EXPECT_DOUBLE_EQ(event.GetParameter(1).toDouble(), c.low * usable / 100.0);
    }
}

TEST_F(ResourcesMonitorTest, AResetRequestMakesTheNextCheckOkOnce)
{
    // The 83.5 % quota of the instrument's disk lies between 80 and 90, so without a reset the
    // state would be LIMIT_ERROR.
    SetLevels(70, 80, 90);
    m_pMonitor->RequestLimitReset();
    CProcEvent event;
    EXPECT_EQ(m_pMonitor->GetDiskSpaceStatus(event), LIMIT_OK);
    // The reset changes the returned state only; the event still carries the measured result.
    EXPECT_EQ(event.GetCode(), CODE_DISK_ERROR);
    // The check has used up the request, so nothing is left to take.
    EXPECT_FALSE(m_pMonitor->TakeLimitReset());

    CProcEvent next;
    // One request covers one check, and the second check reports the error again.
    EXPECT_EQ(m_pMonitor->GetDiskSpaceStatus(next), LIMIT_ERROR);
    m_pMonitor->RequestLimitReset();
    EXPECT_TRUE(m_pMonitor->TakeLimitReset());
    EXPECT_FALSE(m_pMonitor->TakeLimitReset());
}

TEST_F(ResourcesMonitorTest, AFailedMeasurementKeepsTheStateAndSaysWhichVolume)
{
    SetLevels(70, 80, 90);
    // The same object is used for all the failures below, because it is the one that remembers the
    // last state.
    CDiskSpaceInfo info(*m_pTexts);
    CProcEvent first;
    ASSERT_EQ(info.CheckDiskSpace(first), LIMIT_ERROR);

    // The checked volume's line is missing, too short, has a total of 0, or the text is empty. In
    // the first row the sizing volume is complete, yet that does not help.
    const QString failures[] = {
        CFakeResourceTexts::DiskFree({QStringLiteral("/dev/hda2 965 110 806 8% /mnt/backup")}),
        CFakeResourceTexts::DiskFree({QStringLiteral("/dev/hda1 965 260 526")}),
        CFakeResourceTexts::DiskFree({QStringLiteral("/dev/hda1 0 0 0 0% /")}),
        QString(),
    };
    for (const QString& disk : failures) {
        SCOPED_TRACE(disk.toStdString());
        m_pTexts->SetDisk(disk);
        CProcEvent event;
        // A failed measurement must not look like a return to normal, so the earlier error state
        // is kept and only the event tells of the failure.
        EXPECT_EQ(info.CheckDiskSpace(event), LIMIT_ERROR);
        EXPECT_EQ(event.GetCode(), CODE_MEASUREMENT_FAILED);
        EXPECT_EQ(event.GetType(), ERROR);
        EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("/dev/hda1"));
    }
}

TEST_F(ResourcesMonitorTest, WithoutAConfigurationTheMonitorAsksForOne)
{
    // The monitor looks for a configuration when it is asked, so it has to cope with one that has
    // gone since the fixture was set up.
    m_pConfiguration.reset();
    CProcEvent event;
    // The state alone looks normal here; a caller has to look at the event to learn that nothing
    // was judged.
    EXPECT_EQ(m_pMonitor->GetDiskSpaceStatus(event), LIMIT_OK);
    EXPECT_EQ(event.GetCode(), CODE_COMPONENT_MISSING);
    EXPECT_EQ(event.GetType(), USER_INTERVENTION);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("SystemConfigurationManager"));

    QList<CProcEvent> events;
    // Init gives up with a single event and starts no thread, since there is no configuration to
    // run with.
    EXPECT_FALSE(m_pMonitor->Init(events));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].GetCode(), CODE_COMPONENT_MISSING);
    EXPECT_FALSE(m_pMonitor->IsMonitorThreadRunning());
}

TEST_F(ResourcesMonitorTest, TheMonitorIsPublishedWhileItLives)
{
    EXPECT_EQ(CComponentService::Instance().GetResourcesMonitor(), m_pMonitor.get());
    m_pMonitor.reset();
    // After the monitor is destroyed the registry throws instead of handing out a null or stale
    // pointer.
    EXPECT_THROW(CComponentService::Instance().GetResourcesMonitor(), CEmergencyException);
}

// A sample preparation system watches its own disk and serves the result to others, so it has a
// thread and a servant but no stub.
TEST_F(ResourcesMonitorTest, InitOnASamplePreparationSystemStartsThreadAndServant)
{
    QList<CProcEvent> events;
    ASSERT_TRUE(m_pMonitor->Init(events));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(m_pMonitor->IsMonitorThreadRunning());
    EXPECT_TRUE(m_pMonitor->HasServant());
    EXPECT_FALSE(m_pMonitor->HasStub());
    // A second Init keeps the running thread.
    EXPECT_TRUE(m_pMonitor->Init(events));
    m_pMonitor.reset(); // stops the thread
}

TEST_F(ResourcesMonitorTest, AnAssaySetupSystemStartsNoThread)
{
    // The second argument is the system type; 2 makes this an assay setup system.
    ASSERT_TRUE(m_pConfiguration->Init(0, 2));
    QList<CProcEvent> events;
    ASSERT_TRUE(m_pMonitor->Init(events));
    EXPECT_FALSE(m_pMonitor->IsMonitorThreadRunning());
    EXPECT_FALSE(m_pMonitor->HasStub()); // running standalone

    // An unusual code is preset to show that the query leaves the event untouched on this system
    // type.
    CProcEvent event(4711, INFO);
    EXPECT_EQ(m_pMonitor->GetDiskSpaceStatus(event), LIMIT_OK);
    EXPECT_EQ(event.GetCode(), 4711);

    // Only an assay setup system that is not standalone has a partner to ask, so a repeated Init
    // now creates the stub.
    m_pConfiguration->SetRunAsStandalone(false, QString());
    ASSERT_TRUE(m_pMonitor->Init(events));
    EXPECT_TRUE(m_pMonitor->HasStub());
    EXPECT_FALSE(m_pMonitor->IsMonitorThreadRunning());
}

TEST_F(ResourcesMonitorTest, TheCheckTimerFollowsTheConfiguredCycle)
{
    // Cycles up to and including 1000 are replaced by 4000, also zero and negative ones; 1001 is
    // the first value used as it is.
    const std::pair<int, int> cycles[] = {{1000, 4000}, {1001, 1001}, {0, 4000}, {-5, 4000}, {60000, 60000}};
    for (const auto& [configured, period] : cycles) {
        SCOPED_TRACE(configured);
        EXPECT_EQ(CResourcesMonitorEventThread::TimerInterval(configured), period);
        m_pConfiguration->SetCycleTimeResourcesMonitor(configured, QString());
        // The check reads the cycle in Init, so a new one is made after each change of the
        // configuration.
        CResourcesMonitorEventThread check(m_pTexts);
        QList<CProcEvent> events;
        ASSERT_TRUE(check.Init(events));
        EXPECT_EQ(check.GetTimerInterval(), period);
    }

    ASSERT_TRUE(m_pConfiguration->Init(0, 2));
    CResourcesMonitorEventThread assaySetup(m_pTexts);
    QList<CProcEvent> events;
    EXPECT_TRUE(assaySetup.Init(events));
    // Init succeeds but leaves the interval at 0: no timer is set up on an assay setup system.
    EXPECT_EQ(assaySetup.GetTimerInterval(), 0);
}

TEST_F(ResourcesMonitorTest, OnlyAChangedStateIsPostedAndLogged)
{
    CLoggedEvents logged({"Log.System"});
    ASSERT_TRUE(logged.IsReady());
    CLimitEventRecorder recorder;
    CResourcesMonitorEventThread check(m_pTexts);

    // The steps run on one check object, and each is judged against the state left by the step
    // before it. Their order is therefore part of the test.
    struct Step
    {
        int low;
        int used;
        ELimitExceeded state;
        int postedCode; // 0: nothing posted
    };
    // High levels 95 and 98 of 311.29 MB usable.
    const Step steps[] = {
        {85, 260, LIMIT_OK, 0},                      // normal at start: nothing to announce
        {70, 260, LIMIT_WARNING, CODE_DISK_WARNING}, // 83.5 %
        {70, 260, LIMIT_WARNING, 0},                 // unchanged
        {70, 300, LIMIT_ERROR, CODE_DISK_ERROR},     // 96.4 %
        {70, 100, LIMIT_OK, CODE_DISK_NORMAL},       // 32.1 %
    };
    std::vector<int> expectedCodes;
    for (const Step& step : steps) {
        SetLevels(step.low, 95, 98);
        m_pTexts->SetDisk(CFakeResourceTexts::InstrumentDisk(step.used));
        EXPECT_EQ(check.CheckDisk(), step.state);
        EXPECT_EQ(check.GetLastState(), step.state);
        if (step.postedCode != 0)
            expectedCodes.push_back(step.postedCode);
    }
    // The events are posted, not delivered directly, and no event loop runs here. Without this
    // call the recorder would still be empty.
    QCoreApplication::sendPostedEvents(&recorder);

    ASSERT_EQ(recorder.m_events.size(), expectedCodes.size());
    for (size_t i = 0; i < expectedCodes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recorder.m_events[i].GetCode(), expectedCodes[i]);
        // The return to normal ends the earlier warning or error and is posted as QUITTED.
        EXPECT_EQ(recorder.m_events[i].GetStatus(), expectedCodes[i] == CODE_DISK_NORMAL ? QUITTED : ARISING);
    }
    std::vector<int> loggedCodes;
    for (int code : logged.Codes()) {
        if (code != 150102) // the level settings of the test
            loggedCodes.push_back(code);
    }
    EXPECT_EQ(loggedCodes, expectedCodes);
}

TEST_F(ResourcesMonitorTest, TheDiskOfThisComputerIsJudged)
{
    // Neither "missing" nor "backup" exists, so the search has to go up to the temporary folder.
    auto texts = std::make_shared<CSystemResourceTexts>(m_dir.path(), m_dir.filePath(QStringLiteral("missing/backup")));
    const QString device = texts->CheckedDevice();
    EXPECT_EQ(texts->SizingDevice(), device); // a missing folder is measured on its parent's volume
    const QString line = CSystemResourceTexts::DiskFreeLine(m_dir.path());
    ASSERT_FALSE(line.isEmpty());
    EXPECT_TRUE(texts->DiskFreeText().contains(line));

    double total = 0;
    double used = 0;
    double available = 0;
    ASSERT_EQ(FindDiskFigures(texts->DiskFreeText(), device, total, used, available), EDiskLine::Found);
    EXPECT_GT(total, 0);
    // Used and available may add up to less than the total; the extra 1 leaves room for rounding.
    EXPECT_LE(used + available, total + 1);

    m_pMonitor->SetResourceTexts(texts);
    CDiskSpaceInfo info(*texts);
    // The volume is judged by its own size, not by the share of an instrument's backup disk.
    EXPECT_DOUBLE_EQ(info.GetUsableDiskSize(), total);
    CProcEvent event;
    const ELimitExceeded state = m_pMonitor->GetDiskSpaceStatus(event);
    // Indexed by the state, so the codes must stand in the order of the enum values, from LIMIT_OK
    // to LIMIT_FATAL.
    const int codes[] = {CODE_DISK_NORMAL, CODE_DISK_WARNING, CODE_DISK_ERROR, CODE_DISK_FATAL};
    EXPECT_EQ(event.GetCode(), codes[state]);
    // The disk stays in use between the two readings, so the quota may differ slightly.
    EXPECT_NEAR(event.GetParameter(0).toDouble(), used * 100.0 / total, 1.0);
    EXPECT_LE(event.GetParameter(0).toDouble(), 100.0);
}

// With real figures the whole 965 MB count as usable. 300 MB are then 31.1 %, 830 MB are 86.0 %,
// 930 MB are 96.4 % and 950 MB are 98.4 %, one for each state.
TEST_F(ResourcesMonitorTest, RealFiguresGiveTheVolumesOwnUse)
{
    struct Case
    {
        int used; // of 965 MB
        ELimitExceeded state;
        int code;
    };
    // Default levels: low 85, high 95, high2 98. On the instrument's table 300 MB used would
    // already be a 96 % quota of its usable 311 MB.
    const Case cases[] = {
        {300, LIMIT_OK, CODE_DISK_NORMAL},
        {830, LIMIT_WARNING, CODE_DISK_WARNING},
        {930, LIMIT_ERROR, CODE_DISK_ERROR},
        {950, LIMIT_FATAL, CODE_DISK_FATAL},
    };
    SetLevels(85, 95, 98);
    m_pTexts->SetRealFigures();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used);
        m_pTexts->SetDisk(CFakeResourceTexts::InstrumentDisk(c.used));
        CDiskSpaceInfo info(*m_pTexts);
        EXPECT_DOUBLE_EQ(info.GetUsableDiskSize(), 965.0);
        CProcEvent event;
        EXPECT_EQ(info.CheckDiskSpace(event), c.state);
        EXPECT_EQ(event.GetCode(), c.code);
        EXPECT_DOUBLE_EQ(event.GetParameter(0).toDouble(), c.used * 100.0 / 965.0);
        EXPECT_DOUBLE_EQ(event.GetParameter(1).toDouble(), 85 * 965.0 / 100.0);
    }
}
