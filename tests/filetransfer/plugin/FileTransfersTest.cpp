// The plug-in's file and transfer work without a window: every question, message and progress
// goes through the port, and a failed write leaves the local folder as it was.

#include "filetransfer/plugin/carriers/ICarrier.h"
#include "filetransfer/plugin/lists/ItemInfo.h"
#include "filetransfer/plugin/transfer/CFileTransfers.h"
#include "filetransfer/plugin/transfer/FileTransferPluginCodes.h"
#include "filetransfer/plugin/transfer/ITransferPort.h"
#include "filetransfer/plugin/transfer/TransferPaths.h"

#include "core/procevent/IProcEvent.h"
#include "tests/support/CFakeOptionMap.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <utility>
#include <vector>

namespace FileTransfersTests
{
using namespace FileTransfer;
// Answers the overwrite question as told and records what the work asked and reported.
class CRecordingPort : public ITransferPort
{
public:
    bool Overwrite(const QString& path, bool& yesToAll) override
    {
        m_questions << path;
        yesToAll = false;
        return m_bAllowOverwrite;
    }
    bool Report(bool ok, IProcEvent& event, const QString& context) override
    {
        if (event.IsSet())
            m_reported << event.GetCode();
        m_contexts << context;
        return ok;
    }
    void Warn(const QString& text) override { m_warnings << text; }
    std::unique_ptr<IProgress> BeginTransfer(const QString&, qint64, bool) override
    {
        ++m_nProgress;
        return std::make_unique<CNoProgress>();
    }
    std::unique_ptr<IProgress> BeginWait(const QString&) override { return std::make_unique<CNoProgress>(); }

