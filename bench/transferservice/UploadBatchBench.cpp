// A batch of uploads of the transfer service, as a cycle runs it after an outage left a backlog:
// 300, 2,000 and 10,000 small work lists of one PC folder, queued by the local directory's job
// factory as a job each (CJobPcToInstrument) and run by the job worker against the stand-in
// instrument's file manager served in this process on loopback, each file sent and moved into
// the sent folder. The instrument's folder holds every
// file sent so far, so what an upload learns of it grows with the batch. Against as baseline the
// bare remote calls an upload cannot do without, through the same stub: GetAllowedAction and one
// UploadFile of the file's octets per file.
//
// The figure is the service's processor time per file: the processor time of the measuring
// thread (the service's own work, its side of every call and its traces included: the service's
// logging runs with the configuration it ships) divided by the files; the stand-in's side runs
// on the broker's threads and is not counted. Flat from 300 to 10,000 files
// means a batch costs the service time linear in its files.

#include "bench/support/BenchRun.h"
#include "tools/standin-instrument/CRequestLog.h"
#include "tools/standin-instrument/CStandinConfig.h"
#include "tools/standin-instrument/CStandinOptions.h"
#include "tools/standin-instrument/StandinServants.h"
#include "tools/standin-instrument/filemanager/StandinFileManager.h"

