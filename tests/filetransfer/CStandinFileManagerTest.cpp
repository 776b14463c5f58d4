// Our file manager client against the stand-in instrument's file manager: in one process on a
// free loopback port, and once against the stand-in program.

#include "tools/standin-instrument/filemanager/CStandinFileManager.h"
#include "tests/support/TraceCapture.h"
#include "tests/tools/standin-instrument/StandinTestSupport.h"
#include "tools/standin-instrument/CStandinSessionManager.h"
#include "tools/standin-instrument/filemanager/StandinFileManager.h"

#include "core/broker/CInetAddress.h"
#include "core/cdr/CNetStream.h"
#include "core/cdr/IEncoder.h"
#include "core/procevent/CProcEvent.h"
#include "core/stubs/CRemoteSessionManagerStub.h"
#include "filetransfer/shared/FileTransferCodes.h"
#include "filetransfer/shared/filemanager/CRemoteFileManagerStub.h"
#include "filetransfer/shared/filemanager/FileNameCheck.h"
#include "platform/process/CMiddlewareSettings.h"
#include "services/orb/COrb.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>

namespace CStandinFileManagerTests
{
// ConfigText writes this value into the configuration, and the tests work out chunk counts and
// file sizes from it. The test with small limits searches the text for the literal 65536, so a new
// value here has to be changed there too, or its replacement finds nothing.
constexpr int kDownloadChunk = 65536;

// The users of the stand-in (one of them without the file transfer right) and its file manager:
// LOG may be read and removed, SCRIPT allows everything, CONFIG only uploads.
QByteArray ConfigText(const QString& root)
{
    // The first arg call fills %1 with the root, the second %2 with the chunk size. The tests pass
    // the relative root "files" and then look for the folders next to the configuration file.
    return QStringLiteral(R"({
  "users": [ { "name": "FileTransfer", "password": "transfer", "rights": ["FileTransfer"] },
             { "name": "Viewer", "password": "viewer", "rights": ["SetKelmoraFlag"] } ],
  "fileManager": {
    "root": "%1",
    "downloadChunkSize": %2,
    "types": { "LOG": ["download", "remove"],
               "SCRIPT": ["upload", "download", "remove", "update"],
               "CONFIG": ["upload"] }
  }
})")
        .arg(root)
        .arg(kDownloadChunk)
        .toUtf8();
}

// A stub that sends an upload without the client's own name check, to see the stand-in's.
class CUncheckedStub : public CRemoteFileManagerStub
{
public:
    using CRemoteFileManagerStub::CRemoteFileManagerStub;

    // Writes the upload request by hand in the parameter order of UploadFile: type, file
    // information, session id, transfer id, chunk, last flag. The reader on the other side depends
    // on that order, so a change to the request has to be repeated here.
    bool UploadUnchecked(EFileType type, const FileInfo& info, const QString& sessionId, IProcEvent& event)
    {
        if (!CheckType(event))
            return false;
        CRequestPtr request = NewRequest("UploadFile");
        IEncoder* pEncoder = request->GetEncoder();
        pEncoder->WriteULong(quint32(type));
        CNetStream stream(pEncoder);
        stream << info;
        request->WriteQString(sessionId);
        // The transfer id is fixed at 1 and the only chunk carries the last flag, so a call is a
        // complete upload in one request and leaves nothing to continue.
        pEncoder->WriteLong(1);
        pEncoder->WriteByteArray(QByteArray("escaped"));
        request->WriteBoolean(true);
        return InvokeWithEvent(*request, event);
    }
};

// Random content makes a lost, repeated or swapped chunk show up when a transferred file is
// compared with its source; a constant filling would hide a swap.
QByteArray RandomBytes(int size)
{
    // The array starts without defined content, which is fine only because the loop below writes
    // each byte before anything reads it.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(QRandomGenerator::global()->generate());
    return bytes;
}

class CStandinFileManagerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_standin = new CInProcessStandin;
        const QString configPath = s_standin->Dir().filePath(QStringLiteral("standin.json"));
        QFile config(configPath);
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(ConfigText(QStringLiteral("files")));
        // Closing writes out what QFile still buffers; without it Load could read a file that is
        // cut short.
        config.close();

        QString error;
        ASSERT_TRUE(s_standin->Config().Load(configPath, error)) << qPrintable(error);
        s_standin->Options().configPath = configPath;
        ASSERT_TRUE(s_standin->Start(error)) << qPrintable(error);
        std::unique_ptr<IImpl> fileManager = CreateStandinFileManager(s_standin->Context(), s_standin->Servants(),
                                                                      error);
        ASSERT_TRUE(fileManager) << qPrintable(error);
        // Moving the pointer hands the file manager over to the servant list, so it lives as long
        // as that list keeps it.
        s_standin->Servants().push_back(std::move(fileManager));
    }
    static void TearDownTestSuite() { delete s_standin; }

    void SetUp() override
    {
        CMiddlewareSettings::GetInstance().SetReadTimeout(5000);
        CProcEvent event;
        CRemoteSessionManagerStub sessions(Address());
        // A new session for each test keeps transfer ids apart, since they count per session: two
        // sessions may both use id 1 for different files.
        ASSERT_TRUE(sessions.Login(QStringLiteral("FileTransfer"), QStringLiteral("transfer"), m_sessionId, event))
            << event.GetCode();
        // Every test starts with empty folders.
        for (const char* type : {"LOG", "SCRIPT", "CONFIG"}) {
            QDir folder(Folder(QString::fromLatin1(type)));
            // entryList returns a list of its own, so removing files while walking it is harmless.
            // Hidden is needed to catch names that begin with a dot. The folder of part files is
            // not emptied here, so a test that counts them relies on earlier tests leaving no
            // unfinished upload behind.
            for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
                folder.remove(name);
        }
    }

    static CInetAddress Address() { return CInProcessStandin::Address(); }
    static QString Folder(const QString& type) { return s_standin->Dir().filePath(QStringLiteral("files/") + type); }
    // Uploads whose last chunk has not arrived are kept here, outside the type folders, so a
    // listing of a type does not show half a file.
    static QString PartFolder() { return s_standin->Dir().filePath(QStringLiteral("files/.partial")); }
    static void Put(const QString& type, const QString& name, const QByteArray& content)
    {
        QFile file(QDir(Folder(type)).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray Get(const QString& type, const QString& name)
    {
        QFile file(QDir(Folder(type)).filePath(name));
        // The marker tells a file that cannot be opened from one that is empty; with an empty
        // result for both, the check of an empty upload would pass without any file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Sends the content in chunks of the size, the last one flagged; false at the first refusal.
    bool Send(bool update, EFileType type, const FileInfo& info, const QByteArray& content, int chunkSize,
              qint32 transferId, CProcEvent& event, int* requests = nullptr)
    {
        // One call is one whole transfer: each chunk goes out with the same session and transfer
        // id, which is what joins the chunks on the other side.
        CRemoteFileManagerStub stub(Address());
        int offset = 0;
        int sent = 0;
        bool last = false;
        // The loop runs at least once, so empty content still sends one empty chunk with the last
        // flag, and the file is created.
        do {
            // mid() stops at the end of the content, so the final chunk is just shorter. 250000
            // bytes in chunks of 102400 go out as 102400, 102400 and 45200.
            const QByteArray chunk = content.mid(offset, chunkSize);
            offset += int(chunk.size());
            // The flag is set as soon as the offset reaches the size, so content that is an exact
            // multiple of the chunk size ends with a full chunk and not with an extra empty one.
            last = offset >= content.size();
            const bool ok = update ? stub.UpdateFile(type, info, m_sessionId, transferId, chunk, last, event)
                                   : stub.UploadFile(type, info, m_sessionId, transferId, chunk, last, event);
            ++sent;
            if (!ok)
                return false;
        } while (!last);
        // The count is stored only after a complete transfer; after a refusal the caller's
        // variable keeps its old value.
        if (requests)
            *requests = sent;
        return true;
    }

    // Downloads the whole file; the number of chunks it took.
    int Receive(EFileType type, FileInfo& info, qint32 transferId, QByteArray& content, CProcEvent& event)
    {
        // Asks for chunk after chunk under one transfer id until the last flag comes. The info
        // goes in with the file's name and comes back with its size and time. On a refusal the
        // result is -1, and content holds whatever had arrived by then.
        CRemoteFileManagerStub stub(Address());
        bool last = false;
        int chunks = 0;
        content.clear();
        while (!last) {
            QByteArray chunk;
            if (!stub.DownloadFile(type, info, m_sessionId, transferId, chunk, last, event))
                return -1;
            content += chunk;
            ++chunks;
        }
        return chunks;
    }

    // Created once in SetUpTestSuite and shared, so a change a test makes to it is seen by the
    // tests after it.
    static CInProcessStandin* s_standin;
    // Set by SetUp and used by Send and Receive; a test that logs this session out has to store
    // another one before it calls them again.
    QString m_sessionId;
};

CInProcessStandin* CStandinFileManagerTest::s_standin = nullptr;

// Checks the three queries that move no file: the types, the actions allowed for each and the
// listing of a folder.
TEST_F(CStandinFileManagerTest, ListsTypesActionsAndFiles)
{
    CRemoteFileManagerStub stub(Address());
    CProcEvent event;
    std::vector<EFileType> types;
    ASSERT_TRUE(stub.GetFileTypes(types, m_sessionId, event)) << event.GetCode();
    // The expected order is neither that of the configuration text, which names LOG first, nor
    // alphabetical, and the comparison is sensitive to it.
    EXPECT_EQ(types, (std::vector<EFileType>{FT_SCRIPT, FT_LOG, FT_CONFIG}));
    EXPECT_FALSE(event.IsSet());

    struct Case
    {
        EFileType type;
        int actions;
    };
    // The expected masks restate the lists in ConfigText. SCRIPT names all four actions there, so
    // it has to come back as ACTION_ALL.
    for (const Case& c :
         {Case{FT_LOG, ACTION_DOWNLOAD | ACTION_REMOVE}, Case{FT_SCRIPT, ACTION_ALL}, Case{FT_CONFIG, ACTION_UPLOAD}}) {
        EActionType actions = ACTION_NONE;
        ASSERT_TRUE(stub.GetAllowedAction(c.type, actions, m_sessionId, event));
        EXPECT_EQ(int(actions), c.actions) << c.type;
    }
    EActionType actions = ACTION_UPDATE;
    // LABWARE is a type the client knows but this configuration leaves out, so the refusal comes
    // with the name of the type as its parameter.
    EXPECT_FALSE(stub.GetAllowedAction(FT_LABWARE, actions, m_sessionId, event));
    EXPECT_EQ(event.GetCode(), FileManagerCode::FileTypeNotSupported);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("LABWARE"));

    // b.log is written before a.log, so the order expected below has to come from the names and
    // not from the time of creation.
    Put(QStringLiteral("LOG"), QStringLiteral("b.log"), QByteArray("second"));
    Put(QStringLiteral("LOG"), QStringLiteral("a.log"), QByteArray("first!"));
    // The list starts with one entry to show that GetFileInfos appends: the two files land at
    // index 1 and 2, and a call that cleared the list would give a size of 2.
    std::vector<FileInfo> infos = {FileInfo()};
    ASSERT_TRUE(stub.GetFileInfos(FT_LOG, infos, m_sessionId, event));
    ASSERT_EQ(infos.size(), 3u) << "appended to the list";
    EXPECT_EQ(infos[1].m_sName, QStringLiteral("a.log"));
    EXPECT_EQ(infos[1].m_nSize, 6);
    EXPECT_EQ(infos[1].m_modified,
              QFileInfo(QDir(Folder(QStringLiteral("LOG"))).filePath(QStringLiteral("a.log"))).lastModified());
    EXPECT_EQ(infos[2].m_sName, QStringLiteral("b.log"));
    EXPECT_FALSE(infos[2].m_bFlag);
}

TEST_F(CStandinFileManagerTest, UploadInSeveralChunksAndDownloadBackEqual)
{
    const QByteArray content = RandomBytes(250000);
    const QDateTime modified(QDate(2024, 2, 3), QTime(4, 5, 6));
    const FileInfo info(QStringLiteral("protocol.lua"), content.size(), modified, modified, modified, false);
    CProcEvent event;
    int requests = 0;
    ASSERT_TRUE(Send(false, FT_SCRIPT, info, content, 102400, 1, event, &requests)) << event.GetCode();
    // 250000 bytes need three chunks of 102400, since two hold only 204800.
    EXPECT_EQ(requests, 3);
    EXPECT_EQ(Get(QStringLiteral("SCRIPT"), info.m_sName), content);
    EXPECT_EQ(QFileInfo(QDir(Folder(QStringLiteral("SCRIPT"))).filePath(info.m_sName)).lastModified(), modified);
    // After the last chunk the part file must be gone, not just copied to its destination.
    EXPECT_TRUE(QDir(PartFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    FileInfo requested(info.m_sName, 0, QDateTime(), QDateTime(), QDateTime(), false);
    QByteArray downloaded;
    const int chunks = Receive(FT_SCRIPT, requested, 1, downloaded, event);
    EXPECT_EQ(chunks, (250000 + kDownloadChunk - 1) / kDownloadChunk);
    EXPECT_EQ(downloaded, content);
    EXPECT_EQ(requested.m_nSize, 250000);
    EXPECT_EQ(requested.m_modified, modified);

    // A second download with the same transfer id starts from the beginning again.
    EXPECT_EQ(Receive(FT_SCRIPT, requested, 1, downloaded, event), chunks);
    EXPECT_EQ(downloaded, content);
}

TEST_F(CStandinFileManagerTest, EmptyFileIsOneChunkWithTheLastFlag)
{
    const FileInfo info(QStringLiteral("empty.cfg"), 0, QDateTime(), QDateTime(), QDateTime(), false);
    CRemoteFileManagerStub stub(Address());
    CProcEvent event;
    // A single request both starts and ends this upload, with no data in between.
    ASSERT_TRUE(stub.UploadFile(FT_SCRIPT, info, m_sessionId, 2, QByteArray(), true, event)) << event.GetCode();
    ASSERT_TRUE(QFileInfo::exists(QDir(Folder(QStringLiteral("SCRIPT"))).filePath(info.m_sName)));
    EXPECT_EQ(Get(QStringLiteral("SCRIPT"), info.m_sName), QByteArray());

    FileInfo requested = info;
    // Both outputs begin with the wrong value, so the checks below hold only if the stub
    // overwrites the chunk and sets the flag.
    QByteArray chunk("old");
    bool last = false;
    ASSERT_TRUE(stub.DownloadFile(FT_SCRIPT, requested, m_sessionId, 2, chunk, last, event));
    EXPECT_TRUE(chunk.isEmpty());
    EXPECT_TRUE(last);
}

TEST_F(CStandinFileManagerTest, ADownloadDeliversTheFileAsItWasWhenItStarted)
{
    // Three full chunks make sure the download is still open after the first request, which leaves
    // time to replace the file.
    const QByteArray first = RandomBytes(3 * kDownloadChunk);
    Put(QStringLiteral("LOG"), QStringLiteral("run.log"), first);
    CRemoteFileManagerStub stub(Address());
    FileInfo info(QStringLiteral("run.log"), 0, QDateTime(), QDateTime(), QDateTime(), false);
    CProcEvent event;
    QByteArray chunk;
    bool last = false;
    ASSERT_TRUE(stub.DownloadFile(FT_LOG, info, m_sessionId, 31, chunk, last, event)) << event.GetCode();
    QByteArray downloaded = chunk;
    // If the first chunk were already the last, the replacement would come after the download and
    // the test would prove nothing.
    ASSERT_FALSE(last);

    // The file is replaced while the download runs: the rest still comes from the file it began with.
    const QString path = QDir(Folder(QStringLiteral("LOG"))).filePath(QStringLiteral("run.log"));
    const QString newer = path + QStringLiteral(".new");
    QFile replacement(newer);
    ASSERT_TRUE(replacement.open(QIODevice::WriteOnly));
    replacement.write(RandomBytes(kDownloadChunk / 2));
    replacement.close();
    // The new file is written beside the old one and renamed over it. On POSIX systems that gives
    // the path a new file while a handle already open goes on reading the old one. QFile::rename
    // is no help here, as it refuses to overwrite an existing file.
    ASSERT_EQ(std::rename(QFile::encodeName(newer).constData(), QFile::encodeName(path).constData()), 0);
    while (!last) {
        ASSERT_TRUE(stub.DownloadFile(FT_LOG, info, m_sessionId, 31, chunk, last, event)) << event.GetCode();
        downloaded += chunk;
    }
    EXPECT_EQ(downloaded, first);
    // The size stays that of the old file, 196608 bytes, although the path now leads to one of
    // 32768.
    EXPECT_EQ(info.m_nSize, first.size());

    // The next download is of the file as it is now.
    QByteArray again;
    // Id 31 is free again after its last chunk, so this starts a new download. The replacement is
    // half a chunk long and therefore arrives in one.
    ASSERT_EQ(Receive(FT_LOG, info, 31, again, event), 1);
    EXPECT_EQ(again, Get(QStringLiteral("LOG"), QStringLiteral("run.log")));
}

// A file changed in place while its download runs: one that grows arrives at the size it had
// when the download began (the size the file information tells), one that shrinks ends early
// with the last flag, short of that size. A chunk the caller kept is never written over.
TEST_F(CStandinFileManagerTest, AFileChangedInPlaceArrivesAsItBeganOrEndsShort)
{
    const QByteArray first = RandomBytes(3 * kDownloadChunk);
    const QString path = QDir(Folder(QStringLiteral("LOG"))).filePath(QStringLiteral("grow.log"));
    for (const bool grows : {true, false}) {
        // Opening for writing truncates, so the second round starts from the full content again
        // and not from the grown file of the first.
        Put(QStringLiteral("LOG"), QStringLiteral("grow.log"), first);
        CRemoteFileManagerStub stub(Address());
        FileInfo info(QStringLiteral("grow.log"), 0, QDateTime(), QDateTime(), QDateTime(), false);
        CProcEvent event;
        QByteArray chunk;
        bool last = false;
        // Each round has its own transfer id, so the second cannot pick up anything from the
        // download of the first.
        const qint32 transferId = grows ? 41 : 42;
        ASSERT_TRUE(stub.DownloadFile(FT_LOG, info, m_sessionId, transferId, chunk, last, event)) << event.GetCode();
        // QByteArray copies share their data until one of them is changed. Should the stub write
        // the next chunk into the same buffer without detaching, this copy would change too, which
        // the comparison after the loop would show.
        const QByteArray kept = chunk;
        QByteArray downloaded = chunk;

        QFile file(path);
        if (grows) {
            // Adds 32768 bytes at the end. The file is then 229376 bytes long, but the download
            // still has to stop at 196608.
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write(RandomBytes(kDownloadChunk / 2));
        } else {
            // ReadWrite keeps the content, where WriteOnly alone would cut the file to nothing
            // before the resize.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // The new end, 81920, lies inside the second chunk: one chunk has been delivered, and
            // a quarter of the next is still there to read.
            ASSERT_TRUE(file.resize(kDownloadChunk + kDownloadChunk / 4));
        }
        file.close();
        int requests = 1;
        while (!last) {
            ASSERT_TRUE(stub.DownloadFile(FT_LOG, info, m_sessionId, transferId, chunk, last, event))
                << event.GetCode();
            downloaded += chunk;
            // A bound against a download that never sets its last flag; three chunks come nowhere
            // near ten requests.
            ASSERT_LT(++requests, 10);
        }
        EXPECT_EQ(kept, first.left(kDownloadChunk)) << grows;
        // In both rounds the file information keeps the size from the start of the download. For
        // the shrunken file this is how a client can tell that it got less: 81920 bytes instead of
        // 196608.
        EXPECT_EQ(info.m_nSize, first.size()) << grows;
        if (grows) {
            EXPECT_EQ(downloaded, first);
        } else {
            EXPECT_EQ(downloaded, first.left(kDownloadChunk + kDownloadChunk / 4));
            EXPECT_LT(downloaded.size(), info.m_nSize);
        }
    }
}

TEST_F(CStandinFileManagerTest, UpdateReplacesUploadRefusesAnExistingFile)
{
    Put(QStringLiteral("SCRIPT"), QStringLiteral("s.lua"), QByteArray("old content"));
    const FileInfo info(QStringLiteral("s.lua"), 3, QDateTime(), QDateTime(), QDateTime(), false);
    CProcEvent event;
    // The content fits one chunk, so the refusal answers the only request, and the old file has to
    // be left as it was.
    EXPECT_FALSE(Send(false, FT_SCRIPT, info, QByteArray("new"), 10, 3, event));
    EXPECT_EQ(event.GetCode(), FileManagerCode::TransferFailed);
    EXPECT_EQ(Get(QStringLiteral("SCRIPT"), info.m_sName), QByteArray("old content"));

    // The 19 bytes go out in five chunks of at most 4, while the file information still says 3.
    // The update succeeds all the same, so the size announced is not what decides where the
    // content ends.
    ASSERT_TRUE(Send(true, FT_SCRIPT, info, QByteArray("new content, longer"), 4, 4, event)) << event.GetCode();
    EXPECT_EQ(Get(QStringLiteral("SCRIPT"), info.m_sName), QByteArray("new content, longer"));

    const FileInfo missing(QStringLiteral("missing.lua"), 1, QDateTime(), QDateTime(), QDateTime(), false);
    // An update needs a file to replace; it must not create one, which the check on disk below
    // confirms.
    EXPECT_FALSE(Send(true, FT_SCRIPT, missing, QByteArray("x"), 10, 5, event));
    EXPECT_EQ(event.GetCode(), FileManagerCode::TransferFailed);
    EXPECT_FALSE(QFileInfo::exists(QDir(Folder(QStringLiteral("SCRIPT"))).filePath(missing.m_sName)));
}

TEST_F(CStandinFileManagerTest, RemoveAndActionsTheTypeDoesNotAllow)
{
    Put(QStringLiteral("LOG"), QStringLiteral("run.log"), QByteArray("log"));
    CRemoteFileManagerStub stub(Address());
    CProcEvent event;
    ASSERT_TRUE(stub.RemoveFile(FT_LOG, QStringLiteral("run.log"), m_sessionId, event)) << event.GetCode();
    EXPECT_FALSE(QFileInfo::exists(QDir(Folder(QStringLiteral("LOG"))).filePath(QStringLiteral("run.log"))));
    std::vector<FileInfo> infos;
    ASSERT_TRUE(stub.GetFileInfos(FT_LOG, infos, m_sessionId, event));
    EXPECT_TRUE(infos.empty());
    // Removing a file that is already gone is an error and not a silent success.
    EXPECT_FALSE(stub.RemoveFile(FT_LOG, QStringLiteral("run.log"), m_sessionId, event));
    EXPECT_EQ(event.GetCode(), FileManagerCode::TransferFailed);

    // LOG takes no uploads, CONFIG gives nothing back.
    const FileInfo info(QStringLiteral("new.log"), 1, QDateTime(), QDateTime(), QDateTime(), false);
    EXPECT_FALSE(stub.UploadFile(FT_LOG, info, m_sessionId, 6, QByteArray("x"), true, event));
    EXPECT_EQ(event.GetCode(), FileManagerCode::ActionNotAllowed);
    // Parameter 1 of this refusal names the action that was asked for.
    EXPECT_EQ(event.GetParameter(1).toString(), QStringLiteral("upload"));
    // Placed directly on disk, so that the download and removal below are refused because of the
    // type and not because the file is missing.
    Put(QStringLiteral("CONFIG"), QStringLiteral("c.xml"), QByteArray("<c/>"));
    FileInfo config(QStringLiteral("c.xml"), 0, QDateTime(), QDateTime(), QDateTime(), false);
    QByteArray chunk;
    bool last = false;
    EXPECT_FALSE(stub.DownloadFile(FT_CONFIG, config, m_sessionId, 7, chunk, last, event));
    EXPECT_EQ(event.GetCode(), FileManagerCode::ActionNotAllowed);
    EXPECT_FALSE(stub.RemoveFile(FT_CONFIG, QStringLiteral("c.xml"), m_sessionId, event));
    EXPECT_EQ(event.GetCode(), FileManagerCode::ActionNotAllowed);
    EXPECT_EQ(Get(QStringLiteral("CONFIG"), QStringLiteral("c.xml")), QByteArray("<c/>"));
}

TEST_F(CStandinFileManagerTest, AWrongSessionIsRefusedWithTheStandinsCode)
{
    // The capture begins before the first call, so it covers the refusals as well as the good
    // upload at the end.
    CTraceCapture traces;
    Put(QStringLiteral("SCRIPT"), QStringLiteral("s.lua"), QByteArray("kept"));
    const QString wrong = QStringLiteral("00000000000000000000000000000000");
    CRemoteFileManagerStub stub(Address());
    const FileInfo info(QStringLiteral("s.lua"), 1, QDateTime(), QDateTime(), QDateTime(), false);
    // Each entry makes one request with the wrong session and hands back the stub's result, so a
    // single loop can demand the same refusal from all of them.
    std::vector<std::function<bool(CProcEvent&)>> calls = {
        [&](CProcEvent& e) {
            std::vector<EFileType> t;
            return stub.GetFileTypes(t, wrong, e);
        },
        [&](CProcEvent& e) {
            EActionType a;
            return stub.GetAllowedAction(FT_SCRIPT, a, wrong, e);
        },
        [&](CProcEvent& e) { return stub.UpdateFile(FT_SCRIPT, info, wrong, 8, QByteArray("x"), true, e); },
        [&](CProcEvent& e) {
            // The upload uses a new name, as s.lua exists and an upload of it would be refused
            // even with a good session. The file's absence is checked after the loop.
            return stub.UploadFile(FT_SCRIPT, FileInfo(QStringLiteral("n.lua"), 1, {}, {}, {}, false), wrong, 8,
                                   QByteArray("x"), true, e);
        },
        [&](CProcEvent& e) {
            FileInfo i = info;
            QByteArray c;
            bool l = false;
            return stub.DownloadFile(FT_SCRIPT, i, wrong, 8, c, l, e);
        },
        [&](CProcEvent& e) {
            std::vector<FileInfo> i;
            return stub.GetFileInfos(FT_SCRIPT, i, wrong, e);
        },
        [&](CProcEvent& e) { return stub.RemoveFile(FT_SCRIPT, info.m_sName, wrong, e); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // A new event for each call, so the code of an earlier refusal cannot pass for that of the
        // current one.
        CProcEvent event;
        EXPECT_FALSE(calls[i](event)) << i;
        EXPECT_EQ(event.GetCode(), CStandinSessionManager::UnknownSession) << i;
        // The session id is never shown whole.
        EXPECT_NE(event.GetParameter(0).toString(), wrong) << i;
    }
    EXPECT_EQ(Get(QStringLiteral("SCRIPT"), info.m_sName), QByteArray("kept"));
    EXPECT_FALSE(QFileInfo::exists(QDir(Folder(QStringLiteral("SCRIPT"))).filePath(QStringLiteral("n.lua"))));
    // Refusals are traced with the session id cut short; a good session is never traced whole.
    EXPECT_TRUE(traces.Mentions(QStringLiteral("unknown session 0000...")));
    EXPECT_FALSE(traces.Mentions(wrong));
    CProcEvent event;
    // A good upload is needed too: the refusals alone would not show whether the trace of a
    // successful transfer gives the session id away.
    ASSERT_TRUE(Send(false, FT_SCRIPT, FileInfo(QStringLiteral("traced.lua"), 1, {}, {}, {}, false), QByteArray("x"), 1,
                     10, event));
    EXPECT_TRUE(traces.Mentions(QStringLiteral("Received 'traced.lua'")));
    EXPECT_FALSE(traces.Mentions(m_sessionId));
}

TEST_F(CStandinFileManagerTest, NamesWithAPathAreRefusedOnBothSides)
{
    const FileInfo escaping(QStringLiteral("../escaped.txt"), 7, QDateTime(), QDateTime(), QDateTime(), false);
    CProcEvent event;
    // The client does not send it ...
    CRemoteFileManagerStub stub(Address());
    EXPECT_FALSE(stub.UploadFile(FT_SCRIPT, escaping, m_sessionId, 9, QByteArray("escaped"), true, event));
    EXPECT_EQ(event.GetCode(), FileManagerCode::FileInvalid);
    // ... and the stand-in does not take it.
    for (const char* name : {"../escaped.txt", "..", "sub/escaped.txt", "..\\escaped.txt"}) {
        CUncheckedStub unchecked(Address());
        FileInfo bad = escaping;
        bad.m_sName = QString::fromLatin1(name);
        // The event still holds FileInvalid from the client's own refusal; without the reset the
        // code check could pass on that old value.
        event.Reset();
        EXPECT_FALSE(unchecked.UploadUnchecked(FT_SCRIPT, bad, m_sessionId, event)) << name;
        EXPECT_EQ(event.GetCode(), FileManagerCode::FileInvalid) << name;
        EXPECT_EQ(event.GetParameter(0).toString(), QString::fromLatin1(name));
    }
    // These are the places a name with "../" would reach: the root when it is resolved from a type
    // folder, and the folder above when it is resolved from the root.
    EXPECT_FALSE(QFileInfo::exists(s_standin->Dir().filePath(QStringLiteral("files/escaped.txt"))));
    EXPECT_FALSE(QFileInfo::exists(s_standin->Dir().filePath(QStringLiteral("escaped.txt"))));
    // On systems where a backslash is an ordinary character, "..\\escaped.txt" would become a file
    // inside SCRIPT itself, so this folder has to be checked as well.
    EXPECT_TRUE(QDir(Folder(QStringLiteral("SCRIPT"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(CStandinFileManagerTest, AUserWithoutTheFileTransferRightMovesNoFile)
{
    CProcEvent event;
    QString viewer;
    CRemoteSessionManagerStub sessions(Address());
    ASSERT_TRUE(sessions.Login(QStringLiteral("Viewer"), QStringLiteral("viewer"), viewer, event));
    Put(QStringLiteral("SCRIPT"), QStringLiteral("kept.lua"), QByteArray("kept"));

    CRemoteFileManagerStub stub(Address());
    // Starts with everything allowed, so the ACTION_NONE expected below must have been written by
    // the call. The query itself succeeds for this user; it just reports that no action is open.
    EActionType actions = ACTION_ALL;
    ASSERT_TRUE(stub.GetAllowedAction(FT_SCRIPT, actions, viewer, event));
    EXPECT_EQ(actions, ACTION_NONE);

    // The names are chosen so that the missing right is the only reason to refuse: kept.lua exists
    // for the calls that need a file, and fresh.lua does not, as an upload requires.
    const FileInfo kept(QStringLiteral("kept.lua"), 4, QDateTime(), QDateTime(), QDateTime(), false);
    const FileInfo fresh(QStringLiteral("fresh.lua"), 1, QDateTime(), QDateTime(), QDateTime(), false);
    std::vector<std::function<bool(CProcEvent&)>> calls = {
        [&](CProcEvent& e) { return stub.UploadFile(FT_SCRIPT, fresh, viewer, 20, QByteArray("x"), true, e); },
        [&](CProcEvent& e) { return stub.UpdateFile(FT_SCRIPT, kept, viewer, 21, QByteArray("x"), true, e); },
        [&](CProcEvent& e) { return stub.RemoveFile(FT_SCRIPT, kept.m_sName, viewer, e); },
        [&](CProcEvent& e) {
            FileInfo i = kept;
            QByteArray c;
            bool l = false;
            return stub.DownloadFile(FT_SCRIPT, i, viewer, 22, c, l, e);
        },
        [&](CProcEvent& e) {
            std::vector<FileInfo> i;
            return stub.GetFileInfos(FT_SCRIPT, i, viewer, e);
        },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        CProcEvent refused;
        EXPECT_FALSE(calls[i](refused)) << i;
        EXPECT_EQ(refused.GetCode(), CStandinSessionManager::RightMissing) << i;
        // The refusal names first the user and then the right that is missing.
        EXPECT_EQ(refused.GetParameter(0).toString(), QStringLiteral("Viewer")) << i;
        EXPECT_EQ(refused.GetParameter(1).toString(), QStringLiteral("FileTransfer")) << i;
    }
    EXPECT_EQ(QDir(Folder(QStringLiteral("SCRIPT"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("kept.lua")});
    EXPECT_EQ(Get(QStringLiteral("SCRIPT"), kept.m_sName), QByteArray("kept"));
    EXPECT_TRUE(sessions.Logout(viewer, event));
}

TEST_F(CStandinFileManagerTest, UnfinishedUploadsAreCappedAndEndWithTheirSession)
{
    CRemoteFileManagerStub stub(Address());
    CProcEvent event;
    // Uploads that never send their last chunk.
    const int perSession = int(CStandinFileManagerConfig::SLimits().partFilesPerSession);
    for (int i = 0; i < perSession; ++i) {
        const FileInfo info(QStringLiteral("part%1.lua").arg(i), 10, QDateTime(), QDateTime(), QDateTime(), false);
        // The last flag is false, so each of these leaves an open part file. Their transfer ids
        // run from 30 and must stay below 40, which the extra upload uses; a default cap above 10
        // would make them collide.
        ASSERT_TRUE(stub.UploadFile(FT_SCRIPT, info, m_sessionId, 30 + i, QByteArray("first"), false, event)) << i;
    }
    EXPECT_EQ(QDir(PartFolder()).entryList(QDir::Files | QDir::Hidden).size(), perSession);
    const FileInfo more(QStringLiteral("one-more.lua"), 10, QDateTime(), QDateTime(), QDateTime(), false);
    EXPECT_FALSE(stub.UploadFile(FT_SCRIPT, more, m_sessionId, 40, QByteArray("first"), false, event));
    EXPECT_EQ(event.GetCode(), FileManagerCode::TransferFailed);
    // The refused upload must not leave a part file of its own.
    EXPECT_EQ(QDir(PartFolder()).entryList(QDir::Files | QDir::Hidden).size(), perSession);

    // A transfer that ends takes its part file along, and makes room for the next.
    ASSERT_TRUE(stub.UploadFile(FT_SCRIPT, FileInfo(QStringLiteral("part0.lua"), 10, {}, {}, {}, false), m_sessionId,
                                30, QByteArray("-last"), true, event));
    EXPECT_EQ(Get(QStringLiteral("SCRIPT"), QStringLiteral("part0.lua")), QByteArray("first-last"));
    ASSERT_TRUE(stub.UploadFile(FT_SCRIPT, more, m_sessionId, 40, QByteArray("first"), false, event))
        << event.GetCode();

    // When the session ends, its unfinished uploads go with it.
    CRemoteSessionManagerStub sessions(Address());
    ASSERT_TRUE(sessions.Logout(m_sessionId, event));
    QString other;
    ASSERT_TRUE(sessions.Login(QStringLiteral("FileTransfer"), QStringLiteral("transfer"), other, event));
    // The part folder is looked at only after another session has sent an upload, so the test asks
    // that the old parts are gone by then, not at the very moment of the logout.
    ASSERT_TRUE(stub.UploadFile(FT_SCRIPT, FileInfo(QStringLiteral("after.lua"), 1, {}, {}, {}, false), other, 50,
                                QByteArray("x"), true, event));
    EXPECT_TRUE(QDir(PartFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // The session from SetUp no longer exists, so the member is set to the one that is still
    // logged in.
    m_sessionId = other;
}

TEST_F(CStandinFileManagerTest, NamesWithDotsAreListedAndStrangeNamesAreTracedEscaped)
{
    // Two dots inside a name are no path: only names that lead to another folder may be refused or
    // left out of the list.
    Put(QStringLiteral("LOG"), QStringLiteral("run..1.xml"), QByteArray("dots"));
    CTraceCapture traces;
    CRemoteFileManagerStub stub(Address());
    CProcEvent event;
    std::vector<FileInfo> infos;
    ASSERT_TRUE(stub.GetFileInfos(FT_LOG, infos, m_sessionId, event));
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].m_sName, QStringLiteral("run..1.xml"));

    // A line break is allowed in a file name here, so the upload succeeds; the care is needed
    // where the name is written into the trace.
    const FileInfo strange(QStringLiteral("two\nlines.lua"), 1, QDateTime(), QDateTime(), QDateTime(), false);
    ASSERT_TRUE(Send(false, FT_SCRIPT, strange, QByteArray("x"), 1, 60, event)) << event.GetCode();
    // In the source "\\n" stands for a backslash and the letter n, so the trace has to show the
    // break as these two characters on one line.
    EXPECT_TRUE(traces.Contains(QStringLiteral("INFO"), QStringLiteral("Received 'two\\nlines.lua'")));
    // An unescaped name would split the entry, and its second half would start a line of its own
    // that could pass for a separate trace entry.
    for (const QString& line : traces.Lines())
        EXPECT_FALSE(line.startsWith(QStringLiteral("lines.lua"))) << qPrintable(line);
}

TEST(CStandinFileManagerProgram, ServesTheFileManagerOfItsConfiguration)
{
    QTemporaryDir dir;
    const QString configPath = dir.filePath(QStringLiteral("standin.json"));
    QFile config(configPath);
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(ConfigText(QStringLiteral("files")));
    config.close();

    // Declared after the temporary folder and so destroyed before it. If an ASSERT ends the test
    // early, the destructor of QProcess kills the program before its folder is removed.
    QProcess process;
    // Port 0 leaves the choice of a free port to the system, and the helper returns the one in
    // use. A result that is not positive means the program did not come up, and its error output
    // is shown.
    const int port = StartStandinProgram(process, {QStringLiteral("--port"), QStringLiteral("0"),
                                                   QStringLiteral("--config"), configPath, QStringLiteral("--log"),
                                                   dir.filePath(QStringLiteral("requests.log"))});
    ASSERT_GT(port, 0) << process.readAllStandardError().constData();
    const CInetAddress address("127.0.0.1", port);

    CMiddlewareSettings::GetInstance().SetReadTimeout(5000);
    CProcEvent event;
    QString sessionId;
    CRemoteSessionManagerStub sessions(address);
    ASSERT_TRUE(sessions.Login(QStringLiteral("FileTransfer"), QStringLiteral("transfer"), sessionId, event));
    CRemoteFileManagerStub stub(address);
    const FileInfo info(QStringLiteral("hello.lua"), 5, QDateTime(), QDateTime(), QDateTime(), false);
    ASSERT_TRUE(stub.UploadFile(FT_SCRIPT, info, sessionId, 1, QByteArray("hello"), true, event)) << event.GetCode();
    QFile uploaded(dir.filePath(QStringLiteral("files/SCRIPT/hello.lua")));
    ASSERT_TRUE(uploaded.open(QIODevice::ReadOnly));
    EXPECT_EQ(uploaded.readAll(), QByteArray("hello"));

    ::kill(pid_t(process.processId()), SIGTERM);
    EXPECT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
}

// The limits of what clients may hold, small in the configuration: each refusal is the file
// manager's "transfer failed" with its reason, and the other sessions go on being served.
TEST(CStandinFileManagerProgram, OpenDownloadsAndPartFilesAreBoundedPerSessionAndInAll)
{
    QTemporaryDir dir;
    const QString configPath = dir.filePath(QStringLiteral("standin.json"));
    QByteArray text = ConfigText(QStringLiteral("files"));
    // Both replacements depend on the exact wording of ConfigText. A text that is not found
    // changes nothing, and the program would then run with the large chunk or with default limits.
    text.replace("\"downloadChunkSize\": 65536", "\"downloadChunkSize\": 1000");
    text.replace("\"types\":", R"("limits": { "downloadsPerSession": 2, "downloads": 3, "partFilesPerSession": 2,
                               "partFiles": 3, "partBytesPerSession": 3000, "partBytes": 4000 },
    "types":)");
    QFile config(configPath);
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(text);
    config.close();
    // 5000 bytes at 1000 a chunk keep a download open over several requests, so several can be
    // open at once.
    const QByteArray content = RandomBytes(5000);
    // The program is not running yet, so the folder has to be made here before the files can be
    // placed.
    QDir().mkpath(dir.filePath(QStringLiteral("files/LOG")));
    for (const char* name : {"a1.log", "a2.log", "a3.log", "b1.log", "c1.log"}) {
        QFile file(dir.filePath(QStringLiteral("files/LOG/") + QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QProcess process;
    const int port = StartStandinProgram(
        process, {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--config"), configPath});
    ASSERT_GT(port, 0) << process.readAllStandardError().constData();
    const CInetAddress address("127.0.0.1", port);
    CMiddlewareSettings::GetInstance().SetReadTimeout(5000);
    CRemoteSessionManagerStub sessions(address);
    CRemoteFileManagerStub stub(address);
    CProcEvent event;
    QString a;
    QString b;
    QString c;
    // Three sessions of the same user, so what is counted separately below is the session and not
    // the user name.
    for (QString* session : {&a, &b, &c})
        ASSERT_TRUE(sessions.Login(QStringLiteral("FileTransfer"), QStringLiteral("transfer"), *session, event));

    // One chunk of a download; the code of the event, 0 when it was served.
    const auto chunkOf = [&](const QString& session, const char* name, qint32 transferId, bool* last = nullptr) {
        FileInfo info(QLatin1String(name), 0, QDateTime(), QDateTime(), QDateTime(), false);
        QByteArray chunk;
        bool isLast = false;
        // The lambdas share one event, which refusedFor reads afterwards. It is renewed for each
        // call so that it describes that call alone, and refusedFor has to follow directly.
        event = CProcEvent();
        const bool served = stub.DownloadFile(FT_LOG, info, session, transferId, chunk, isLast, event);
        if (last)
            *last = isLast;
        return served ? 0 : event.GetCode();
    };
    const auto refusedFor = [&](const char* reason) {
        return event.GetCode() == FileManagerCode::TransferFailed
               && event.GetParameter(1).toString() == QLatin1String(reason);
    };

    // Open downloads: two for a session, three in all.
    EXPECT_EQ(chunkOf(a, "a1.log", 1), 0);
    EXPECT_EQ(chunkOf(a, "a2.log", 2), 0);
    // Session a already holds two downloads, its own limit, while the total of three is not
    // reached yet.
    EXPECT_EQ(chunkOf(a, "a3.log", 3), FileManagerCode::TransferFailed);
    EXPECT_TRUE(refusedFor("too many open downloads"));
    EXPECT_EQ(chunkOf(b, "b1.log", 1), 0);
    // Session c holds nothing, but two downloads of a and one of b make up the total of three.
    EXPECT_EQ(chunkOf(c, "c1.log", 1), FileManagerCode::TransferFailed);
    EXPECT_TRUE(refusedFor("too many open downloads"));
    // A download that ends makes room: the other client gets its whole file.
    bool last = false;
    // Goes on with transfer 1 of session a from its second chunk until the last flag closes it.
    // That brings the open downloads from three to two, and c can start.
    while (!last)
        ASSERT_EQ(chunkOf(a, "a1.log", 1, &last), 0);
    FileInfo requested(QStringLiteral("c1.log"), 0, QDateTime(), QDateTime(), QDateTime(), false);
    QByteArray downloaded;
    for (last = false; !last;) {
        QByteArray chunk;
        ASSERT_TRUE(stub.DownloadFile(FT_LOG, requested, c, 1, chunk, last, event)) << event.GetCode();
        downloaded += chunk;
    }
    EXPECT_EQ(downloaded, content);

    // Unfinished uploads and the bytes of their part files.
    const QDir parts(dir.filePath(QStringLiteral("files/.partial")));
    // Sends one chunk of the given number of bytes, so the sums against the limits can be read off
    // the calls; 0 stands for success.
    const auto upload = [&](const QString& session, const char* name, qint32 transferId, int bytes, bool last) {
        const FileInfo info(QLatin1String(name), bytes, QDateTime(), QDateTime(), QDateTime(), false);
        event = CProcEvent();
        return stub.UploadFile(FT_SCRIPT, info, session, transferId, QByteArray(bytes, 'u'), last, event)
                   ? 0
                   : event.GetCode();
    };
    EXPECT_EQ(upload(a, "p1.lua", 10, 2000, false), 0);
    // Beyond the session's bytes: dropped with its part file.
    EXPECT_EQ(upload(a, "p1.lua", 10, 1001, false), FileManagerCode::TransferFailed);
    EXPECT_TRUE(refusedFor("the unfinished transfers hold too much data"));
    EXPECT_TRUE(parts.entryList(QDir::Files | QDir::Hidden).isEmpty());
    // Exactly 3000 is still allowed, as the limit itself counts as within bounds.
    EXPECT_EQ(upload(a, "p1.lua", 11, 3000, false), 0);
    // Beyond the bytes of all sessions.
    EXPECT_EQ(upload(b, "q1.lua", 10, 1001, false), FileManagerCode::TransferFailed);
    EXPECT_TRUE(refusedFor("the unfinished transfers hold too much data"));
    EXPECT_EQ(upload(b, "q1.lua", 11, 1000, false), 0);
    // Unfinished uploads: two of a session, three in all; a finished upload is still served.
    EXPECT_EQ(upload(a, "p2.lua", 12, 0, false), 0);
    EXPECT_EQ(upload(a, "p3.lua", 13, 0, false), FileManagerCode::TransferFailed);
    EXPECT_TRUE(refusedFor("too many unfinished transfers"));
    EXPECT_EQ(upload(c, "r1.lua", 10, 0, false), FileManagerCode::TransferFailed);
    EXPECT_TRUE(refusedFor("too many unfinished transfers"));
    // An empty last chunk finishes p1.lua and gives back its 3000 bytes and its place, so c's
    // upload fits in.
    EXPECT_EQ(upload(a, "p1.lua", 11, 0, true), 0);
    EXPECT_EQ(upload(c, "r1.lua", 10, 1000, true), 0);
    QFile stored(dir.filePath(QStringLiteral("files/SCRIPT/r1.lua")));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray(1000, 'u'));
    // What remains are q1.lua of session b and p2.lua of session a, neither of which got a last
    // chunk.
    EXPECT_EQ(parts.entryList(QDir::Files | QDir::Hidden).size(), 2);

    ::kill(pid_t(process.processId()), SIGTERM);
    EXPECT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
}

TEST(CStandinFileManagerConfigTest, LimitsAreReadWithTheirDefaultsAndUnusableOnesRefused)
{
    QTemporaryDir dir;
    const QString configPath = dir.filePath(QStringLiteral("standin.json"));
    // Writes the standard configuration with the given limits put in and loads it. Empty limits
    // leave the section out altogether, which is how the defaults are tested.
    const auto load = [&](const QByteArray& limits, CStandinFileManagerConfig& config, QString& error) {
        QByteArray text = ConfigText(QStringLiteral("files"));
        if (!limits.isEmpty())
            text.replace("\"types\":", "\"limits\": " + limits + ", \"types\":");
        QFile file(configPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(text);
        file.close();
        bool configured = false;
        return config.Load(configPath, configured, error);
    };
    CStandinFileManagerConfig config;
    QString error;
    ASSERT_TRUE(load(QByteArray(), config, error)) << qPrintable(error);
    const CStandinFileManagerConfig::SLimits defaults;
    EXPECT_EQ(config.GetLimits().downloads, defaults.downloads);
    EXPECT_EQ(config.GetLimits().partBytes, defaults.partBytes);
    // 5000000000 does not fit into 32 bits, so this also shows that the byte limits are read and
    // kept in a wider type.
    ASSERT_TRUE(load(R"({ "downloadsPerSession": 1, "partBytes": 5000000000 })", config, error)) << qPrintable(error);
    EXPECT_EQ(config.GetLimits().downloadsPerSession, 1);
    EXPECT_EQ(config.GetLimits().partBytes, 5000000000LL);
    // A limit that is not named keeps its default, even when others in the same section are set.
    EXPECT_EQ(config.GetLimits().downloads, defaults.downloads);

    // One case for each kind of mistake: zero, a negative number, a fraction, a text and a name
    // that is no limit. They all share one message, so a single check serves them.
    for (const char* bad : {R"({ "downloads": 0 })", R"({ "downloads": -3 })", R"({ "partFiles": 1.5 })",
                            R"({ "partBytes": "many" })", R"({ "uploads": 3 })"}) {
        CStandinFileManagerConfig refused;
        // Cleared so that the message looked for below comes from this load and not from the case
        // before.
        error.clear();
        EXPECT_FALSE(load(bad, refused, error)) << bad;
        EXPECT_TRUE(error.contains(QStringLiteral("must be a known limit of at least 1"))) << qPrintable(error);
    }
}

TEST(CStandinFileManagerProgram, RefusesAnUnusableFileManagerSection)
{
    QTemporaryDir dir;
    const QString configPath = dir.filePath(QStringLiteral("standin.json"));
    QFile config(configPath);
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // The quotes are part of the search, so only the key of the type is changed.
    config.write(ConfigText(QStringLiteral("files")).replace("\"LOG\"", "\"LOGS\""));
    config.close();
    QProcess process;
    // Started directly, as no port is awaited here: the program has to end by itself, without a
    // signal, and say on its error output which type it does not know.
    process.start(StandinProgram(),
                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--config"), configPath});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardError().contains("unknown file type LOGS"));
}
}
