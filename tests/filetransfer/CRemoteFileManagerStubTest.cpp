/*
 * Tests the client stub of a remote file manager against a scripted GIOP server on the loopback
 * address, and the wire format of the records it exchanges. A Script holds, per operation name, a
 * reply status and a function that writes the results; the server plays these back and records the
 * requests, which are compared with golden byte patterns built from the macros below. The stub
 * first asks _is_a and sends the operation itself only if the type matches, so the request of
 * interest comes second. The FileManagerWire tests need no server: Encode produces bytes and
 * CBytesDecoder reads them back.
 */
#include "GoldenBytes.h"
#include "tests/core/broker/CFakeGiopServer.h"
#include "tests/core/broker/CReadTimeoutScope.h"
#include "tests/support/TraceCapture.h"

#include "core/broker/BrokerErrors.h"
#include "core/broker/CInetAddress.h"
#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CCdrDecoder.h"
#include "core/cdr/CCdrEncoder.h"
#include "core/cdr/CNetStream.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/CProcEventListMarshaller.h"
#include "filetransfer/shared/FileTransferCodes.h"
#include "filetransfer/shared/filemanager/CRemoteFileManagerStub.h"
#include "filetransfer/shared/filemanager/FileNameCheck.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <map>

using GoldenBytes::Matches;