#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "core/stubs/CRemoteSessionManagerStub.h"
#include "filetransfer/shared/filemanager/CRemoteFileManagerStub.h"
#include "filetransfer/shared/filemanager/FileInfo.h"
#include "platform/klog/CKLog.h"
#include "platform/klog/CKLogger.h"
#include "platform/klog/CKTracer.h"
#include "platform/process/CMiddlewareSettings.h"
#include "platform/sys/CTrustedOwners.h"
#include "services/orb/COrb.h"
#include "transferconfig/model/CFileTransferAgentConfiguration.h"
#include "transferservice/factories/CLocalDirectoryJobFactory.h"
#include "transferservice/jobs/CJobQueue.h"
#include "transferservice/jobs/CJobWorker.h"
#include "transferservice/jobs/CPendingMoves.h"
#include "transferservice/jobs/CRememberedBundles.h"
#include "transferservice/jobs/CTransferFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace
{
constexpr int kChunk = 102400;
const QString kInstrument = QStringLiteral("Ondrivo-1");

// The processor time of the calling thread, in seconds.
double ThreadSeconds()
{
    timespec now = {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The stand-in's session manager and file manager on a free loopback port, taking work lists,
// and a session of the service's user.
class CStandin
{
public:
    CStandin() : m_context{m_config, m_options, m_log}
    {
        const QString configPath = m_dir.filePath(QStringLiteral("standin.json"));
        QFile config(configPath);
        config.open(QIODevice::WriteOnly);
        config.write(QByteArray(R"({ "users": [ { "name": "FileTransfer", "password": "transfer",
  "rights": ["FileTransfer"] } ],
  "fileManager": { "root": "files", "types": { "WORKLIST": ["upload", "update"] } } })"));
        config.close();
        QString error;
        m_config.Load(configPath, error);
        m_options.configPath = configPath;
        m_log.Open(m_dir.filePath(QStringLiteral("requests.log")), error);
        m_servants = CreateStandinServants(m_context);
        std::unique_ptr<IImpl> fileManager = CreateStandinFileManager(m_context, m_servants, error);
        if (!fileManager)
            return;
        m_servants.push_back(std::move(fileManager));
        CProcEvent event;
        m_bRunning = COrb::Instance().Start(CInetAddress("127.0.0.1", 0), event);
        QDir().mkpath(WorkLists());
        CRemoteSessionManagerStub sessions(Address());
        m_bRunning = m_bRunning
                     && sessions.Login(QStringLiteral("FileTransfer"), QStringLiteral("transfer"), m_sessionId, event);
    }
    ~CStandin()
    {
        COrb::Instance().Stop();
        m_servants.clear();
    }

    bool IsRunning() const { return m_bRunning; }
    static CInetAddress Address()
    {
        return CInetAddress("127.0.0.1", COrb::Instance().GetListeningAddress().GetPort());
    }
    static int Port() { return COrb::Instance().GetListeningAddress().GetPort(); }
    QString SessionId() const { return m_sessionId; }
    // The instrument's work list folder.
    QString WorkLists() const { return m_dir.filePath(QStringLiteral("files/WORKLIST")); }
    // Empties the instrument's work list folder.
    bool Clear() const
    {
        QDir folder(WorkLists());
        return folder.removeRecursively() && QDir().mkpath(WorkLists());
    }

private:
    QTemporaryDir m_dir;
    CStandinConfig m_config;
    CStandinOptions m_options;
    CRequestLog m_log;
    CStandinContext m_context;
    StandinServantList m_servants;
    QString m_sessionId;
    bool m_bRunning = false;
};

CStandin& Standin()
{
    static CStandin standin;
    return standin;
}

// The service's logging as it ships (data/klog.properties: its work traced at INFO into a file),
// into a folder of its own; once per process.
bool StartServiceLogging()
{
    static QTemporaryDir logs;
    static const bool started = logs.isValid()
                                && QFile::copy(QStringLiteral(DS_SERVICE_KLOG),
                                               logs.filePath(QStringLiteral("klog.properties")))
                                && CKLog::Initialize("klog.properties", QFile::encodeName(logs.path()).constData(),
                                                     QFile::encodeName(logs.path()).constData())
                                       >= 0;
    return started;
}

// The work list of the number, as a lab's system writes it.
QByteArray WorkList(int number)
{
    return "<WorkList><Sample Id=\"S-" + QByteArray::number(number) + "\" Position=\"A1\"/></WorkList>\n";
}

QString WorkListName(int number)
{
    return QStringLiteral("wl%1.xml").arg(number, 5, 10, QLatin1Char('0'));
}

// The service's side of one instrument: its folders (an upload folder and its sent and failed
// folders) and the configuration of the instrument, with the stand-in's session, and of its
// upload folder.
class CServiceSide
{
public:
    CServiceSide()
        : m_directory(QStringLiteral("export"), FT_WORKLIST, true, false, QStringLiteral("*.xml"), false, false,
                      ORIENTATION_PORTRAIT, QStringLiteral("printed"))
    {
        const QString instrument = m_dir.filePath(kInstrument);
        m_strUploads = instrument + QStringLiteral("/export");
        m_strSent = instrument + QStringLiteral("/sent");
        m_strFailed = instrument + QStringLiteral("/failed");
        for (const QString& folder : {m_strUploads, m_strSent, m_strFailed})
            QDir().mkpath(folder);
        CCredential credential(QStringLiteral("127.0.0.1"), QStringLiteral("transfer"), QStringLiteral("FileTransfer"));
        credential.SetSessionId(Standin().SessionId());
        m_configuration.SetBaseDirectory(m_dir.path());
        m_configuration.SetSentDirectory(QStringLiteral("sent"));
        m_configuration.SetFailedDirectory(QStringLiteral("failed"));
        m_configuration.SetMaxTransferSize(kChunk);
        m_configuration.SetNumberOfRetries(-1);
        m_configuration.SetReadTimeoutMs(30000);
        CInstrumentTypeConfiguration type(QStringLiteral("CoreModule"));
        type.AddDirectoryConfiguration(m_directory);
        m_configuration.SetInstrumentTypeConfiguration(type);
        m_configuration.AddInstrument(
            CInstrumentConfiguration(kInstrument, QStringLiteral("CoreModule"), CStandin::Port(), credential));
    }

    // Writes the files of the batch into the upload folder, written a minute ago (a file written
    // just now waits for the next cycle), and empties the sent folder.
    bool Prepare(int files) const
    {
        if (!QDir(m_strSent).removeRecursively() || !QDir().mkpath(m_strSent))
            return false;
        const QDateTime written = QDateTime::currentDateTime().addSecs(-60);
        for (int number = 0; number < files; ++number) {
            QFile file(m_strUploads + QLatin1Char('/') + WorkListName(number));
            if (!file.open(QIODevice::WriteOnly) || file.write(WorkList(number)) < 0 || !file.flush()
                || !file.setFileTime(written, QFileDevice::FileModificationTime))
                return false;
        }
        return true;
    }
    // The folders as a cycle opens them.
    bool Open(CTransferFolders& folders) const
    {
        for (const QString& folder : {m_strUploads, m_strSent, m_strFailed}) {
            if (!folders.Open(folder, platform::CTrustedOwners::Own()).IsOpened())
                return false;
        }
        return true;
    }
    const CInstrumentConfiguration& Instrument() const { return m_configuration.GetInstruments().front(); }
    const CDirectoryConfiguration& Directory() const { return m_directory; }
    int Sent() const { return int(QDir(m_strSent).entryList(QDir::Files).size()); }
    QString Uploads() const { return m_strUploads; }
    const CFileTransferAgentConfiguration& Configuration() const { return m_configuration; }

private:
    QTemporaryDir m_dir;
    QString m_strUploads;
    QString m_strSent;
    QString m_strFailed;
    CDirectoryConfiguration m_directory;
    CFileTransferAgentConfiguration m_configuration;
};

void SetPerFile(benchmark::State& state, double seconds, int files)
{
    const double perFile = seconds / (double(state.iterations()) * files);
    state.counters["files"] = files;
    state.counters["cpu_ms_per_file"] = perFile * 1000.0;
}

// The local directory's factory queues the batch, every file a job, and the job worker runs it;
// the instrument starts empty.
void BM_UploadBatch(benchmark::State& state)
{
    const int files = int(state.range(0));
    if (!Standin().IsRunning()) {
        state.SkipWithError("the stand-in does not run");
        return;
    }
    if (!StartServiceLogging()) {
        state.SkipWithError("the service's logging does not start");
        return;
    }
    const CServiceSide service;
    const CKTracer tracer("FileTransferAgent");
    const CKLogger log("Log.FileTransferAgent");
    CJobWorker worker(service.Configuration(), log);
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CTransferFolders folders;
        CJobQueue queue;
        CJobQueue failed;
        CPendingMoves pendingMoves;
        CRememberedBundles bundles;
        if (!Standin().Clear() || !service.Prepare(files) || !service.Open(folders)) {
            state.SkipWithError("the folders cannot be prepared");
            break;
        }
        CLocalDirectoryJobFactory factory(tracer, log, pendingMoves, folders);
        state.ResumeTiming();
        const double start = ThreadSeconds();
        int queued = 0;
        int added = 0;
        factory.CreateJobs(service.Configuration(), service.Instrument(), service.Directory(), queue, queued, added);
        worker.Run(queue, failed, service.Configuration(), pendingMoves, folders, bundles);
        seconds += ThreadSeconds() - start;
        state.PauseTiming();
        if (added != files || !failed.IsEmpty() || service.Sent() != files
            || QDir(Standin().WorkLists()).entryList(QDir::Files).size() != files) {
            state.SkipWithError(QStringLiteral("the batch was not sent whole: %1 queued, %2 sent")
                                    .arg(added)
                                    .arg(service.Sent())
                                    .toUtf8()
                                    .constData());
            break;
        }
        state.ResumeTiming();
    }
    SetPerFile(state, seconds, files);
}

