/*
 * Tests how the plug-in manager finds, checks, orders and informs plug-ins. The fixture tests copy
 * built test libraries into a temporary directory, let the manager scan it, and then compare its
 * list, the calls the plug-ins and the observer recorded, and the captured warnings with what is
 * expected. The rule tests below them use fake plug-ins or a bare manager and load no library.
 * Events are posted rather than sent, so a test has to run the event queue before it looks at what
 * pages or the observer received.
 */
#include "console/app/pluginhost/CPluginManager.h"
#include "ConsoleTestSupport.h"
#include "console/app/pluginhost/CCommandLine.h"
#include "console/contract/ConsoleEvents.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace ConsoleTest;

namespace CPluginManagerTests
{
// Warning texts the tests count in the captured messages; they have to follow the manager's
// wording, or the counts no longer match.
const QString kMismatch = QStringLiteral("Plugin interface version mismatch.");
const QString kDuplicate = QStringLiteral("Duplicate of plugin already exists.");

class PluginManagerTest : public ::testing::Test
{
protected:
    // The command line is reached through a shared instance, so a test begins by parsing one with
    // the program name alone; arguments given in an earlier test must not reach the plug-ins of
    // the next.
    void SetUp() override { CCommandLine::Instance()->Parse({QStringLiteral("kClient")}); }

    // Gives null when no listed plug-in has the identifier. Callers that use the result directly
    // rely on an earlier scan having listed it.
    IPlugin* Find(const QUuid& id) const
    {
        for (IPlugin* plugin : m_manager.GetPlugins())
            if (plugin->GetId() == id)
                return plugin;
        return nullptr;
    }

    // Pages are recognised by object name among all descendants of the observer's parent widget.
    // Without a parent the list is empty, and an unknown identifier or a missing page gives null.
    QWidget* PageOf(const QUuid& id) const
    {
        for (QWidget* page :
             m_observer.m_pParent ? m_observer.m_pParent->findChildren<QWidget*>() : QList<QWidget*>()) {
            const QString name = page->objectName();
            if ((id == kStartId && name == "FileTransferPluginPage") || (id == kPageId && name == "TestPagePluginPage"))
                return page;
        }
        return nullptr;
    }

    // Both test plug-ins accepted and announced; the observer's record starts afresh.
    void ScanBothWithObserver()
    {
        m_dir.Copy("kPluginTestPage");
        m_dir.Copy("kPluginTestStart");
        m_manager.SetObserver(&m_observer);
        m_manager.Scan();
        // The scan leaves accepted events in the queue. They are delivered before the record is
        // cleared, otherwise they would turn up among the events a test posts itself.
        QCoreApplication::sendPostedEvents();
        m_observer.m_receivedTypes.clear();
    }