namespace CRemoteFileManagerStubTests
{
using Results = CFakeGiopServer::Results;
using Script = CFakeGiopServer::Script;

// Minutes and seconds are fixed, so two small numbers are enough to make times that differ. The
// value is in local time, which the golden patterns record as a final 0 octet.
QDateTime Local(int day, int hour)
{
    return QDateTime(QDate(2024, 5, day), QTime(hour, 30, 15));
}

FileInfo SampleInfo(const QString& name = QStringLiteral("a.xml"))
{
    // The size needs more than 32 bits and has five different octets, so a wrong width or byte
    // order shows in the pattern. The three times differ, so fields written in the wrong order
    // show as well.
    return FileInfo(name, 0x0102030405LL, Local(6, 7), Local(7, 8), Local(8, 9), false);
}

CProcEvent InstrumentMessage(int code = 4242)
{
    CProcEvent event(code, WARNING, QStringLiteral("from the instrument"));
    // The time is part of the golden bytes and must not depend on the clock.
    event.SetTime(Local(9, 10));
    return event;
}

// Encodes with the given writer into a body of its own (little-endian, aligned from 0).
QByteArray Encode(const std::function<void(IEncoder&)>& write)
{
    CCdrEncoder encoder(new CCdrBuffer, true, CCdrEncoder::LittleEndian);
    write(encoder);
    const CCdrBuffer& buffer = *encoder.GetBuffer();
    // This constructor copies the octets, so the result stays valid when the encoder goes out of
    // scope.
    return QByteArray(reinterpret_cast<const char*>(buffer.GetReadPointer()), int(buffer.GetUnreadSize()));
}

// A decoder over bytes that were aligned from 0.
class CBytesDecoder
{
public:
    explicit CBytesDecoder(const QByteArray& bytes) { m_buffer.Append(bytes.constData(), quint32(bytes.size())); }
    CCdrDecoder& Decoder() { return m_decoder; }
    quint32 Unread() const { return m_buffer.GetUnreadSize(); }

private:
    CCdrBuffer m_buffer;
    // Must stay declared after m_buffer, whose address it takes: members are built in the order of
    // declaration and destroyed in reverse. The bytes are appended afterwards, in the
    // constructor's body.
    CCdrDecoder m_decoder{&m_buffer, false, CCdrDecoder::LittleEndian};
};

const QString kSession = QStringLiteral("0123456789abcdef");

// Pieces of the golden byte patterns (little-endian CDR, aligned from the start of the body).
// The session id "0123456789abcdef" in QString form: count 17, UTF-16 code units, end octet.
#define SESSION "11000000 30003100 32003300 34003500 36003700 38003900 61006200 63006400 65006600 00"
// The name "a.xml" of SampleInfo(), and the rest of the record from its 8-aligned size on:
// size 0x0102030405, three date-times as octet sequences of 9 (Julian day and milliseconds
// big-endian, 0 for local time), the flag.
#define NAME_A_XML "06000000 61002e00 78006d00 6c0000"
// Worked through for the first date-time: the count 9, then 00258b15 = Julian day 2460437
// (2024-05-06), then 019c3758 = 27015000 ms, which is 07:30:15, then the octet for local time.
// Count and content take 4 + 9 = 13 octets, so three zeros follow before the next count can start
// on a multiple of four.
#define INFO_AFTER_NAME                                                                                                \
    "05040302 01000000 09000000 00258b15 019c3758 00 000000 09000000 00258b16 01d325d8 00"                             \
    "000000 09000000 00258b17 020a1458 00 00"
// Type, status, origin and detail of an event: ERROR, arising, SP, 0 / WARNING, arising, SP, 0.
#define ERROR_HEAD "0000 0000 0100 0000"
#define WARNING_HEAD "0100 0000 0100 0000"
// The rest of the event a request carries after its type check, which reset it: only its time
// text (23 characters of "yyyy-MM-dd hh:mm:ss.zzz") varies.
#define RESET_EVENT_FROM_TIME                                                                                          \
    "18000000 ........ ........ ........ ........ ........ ........ ........ ........ ........"                        \
    " ........ ........ .... 0000 00000000"                                    /* time text, end, batch 0 */           \
    " 01000000 00000000 01000000 00000000 01000000 00000000 01000000 00000000" /* 4 texts */                           \
    " 00000000 0400 0000 00000000 0000 0000 00000000 0000 0000 00000000 0000 0000 00000000"                            \
    " 00000000"                            /* code 0, four empty parameters, no containers */                          \
    " ffffffff 01000000 00000000 ffffffff" /* number, text, number */
// The rest of InstrumentMessage(code) from its time on: "2024-05-09 10:30:15.000", four empty
// texts, the code, the text parameter "from the instrument" and three empty ones.
#define INSTRUMENT_MESSAGE_FROM_TIME(code)                                                                             \
    "18000000 32003000 32003400 2d003000 35002d00 30003900 20003100 30003a00 33003000"                                 \
    " 3a003100 35002e00 30003000 3000 0000 00000000"                                                                   \
    " 01000000 00000000 01000000 00000000 01000000 00000000 01000000 00000000 " code                                   \
    " 0400 0000 0a000000 14000000 66007200 6f006d00 20007400 68006500 20006900 6e007300"                               \
    " 74007200 75006d00 65006e00 7400 0000 0000 0000 00000000 0000 0000 00000000 0000 0000"                            \
    " 00000000 00000000 ffffffff 01000000 00000000 ffffffff"

class CFileManagerStubTest : public ::testing::Test
{
protected:
    // As a member it lives from before the test body until after it, covering each server and stub
    // the body creates.
    CReadTimeoutScope m_timeout{3000};
};

TEST(FileManagerWire, FileInfoGoldenBytesAndRoundTrip)
{
    const QByteArray bytes = Encode([](IEncoder& e) {
        CNetStream stream(&e);
        stream << SampleInfo();
    });
    // The name takes 15 octets, its count included. One zero brings the position to 16, a multiple
    // of eight, where the 64-bit size can start.
    EXPECT_TRUE(Matches(bytes, NAME_A_XML "00" INFO_AFTER_NAME));
    CBytesDecoder in(bytes);
    CNetStream stream(&in.Decoder());
    FileInfo read;
    stream >> read;
    EXPECT_FALSE(in.Decoder().HasFailed());
    // Nothing left over means that the reader consumed exactly what the writer produced.
    EXPECT_EQ(in.Unread(), 0u);
    EXPECT_EQ(read, SampleInfo());

    FileInfo flagged = SampleInfo();
    flagged.m_bFlag = true;
    const QByteArray flaggedBytes = Encode([&](IEncoder& e) {
        CNetStream out(&e);
        out << flagged;
    });
    // The flag is the last octet of the record, so changing it must leave everything before it
    // identical.
    EXPECT_EQ(flaggedBytes.left(flaggedBytes.size() - 1), bytes.left(bytes.size() - 1));
    EXPECT_EQ(flaggedBytes.right(1), QByteArray("\x01", 1));
}

TEST(FileManagerWire, EventListGoldenBytesAndAppendingRead)
{
    std::list<CProcEvent> events = {InstrumentMessage(7), InstrumentMessage(8)};
    const QByteArray bytes = Encode([&](IEncoder& e) { CProcEventListMarshaller(&events).Marshal(&e); });
    // The count 2, then each event (the first after two octets of alignment).
    EXPECT_TRUE(Matches(bytes, "0200" WARNING_HEAD "0000" INSTRUMENT_MESSAGE_FROM_TIME("07000000")
                                   WARNING_HEAD INSTRUMENT_MESSAGE_FROM_TIME("08000000")));

    // Entries already in the target must stay in front, because reading appends to the list and
    // does not replace it.
    std::list<CProcEvent> target = {CProcEvent(1, ERROR), CProcEvent(2, ERROR), CProcEvent(3, ERROR)};
    CBytesDecoder in(bytes);
    CProcEventListMarshaller(&target).Unmarshal(&in.Decoder());
    EXPECT_FALSE(in.Decoder().HasFailed());
    EXPECT_EQ(in.Unread(), 0u);
    std::vector<int> codes;
    for (const CProcEvent& event : target)
        codes.push_back(event.GetCode());
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 7, 8}));
    EXPECT_EQ(target.back().GetTime(), Local(9, 10));
    EXPECT_EQ(target.back().GetParameter(0).toString(), QStringLiteral("from the instrument"));
}