// The bare calls of the same uploads through the stub: GetAllowedAction and one UploadFile of
// the file's octets, read from the file.
void BM_StubUploads(benchmark::State& state)
{
    const int files = int(state.range(0));
    if (!Standin().IsRunning()) {
        state.SkipWithError("the stand-in does not run");
        return;
    }
    const CServiceSide service;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!Standin().Clear() || !service.Prepare(files)) {
            state.SkipWithError("the folders cannot be prepared");
            break;
        }
        state.ResumeTiming();
        const double start = ThreadSeconds();
        CRemoteFileManagerStub stub(CStandin::Address());
        for (int number = 0; number < files; ++number) {
            QFile file(service.Uploads() + QLatin1Char('/') + WorkListName(number));
            if (!file.open(QIODevice::ReadOnly)) {
                state.SkipWithError("a file cannot be read");
                break;
            }
            const QByteArray chunk = file.readAll();
            const FileInfo info(WorkListName(number), chunk.size(), QDateTime(), QDateTime(), QDateTime(), false);
            EActionType actions = ACTION_NONE;
            CProcEvent allowed;
            CProcEvent event;
            stub.GetAllowedAction(FT_WORKLIST, actions, Standin().SessionId(), allowed);
            if (!stub.UploadFile(FT_WORKLIST, info, Standin().SessionId(), number + 1, chunk, true, event)) {
                state.SkipWithError("an upload failed");
                break;
            }
        }
        seconds += ThreadSeconds() - start;
    }
    SetPerFile(state, seconds, files);
}

// Each size is one batch per round; the sizes of 2,000 and 10,000 files take seconds per round.
void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(300);
    if (!BenchSmokeRun())
        benchmark->Arg(2000)->Arg(10000);
}
} // namespace

BENCHMARK(BM_StubUploads)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));
BENCHMARK(BM_UploadBatch)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));
