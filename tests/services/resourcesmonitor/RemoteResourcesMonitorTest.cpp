/*
 * Sends the disk space query through a real broker on the loopback interface, with stub and
 * servant in the same program. A stub call travels to the listening broker and on to a servant,
 * which answers either from the published monitor or with a scripted reply; the event, the state
 * and the result come back to the caller. The tests fix what the caller sees for good replies, a
 * type mismatch, an unknown operation, an absent monitor and an unreachable partner. The broker is
 * a single shared instance, so each test starts it and stops it again through a guard object.
 */
#include "CMonitorFixture.h"

#include "core/broker/BrokerErrors.h"
#include "core/broker/CInetAddress.h"
#include "core/broker/CKey.h"
#include "core/broker/CRequest.h"
#include "core/procevent/CProcEvent.h"
#include "core/stubs/CRemoteComponentStub.h"
#include "services/orb/COrb.h"
#include "services/orb/CRemoteComponentSkel.h"
#include "services/orb/CServerRequest.h"
#include "services/registry/CComponentService.h"
#include "services/resourcesmonitor/CRemoteResourcesMonitorImpl.h"
#include "services/resourcesmonitor/CRemoteResourcesMonitorStub.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace ResourcesMonitor;

namespace RemoteResourcesMonitorTests
{
// The interface as an older partner names it.
class IOldRemoteResourcesMonitor : public virtual CObject
{
public:
    static constexpr const char* TypeId = "IDL:RemoteResourcesMonitor:1.0";
    // The key has to lead to the running servant, so that the type check refuses the call and not
    // the search for the object.
    static constexpr std::uint8_t ObjectKey = 0x14;
};

// A loopback port on which nothing listens.
int ClosedPort()
{
    // Binding to port 0 lets the system choose a free port, which getsockname then reads back. The
    // socket never listens and is closed again. If a step fails the answer is 0, which the caller
    // must check.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// The broker of the test program listening on a free loopback port.
class CListeningOrb
{
public:
    // Port 0 asks for any free port, so the real one is known only from Address() after the start.
    // The result is kept because a constructor cannot use the fatal assertions; the tests assert
    // IsStarted().
    CListeningOrb() { m_started = COrb::Instance().Start(CInetAddress("127.0.0.1", 0), m_event); }
    ~CListeningOrb() { COrb::Instance().Stop(); }
    bool IsStarted() const { return m_started; }
    CInetAddress Address() const { return COrb::Instance().GetListeningAddress(); }

private:
    CProcEvent m_event;
    bool m_started = false;
};

class RemoteResourcesMonitor : public CMonitorFixture
{
protected:
    void SetUp() override
    {
        CMonitorFixture::SetUp();
        ASSERT_TRUE(m_orb.IsStarted());
        m_pServant = std::make_unique<CRemoteResourcesMonitorImpl>();
    }
    // The servant goes while the broker is still running, and before the monitor of the base
    // fixture.
    void TearDown() override { m_pServant.reset(); }

    CListeningOrb m_orb;
    std::unique_ptr<CRemoteResourcesMonitorImpl> m_pServant;
};

// A servant whose reply the test writes: a state text and a result.
class CScriptedServant : public CRemoteComponentSkel<IRemoteResourcesMonitor>
{
public:
    CScriptedServant(const QString& stateText, bool result) : m_stateText(stateText), m_result(result) {}
    // Gives the registration back, so that the next servant in a loop can take its place.
    ~CScriptedServant() override { COrb::UnregisterService(this); }
    bool GetDiskSpaceStatus(ELimitExceeded&, IProcEvent&) override { return m_result; }

protected:
    bool DispatchOperation(CServerRequest& request) override
    {
        // The order is the wire format: event, state text, result. The operation name is not
        // looked at, so any request gets this reply, and GetDiskSpaceStatus above is not involved.
        CProcEvent(170031, ERROR, 91.0).Marshal(request.GetReplyStream());
        request.WriteQString(m_stateText);
        request.WriteBool(m_result);
        return true;
    }

private:
    QString m_stateText;
    bool m_result;
};

TEST_F(RemoteResourcesMonitor, OurStubAndServantAnswerTheDiskLimitStateWithItsEvent)
{
    struct Case
    {
        int low;
        ELimitExceeded state;
        int code;
        int type;
    };
    // The fake disk gives 260 * 100 / (965 / 3.1), about 83.5 percent. That is below a low level
    // of 85, so the state is normal, and above 80 but below the high level of 95, so it is a
    // warning.
    const Case cases[] = {
        {85, LIMIT_OK, CODE_DISK_NORMAL, INFO},
        {80, LIMIT_WARNING, CODE_DISK_WARNING, WARNING},
    };
    CRemoteResourcesMonitorStub stub(m_orb.Address());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SetLevels(c.low, 95, 98);
        // Neither case expects LIMIT_FATAL, so a state that was never written would be noticed.
        ELimitExceeded state = LIMIT_FATAL;
        CProcEvent event;
        ASSERT_TRUE(stub.GetDiskSpaceStatus(state, event)) << event.GetCode();
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(ConvertLimitExceededToText(state), ConvertLimitExceededToText(c.state));
        EXPECT_EQ(event.GetCode(), c.code);
        EXPECT_EQ(event.GetType(), c.type);
        EXPECT_NEAR(event.GetParameter(0).toDouble(), 260 * 100.0 / (965 / 3.1), 1e-9);
    }
}

TEST_F(RemoteResourcesMonitor, TheServantAnswersOnlyItsOwnTypeId)
{
    CRemoteComponentStub<IOldRemoteResourcesMonitor> older(m_orb.Address());
    CProcEvent event;
    EXPECT_FALSE(older.CheckType(event));
    EXPECT_EQ(event.GetCode(), BrokerError::TypeMismatch);
    // The first parameter is the type the caller asked for, the second the one the servant has.
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("IDL:RemoteResourcesMonitor:1.0"));
    EXPECT_EQ(event.GetParameter(1).toString(), QStringLiteral("IDL:RemoteResourcesMonitor:1.1"));

