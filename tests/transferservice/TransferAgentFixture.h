#pragma once

// The transfer agent's tests share one stand-in instrument served in the test's process, the
// logs it writes and a configuration of one instrument (and, when asked, one offline).

#include "ServiceTestSupport.h"
#include "tests/support/TestPaths.h"
#include "tests/tools/standin-instrument/StandinTestSupport.h"
#include "tools/standin-instrument/filemanager/StandinFileManager.h"
#include "transferservice/agent/CFileTransferAgent.h"
#include "transferservice/agent/CPrintRefusals.h"

#include "platform/klog/CKLog.h"
#include "platform/process/CMiddlewareSettings.h"
#include "platform/process/CStopRequest.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace TransferAgentTests
{
using namespace ServiceTestSupport;

// The process's stop request watched by this test's waits, and cleared again at its end.
class CArmedStopRequest
{
public:
    CArmedStopRequest() { platform::CStopRequest::Arm(); }
    ~CArmedStopRequest()
    {
        platform::CStopRequest::Clear();
        platform::CStopRequest::Disarm();
    }
};

inline const QString kPassword = QStringLiteral("transfer");

#if defined(__SANITIZE_ADDRESS__)
// Long enough for any printing the tests hand over, short of the test's own time-out (longer in
// a sanitizer build, whose every printing child starts and runs several times slower).
inline constexpr int kPrintingWaitMs = 480000;
#else
// Long enough for any printing the tests hand over, short of the test's own time-out.
inline constexpr int kPrintingWaitMs = 90000;
#endif

// The refusals the agent of the configuration keeps.
inline int KeptRefusals(const QString& configurationPath)
{
    CPrintRefusals refusals(QFileInfo(configurationPath).absolutePath() + QLatin1Char('/')
                            + QLatin1String(CFileTransferAgent::PrintRefusalsFileName));
    return refusals.Load() ? refusals.Count() : -1;
}

inline QByteArray StandinConfig()
{
    return R"({
  "users": [ { "name": "FileTransfer", "password": "transfer", "rights": ["FileTransfer"] },
             { "name": "Locked", "password": "transfer", "rights": ["FileTransfer"], "locked": true } ],
  "fileManager": {
    "root": "files",
    "downloadChunkSize": 4096,
    "types": { "WORKLIST": ["upload"],
               "RESULT_AS": ["download", "remove"],
               "LOG": ["download", "remove"],
               "PLATEFILE": ["upload", "download", "remove", "update"] }
  }
})";
}

// An account that is neither root nor the one running the tests.
inline constexpr quint32 kOtherAccount = 65534;

// Gives the symbolic link to another account than the agent's. As root the link itself changes
// hands; otherwise the agent is told to follow only root's links, which makes the test's own
// account another one.
inline ::testing::AssertionResult MakeForeign(const QString& link, CFileTransferAgent& agent)
{
    if (::geteuid() == 0) {
        struct stat status = {};
        if (::lchown(QFile::encodeName(link).constData(), kOtherAccount, kOtherAccount) != 0
            || ::lstat(QFile::encodeName(link).constData(), &status) != 0 || status.st_uid != kOtherAccount)
            return ::testing::AssertionFailure() << "the link " << qPrintable(link) << " did not change hands";
        return ::testing::AssertionSuccess();
    }
    agent.SetFollowedLinkOwners({0});
    return ::testing::AssertionSuccess();
}

// The owner a link given to another account by MakeForeign is reported with.
inline quint32 ForeignOwner()
{
    return ::geteuid() == 0 ? kOtherAccount : quint32(::geteuid());
}

// A port on which nothing listens.
inline int DeadPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