    // The order of declaration matters: the manager is built from the directory's path and the
    // observer from the manager's address. Destruction runs the other way round, so the directory
    // outlives the manager that watches it.
    CTestSettings m_settings;
    CPluginDir m_dir;
    CPluginManager m_manager{m_dir.Path()};
    CFakeObserver m_observer{&m_manager};
};

// Keeps the manager's order, so comparing the result checks the sequence of the list as well as
// its contents.
QList<QUuid> Ids(const QList<IPlugin*>& plugins)
{
    QList<QUuid> ids;
    for (IPlugin* plugin : plugins)
        ids << plugin->GetId();
    return ids;
}

TEST_F(PluginManagerTest, AcceptsThePluginsAndCallsThemInOrder)
{
    // The root directory arrives split at its blank, as "-RootDir=/data/My" and "Sites"; the
    // plug-in has to be handed the joined value "/data/My Sites".
    CCommandLine::Instance()->Parse({"kClient", "-RootDir=/data/My", "Sites", "-LogDir=" + m_dir.Path() + "/log"});
    m_dir.Copy("kPluginTestPage");
    m_dir.Copy("kPluginTestStart");
    m_manager.SetObserver(&m_observer);
    CMessageCapture capture;
    m_manager.Scan();

    ASSERT_EQ(m_manager.GetPlugins().size(), 2);
    EXPECT_TRUE(capture.Warnings().isEmpty()) << capture.Warnings().join('\n').toStdString();
    // The start plug-in was copied second but has to head the list, and it alone is activated.
    EXPECT_EQ(m_manager.GetPlugins().front()->GetId(), kStartId);
    EXPECT_TRUE(m_observer.m_calls.contains("activate:" + kStartId.toString()));
    EXPECT_FALSE(m_observer.m_calls.contains("activate:" + kPageId.toString()));

    // identifier test, settings, command line, then the page
    const QStringList start = Calls(Find(kStartId));
    const QStringList expected = {"GetId", "ReadSettings", "GetCommandLineOptions",
                                  "SetCommandLineArguments:RootDir=/data/My Sites|LogDir=" + m_dir.Path() + "/log",
                                  "GetMainWindow"};
    // Only the beginning of the record is compared, as the plug-in may be called further after its
    // page is fetched. The length is checked first so that a short record ends the test here.
    ASSERT_GE(start.size(), expected.size());
    EXPECT_EQ(start.mid(0, expected.size()), expected);
    const QStringList page = Calls(Find(kPageId));
    // This plug-in is asked for its options but handed no arguments, so the page request follows
    // directly as the fourth call.
    EXPECT_EQ(page.mid(0, 4), (QStringList{"GetId", "ReadSettings", "GetCommandLineOptions", "GetMainWindow"}));
    EXPECT_FALSE(page.join(',').contains("SetCommandLineArguments"));
}

TEST_F(PluginManagerTest, RefusesAnOlderInterfaceAndGoesOn)
{
    m_dir.Copy("kPluginTestOldInterface");
    m_dir.Copy("kPluginTestPage");
    CMessageCapture capture;
    m_manager.Scan();
    EXPECT_EQ(capture.Count(kMismatch), 1);
    EXPECT_EQ(Ids(m_manager.GetPlugins()), QList<QUuid>{kPageId});
}

TEST_F(PluginManagerTest, RefusesASecondLibraryWithTheSameIdentifier)
{
    m_dir.Copy("kPluginTestPage");
    // The same library under another file name: the duplicate has to be recognised by the
    // identifier the plug-in reports, not by its file.
    m_dir.Copy("kPluginTestPage", "libkPluginTestPageCopy.so");
    m_manager.SetObserver(&m_observer);
    CMessageCapture capture;
    m_manager.Scan();
    EXPECT_EQ(capture.Count(kDuplicate), 1);
    EXPECT_EQ(Ids(m_manager.GetPlugins()), QList<QUuid>{kPageId});
    EXPECT_EQ(m_observer.m_calls.count("add:" + kPageId.toString()), 1);
}

TEST_F(PluginManagerTest, MatchesTheFilterWithoutRegardToCase)
{
    // With the filter libkPlugin*.so, this name matches once case is ignored. The next two do not:
    // one lacks "lib", the other has an X between "lib" and "kPlugin".
    m_dir.Copy("kPluginTestPage", "LIBKPLUGINtestpage.SO");
    m_dir.Copy("kPluginTestStart", "kPluginTestStart.so");
    m_dir.Copy("kPluginTestStart", "libXkPluginTestStart.so");
    m_manager.Scan();
    EXPECT_EQ(Ids(m_manager.GetPlugins()), QList<QUuid>{kPageId});
}

TEST_F(PluginManagerTest, ReportsAFileThatIsNoPlugin)
{
    QFile broken(m_dir.Path() + "/libkPluginBroken.so");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    broken.close();
    // With no write permission for group or others, the file is not refused for its permissions,
    // and the one warning expected below comes from its content.
    broken.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_dir.Copy("kPluginTestPage");
    CMessageCapture capture;
    m_manager.Scan();
    ASSERT_EQ(capture.Warnings().size(), 1);
    EXPECT_TRUE(capture.Warnings().front().contains("libkPluginBroken.so"));
    EXPECT_EQ(Ids(m_manager.GetPlugins()), QList<QUuid>{kPageId});
}

TEST_F(PluginManagerTest, RescanAddsANewPluginOnce)
{
    m_dir.Copy("kPluginTestPage");
    m_manager.SetObserver(&m_observer);
    m_manager.Scan();
    ASSERT_EQ(m_manager.GetPlugins().size(), 1);

    {
        CMessageCapture capture;
        // The second scan meets the library already listed: it is reported as a duplicate and the
        // list stays at one entry.
        m_manager.Scan();
        EXPECT_EQ(capture.Count(kDuplicate), 1);
        EXPECT_EQ(m_manager.GetPlugins().size(), 1);
        // the listed object and its library stay in use
        EXPECT_EQ(Find(kPageId)->GetName(), QByteArray("TestPagePlugin"));
    }

    // a new library arriving in the watched directory is picked up by the watcher
    CMessageCapture capture;
    // The watcher may start a scan as soon as the directory changes, so the library has to appear
    // there complete.
    m_dir.CopyAtomically("kPluginTestStart", "libkPluginTestStart.so");
    // The watcher's notice arrives through the event loop, so the loop has to be run while
    // waiting. With 100 rounds of a 20 ms sleep and up to 50 ms of events, the wait gives up after
    // roughly two to seven seconds.
    for (int i = 0; i < 100 && m_manager.GetPlugins().size() < 2; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50), usleep(20000);
    ASSERT_EQ(Ids(m_manager.GetPlugins()), (QList<QUuid>{kStartId, kPageId}));
    // Reports the change once more by hand. Both libraries are known by now, so the list stays as
    // it is and the counts of one below cover both notices.
    m_manager.OnDirChanged(m_dir.Path());
    EXPECT_EQ(Ids(m_manager.GetPlugins()), (QList<QUuid>{kStartId, kPageId}));
    EXPECT_EQ(m_observer.m_calls.count("add:" + kStartId.toString()), 1);
    EXPECT_EQ(m_observer.m_calls.count("accepted:" + kStartId.toString()), 1);
    EXPECT_EQ(m_observer.m_calls.count("activate:" + kStartId.toString()), 1);
}

TEST_F(PluginManagerTest, EveryListedPageReceivesTheAcceptedEventOfEachLaterPlugin)
{
    m_dir.Copy("kPluginTestPage");
    m_dir.Copy("kPluginTestStart");
    m_manager.SetObserver(&m_observer);
    m_manager.Scan();
    QCoreApplication::sendPostedEvents();

    ASSERT_EQ(m_observer.m_accepted.size(), 2);
    // Works in order of acceptance, whatever order the scan took. A page gets the event for its
    // own plug-in and for those accepted after it: with two plug-ins, page 0 expects two events
    // and page 1 only its own.
    for (int i = 0; i < m_observer.m_accepted.size(); ++i) {
        QStringList expected;
        for (int j = i; j < m_observer.m_accepted.size(); ++j)
            expected << "1004:" + m_observer.m_accepted[j].toString();
        QStringList accepted = ReceivedEvents(PageOf(m_observer.m_accepted[i])).filter("1004:");
        EXPECT_EQ(accepted, expected) << i;
    }
    EXPECT_EQ(m_observer.m_receivedTypes, (QList<int>{1004, 1004}));
}

TEST_F(PluginManagerTest, PostsOneCopyPerReceiverAndDeviceChangesOnlyToPages)
{
    ScanBothWithObserver();

    // The events live on the stack, while Qt's queue deletes what is posted to it; the manager
    // therefore has to post copies.
    CDeviceChangedEvent device(CDeviceChangedEvent::kDeviceArrival, 'G');
    m_manager.PostEvent(&device);
    COptionChangedEvent options;
    m_manager.PostEvent(&options);
    QCoreApplication::sendPostedEvents();

    for (const QUuid& id : {kStartId, kPageId}) {
        const QStringList events = ReceivedEvents(PageOf(id));
        EXPECT_EQ(events.count("1003:G"), 1);
        EXPECT_EQ(events.count("1000"), 1);
    }
    // The observer gets the option change (1000) but not the device change (1003), which goes to
    // the pages alone.
    EXPECT_EQ(m_observer.m_receivedTypes, QList<int>{1000});
}

TEST_F(PluginManagerTest, PluginPostsItsOwnCallEvents)
{
    ScanBothWithObserver();

    // Setting this option makes the test plug-in post a call event with the path. It reaches both
    // pages, the poster's own included, and the observer.
    Find(kStartId)->SetOption("TestPostCall", "/data/a.xml");
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ReceivedEvents(PageOf(kPageId)).count("1005:/data/a.xml"), 1);
    EXPECT_EQ(ReceivedEvents(PageOf(kStartId)).count("1005:/data/a.xml"), 1);
    EXPECT_EQ(m_observer.m_receivedTypes, QList<int>{1005});