    CRemoteResourcesMonitorStub current(m_orb.Address());
    CProcEvent accepted;
    EXPECT_TRUE(current.CheckType(accepted));
}

TEST_F(RemoteResourcesMonitor, AnUnknownOperationIsAnException)
{
    CRequest request(m_orb.Address(), CKey(IRemoteResourcesMonitor::ObjectKey), "GetMemoryInfo");
    CProcEvent event;
    // Invoke succeeds because a reply did arrive; that the operation was refused is told only by
    // IsException.
    ASSERT_TRUE(request.Invoke(event));
    EXPECT_TRUE(request.IsException());
}

TEST_F(RemoteResourcesMonitor, WithoutAPublishedMonitorTheServantAnswersFalse)
{
    m_pMonitor.reset();
    CRemoteResourcesMonitorStub stub(m_orb.Address());
    ELimitExceeded state = LIMIT_WARNING;
    CProcEvent event;
    EXPECT_FALSE(stub.GetDiskSpaceStatus(state, event));
    EXPECT_EQ(event.GetCode(), CODE_COMPONENT_MISSING);
    // The servant did reply, so the state is overwritten although the result is false. A failed
    // connection, in contrast, leaves it alone.
    EXPECT_EQ(state, LIMIT_OK);
}

TEST(RemoteResourcesMonitorStub, ReadsTheStateTextOfTheReply)
{
    CListeningOrb orb;
    ASSERT_TRUE(orb.IsStarted());
    struct Case
    {
        const char* text;
        bool result;
        ELimitExceeded state;
    };
    // Names are matched with regard to case. A text that matches none keeps the LIMIT_WARNING set
    // before the call, and a false result does not stop the state or the event from being taken
    // over.
    const Case cases[] = {
        {"LIMIT_ERROR", true, LIMIT_ERROR},
        {"limit_error", true, LIMIT_WARNING}, // unknown: the state stays
        {"LIMIT_FATAL", false, LIMIT_FATAL},
        {"<unknown disk limit status>", true, LIMIT_WARNING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CScriptedServant servant(QLatin1String(c.text), c.result);
        CRemoteResourcesMonitorStub stub(orb.Address());
        ELimitExceeded state = LIMIT_WARNING;
        CProcEvent event;
        EXPECT_EQ(stub.GetDiskSpaceStatus(state, event), c.result);
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(event.GetCode(), 170031);
        EXPECT_EQ(event.GetParameter(0).toDouble(), 91.0);
    }
}

TEST(RemoteResourcesMonitorStub, AFailedConnectionLeavesTheStateAndReportsTheError)
{
    const int port = ClosedPort();
    ASSERT_NE(port, 0);
    CRemoteResourcesMonitorStub stub(CInetAddress("127.0.0.1", port));
    // Starts from a value other than LIMIT_OK, so that a reset by the stub could not pass
    // unnoticed.
    ELimitExceeded state = LIMIT_ERROR;
    CProcEvent event;
    EXPECT_FALSE(stub.GetDiskSpaceStatus(state, event));
    EXPECT_EQ(state, LIMIT_ERROR);
    EXPECT_TRUE(BrokerError::IsBrokerCode(event.GetCode())) << event.GetCode();
}

using AssaySetupMonitor = CMonitorFixture;

TEST_F(AssaySetupMonitor, AsksTheSamplePreparationSystemThroughItsStub)
{
    // The broker is stopped by hand further down and once more when this object goes, so Stop has
    // to accept a second call.
    CListeningOrb orb;
    ASSERT_TRUE(orb.IsStarted());
    CScriptedServant samplePreparation(QStringLiteral("LIMIT_ERROR"), true);

    // The file needs the port the broker was given, so it is written after the start, and it must
    // be closed before Init reads the configuration.
    QFile sysconfig(m_pConfiguration->GetSysconfigPath());
    ASSERT_TRUE(sysconfig.open(QIODevice::WriteOnly));
    sysconfig.write(QStringLiteral("HOSTNAME_JOV=127.0.0.1\nPORT_JOV=%1\n").arg(orb.Address().GetPort()).toLatin1());
    sysconfig.close();
    ASSERT_TRUE(m_pConfiguration->Init(0, 2));
    // Has to be set before the monitor's Init, which then creates a stub and starts no monitoring
    // thread of its own.
    m_pConfiguration->SetRunAsStandalone(false, QString());
    QList<CProcEvent> events;
    ASSERT_TRUE(m_pMonitor->Init(events));
    ASSERT_TRUE(m_pMonitor->HasStub());
    EXPECT_FALSE(m_pMonitor->IsMonitorThreadRunning());

    CProcEvent event;
    EXPECT_EQ(m_pMonitor->GetDiskSpaceStatus(event), LIMIT_ERROR);
    // This code comes from the scripted reply, which shows that the answer travelled through the
    // broker and not from the local disk texts.
    EXPECT_EQ(event.GetCode(), 170031);

    // Unreachable partner: the call fails, the state stays LIMIT_OK.
    COrb::Instance().Stop();
    CProcEvent failed;
    EXPECT_EQ(m_pMonitor->GetDiskSpaceStatus(failed), LIMIT_OK);
    EXPECT_TRUE(BrokerError::IsBrokerCode(failed.GetCode())) << failed.GetCode();
}
}
