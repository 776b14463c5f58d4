// Downloading a 20 MB file from the stand-in instrument's file manager on loopback through the
// transfer window, as its Download button does (chunks of 102400 octets, each a type check and
// a DownloadFile request on fresh connections, into a temporary file, then the file in its
// local folder), against as baseline the same number of bare TCP exchanges of the same sizes
// whose received octets are written to a file: connect, send the request's octets, receive the
// reply's, close. The baseline's file is written as durably as the window's: into a temporary file
// beside the target, flushed to the disk, then renamed over the target.

#include "bench/support/BenchRun.h"
#include "tools/standin-instrument/CRequestLog.h"
#include "tools/standin-instrument/CStandinConfig.h"
#include "tools/standin-instrument/CStandinOptions.h"
#include "tools/standin-instrument/CStandinSessionManager.h"
#include "tools/standin-instrument/StandinServants.h"
#include "tools/standin-instrument/filemanager/CStandinFileManager.h"

#include "BenchWindow.h"

#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "core/stubs/CRemoteSessionManagerStub.h"
#include "filetransfer/plugin/carriers/ICarrier.h"
#include "filetransfer/plugin/lists/ItemInfo.h"
#include "filetransfer/plugin/transfer/TransferPaths.h"
#include "services/orb/COrb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "bench/support/BareTcp.h"

#include <benchmark/benchmark.h>

#include <cstdio>

#include <unistd.h>

namespace
{
constexpr qint64 kFileSize = 20 * 1024 * 1024;
constexpr int kChunk = 102400;
constexpr int kChunks = int((kFileSize + kChunk - 1) / kChunk);
// Octets on the wire per chunk: the type check (request, reply) and DownloadFile (request;
// accepted message and reply with the chunk), measured on the stand-in's traffic.
const BareTcp::Exchange kTypeCheck = {83, 25};
const BareTcp::Exchange kDownload = {330, kChunk + 330};

void BM_BareTcpExchanges(benchmark::State& state)
{
    const std::vector<BareTcp::Exchange> chunk = {kTypeCheck, kDownload};
    BareTcp::CServer server(chunk);
    QByteArray buffer(kDownload.second, 'y');
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("big.log"));
    const QString temporary = dir.filePath(QStringLiteral(".big.log.part"));
    for (auto _ : state) {
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            state.SkipWithError("the file cannot be written");
        for (int i = 0; i < kChunks; ++i) {
            for (const BareTcp::Exchange& exchange : chunk) {
                if (!BareTcp::Run(server.Address(), exchange, buffer.data()))
                    state.SkipWithError("bare exchange failed");
            }
            // The chunk's octets, as the window receives them.
            const qint64 octets = qMin<qint64>(kChunk, kFileSize - qint64(i) * kChunk);
            if (file.write(buffer.constData(), octets) != octets)
                state.SkipWithError("the file cannot be written");
        }
        if (!file.flush() || ::fsync(file.handle()) != 0)
            state.SkipWithError("the file cannot be flushed");
        file.close();
        if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0)
            state.SkipWithError("the file cannot be renamed");
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}

// The stand-in's session manager and file manager on a free loopback port, with one file.
class CStandin
{
public:
    CStandin() : m_context{m_config, m_options, m_log}
    {
        const QString configPath = m_dir.filePath(QStringLiteral("standin.json"));
        QFile config(configPath);
        config.open(QIODevice::WriteOnly);
        config.write(QByteArray(R"({ "users": [ { "name": "admin", "password": "admin", "rights": ["*"] } ],
  "fileManager": { "root": "files", "downloadChunkSize": 102400, "types": { "LOG": ["download"] } } })"));
        config.close();
        QString error;
        m_config.Load(configPath, error);
        m_options.configPath = configPath;
        m_log.Open(m_dir.filePath(QStringLiteral("requests.log")), error);
        m_servants = CreateStandinServants(m_context);
        CProcEvent event;
        m_bRunning = COrb::Instance().Start(CInetAddress("127.0.0.1", 0), event);
        CStandinSessionManager* pSessions = nullptr;
        for (const auto& servant : m_servants) {
            if (auto* p = dynamic_cast<CStandinSessionManager*>(servant.get()))
                pSessions = p;
        }
        CStandinFileManagerConfig fileManager;
        bool configured = false;
        if (!pSessions || !fileManager.Load(configPath, configured, error)) {
            m_bRunning = false;
            return;
        }
        m_servants.push_back(std::make_unique<CStandinFileManager>(m_context, *pSessions, fileManager));
        QFile file(m_dir.filePath(QStringLiteral("files/LOG/big.log")));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(kFileSize, 'z'));
        file.close();
        m_info = FileInfo(QFileInfo(file.fileName()), false);
        CRemoteSessionManagerStub sessions(Address());
        m_bRunning = m_bRunning && sessions.Login(QStringLiteral("admin"), QStringLiteral("admin"), m_sessionId, event);
    }
    ~CStandin()
    {
        COrb::Instance().Stop();
        m_servants.clear();
    }

    bool IsRunning() const { return m_bRunning; }
    CInetAddress Address() const { return CInetAddress("127.0.0.1", COrb::Instance().GetListeningAddress().GetPort()); }
    const FileInfo& Info() const { return m_info; }
    QString SessionId() const { return m_sessionId; }

private:
    QTemporaryDir m_dir;
    CStandinConfig m_config;
    CStandinOptions m_options;
    CRequestLog m_log;
    CStandinContext m_context;
    StandinServantList m_servants;
    FileInfo m_info;
    QString m_sessionId;
    bool m_bRunning = false;
};

void BM_WindowDownload(benchmark::State& state)
{
    CStandin standin;
    if (!standin.IsRunning()) {
        state.SkipWithError("the stand-in does not run");
        return;
    }
    CBenchWindow window;
    window.Console().SetOption(QStringLiteral("Host"), QStringLiteral("127.0.0.1"));
    window.Console().SetOption(QStringLiteral("Port"), standin.Address().GetPort());
    window.Console().SetOption(QStringLiteral("SessionId"), standin.SessionId());
    const ItemInfo item(standin.Info(), FT_LOG, SITE_REMOTE);
    const QString local = FileTransfer::TransferPaths::LocalFilePath(&window.Plugin(), item);
    for (auto _ : state) {
        // The local file is there from the run before: the user agreed to replace it.
        bool overwrite = true;
        bool transferred = false;
        if (!window.Window().Download(item, FileTransfer::CARRIER_REMOTE, overwrite, &transferred) || !transferred
            || QFileInfo(local).size() != kFileSize)
            state.SkipWithError("the download failed");
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}
} // namespace

BENCHMARK(BM_BareTcpExchanges)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));
BENCHMARK(BM_WindowDownload)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));