TEST(FileManagerWire, EmptyEventListIsTheCountAlone)
{
    std::list<CProcEvent> empty;
    const QByteArray bytes = Encode([&](IEncoder& e) { CProcEventListMarshaller(&empty).Marshal(&e); });
    EXPECT_TRUE(Matches(bytes, "0000"));
    std::list<CProcEvent> target = {CProcEvent(1, ERROR)};
    CBytesDecoder in(bytes);
    CProcEventListMarshaller(&target).Unmarshal(&in.Decoder());
    // A count of zero adds nothing and does not clear the list.
    EXPECT_EQ(target.size(), 1u);
}

TEST(FileManagerWire, TruncatedEventListKeepsTheEventsReadSoFar)
{
    std::list<CProcEvent> events = {InstrumentMessage(7), InstrumentMessage(8)};
    const QByteArray bytes = Encode([&](IEncoder& e) { CProcEventListMarshaller(&events).Marshal(&e); });
    std::list<CProcEvent> target;
    // The last field of an event is a four-octet number, so cutting three octets breaks the second
    // event at its very end. The first one is complete and is kept; the half-read one must not
    // reach the list.
    CBytesDecoder in(bytes.left(bytes.size() - 3));
    CProcEventListMarshaller(&target).Unmarshal(&in.Decoder());
    EXPECT_TRUE(in.Decoder().HasFailed());
    ASSERT_EQ(target.size(), 1u);
    EXPECT_EQ(target.front().GetCode(), 7);
}

TEST(FileManagerWire, PendingEventJoinsTheListOnlyWhenSet)
{
    std::list<CProcEvent> events = {CProcEvent(1, ERROR)};
    {
        // Going out of scope with an event that was not set adds nothing.
        CPendingProcEvent pending(&events);
    }
    EXPECT_EQ(events.size(), 1u);
    {
        CPendingProcEvent pending(&events);
        pending.GetEvent().Set(210009, ERROR);
        // Two explicit calls followed by the end of the scope still add the event just once.
        pending.AppendPendingEvent();
        pending.AppendPendingEvent();
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events.back().GetCode(), 210009);
}

TEST(FileManagerWire, BareFileNames)
{
    // Dots are part of a name; only what can leave the folder is refused.
    for (const char* name : {"a.xml", "report..txt", "run..1.xml", "...", "a..", "..a", ".hidden", "with space.lua",
                             "x", "line\nbreak.xml"})
        EXPECT_TRUE(IsBareFileName(QString::fromLatin1(name))) << name;
    // The backslash is refused like the slash, whatever separator the platform uses. "." and ".."
    // are refused as whole names, although "..." and "..a" above are accepted.
    for (const char* name : {"", ".", "..", "../a.xml", "a/b", "a\\b", "/etc/passwd", "./a", "dir/../a", "sub/"})
        EXPECT_FALSE(IsBareFileName(QString::fromLatin1(name))) << name;
    // Built from pieces because fromLatin1() on a C string would stop at the null character and
    // see only "a".
    EXPECT_FALSE(IsBareFileName(QStringLiteral("a") + QChar(QChar::Null) + QStringLiteral("b")));
}

