/*
 * Runs the remote stubs against a scripted server on the loopback address and checks what they
 * send and what they make of the replies. A test fills a Script with a status and a
 * result-encoding function per operation, starts the server, builds a stub on its port and makes
 * the call. The stub first sends "_is_a" to check the remote type, and a failed or negative check
 * keeps the real operation from being sent. Afterwards the tests look at the event, the out
 * parameters and the captured requests, whose arguments CArguments decodes in the order they were
 * written.
 */
#include "tests/core/broker/CFakeGiopServer.h"
#include "tests/core/broker/CReadTimeoutScope.h"

#include "core/broker/BrokerErrors.h"
#include "core/broker/CInetAddress.h"
#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CCdrDecoder.h"
#include "core/cdr/CNetStream.h"
#include "core/cdr/IEncoder.h"
#include "core/procevent/CProcEvent.h"
#include "core/stubs/CRemoteSessionManagerStub.h"
#include "core/stubs/CRemoteSystemManagementStub.h"
#include "core/stubs/SessionIdText.h"

#include <gtest/gtest.h>

#include <map>

namespace CRemoteStubsTests
{
using Results = CFakeGiopServer::Results;
using Script = CFakeGiopServer::Script;

// Reads the arguments of a captured request with the body's own alignment.
class CArguments
{
public:
    explicit CArguments(const CFakeGiopServer::Request& request)
    {
        // CDR pads values relative to the start of the body, not of the arguments. Zero octets
        // stand in for the header and are then skipped, so the decoder computes the same padding
        // as the sender. With an offset of 36, an 8-octet value would otherwise be aligned 4
        // octets off.
        m_buffer.Append(QByteArray(request.argumentsOffset, '\0').constData(), quint32(request.argumentsOffset));
        m_buffer.Append(request.arguments.constData(), quint32(request.arguments.size()));
        m_buffer.Skip(quint32(request.argumentsOffset));
    }
    CCdrDecoder& Decoder() { return m_decoder; }

private:
    // Must stay declared before m_decoder, which is initialized with its address.
    CCdrBuffer m_buffer;
    CCdrDecoder m_decoder{&m_buffer, false};
};

// The code and sample are distinctive, so a test can tell the event sent by the server from one
// made locally.
CProcEvent InstrumentMessage()
{
    CProcEvent event(4242, WARNING, QStringLiteral("from the instrument"));
    event.SetSample(QStringLiteral("S1"));
    return event;
}

// The times are fixed, which lets a test call this again to obtain the expected values.
SessionInfo Session(const QString& account)
{
    SessionInfo info;
    info.m_sAccount = account;
    info.m_bRemote = true;
    info.m_loginTime = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    info.m_lastActivity = QDateTime(QDate(2024, 5, 6), QTime(8, 0, 0));
    return info;
}

class CStubTest : public ::testing::Test
{
protected:
    // The fixture is created anew for each test, so the time-out scope covers exactly one test.
    CReadTimeoutScope m_timeout{3000};
};

TEST_F(CStubTest, LoginSendsUserPasswordAndEventAndReadsEventIdResult)
{
    Script script;
    // The results must be encoded in the order the stub decodes them: event, session id, then the
    // boolean that becomes the return value of Login.
    script.answers["Login"] = {0, [](IEncoder& e) {
                                   InstrumentMessage().Marshal(&e);
                                   e.WriteQString(QStringLiteral("0123456789abcdef"));
                                   e.WriteBoolean(true);
                               }};
    CFakeGiopServer server(CFakeGiopServer::Scripted(script));
    CRemoteSessionManagerStub stub(CInetAddress("127.0.0.1", server.GetPort()));
    QString sessionId;
    CProcEvent event;
    ASSERT_TRUE(stub.Login(QStringLiteral("admin"), QStringLiteral("s3cret"), sessionId, event));
    EXPECT_EQ(sessionId, QStringLiteral("0123456789abcdef"));
    EXPECT_EQ(event.GetCode(), 4242);
    EXPECT_EQ(event.GetSample(), QStringLiteral("S1"));

    const auto requests = server.GetRequests();
    // The type check is not scripted here, so the server's own answer to "_is_a" accepts the type.
    ASSERT_EQ(server.GetOperations(), (std::vector<std::string>{"_is_a", "Login"}));
    EXPECT_EQ(requests[0].key, std::vector<unsigned char>{0x01});
    // 12 octets of GIOP header precede the body. The body's 69 are a 36-octet request header and
    // 33 of arguments: a 4-octet length and the 28-character type id with its terminator.
    EXPECT_EQ(requests[0].message.size(), 12 + 69);
    EXPECT_EQ(requests[0].arguments, QByteArray("\x1d\0\0\0IDL:RemoteSessionManager:1.7\0", 33));

    // "Login" body after its 36-octet header: the user, the password (QString form), the event.
    EXPECT_EQ(requests[1].argumentsOffset, 36);
    // The length 6 counts five characters and the terminator, in 16-bit units. Length and text
    // take 16 octets, and the first 15 are compared here.
    const QByteArray expectedUser = QByteArray("\x06\0\0\0a\0d\0m\0i\0n\0\0", 15);
    EXPECT_EQ(requests[1].arguments.left(15), expectedUser);
    // Starts with the last octet of the user's terminator, followed by the length 7, twelve octets
    // of text and half of the next terminator. The literal is split after "s\0" because a
    // following 3 would be taken into the octal escape.
    EXPECT_EQ(requests[1].arguments.mid(15, 1 + 4 + 12 + 1), QByteArray("\0\x07\0\0\0s\0"
                                                                        "3\0c\0r\0e\0t\0\0",
                                                                        18));
    CArguments arguments(requests[1]);
    EXPECT_EQ(arguments.Decoder().ReadQString(), QStringLiteral("admin"));
    EXPECT_EQ(arguments.Decoder().ReadQString(), QStringLiteral("s3cret"));
    // Starts out set, so the check below proves that Unmarshal replaced its state with the one
    // sent.
    CProcEvent sent(1, ERROR);
    sent.Unmarshal(&arguments.Decoder());
    EXPECT_FALSE(arguments.Decoder().HasFailed());
    EXPECT_FALSE(sent.IsSet()); // the connection of the type check reset it
    // No octets remain, so the request carries these three arguments and nothing else.
    EXPECT_EQ(arguments.Decoder().GetBuffer()->GetUnreadSize(), 0u);
}

TEST_F(CStubTest, TypeMismatchTable)
{
    // The statuses apply to the replies of the two type queries; 1 makes that query end in an
    // exception. The field second is the expected second parameter of a mismatch event.
    struct Case
    {
        const char* name;
        unsigned isAStatus;
        unsigned typeIdStatus;
        int code;
        QString second;
        std::vector<std::string> operations;
    };
    // After a negative check the stub asks GetTypeId for the actual type, and puts "unknown" in
    // the event if that query fails. If the check itself fails, GetTypeId is not sent and the
    // error is that of the reply.
    const std::vector<Case> cases = {
        {"other type",
         0,
         0,
         BrokerError::TypeMismatch,
         QStringLiteral("IDL:RemoteFileManager:9"),
         {"_is_a", "GetTypeId"}},
        {"type not told", 0, 1, BrokerError::TypeMismatch, QStringLiteral("unknown"), {"_is_a", "GetTypeId"}},
        {"type check fails", 1, 0, BrokerError::ReplyException, QString(), {"_is_a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script script;
        script.answers["_is_a"] = {c.isAStatus, [](IEncoder& e) { e.WriteBoolean(false); }};
        script.answers["GetTypeId"] = {c.typeIdStatus, [](IEncoder& e) { e.WriteString("IDL:RemoteFileManager:9"); }};
        CFakeGiopServer server(CFakeGiopServer::Scripted(script));
        CRemoteSessionManagerStub stub(CInetAddress("127.0.0.1", server.GetPort()));
        QString sessionId = QStringLiteral("kept");
        CProcEvent event;
        EXPECT_FALSE(stub.Login(QStringLiteral("admin"), QStringLiteral("admin"), sessionId, event));
        EXPECT_EQ(event.GetCode(), c.code);
        EXPECT_EQ(event.GetType(), ERROR);
        // A mismatch event names the expected type first and the reported one second.
        if (c.code == BrokerError::TypeMismatch) {
            EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("IDL:RemoteSessionManager:1.7"));
            EXPECT_EQ(event.GetParameter(1).toString(), c.second);
        }
        EXPECT_EQ(sessionId, QStringLiteral("kept"));
        // Login is absent from the expected operations, so the user and password do not leave the
        // client when the type is not confirmed.
        EXPECT_EQ(server.GetOperations(), c.operations);
    }
}

TEST_F(CStubTest, ExceptionReplyGives210001AndKeepsTheOutParameters)
{
    Script script;
    // Status 1 is an exception reply, here without any results.
    script.answers["Login"] = {1, {}};
    script.answers["GetVersion"] = {1, {}};
    CFakeGiopServer server(CFakeGiopServer::Scripted(script));
    CInetAddress address("127.0.0.1", server.GetPort());

    CRemoteSessionManagerStub sessions(address);
    QString sessionId = QStringLiteral("before");
    CProcEvent event;
    EXPECT_FALSE(sessions.Login(QStringLiteral("u"), QStringLiteral("p"), sessionId, event));
    EXPECT_EQ(event.GetCode(), BrokerError::ReplyException);
    // Unlike a type mismatch, this error has no first parameter.
    EXPECT_FALSE(event.GetParameter(0).isValid());
    EXPECT_EQ(sessionId, QStringLiteral("before"));

    CRemoteSystemManagementStub system(address);
    // The nines would reveal an out parameter that was zeroed or overwritten by the failed call.
    quint32 version[4] = {9, 9, 9, 9};
    EXPECT_FALSE(system.GetVersion(version[0], version[1], version[2], version[3], event));
    EXPECT_EQ(event.GetCode(), BrokerError::ReplyException);
    EXPECT_EQ(version[0], 9u);
    EXPECT_EQ(version[3], 9u);
}

TEST_F(CStubTest, GetVersionReadsFourNumbersAndSendsNoEvent)
{
    Script script;
    script.answers["GetVersion"] = {0, [](IEncoder& e) {
                                        for (quint32 n : {4u, 1u, 0u, 33u})
                                            e.WriteULong(n);
                                    }};
    CFakeGiopServer server(CFakeGiopServer::Scripted(script));
    CRemoteSystemManagementStub stub(CInetAddress("127.0.0.1", server.GetPort()));
    quint32 major = 0, minor = 0, patch = 0, build = 0;
    // Starts out set although the reply contains no event, so the later IsSet check shows that the
    // call itself resets it.
    CProcEvent event(5, ERROR);
    ASSERT_TRUE(stub.GetVersion(major, minor, patch, build, event));
    EXPECT_EQ(QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(patch).arg(build), QStringLiteral("4.1.0.33"));
    EXPECT_FALSE(event.IsSet());
    const auto requests = server.GetRequests();
    ASSERT_EQ(requests.size(), 2u);
    // As in the Login test, 36 octets of request header come first; the 30-character type id with
    // its terminator and length adds 35, which makes 71.
    EXPECT_EQ(requests[0].message.size(), 12 + 71);
    EXPECT_EQ(requests[0].key, std::vector<unsigned char>{0x09});
    // The body is the request header alone. The longer operation name makes it 40 octets where
    // "Login" needs 36.
    EXPECT_EQ(requests[1].message.size(), 12 + 40);
    EXPECT_TRUE(requests[1].arguments.isEmpty());
}

TEST_F(CStubTest, SystemManagementOfAnotherTypeSendsNoOperation)
{
    Script script;
    // This answer alone causes the refusal; the id from GetTypeId only fills the event. The two
    // ids differ just in their last digit, so the version is part of the type.
    script.answers["_is_a"] = {0, [](IEncoder& e) { e.WriteBoolean(false); }};
    script.answers["GetTypeId"] = {0, [](IEncoder& e) { e.WriteString("IDL:RemoteSystemManagement:1.1"); }};
    CFakeGiopServer server(CFakeGiopServer::Scripted(script));
    CRemoteSystemManagementStub stub(CInetAddress("127.0.0.1", server.GetPort()));
    quint32 n = 0;
    CProcEvent event;
    // One variable can stand for all four numbers because none is read after a mismatch.
    EXPECT_FALSE(stub.GetVersion(n, n, n, n, event));
    EXPECT_EQ(event.GetCode(), BrokerError::TypeMismatch);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("IDL:RemoteSystemManagement:1.2"));
    EXPECT_EQ(event.GetParameter(1).toString(), QStringLiteral("IDL:RemoteSystemManagement:1.1"));
    EXPECT_EQ(server.GetOperations(), (std::vector<std::string>{"_is_a", "GetTypeId"}));
}

TEST_F(CStubTest, ReloadAdapterCountListExchangesEvents)
{
    Script script;
    script.answers["ReloadAdapterCountList"] = {0, [](IEncoder& e) {
                                                    InstrumentMessage().Marshal(&e);
                                                    // This false is the server's own result, not a
                                                    // failed exchange, so the event that reaches the
                                                    // caller is the one sent along with it.
                                                    e.WriteBoolean(false);
                                                }};
    CFakeGiopServer server(CFakeGiopServer::Scripted(script));
    CRemoteSystemManagementStub stub(CInetAddress("127.0.0.1", server.GetPort()));
    CProcEvent event;
    EXPECT_FALSE(stub.ReloadAdapterCountList(event));
    EXPECT_EQ(event.GetCode(), 4242);
}

TEST_F(CStubTest, IsAllowedSendsTheCurrentFlagAndTakesTheAnswer)
{
    Script script;
    script.answers["IsAllowed"] = {0, [](IEncoder& e) {
                                       // Here the answer comes before the event and no boolean
                                       // result follows. The method returns true because the
                                       // exchange succeeded, while the permission itself is in the
                                       // flag.
                                       e.WriteBoolean(false);
                                       CProcEvent().Marshal(&e);
                                   }};
    CFakeGiopServer server(CFakeGiopServer::Scripted(script));
    CRemoteSessionManagerStub stub(CInetAddress("127.0.0.1", server.GetPort()));
    // The flag travels both ways: its value goes out as the third argument, checked at the end,
    // and is then overwritten by the reply.
    bool allowed = true;
    CProcEvent event;
    EXPECT_TRUE(stub.IsAllowed(QStringLiteral("sid"), QStringLiteral("SetKelmoraFlag"), allowed, event));
    EXPECT_FALSE(allowed);
    // The last captured request is the operation itself, as the type check came earlier.
    CArguments arguments(server.GetRequests().back());
    EXPECT_EQ(arguments.Decoder().ReadQString(), QStringLiteral("sid"));
    EXPECT_EQ(arguments.Decoder().ReadQString(), QStringLiteral("SetKelmoraFlag"));
    EXPECT_TRUE(arguments.Decoder().ReadBoolean());
}

TEST_F(CStubTest, GetSessionReadsTheRecordAndKeepsItsLocalTexts)
{
    Script script;
    script.answers["GetSession"] = {0, [](IEncoder& e) {
                                        CNetStream stream(&e);
                                        // The record comes first, then the event and the boolean
                                        // result.
                                        stream << Session(QStringLiteral("admin"));
                                        CProcEvent().Marshal(&e);
                                        e.WriteBoolean(true);
                                    }};
    CFakeGiopServer server(CFakeGiopServer::Scripted(script));
    CRemoteSessionManagerStub stub(CInetAddress("127.0.0.1", server.GetPort()));
    SessionInfo info;
    // The server's record has both of these texts empty, so finding them unchanged afterwards
    // shows that reading a record does not touch them.
    info.m_sClient = QStringLiteral("local client");
    info.m_sComment = QStringLiteral("local note");
    CProcEvent event;
    ASSERT_TRUE(stub.GetSession(QStringLiteral("sid"), info, event));
    EXPECT_EQ(info.m_sAccount, QStringLiteral("admin"));
    EXPECT_TRUE(info.m_bRemote);
    EXPECT_EQ(info.m_loginTime, Session(QString()).m_loginTime);
    EXPECT_EQ(info.m_lastActivity, Session(QString()).m_lastActivity);
    EXPECT_EQ(info.m_sClient, QStringLiteral("local client"));
    EXPECT_EQ(info.m_sComment, QStringLiteral("local note"));
}

TEST_F(CStubTest, GetAllSessionsAppendsWithoutClearing)
{
    for (int count : {0, 2}) {
        SCOPED_TRACE(count);
        Script script;
        script.answers["GetAllSessions"] = {0, [count](IEncoder& e) {
                                                // The number of records precedes them, and the event
                                                // closes the reply without a boolean result. With 0
                                                // the event follows the count directly.
                                                e.WriteLong(count);
                                                CNetStream stream(&e);
                                                for (int i = 0; i < count; ++i)
                                                    stream << Session(QStringLiteral("user%1").arg(i));
                                                CProcEvent().Marshal(&e);
                                            }};
        CFakeGiopServer server(CFakeGiopServer::Scripted(script));
        CRemoteSessionManagerStub stub(CInetAddress("127.0.0.1", server.GetPort()));
        // One entry is already present, so clearing the vector would show up in both the size and
        // the first element.
        std::vector<SessionInfo> sessions(1, Session(QStringLiteral("present")));
        CProcEvent event;
        EXPECT_TRUE(stub.GetAllSessions(sessions, event));
        // Asserted so that index 2 exists below: with a count of 2, the present entry is followed
        // by user0 and user1.
        ASSERT_EQ(sessions.size(), size_t(1 + count));
        EXPECT_EQ(sessions[0].m_sAccount, QStringLiteral("present"));
        if (count) {
            EXPECT_EQ(sessions[2].m_sAccount, QStringLiteral("user1"));
        }
    }
}

TEST_F(CStubTest, LogoutAndRemoteLogin)
{
    Script script;
    // Both operations reply with an event and then the result, so one function serves the two.
    const Results eventAndTrue = [](IEncoder& e) {
        CProcEvent().Marshal(&e);
        e.WriteBoolean(true);
    };
    script.answers["Logout"] = {0, eventAndTrue};
    script.answers["RemoteLogin"] = {0, eventAndTrue};
    CFakeGiopServer server(CFakeGiopServer::Scripted(script));
    CRemoteSessionManagerStub stub(CInetAddress("127.0.0.1", server.GetPort()));
    CProcEvent event;
    EXPECT_TRUE(stub.Logout(QStringLiteral("sid"), event));
    SessionInfo record;
    record.m_sAccount = QStringLiteral("admin");
    record.m_sClient = QStringLiteral("lab-pc");
    EXPECT_TRUE(stub.RemoteLogin(record, event));
    CArguments arguments(server.GetRequests().back());
    // The client text is sent as a string of its own ahead of the record, whose encoding begins
    // with the account.
    EXPECT_EQ(arguments.Decoder().ReadQString(), QStringLiteral("lab-pc"));
    EXPECT_EQ(arguments.Decoder().ReadQString(), QStringLiteral("admin"));
}

// Undecodable results never pass as success with an event in its reset state.
TEST_F(CStubTest, HostileReplyResultsGive210016)
{
    struct Case
    {
        const char* operation;
        Results results;
    };
    // Each reply has a normal status but unusable results: no answer to the type check, too little
    // for an event, a text length of over a billion with nothing behind it, and one version number
    // where four are due.
    const std::vector<Case> cases = {
        {"_is_a", {}},
        {"Login", [](IEncoder& e) { e.WriteULong(0); }},
        {"Login",
         [](IEncoder& e) {
             CProcEvent().Marshal(&e);
             e.WriteULong(0x40000000);
         }},
        {"GetVersion", [](IEncoder& e) { e.WriteULong(4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        Script script;
        // Other operations keep the server's own answers, so the Login and GetVersion cases get
        // past the type check.
        script.answers[c.operation] = {0, c.results};
        CFakeGiopServer server(CFakeGiopServer::Scripted(script));
        CInetAddress address("127.0.0.1", server.GetPort());
        CProcEvent event;
        QString sessionId = QStringLiteral("kept");
        quint32 n = 7;
        // The type check case runs through Login, since either stub would send "_is_a" first.
        if (std::string(c.operation) == "GetVersion") {
            CRemoteSystemManagementStub stub(address);
            EXPECT_FALSE(stub.GetVersion(n, n, n, n, event));
        } else {
            CRemoteSessionManagerStub stub(address);
            EXPECT_FALSE(stub.Login(QStringLiteral("u"), QStringLiteral("p"), sessionId, event));
        }
        EXPECT_EQ(event.GetCode(), BrokerError::MalformedMessage);
        EXPECT_EQ(sessionId, QStringLiteral("kept"));
        // All four out parameters refer to n, and the reply did hold a readable 4. That n is still
        // 7 shows that the numbers are handed over only once all of them have been decoded.
        EXPECT_EQ(n, 7u);
    }
}

TEST(SessionIdText, ShowsOnlyAPrefix)
{
    // The 32-character id shows its first four characters. An id of three shows none, as a prefix
    // would give away the whole, and an empty id stays empty without dots.
    EXPECT_EQ(ShortSessionId(QStringLiteral("0123456789abcdef0123456789abcdef")), QStringLiteral("0123..."));
    EXPECT_EQ(ShortSessionId(QStringLiteral("abc")), QStringLiteral("..."));
    EXPECT_EQ(ShortSessionId(QString()), QString());
}
}