class TransferAgent : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_standin = new CInProcessStandin;
        const QString configPath = s_standin->Dir().filePath(QStringLiteral("standin.json"));
        ASSERT_TRUE(WriteFile(configPath, StandinConfig()));
        QString error;
        ASSERT_TRUE(s_standin->Config().Load(configPath, error)) << qPrintable(error);
        s_standin->Options().configPath = configPath;
        ASSERT_TRUE(s_standin->Start(error)) << qPrintable(error);
        std::unique_ptr<IImpl> fileManager = CreateStandinFileManager(s_standin->Context(), s_standin->Servants(),
                                                                      error);
        ASSERT_TRUE(fileManager) << qPrintable(error);
        s_standin->Servants().push_back(std::move(fileManager));

        s_logs = new QTemporaryDir;
        ASSERT_TRUE(WriteFile(s_logs->filePath(QStringLiteral("klog.properties")), LogProperties()));
        ConfigureLogs();
    }
    // The suite's logging: the agent's events and traces into their files of the suite's folder
    // (again after a test that routed the traces elsewhere).
    static void ConfigureLogs()
    {
        ASSERT_EQ(CKLog::Initialize("klog.properties", QFile::encodeName(s_logs->path()).constData(),
                                    QFile::encodeName(s_logs->path()).constData()),
                  0);
    }
    static void TearDownTestSuite()
    {
        delete s_standin;
        delete s_logs;
    }

    void SetUp() override
    {
        CMiddlewareSettings::GetInstance().SetReadTimeout(5000);
        ASSERT_TRUE(m_root.isValid());
        for (const char* type : {"WORKLIST", "RESULT_AS", "LOG", "PLATEFILE"}) {
            QDir folder(Remote(QString::fromLatin1(type)));
            for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
                folder.remove(name);
        }
        m_logOffset = ReadFile(EventLog()).size();
        m_traceOffset = ReadFile(TraceLog()).size();
        m_requestOffset = ReadFile(s_standin->LogPath()).size();
    }

    static QString Remote(const QString& type, const QString& name = QString())
    {
        const QString folder = s_standin->Dir().filePath(QStringLiteral("files/") + type);
        return name.isEmpty() ? folder : folder + QLatin1Char('/') + name;
    }
    static QString EventLog() { return s_logs->filePath(QStringLiteral("FileTransferAgent.log")); }
    static QString TraceLog() { return s_logs->filePath(QStringLiteral("XferService.log")); }
    // The trace lines written since the test began that hold the text.
    QStringList Traced(const QString& text) const
    {
        return QString::fromUtf8(ReadFile(TraceLog()).mid(m_traceOffset)).split(QLatin1Char('\n')).filter(text);
    }
    QString Base() const { return m_root.filePath(QStringLiteral("instruments")); }
    QString Local(const QString& instrument, const QString& path) const
    {
        return Base() + QLatin1Char('/') + instrument + QLatin1Char('/') + path;
    }
    // A path that is not ASCII: the configuration path is taken as UTF-8.
    QString ConfigurationPath() const
    {
        return m_root.filePath(QString::fromUtf8("Daten \xc3\xa4/FileTransferAgentConfiguration.xml"));
    }

    // The events logged since the test began that hold the code.
    int Logged(int code) const
    {
        const QString text = QString::fromUtf8(ReadFile(EventLog()).mid(m_logOffset));
        return int(text.split(QLatin1Char('\n')).filter(QString::number(code)).size());
    }
    // The stand-in's requests of the operation since the test began.
    int Requests(const QString& operation) const
    {
        const QString text = QString::fromUtf8(ReadFile(s_standin->LogPath()).mid(m_requestOffset));
        return int(text.split(QLatin1Char('\n')).filter(QLatin1Char(' ') + operation + QLatin1Char(' ')).size());
    }

    CFileTransferAgentConfiguration Configuration(const QList<CDirectoryConfiguration>& directories,
                                                  bool withOffline = false) const
    {
        CFileTransferAgentConfiguration configuration;
        configuration.SetBaseDirectory(Base());
        configuration.SetSentDirectory(QStringLiteral("sent"));
        configuration.SetFailedDirectory(QStringLiteral("failed"));
        configuration.SetNumberOfRetries(2);
        configuration.SetReadTimeoutMs(5000);
        configuration.SetServiceSleepMs(1000);
        CInstrumentTypeConfiguration type(QStringLiteral("CoreModule"));
        for (const CDirectoryConfiguration& directory : directories)
            type.AddDirectoryConfiguration(directory);
        configuration.SetInstrumentTypeConfiguration(type);
        const int port = CInProcessStandin::Address().GetPort();
        configuration.AddInstrument(CInstrumentConfiguration(
            QStringLiteral("Ondrivo-1"), QStringLiteral("CoreModule"), port,
            CCredential(QStringLiteral("127.0.0.1"), kPassword, QStringLiteral("FileTransfer"))));
        if (withOffline)
            configuration.AddInstrument(CInstrumentConfiguration(
                QStringLiteral("Offline"), QStringLiteral("CoreModule"), DeadPort(),
                CCredential(QStringLiteral("127.0.0.1"), kPassword, QStringLiteral("FileTransfer"))));
        return configuration;
    }

    // The English catalogue, so that logged events show their texts with the parameters.
    static bool InstallCatalogue(QTranslator& catalogue)
    {
        return catalogue.load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm"))
               && QCoreApplication::installTranslator(&catalogue);
    }

    void Install(CFileTransferAgentConfiguration configuration)
    {
        MakeFolders(configuration);
        ASSERT_TRUE(SaveConfiguration(configuration, ConfigurationPath()));
    }

    static inline CInProcessStandin* s_standin = nullptr;
    static inline QTemporaryDir* s_logs = nullptr;
    QTemporaryDir m_root;
    qint64 m_logOffset = 0;
    qint64 m_traceOffset = 0;
    qint64 m_requestOffset = 0;
};

// The agent's tests that read the events it logs with their English texts.
class LinkedFolders : public TransferAgent
{
protected:
    void SetUp() override
    {
        TransferAgent::SetUp();
        ASSERT_TRUE(InstallCatalogue(m_catalogue));
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_catalogue); }

    // The lines written since the test began into the log that hold the text.
    QStringList Since(const QString& log, qint64 offset, const QString& text) const
    {
        return QString::fromUtf8(ReadFile(log).mid(offset)).split(QLatin1Char('\n')).filter(text);
    }
    QStringList Events(const QString& text) const { return Since(EventLog(), m_logOffset, text); }
    // A fresh base directory with the instrument's download folder "import/Results" (every name)
    // and upload folder "export/Worklists" (*.xml).
    void InstallDownloadAndUploadFolders()
    {
        ASSERT_TRUE(QDir(Base()).removeRecursively());
        Install(
            Configuration({Directory(QStringLiteral("import/Results"), FT_RESULT_AS, false, QStringLiteral("*")),
                           Directory(QStringLiteral("export/Worklists"), FT_WORKLIST, true, QStringLiteral("*.xml"))}));
    }

    QTranslator m_catalogue;
};

}