TEST_F(CFileManagerStubTest, TypeCheckOnKey02GoldenMessage)
{
    Script script;
    // The writer must follow the order in which the stub reads: the count and the values of the
    // list, the event, and last the boolean that becomes the return value.
    script.answers["GetFileTypes"] = {0, [](IEncoder& e) {
                                          e.WriteLong(2);
                                          e.WriteULong(5);
                                          e.WriteULong(18);
                                          InstrumentMessage().Marshal(&e);
                                          e.WriteBoolean(true);
                                      }};
    CFakeGiopServer server(CFakeGiopServer::Scripted(script));
    CRemoteFileManagerStub stub(CInetAddress("127.0.0.1", server.GetPort()));
    std::vector<EFileType> types = {FT_SCRIPT};
    CProcEvent event;
    ASSERT_TRUE(stub.GetFileTypes(types, kSession, event));
    // The received values 5 and 18 are appended behind the type that the caller's list already
    // held.
    EXPECT_EQ(types, (std::vector<EFileType>{FT_SCRIPT, FT_LOG, FT_LABWARE_AS}));
    EXPECT_EQ(event.GetCode(), 4242);
    EXPECT_EQ(event.GetType(), int(WARNING));

    const auto requests = server.GetRequests();
    // The indices below rely on exactly these two requests. In the first one the length 40000000
    // is 64 octets after the 12-octet header, and the type id counts 18000000 = 24 octets: the 23
    // characters of "IDL:RemoteFileManager:9" and the ending zero. The dotted octets leave the
    // request id open.
    ASSERT_EQ(server.GetOperations(), (std::vector<std::string>{"_is_a", "GetFileTypes"}));
    EXPECT_EQ(requests[0].key, std::vector<unsigned char>{0x02});
    EXPECT_EQ(requests[1].key, std::vector<unsigned char>{0x02});
    // Header (little-endian request), no service context, the request id, a reply expected,
    // key 0x02, "_is_a", no principal, then the type id as a string.
    EXPECT_TRUE(Matches(requests[0].message, "47494f50 01000100 40000000 00000000 ........ 01000000 01000000 02000000"
                                             " 06000000 5f69735f 61000000 00000000"
                                             " 18000000 49444c3a 52656d6f 74654669 6c654d61 6e616765 723a3900"));
    // The operation's arguments: the session id and the caller's event.
    EXPECT_TRUE(Matches(requests[1].arguments, SESSION "00" ERROR_HEAD "0000" RESET_EVENT_FROM_TIME));
}

