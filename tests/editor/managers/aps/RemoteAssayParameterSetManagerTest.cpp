/*
 * Tests the remote service for assay parameter sets over a real broker connection on the loopback
 * address. A request carries the caller's event and then the arguments; the servant asks the
 * component found in the registry and replies with the event, a boolean answer and the results.
 * The component is a scripted double, so each expected reply can be read off its methods. Raw
 * exchanges are used where the kind of message or the reply status matters. The last test does
 * without the fixture and shows the servant while the broker is not listening.
 */
#include "tests/support/RawBrokerExchange.h"

#include "editor/managers/aps/CRemoteAssayParameterSetManagerImpl.h"
#include "editor/managers/aps/IAssayParameterSetManager.h"
#include "editor/model/aps/CAssayParameterSet.h"

#include "core/broker/CObjectRef.h"
#include "core/broker/CRequest.h"
#include "core/procevent/CProcEvent.h"
#include "platform/process/CMiddlewareSettings.h"
#include "services/orb/COrb.h"
#include "services/registry/CComponentService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace RemoteApsTests
{
using namespace AcsEditor;

// A component whose answers the test knows; it remembers the arguments of the filtered list.
class CScriptedSetManager : public IAssayParameterSetManager
{
public:
    // Filled in during a remote call and read by the test after the reply, to show that the
    // arguments arrived as sent.
    QStringList lastSelected;
    bool lastMode = false;

    QStringList GetAssayParameterSetList() override { return {QStringLiteral("A"), QStringLiteral("B")}; }
    QStringList GetAssayParameterSetListFiltered(const QStringList& selected, bool assayControlSetMode) override
    {
        lastSelected = selected;
        lastMode = assayControlSetMode;
        // The two modes give different answers, so a boolean lost on the way would show in the
        // reply as well.
        return assayControlSetMode ? QStringList{QStringLiteral("ACS-Set")} : QStringList{QStringLiteral("B")};
    }
    bool GetAssayParameterSet(const QString& name, CAssayParameterSet& set) override
    {
        // Unknown names return false and leave the set untouched. The remote category list depends
        // on this: "B" gives "Category B", "Unknown" an empty entry.
        if (name != QStringLiteral("A") && name != QStringLiteral("B"))
            return false;
        set.SetAssayParameterSetName(name);
        set.SetGUICategory(QStringLiteral("Category ") + name);
        return true;
    }
    bool GetAssayParameterSetByUID(const QString&, CAssayParameterSet&) override { return false; }
    QStringList GetPanelNames() override { return {QStringLiteral("P1"), QStringLiteral("P2")}; }
    QStringList GetCompatiblePanelNames(const QStringList&, const QStringList&) override { return {}; }
    QStringList GetCompatiblePanelNames(const QStringList&) override { return {}; }
    QStringList GetAssayParameterSetsInPanel(const QString& panel) override
    {
        return panel == QStringLiteral("P1") ? QStringList{QStringLiteral("A"), QStringLiteral("B")} : QStringList();
    }
    // Empty on purpose of the script: the remote operation of the same name is expected to return
    // "Category B", which can only come from GetAssayParameterSet above.
    QMap<QString, QStringList> GetAssayParameterSetGuiCategories(const QStringList&) override { return {}; }
    // Like SetAutomaticAPSUpdate, this only counts the call, so the tests can show that no remote
    // request reaches a changing method.
    bool Reload(std::list<CProcEvent>&) override
    {
        ++changes;
        return true;
    }
    bool SetAutomaticAPSUpdate(bool, IProcEvent&) override
    {
        ++changes;
        return true;
    }
    QString GetAssayControlSetNameToAssayParameterSetName(const QString& name) override
    {
        return name == QStringLiteral("A") ? QStringLiteral("ACS-1") : QString();
    }
    // The answer depends on the number of names alone: one name gives true, three give false.
    bool AreAssayParameterSetsCompatible(const QStringList& names) override { return names.size() < 3; }

    int changes = 0;
};

// The program's broker on a free loopback port with the servant and the scripted component.
class RemoteAssayParameterSetManager : public ::testing::Test
{
protected:
    // The component and the servant are in place before the broker starts, so a call cannot arrive
    // ahead of them.
    void SetUp() override
    {
        CMiddlewareSettings::GetInstance().SetReadTimeout(5000);
        CComponentService::Instance().SetAssayParameterSetManager(&m_component);
        // Creating the servant is enough to register it with the broker; the last test sees the
        // service count rise by one.
        m_pServant = std::make_unique<CRemoteAssayParameterSetManagerImpl>();
        CProcEvent event;
        ASSERT_TRUE(COrb::Instance().Start(CInetAddress("127.0.0.1", 0), event)) << event.GetCode();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: no more calls first, then the servant, then the component it
        // asks.
        COrb::Instance().Stop();
        m_pServant.reset();
        CComponentService::Instance().SetAssayParameterSetManager(nullptr);
    }

    // The port is chosen by the system at the start, so this is useful only while the broker runs.
    static CInetAddress Address() { return COrb::Instance().GetListeningAddress(); }

    // A call of the operation: the caller's event (code 5, to see it replaced), then the arguments.
    static std::unique_ptr<CRequest> Call(const std::string& operation,
                                          const std::function<void(CRequest&)>& arguments = {})
    {
        // Only builds the request. The test invokes it and reads the reply from the same object.
        auto request = std::make_unique<CRequest>(Address(), CKey(IRemoteAssayParameterSetManager::ObjectKey),
                                                  operation);
        CProcEvent(5, WARNING).Marshal(request->GetEncoder());
        // An empty std::function would throw when called, so operations without arguments skip
        // this step.
        if (arguments)
            arguments(*request);
        return request;
    }

    CScriptedSetManager m_component;
    std::unique_ptr<CRemoteAssayParameterSetManagerImpl> m_pServant;
};

TEST_F(RemoteAssayParameterSetManager, TypeQueriesAreAnsweredWithoutAcceptedMessage)
{
    for (const char* typeId : {"IDL:RemoteAssayParameterSetManager:1.0", "IDL:RemoteAssayParameterSetManager:1.1"}) {
        SCOPED_TRACE(typeId);
        const RawExchange exchange = ExchangeRaw(Address(), "_is_a", 10,
                                                 [typeId](IEncoder& e) { e.WriteString(typeId); });
        // A type query gets a single reply message. The assertion also guards the index 0 used
        // below.
        ASSERT_EQ(exchange.types, std::vector<int>{CPdu::MSG_REPLY});
        EXPECT_EQ(exchange.statuses[0], 0u);
        // Both queries succeed with status 0; the difference is in the body, one byte for the
        // servant's own type and none for the other version.
        EXPECT_EQ(exchange.bodySizes[0], std::string(typeId) == IRemoteAssayParameterSetManager::TypeId ? 1u : 0u);
    }
    // Built without Call because this operation takes no event, and its reply starts directly with
    // the string.
    auto request = std::make_unique<CRequest>(Address(), CKey(10), "GetTypeId");
    CProcEvent event;
    ASSERT_TRUE(request->Invoke(event));
    EXPECT_FALSE(request->IsException());
    EXPECT_EQ(request->ReadString(), "IDL:RemoteAssayParameterSetManager:1.0");
    EXPECT_TRUE(request->CheckReply(event));
}

TEST_F(RemoteAssayParameterSetManager, TheSevenOperationsReplyEventAnswerAndResults)
{
    // One remote call: the first function writes what follows the event, the second reads what
    // follows the event and the answer in the reply.
    struct Case
    {
        std::string operation;
        std::function<void(CRequest&)> arguments;
        std::function<void(CRequest&)> checkResults;
    };
    const auto names = [](CRequest& r) { return r.GetDecoder()->ReadStringList(); };
    const std::vector<Case> cases = {
        {"GetPanelNames",
         {},
         [&](CRequest& r) {
             EXPECT_EQ(names(r), (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));
         }},
        {"GetAssayParameterSetList",
         {},
         [&](CRequest& r) {
             EXPECT_EQ(names(r), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
         }},
        {"GetAssayParameterSetsInPanel", [](CRequest& r) { r.WriteQString(QStringLiteral("P1")); },
         [&](CRequest& r) {
             EXPECT_EQ(names(r), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
         }},
        {"GetAssayParameterSetsInPanel", [](CRequest& r) { r.WriteQString(QStringLiteral("P9")); },
         [&](CRequest& r) { EXPECT_EQ(names(r), QStringList()); }},
        {"GetAssayParameterSetListFiltered",
         [](CRequest& r) {
             // The list goes before the boolean, in the order of the component's parameters; the
             // reader on the other side depends on it.
             r.GetEncoder()->WriteStringList({QStringLiteral("A")});
             r.WriteBoolean(true);
         },
         [&](CRequest& r) {
             EXPECT_EQ(names(r), QStringList{QStringLiteral("ACS-Set")});
             EXPECT_EQ(m_component.lastSelected, QStringList{QStringLiteral("A")});
             EXPECT_TRUE(m_component.lastMode);
         }},
        {"AreAssayParameterSetsCompatible",
         [](CRequest& r) {
             r.GetEncoder()->WriteStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
         },
         [](CRequest& r) { EXPECT_FALSE(r.ReadBoolean()); }},
        {"AreAssayParameterSetsCompatible", [](CRequest& r) { r.GetEncoder()->WriteStringList({QStringLiteral("A")}); },
         [](CRequest& r) { EXPECT_TRUE(r.ReadBoolean()); }},
        {"GetAssayParameterSetGuiCategories",
         [](CRequest& r) {
             r.GetEncoder()->WriteStringList({QStringLiteral("B"), QStringLiteral("Unknown")});
         },
         [&](CRequest& r) {
             // The reply has one entry for each name asked, in the same order, so an unknown name
             // keeps its place with an empty string.
             EXPECT_EQ(names(r), (QStringList{QStringLiteral("Category B"), QString()}));
         }},
        {"GetAssayControlSetNameToAssayParameterSetName", [](CRequest& r) { r.WriteQString(QStringLiteral("A")); },
         [](CRequest& r) { EXPECT_EQ(r.ReadQString(), QStringLiteral("ACS-1")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        auto request = Call(c.operation, c.arguments);
        CProcEvent event;
        ASSERT_TRUE(request->Invoke(event)) << event.GetCode();
        ASSERT_FALSE(request->IsException());
        // Starts with a code and type the reply should not contain, so both checks below fail
        // unless the event is really read from the reply.
        CProcEvent replied(7, ERROR);
        replied.Unmarshal(request->GetDecoder());
        EXPECT_EQ(replied.GetCode(), 0);
        EXPECT_EQ(replied.GetType(), WARNING); // the caller's event, its code cleared
        EXPECT_TRUE(request->ReadBoolean());
        c.checkResults(*request);
        EXPECT_TRUE(request->CheckReply(event));
        // Nothing may be left over: an extra field in the reply would fail here even if all the
        // expected values were right.
        EXPECT_EQ(request->GetDecoder()->GetBuffer()->GetUnreadSize(), 0u);
    }
    EXPECT_EQ(m_component.changes, 0);
}

// The service only asks: an operation it does not serve, a change among them, is an exception.
TEST_F(RemoteAssayParameterSetManager, UnknownAndChangingOperationsFailWithStatus1)
{
    // The first three names are methods of the component, yet remotely they get the same refusal
    // as "Nothing".
    for (const char* operation : {"Reload", "SetAutomaticAPSUpdate", "GetAssayParameterSet", "Nothing"}) {
        SCOPED_TRACE(operation);
        const RawExchange exchange = ExchangeRaw(Address(), operation, 10, [](IEncoder& e) {
            CProcEvent().Marshal(&e);
            e.WriteBoolean(true);
        });
        // Unlike a type query, these calls are first accepted and then answered; the refusal is in
        // the status of the final reply.
        ASSERT_EQ(exchange.types, (std::vector<int>{CPdu::MSG_ACCEPTED, CPdu::MSG_REPLY}));
        EXPECT_EQ(exchange.statuses.back(), 1u);
    }
    EXPECT_EQ(m_component.changes, 0);
}

TEST_F(RemoteAssayParameterSetManager, AMalformedRequestOrAMissingComponentIsAnException)
{
    // The event cannot be read.
    const RawExchange malformed = ExchangeRaw(Address(), "GetAssayParameterSetsInPanel", 10,
                                              [](IEncoder& e) { e.WriteULong(0x7fffffff); });
    // Calling back() on an empty vector is undefined, so the test stops here if no reply came.
    ASSERT_FALSE(malformed.statuses.empty());
    EXPECT_EQ(malformed.statuses.back(), 1u);

    // The slot is emptied while the broker and servant keep running. The expected exception means
    // the servant has to look the component up for the call and cannot rely on the one present in
    // SetUp.
    CComponentService::Instance().SetAssayParameterSetManager(nullptr);
    auto request = Call("GetPanelNames");
    CProcEvent event;
    // Invoke tells whether a reply came back, IsException what kind it was, so a call that ends in
    // an exception still returns true here.
    ASSERT_TRUE(request->Invoke(event));
    EXPECT_TRUE(request->IsException());
}

// The editor never starts its broker: the servant is registered, but its reference holds no
// address and nothing accepts a connection.
TEST(RemoteAssayParameterSetService, WithoutAListeningBrokerTheServiceIsUnreachable)
{
    ASSERT_FALSE(COrb::Instance().IsAccepting());
    // Counted relative to the start, as other services may already be registered. The inner block
    // ends the servant's life, and the count must then be back at this value.
    const int before = COrb::Instance().GetServiceCount();
    {
        CRemoteAssayParameterSetManagerImpl servant;
        EXPECT_EQ(COrb::Instance().GetServiceCount(), before + 1);
        EXPECT_EQ(servant.GetObjectRef()->GetTypeId(), "IDL:RemoteAssayParameterSetManager:1.0");
        EXPECT_EQ(servant.GetObjectRef()->GetKey(), CKey(10));
        EXPECT_FALSE(COrb::Instance().IsAccepting());
        // A call through the servant's own reference finds nobody to answer.
        CRequest request(*servant.GetObjectRef(), "GetPanelNames");
        CProcEvent event;
        // With nobody listening the call itself fails and the event carries a code, in contrast to
        // the missing component above, where a reply still arrives.
        EXPECT_FALSE(request.Invoke(event));
        EXPECT_NE(event.GetCode(), 0);
    }
    EXPECT_EQ(COrb::Instance().GetServiceCount(), before);
}
} // namespace RemoteApsTests