    bool m_bAllowOverwrite = false;
    QStringList m_questions;
    QList<int> m_reported;
    QStringList m_contexts;
    QStringList m_warnings;
    int m_nProgress = 0;

private:
    class CNoProgress : public IProgress
    {
    public:
        bool Canceled() const override { return false; }
        void Advance(qint64) override {}
    };
};

class CDrive : public ICarrier
{
public:
    explicit CDrive(const QString& root) : m_root(root) {}
    int GetCurrentCarrierType() const override { return CARRIER_DRIVE; }
    QString GetCurrentCarrierDir() const override { return m_root; }

private:
    QString m_root;
};

void Write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    file.write(content);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class FileTransfers : public ::testing::Test
{
protected:
    FileTransfers()
        : m_drive(m_dir.filePath(QStringLiteral("drive"))), m_transfers(m_port, &m_plugin, &m_drive, &m_console)
    {
        m_plugin.SetOption(QStringLiteral("Dir"), m_dir.filePath(QStringLiteral("local")));
    }

    // A protocol entry of the name as the list shows it on the given site.
    ItemInfo Entry(const QString& name, int site) const
    {
        FileInfo info;
        info.m_sName = name;
        info.m_nSize = 5;
        info.m_modified = QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
        return ItemInfo(info, FT_SCRIPT, site);
    }
    QString Local(const QString& name) const { return m_transfers.LocalFilePath(Entry(name, SITE_LOCAL)); }
    QString OnDrive(const QString& name) const { return m_transfers.CarrierFilePath(Entry(name, SITE_REMOTE)); }
    QStringList LocalFolder() const
    {
        return QDir(QFileInfo(Local(QStringLiteral("x"))).absolutePath())
            .entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir m_dir;
    CFakeOptionMap m_plugin;
    CFakeOptionMap m_console;
    CDrive m_drive;
    CRecordingPort m_port;
    CFileTransfers m_transfers;
};

// A copy onto a file the list did not show asks the port; No keeps the file, Yes replaces it
// with the source's times.
TEST_F(FileTransfers, ACopyOverAnUnlistedFileAsksThePortFirst)
{
    Write(OnDrive(QStringLiteral("a.lua")), "drive");
    Write(Local(QStringLiteral("a.lua")), "local");
    const ItemInfo entry = Entry(QStringLiteral("a.lua"), SITE_REMOTE);

    bool overwrite = false;
    bool transferred = true;
    EXPECT_TRUE(m_transfers.Download(entry, CARRIER_DRIVE, overwrite, &transferred));
    EXPECT_FALSE(transferred);
    EXPECT_EQ(m_port.m_questions, QStringList{Local(QStringLiteral("a.lua"))});
    EXPECT_EQ(Read(Local(QStringLiteral("a.lua"))), QByteArray("local"));

    m_port.m_bAllowOverwrite = true;
    EXPECT_TRUE(m_transfers.Download(entry, CARRIER_DRIVE, overwrite, &transferred));
    EXPECT_TRUE(transferred);
    EXPECT_EQ(Read(Local(QStringLiteral("a.lua"))), QByteArray("drive"));
    EXPECT_EQ(QFileInfo(Local(QStringLiteral("a.lua"))).lastModified(),
              QFileInfo(OnDrive(QStringLiteral("a.lua"))).lastModified());
    EXPECT_EQ(LocalFolder(), QStringList{"a.lua"});
}

// A local name that is a symbolic link is refused before the instrument is asked anything.
TEST_F(FileTransfers, AnInstrumentDownloadIntoALinkIsRefusedThroughThePort)
{
    const QString outside = m_dir.filePath(QStringLiteral("outside.lua"));
    Write(outside, "outside");
    QDir().mkpath(QFileInfo(Local(QStringLiteral("b.lua"))).absolutePath());
    ASSERT_TRUE(QFile::link(outside, Local(QStringLiteral("b.lua"))));

    bool overwrite = true;
    bool transferred = true;
    EXPECT_FALSE(
        m_transfers.Download(Entry(QStringLiteral("b.lua"), SITE_REMOTE), CARRIER_REMOTE, overwrite, &transferred));
    EXPECT_FALSE(transferred);
    EXPECT_EQ(m_port.m_reported, QList<int>{FileTransferCodes::WriteFailed});
    EXPECT_EQ(m_port.m_nProgress, 0);
    EXPECT_EQ(Read(outside), QByteArray("outside"));
    EXPECT_TRUE(QFileInfo(Local(QStringLiteral("b.lua"))).isSymLink());
}

// An instrument that cannot be reached: the failure is reported through the port, and the old
// local file stays with nothing next to it.
TEST_F(FileTransfers, AFailedInstrumentDownloadLeavesTheLocalFolderAsItWas)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    m_console.SetOption(QStringLiteral("Host"), QStringLiteral("127.0.0.1"));
    m_console.SetOption(QStringLiteral("Port"), port);
    m_console.SetOption(QStringLiteral("SessionId"), QStringLiteral("session"));
    Write(Local(QStringLiteral("c.lua")), "local");

    bool overwrite = true;
    bool transferred = true;
    EXPECT_FALSE(
        m_transfers.Download(Entry(QStringLiteral("c.lua"), SITE_REMOTE), CARRIER_REMOTE, overwrite, &transferred));
    EXPECT_FALSE(transferred);
    EXPECT_EQ(m_port.m_nProgress, 1);
    EXPECT_FALSE(m_port.m_reported.isEmpty());
    EXPECT_EQ(Read(Local(QStringLiteral("c.lua"))), QByteArray("local"));
    EXPECT_EQ(LocalFolder(), QStringList{"c.lua"});
}
// An instrument download onto a local file that the list did not show asks the port first;
// No keeps the file and asks the instrument nothing.
TEST_F(FileTransfers, AnInstrumentDownloadOverAnUnlistedFileAsksThePortFirst)
{
    Write(Local(QStringLiteral("d.lua")), "local");
    bool overwrite = false;
    bool transferred = true;
    EXPECT_TRUE(
        m_transfers.Download(Entry(QStringLiteral("d.lua"), SITE_REMOTE), CARRIER_REMOTE, overwrite, &transferred));
    EXPECT_FALSE(transferred);
    EXPECT_EQ(m_port.m_questions, QStringList{Local(QStringLiteral("d.lua"))});
    EXPECT_EQ(m_port.m_nProgress, 0);
    EXPECT_EQ(Read(Local(QStringLiteral("d.lua"))), QByteArray("local"));
}

// Unpacked entries never replace local files: an entry of a taken name is kept beside the file
// under a time-stamped name and reported with both names; an entry equal to the file adds nothing.
TEST_F(FileTransfers, UnpackedEntriesAreKeptBesideLocalFilesOfTheirNames)
{
    Write(Local(QStringLiteral("existing.bin")), "local data");
    Write(Local(QStringLiteral("same.xml")), "<Same/>");
    const QString archive = Local(QStringLiteral("bundle.zip"));
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    // libzip reads the octets when the archive is closed.
    const std::vector<std::pair<const char*, QByteArray>> entries{{"existing.bin", "unpacked data"},
                                                                  {"same.xml", "<Same/>"},
                                                                  {"fresh.txt", "fresh"}};
    for (const auto& entry : entries) {
        zip_source_t* source = zip_source_buffer(zip, entry.second.constData(), entry.second.size(), 0);
        ASSERT_GE(zip_file_add(zip, entry.first, source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(zip), 0);

    EXPECT_TRUE(m_transfers.UnzipResultFile(Entry(QStringLiteral("bundle.zip"), SITE_LOCAL)));
    EXPECT_EQ(Read(Local(QStringLiteral("existing.bin"))), QByteArray("local data"));
    EXPECT_EQ(Read(Local(QStringLiteral("same.xml"))), QByteArray("<Same/>"));
    EXPECT_EQ(Read(Local(QStringLiteral("fresh.txt"))), QByteArray("fresh"));
    const QStringList beside = LocalFolder().filter(QRegularExpression(QStringLiteral("^existing_\\d{14}\\.bin$")));
    ASSERT_EQ(beside.size(), 1) << qPrintable(LocalFolder().join(QLatin1Char(' ')));
    EXPECT_EQ(Read(Local(beside.front())), QByteArray("unpacked data"));
    EXPECT_EQ(LocalFolder().size(), 4) << qPrintable(LocalFolder().join(QLatin1Char(' ')));
    EXPECT_EQ(m_port.m_reported, QList<int>{FileTransferCodes::KeptBeside});
}
// The private folder of the copies fetched for a look is made in the system's temporary folder
// when the first copy needs a place, holds every later copy, and goes with the object: an object
// that fetches nothing leaves nothing there.
TEST(FileTransfersTemporaryFolder, IsMadeForTheFirstCopyAndGoesWithTheObject)
{
    const QTemporaryDir system;
    const QTemporaryDir dir;
    ASSERT_TRUE(system.isValid() && dir.isValid());
    // The system's temporary folder is the test's own while it runs.
    struct SRestore
    {
        QByteArray value = qgetenv("TMPDIR");
        ~SRestore() { value.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", value); }
    } restore;
    qputenv("TMPDIR", QFile::encodeName(system.path()));
    const auto folders = [&system] {
        return QDir(system.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    QStringList made;
    {
        CFakeOptionMap plugin;
        CFakeOptionMap console;
        CDrive drive(dir.filePath(QStringLiteral("drive")));
        CRecordingPort port;
        CFileTransfers transfers(port, &plugin, &drive, &console);
        EXPECT_EQ(folders(), QStringList());

        FileInfo first;
        first.m_sName = QStringLiteral("first.lua");
        FileInfo second;
        second.m_sName = QStringLiteral("second.lua");
        const QFileInfo firstPlace(transfers.TempFilePath(first));
        const QFileInfo secondPlace(transfers.TempFilePath(second));
        made = folders();
        ASSERT_EQ(made.size(), 1);
        EXPECT_EQ(firstPlace.absolutePath(), QDir(system.path()).absoluteFilePath(made.front()));
        EXPECT_EQ(firstPlace.fileName(), QStringLiteral("first.lua"));
        EXPECT_EQ(secondPlace.absolutePath(), firstPlace.absolutePath());
    }
    EXPECT_EQ(folders(), QStringList()) << qPrintable(made.join(QLatin1Char(' ')));
}
} // namespace FileTransfersTests