TEST_F(CFileManagerStubTest, EveryOperationSendsItsGoldenRequestAndReadsItsReply)
{
    // Differs from SampleInfo() in name, size, times and flag, so the checks after the loop can
    // tell a record taken from the reply from the one passed in.
    const FileInfo reported(QStringLiteral("b.lua"), 3, Local(1, 1), Local(2, 2), Local(3, 3), true);
    Script script;
    script.answers["GetAllowedAction"] = {0, [](IEncoder& e) {
                                              e.WriteULong(6);
                                              InstrumentMessage().Marshal(&e);
                                              e.WriteBoolean(true);
                                          }};
    // These three return no data of their own, so one reply shape serves them all: the event, then
    // the return value.
    for (const char* operation : {"UpdateFile", "UploadFile", "RemoveFile"})
        script.answers[operation] = {0, [](IEncoder& e) {
                                         InstrumentMessage().Marshal(&e);
                                         e.WriteBoolean(true);
                                     }};
    // The event comes ahead of the record and the chunk here, whereas GetFileInfos sends its list
    // first and the event after it.
    script.answers["DownloadFile"] = {0, [reported](IEncoder& e) {
                                          InstrumentMessage().Marshal(&e);
                                          e.WriteBoolean(true);
                                          CNetStream stream(&e);
                                          stream << reported;
                                          e.WriteByteArray(QByteArray("xyz"));
                                          e.WriteBoolean(true);
                                      }};
    script.answers["GetFileInfos"] = {0, [reported](IEncoder& e) {
                                          e.WriteLong(1);
                                          CNetStream stream(&e);
                                          stream << reported;
                                          InstrumentMessage().Marshal(&e);
                                          e.WriteBoolean(true);
                                      }};
    // Notify answers with a list of events in place of the single event that the other operations
    // return.
    script.answers["Notify"] = {0, [](IEncoder& e) {
                                    std::list<CProcEvent> answer = {InstrumentMessage(99)};
                                    CProcEventListMarshaller(&answer).Marshal(&e);
                                    e.WriteBoolean(true);
                                }};

    struct Case
    {
        const char* operation;
        // The functions capture the variables below by reference, so what a call writes is still
        // there for the checks after the loop.
        std::function<bool(CRemoteFileManagerStub&, CProcEvent&)> call;
        const char* golden; // the request's arguments
    };
    EActionType actions = ACTION_NONE;
    FileInfo downloaded = SampleInfo();
    QByteArray chunk;
    bool last = false;
    std::vector<FileInfo> infos;
    std::list<CProcEvent> events = {InstrumentMessage(1)};
    // Zeros between the pieces of a pattern are alignment, counted from the start of the
    // arguments. In UpdateFile the type and the name take 4 + 15 = 19 octets, so five zeros lead
    // to the size at 24. The rest of the record takes 54 octets and ends at 78, and two zeros lead
    // to the session's count at 80.
    const std::vector<Case> cases = {
        {"GetAllowedAction",
         [&](CRemoteFileManagerStub& stub, CProcEvent& event) {
             return stub.GetAllowedAction(FT_LOG, actions, kSession, event);
         },
         "05000000" SESSION "00" ERROR_HEAD "0000" RESET_EVENT_FROM_TIME},
        {"UpdateFile",
         [&](CRemoteFileManagerStub& stub, CProcEvent& event) {
             return stub.UpdateFile(FT_SCRIPT, SampleInfo(), kSession, 7, QByteArray("abc"), false, event);
         },
         "02000000" NAME_A_XML "00 00000000" INFO_AFTER_NAME "0000" SESSION "000000"
         "07000000"
         " 03000000 616263 00" ERROR_HEAD RESET_EVENT_FROM_TIME},
        {"UploadFile",
         [&](CRemoteFileManagerStub& stub, CProcEvent& event) {
             // An empty chunk is just its count 0, and the last flag ends at octet 129. One zero
             // puts the event at 130, its four 16-bit fields end at 138, and two more zeros align
             // the time's count at 140. In UpdateFile the chunk "abc" moves the event to 132, so
             // no zeros are needed there.
             return stub.UploadFile(FT_SCRIPT, SampleInfo(), kSession, 8, QByteArray(), true, event);
         },
         "02000000" NAME_A_XML "00 00000000" INFO_AFTER_NAME "0000" SESSION "000000"
         "08000000"
         " 00000000 01 00" ERROR_HEAD "0000" RESET_EVENT_FROM_TIME},
        {"DownloadFile",
         [&](CRemoteFileManagerStub& stub, CProcEvent& event) {
             return stub.DownloadFile(FT_SCRIPT, downloaded, kSession, 9, chunk, last, event);
         },
         "02000000" NAME_A_XML "00" INFO_AFTER_NAME "0000" SESSION "000000"
         "09000000 00 00" ERROR_HEAD "0000" RESET_EVENT_FROM_TIME},
        {"GetFileInfos",
         [&](CRemoteFileManagerStub& stub, CProcEvent& event) {
             return stub.GetFileInfos(FT_SCRIPT, infos, kSession, event);
         },
         "02000000" SESSION "00" ERROR_HEAD "0000" RESET_EVENT_FROM_TIME},
        {"RemoveFile",
         [&](CRemoteFileManagerStub& stub, CProcEvent& event) {
             return stub.RemoveFile(FT_SCRIPT, QStringLiteral("a.xml"), kSession, event);
         },
         "02000000" NAME_A_XML "00" SESSION "00" ERROR_HEAD "0000" RESET_EVENT_FROM_TIME},
        {"Notify",
         [&](CRemoteFileManagerStub& stub, CProcEvent&) {
             // The text argument travels as a plain string, one octet per character with an ending
             // zero (count 5 for "note"), unlike names and session ids with their 16-bit units.
             // The event parameter is unused because the list serves for input and output.
             return stub.Notify(1, 2, 3, QStringLiteral("note"), events);
         },
         "01000000 02000000 03000000 05000000 6e6f7465 00 00 0100" WARNING_HEAD INSTRUMENT_MESSAGE_FROM_TIME(
             "01000000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // A fresh server for each case keeps its record down to the type check and the one
        // operation.
        CFakeGiopServer server(CFakeGiopServer::Scripted(script));
        CRemoteFileManagerStub stub(CInetAddress("127.0.0.1", server.GetPort()));
        CProcEvent event;
        EXPECT_TRUE(c.call(stub, event));
        // The Notify call does not touch this event, so there is nothing from the instrument to
        // check in it.
        if (std::string(c.operation) != "Notify") {
            EXPECT_EQ(event.GetCode(), 4242);
            EXPECT_EQ(event.GetTime(), Local(9, 10));
        }
        // ASSERT and not EXPECT, since the next line indexes the second request.
        ASSERT_EQ(server.GetOperations(), (std::vector<std::string>{"_is_a", c.operation}));
        const auto request = server.GetRequests()[1];
        EXPECT_EQ(request.key, std::vector<unsigned char>{0x02});
        EXPECT_TRUE(Matches(request.arguments, c.golden)) << "arguments at body offset " << request.argumentsOffset;
    }
    EXPECT_EQ(actions, EActionType(6));
    EXPECT_EQ(downloaded, reported);
    EXPECT_EQ(chunk, QByteArray("xyz"));
    EXPECT_TRUE(last);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0], reported);
    std::vector<int> codes;
    for (const CProcEvent& event : events)
        codes.push_back(event.GetCode());
    // The list that was sent keeps its event 1, and the event 99 from the reply is appended behind
    // it.
    EXPECT_EQ(codes, (std::vector<int>{1, 99})) << "sent events first, then the answer";
}