    CCallEvent probe(kStartId, "Open", 3);
    EXPECT_TRUE(m_manager.IsEventAccepted(&probe));
    // Differs from the probe above only in its last argument, so the refusal must come from that
    // value.
    CCallEvent otherType(kStartId, "Open", 34);
    EXPECT_FALSE(m_manager.IsEventAccepted(&otherType));
}

TEST_F(PluginManagerTest, OtherEventsAreNotPosted)
{
    m_manager.SetObserver(&m_observer);
    CMessageCapture capture;
    // QEvent::User is 1000, the same number the observer records for COptionChangedEvent. The type
    // number alone therefore must not be enough for an event to be passed on.
    QEvent plain(QEvent::User);
    m_manager.PostEvent(&plain);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(capture.Warnings().size(), 1);
    EXPECT_TRUE(m_observer.m_receivedTypes.isEmpty());
}

TEST_F(PluginManagerTest, LoadsOnlyLibrariesNobodyElseMayChange)
{
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("libkPluginTestStart.so");
    ASSERT_TRUE(QFile::copy(BuiltPlugin("kPluginTestStart"), outside));
    ASSERT_TRUE(QFile::link(outside, m_dir.Path() + "/libkPluginLinked.so"));

    const QString groupWritable = m_dir.Copy("kPluginTestPage", "libkPluginGroup.so");
    QFile::setPermissions(groupWritable, QFile::permissions(groupWritable) | QFileDevice::WriteGroup);
    const QString otherWritable = m_dir.Copy("kPluginTestPage", "libkPluginOther.so");
    QFile::setPermissions(otherWritable, QFile::permissions(otherWritable) | QFileDevice::WriteOther);
    // The link to a file outside, the group-writable copy and the copy writable by others.
    int expectedRefusals = 3;
    // Only root can give a file to another owner, so this fourth case is added just for such a
    // run.
    if (::geteuid() == 0) {
        const QString foreign = m_dir.Copy("kPluginTestPage", "libkPluginForeign.so");
        ASSERT_EQ(::chown(foreign.toLocal8Bit().constData(), 65534, 65534), 0);
        ++expectedRefusals;
    }

    CMessageCapture capture;
    m_manager.Scan();
    EXPECT_TRUE(m_manager.GetPlugins().isEmpty());
    EXPECT_EQ(capture.Warnings().filter("refused").size(), expectedRefusals)
        << capture.Warnings().join('\n').toStdString();

    // a path outside the plug-in directory is refused as well
    EXPECT_FALSE(m_manager.AddPlugin(outside));
    EXPECT_TRUE(m_manager.GetPlugins().isEmpty());

    // a re-scan on a change of the directory follows the same rule
    {
        CMessageCapture rescan;
        m_manager.OnDirChanged(m_dir.Path());
        EXPECT_TRUE(m_manager.GetPlugins().isEmpty());
        EXPECT_EQ(rescan.Warnings().filter("refused").size(), expectedRefusals)
            << rescan.Warnings().join('\n').toStdString();
    }

    // the same library, owned by this user and writable by nobody else, is accepted
    QFile::setPermissions(groupWritable, QFile::permissions(groupWritable) & ~QFileDevice::WriteGroup);
    m_manager.Scan();
    EXPECT_EQ(Ids(m_manager.GetPlugins()), QList<QUuid>{kPageId});
}