TEST_F(CFileManagerStubTest, TypeMismatchSendsNoOperation)
{
    Script script;
    script.answers["_is_a"] = {0, [](IEncoder& e) { e.WriteBoolean(false); }};
    // After a refused _is_a the stub asks the server for its real type id to report it. Status 1
    // makes that question fail too, so the second parameter of the event falls back to "unknown".
    script.answers["GetTypeId"] = {1, {}};
    CFakeGiopServer server(CFakeGiopServer::Scripted(script));
    CRemoteFileManagerStub stub(CInetAddress("127.0.0.1", server.GetPort()));
    std::vector<FileInfo> infos = {SampleInfo()};
    CProcEvent event;
    EXPECT_FALSE(stub.GetFileInfos(FT_LOG, infos, kSession, event));
    EXPECT_EQ(event.GetCode(), BrokerError::TypeMismatch);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("IDL:RemoteFileManager:9"));
    EXPECT_EQ(event.GetParameter(1).toString(), QStringLiteral("unknown"));
    EXPECT_EQ(server.GetOperations(), (std::vector<std::string>{"_is_a", "GetTypeId"}));
    // The caller's record survives because the listing was not requested at all.
    EXPECT_EQ(infos.size(), 1u);
}

TEST_F(CFileManagerStubTest, RepliesThatCannotBeTakenLeaveTheOutputsAlone)
{
    // Each case breaks the reply at a different level: the reply status, the sign of the count,
    // and a count that the body cannot satisfy.
    struct Case
    {
        const char* name;
        unsigned status;
        Results results;
        int code;
    };
    const std::vector<Case> cases = {
        {"exception reply", 1, {}, BrokerError::ReplyException},
        {"negative count", 0,
         [](IEncoder& e) {
             // The event and the return value that follow are well formed, so the count alone
             // makes this reply malformed.
             e.WriteLong(-1);
             InstrumentMessage().Marshal(&e);
             e.WriteBoolean(true);
         },
         BrokerError::MalformedMessage},
        {"count beyond the body", 0, [](IEncoder& e) { e.WriteLong(1000); }, BrokerError::MalformedMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script script;
        script.answers["GetFileInfos"] = {c.status, c.results};
        CFakeGiopServer server(CFakeGiopServer::Scripted(script));
        CRemoteFileManagerStub stub(CInetAddress("127.0.0.1", server.GetPort()));
        // A recognisable entry, so that both clearing the list and adding to it would be noticed.
        std::vector<FileInfo> infos = {SampleInfo(QStringLiteral("kept"))};
        CProcEvent event;
        EXPECT_FALSE(stub.GetFileInfos(FT_LOG, infos, kSession, event));
        EXPECT_EQ(event.GetCode(), c.code);
        ASSERT_EQ(infos.size(), 1u);
        EXPECT_EQ(infos[0].m_sName, QStringLiteral("kept"));
    }

    // A download whose reply names a path keeps the caller's record, chunk and flag.
    Script script;
    script.answers["DownloadFile"] = {0, [](IEncoder& e) {
                                          InstrumentMessage().Marshal(&e);
                                          e.WriteBoolean(true);
                                          CNetStream stream(&e);
                                          // The reply decodes without error and reports success;
                                          // only the name makes it unacceptable. For the outputs
                                          // to stay unchanged, the decoded values must not reach
                                          // the caller before the name has been checked.
                                          stream << SampleInfo(QStringLiteral("/etc/passwd"));
                                          e.WriteByteArray(QByteArray("root"));
                                          e.WriteBoolean(true);
                                      }};
    CFakeGiopServer server(CFakeGiopServer::Scripted(script));
    CRemoteFileManagerStub stub(CInetAddress("127.0.0.1", server.GetPort()));
    FileInfo info = SampleInfo();
    QByteArray chunk("old");
    bool last = false;
    CProcEvent event;
    EXPECT_FALSE(stub.DownloadFile(FT_LOG, info, kSession, 1, chunk, last, event));
    // The code is the stub's own and replaces the 4242 of the message in the reply.
    EXPECT_EQ(event.GetCode(), FileManagerCode::FileInvalid);
    EXPECT_EQ(info, SampleInfo());
    EXPECT_EQ(chunk, QByteArray("old"));
    EXPECT_FALSE(last);
}

TEST_F(CFileManagerStubTest, AListingLeavesOutOnlyTheEntriesThatAreNoBareNames)
{
    Script script;
    script.answers["GetFileInfos"] = {0, [](IEncoder& e) {
                                          // Two of the five names are bare, "run..1.xml" and the
                                          // default "a.xml". The other three hold a separator or
                                          // are "..", and the trace count below expects exactly
                                          // those three.
                                          e.WriteLong(5);
                                          CNetStream stream(&e);
                                          stream << SampleInfo(QStringLiteral("run..1.xml"))
                                                 << SampleInfo(QStringLiteral("../escaped.xml"))
                                                 << SampleInfo(QStringLiteral("sub/x\nInjected line"))
                                                 << SampleInfo(QStringLiteral("..")) << SampleInfo();
                                          InstrumentMessage().Marshal(&e);
                                          e.WriteBoolean(true);
                                      }};
    CFakeGiopServer server(CFakeGiopServer::Scripted(script));
    CRemoteFileManagerStub stub(CInetAddress("127.0.0.1", server.GetPort()));
    std::vector<FileInfo> infos = {SampleInfo(QStringLiteral("kept"))};
    CProcEvent event;
    // Has to exist before the call, as it is to collect the traces written during it.
    CTraceCapture traces;
    // Unlike the download above, a bad name costs only its own entry: the call succeeds and the
    // event from the reply is passed on.
    ASSERT_TRUE(stub.GetFileInfos(FT_LOG, infos, kSession, event));
    EXPECT_EQ(event.GetCode(), InstrumentMessage().GetCode());
    QStringList names;
    for (const FileInfo& info : infos)
        names << info.m_sName;
    EXPECT_EQ(names, (QStringList{QStringLiteral("kept"), QStringLiteral("run..1.xml"), SampleInfo().m_sName}));
    // Each entry left out is traced, its name escaped onto one line.
    EXPECT_EQ(traces.Count(QStringLiteral("WARN"), QStringLiteral("Left out the listed file")), 3);
    EXPECT_TRUE(traces.Contains(QStringLiteral("WARN"), QStringLiteral("'sub/x\\nInjected line'")));
    // An unescaped line break would end the trace line inside the name and let the rest of the
    // name pose as a line of its own.
    for (const QString& line : traces.Lines())
        EXPECT_FALSE(line.startsWith(QStringLiteral("Injected line"))) << qPrintable(line);
}

TEST_F(CFileManagerStubTest, NamesWithADirectoryPartAreNotSent)
{
    // The script is empty because no request is expected; the server is there to show that nothing
    // arrives.
    CFakeGiopServer server(CFakeGiopServer::Scripted(Script()));
    CRemoteFileManagerStub stub(CInetAddress("127.0.0.1", server.GetPort()));
    for (const char* name : {"../a.xml", "sub/a.xml", "..\\a.xml", ""}) {
        SCOPED_TRACE(name);
        const QString bad = QString::fromLatin1(name);
        CProcEvent event;
        EXPECT_FALSE(stub.UploadFile(FT_SCRIPT, SampleInfo(bad), kSession, 1, QByteArray("x"), true, event));
        EXPECT_EQ(event.GetCode(), FileManagerCode::FileInvalid);
        // The refused name goes back to the caller as the first parameter, even when it is empty.
        EXPECT_EQ(event.GetParameter(0).toString(), bad);
        // Cleared before each further call, so that the code checked afterwards comes from that
        // call and not from the one before.
        event.Reset();
        EXPECT_FALSE(stub.UpdateFile(FT_SCRIPT, SampleInfo(bad), kSession, 1, QByteArray("x"), true, event));
        EXPECT_EQ(event.GetCode(), FileManagerCode::FileInvalid);
        event.Reset();
        EXPECT_FALSE(stub.RemoveFile(FT_SCRIPT, bad, kSession, event));
        EXPECT_EQ(event.GetCode(), FileManagerCode::FileInvalid);
        // The record passed to DownloadFile also names the wanted file, so it is checked before
        // sending just as in the upload calls.
        FileInfo info = SampleInfo(bad);
        QByteArray chunk;
        bool last = false;
        event.Reset();
        EXPECT_FALSE(stub.DownloadFile(FT_SCRIPT, info, kSession, 1, chunk, last, event));
        EXPECT_EQ(event.GetCode(), FileManagerCode::FileInvalid);
    }
    // Not even _is_a was sent, so the name is checked before the type check.
    EXPECT_TRUE(server.GetOperations().empty());
}

TEST_F(CFileManagerStubTest, EmptyListsAndRefusalsPassThrough)
{
    Script script;
    script.answers["GetFileTypes"] = {0, [](IEncoder& e) {
                                          e.WriteLong(0);
                                          InstrumentMessage(200003).Marshal(&e);
                                          // False here is a refusal by the server and not a
                                          // transport failure: the reply is read in full, and its
                                          // event 200003 reaches the caller.
                                          e.WriteBoolean(false);
                                      }};
    script.answers["UploadFile"] = {0, [](IEncoder& e) {
                                        InstrumentMessage(200004).Marshal(&e);
                                        e.WriteBoolean(false);
                                    }};
    CFakeGiopServer server(CFakeGiopServer::Scripted(script));
    CRemoteFileManagerStub stub(CInetAddress("127.0.0.1", server.GetPort()));
    std::vector<EFileType> types = {FT_LOG};
    CProcEvent event;
    EXPECT_FALSE(stub.GetFileTypes(types, kSession, event));
    // An empty list in the reply adds nothing, and the entry the caller passed in stays.
    EXPECT_EQ(types, std::vector<EFileType>{FT_LOG});
    EXPECT_EQ(event.GetCode(), 200003);

    // An empty file is one empty chunk with the last flag.
    EXPECT_FALSE(stub.UploadFile(FT_LOG, SampleInfo(), kSession, 3, QByteArray(), true, event));
    EXPECT_EQ(event.GetCode(), 200004);
    const auto requests = server.GetRequests();
    // Two calls make four requests, because each call asks for the type first; the upload is
    // therefore at index 3.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[3].operation, "UploadFile");
    // The first 129 octets end with the last flag: the record ends at 78, the session takes 80 to
    // 117, the number 3 starts at 120 and the empty chunk's count at 124, and the flag is the
    // octet at 128. The event behind it is left out of the comparison.
    EXPECT_TRUE(Matches(requests[3].arguments.left(129), "05000000" NAME_A_XML "00 00000000" INFO_AFTER_NAME
                                                         "0000" SESSION "000000 03000000 00000000 01"));
}

TEST_F(CFileManagerStubTest, NotifyAppendsItsOwnFailureLast)
{
    Script script;
    // Status 1 is an exception reply, so the call ends at the type check with ReplyException. A
    // plain false would lead on to GetTypeId instead.
    script.answers["_is_a"] = {1, {}};
    CFakeGiopServer server(CFakeGiopServer::Scripted(script));
    CRemoteFileManagerStub stub(CInetAddress("127.0.0.1", server.GetPort()));
    std::list<CProcEvent> events = {InstrumentMessage(1), InstrumentMessage(2)};
    EXPECT_FALSE(stub.Notify(0, 0, 0, QString(), events));
    // Notify has no event parameter of its own, so the list is where the caller finds the failure.
    // The two events passed in stay ahead of it, although they were not delivered.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events.back().GetCode(), BrokerError::ReplyException);
    EXPECT_EQ(server.GetOperations(), std::vector<std::string>{"_is_a"});
}
}