TEST(PluginManagerRules, StartPluginsGoFirstAndTheLaterOneWins)
{
    QTemporaryDir dir;
    CPluginManager manager{dir.path()};
    CFakeObserver observer(&manager);
    manager.SetObserver(&observer);
    CFakePlugin first(QUuid::createUuid()), start1(QUuid::createUuid(), true), second(QUuid::createUuid()),
        start2(QUuid::createUuid(), true);
    for (CFakePlugin* plugin : {&first, &start1, &second, &start2})
        manager.AddPluginInfo({plugin, nullptr});
    // Start plug-ins go to the front and others to the end: first; start1, first; start1, first,
    // second; start2, start1, first, second.
    EXPECT_EQ(manager.GetPlugins(), (QList<IPlugin*>{&start2, &start1, &first, &second}));
    EXPECT_EQ(observer.m_calls.filter("activate:").last(), "activate:" + start2.GetId().toString());
}

TEST(PluginManagerRules, LooksUpByIdentifier)
{
    QTemporaryDir dir;
    CPluginManager manager{dir.path()};
    CFakePlugin a(QUuid::createUuid()), b(QUuid::createUuid());
    a.SetOption("LOG", "/a/log");
    b.SetOption("LOG", "/b/log");
    b.m_accepts = true;

    // nothing listed, no observer
    CSessionChangedEvent session;
    manager.PostEvent(&session);
    EXPECT_FALSE(manager.GetPluginOption(kStartId, "LOG").isValid());
    EXPECT_FALSE(manager.ActivatePlugin(a.GetId()));
    CCallEvent probe(a.GetId(), "Open", 3);
    EXPECT_FALSE(manager.IsEventAccepted(&probe));

    manager.AddPluginInfo({&a, nullptr});
    manager.AddPluginInfo({&b, nullptr});
    EXPECT_EQ(manager.GetPluginOption(b.GetId(), "LOG"), QVariant("/b/log"));
    EXPECT_FALSE(manager.GetPluginOption(kStartId, "LOG").isValid());
    EXPECT_FALSE(manager.GetPluginOption(a.GetId(), "log").isValid());
    EXPECT_TRUE(manager.ActivatePlugin(a.GetId()));
    EXPECT_FALSE(manager.ActivatePlugin(QUuid::createUuid()));
    // The probe names a, yet it is b that accepts: the question goes to the listed plug-ins in
    // general, and both counters show they were asked once. The earlier call, with nothing listed,
    // asked neither.
    EXPECT_TRUE(manager.IsEventAccepted(&probe));
    EXPECT_EQ(a.m_acceptsAsked, 1);
    EXPECT_EQ(b.m_acceptsAsked, 1);
    EXPECT_TRUE(manager.ContainsPlugin(&a));
    // Shares a's identifier but is another object: IsDuplicate goes by identifier, ContainsPlugin
    // by the object itself.
    CFakePlugin twin(a.GetId());
    EXPECT_TRUE(manager.IsDuplicate(&twin));
    EXPECT_FALSE(manager.ContainsPlugin(&twin));
}

TEST(PluginManagerRules, FilterAndDirectory)
{
    EXPECT_EQ(CPluginManager::GetPluginFilter(), QStringList{"libkPlugin*.so"});
    CPluginManager manager;
    // A manager built without a path uses the directory of the running program.
    EXPECT_EQ(manager.GetPluginDirectory(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(CPluginManager::Instance(), CPluginManager::Instance());
}
}
