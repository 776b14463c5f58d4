// Service records and process id files of the daemon layer, in a folder of the test's own.

#include "platform/service/ServiceRecord.h"
#include "platform/service/CPidFile.h"
#include "platform/service/CServiceController.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace ServiceRecordTests
{
// Googletest builds a new fixture object for each test, so no record or pid file carries over from
// one test to the next. The variable is set before the body runs and unset, not put back,
// afterwards; the folder goes with m_dir once TearDown is done.
class ServiceRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("DS_SERVICE_DIR", QFile::encodeName(m_dir.path()));
    }
    void TearDown() override { qunsetenv("DS_SERVICE_DIR"); }

    QTemporaryDir m_dir;
};

TEST_F(ServiceRecord, IsWrittenReadBackAndRemovedWithItsRunFolder)
{
    platform::SServiceRecord record;
    record.name = QStringLiteral("KELMORA FileTransfer Service");
    record.program = QStringLiteral("/opt/suite/bin/XferService");
    record.account = platform::CurrentAccount();
    record.description = QStringLiteral("Transfers files");
    record.startupType = platform::SERVICE_MANUAL_START;
    QString error;
    ASSERT_TRUE(platform::WriteServiceRecord(record, error)) << qPrintable(error);

    platform::SServiceRecord read;
    QString path;
    ASSERT_TRUE(platform::ReadServiceRecord(record.name, read, &path));
    // Spaces in the service name become hyphens in the file name, while the record is still looked
    // up by the name with its spaces.
    EXPECT_EQ(path, m_dir.filePath(QStringLiteral("KELMORA-FileTransfer-Service.service.ini")));
    EXPECT_EQ(read.program, record.program);
    EXPECT_EQ(read.account, record.account);
    EXPECT_EQ(read.startupType, platform::SERVICE_MANUAL_START);
    EXPECT_TRUE(QFileInfo(platform::ServiceRunDirectory(path)).isDir());

    platform::CServiceController controller(record.name);
    EXPECT_TRUE(controller.IsInstalled());
    EXPECT_FALSE(controller.IsRunning());
    ASSERT_TRUE(controller.SetStartupType(platform::SERVICE_AUTO_START));
    EXPECT_EQ(controller.GetStartupType(), platform::SERVICE_AUTO_START);
    // No password is kept anywhere.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first letter is left out so that both "Password" and "password" would be found.
    EXPECT_FALSE(file.readAll().contains("assword"));

    ASSERT_TRUE(platform::RemoveServiceRecord(record.name, error)) << qPrintable(error);
    EXPECT_FALSE(controller.IsInstalled());
    // Automatic start was set above, so getting manual here shows that the controller keeps no
    // answer of its own: without a record it falls back to manual.
    EXPECT_EQ(controller.GetStartupType(), platform::SERVICE_MANUAL_START);
    // An empty folder also proves that the run folder went with the record.
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(ServiceRecord, AnAccountThatDoesNotExistIsRefused)
{
    platform::SServiceRecord record;
    record.name = QStringLiteral("Probe");
    record.program = QStringLiteral("/bin/true");
    record.account = QStringLiteral("no-such-account-here");
    QString error;
    EXPECT_FALSE(platform::WriteServiceRecord(record, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ServiceRecord, APidFileIsHeldByOneProcessAndFreedWhenItEnds)
{
    const QString path = m_dir.filePath(QStringLiteral("pid"));
    EXPECT_EQ(platform::CPidFile::RunningProcessId(path), 0);
    {
        platform::CPidFile pidFile;
        QString error;
        ASSERT_TRUE(pidFile.Acquire(path, error)) << qPrintable(error);
        // Another process sees it held and cannot take it.
        const pid_t child = ::fork();
        // The child is a copy of the test process, m_dir and pidFile included. It leaves through
        // _exit so that their destructors do not run there and remove what the parent still uses.
        // Exit code 0 needs both results: the file was refused to it, and the holder it reads is
        // its parent.
        if (child == 0) {
            platform::CPidFile other;
            QString otherError;
            const bool taken = other.Acquire(path, otherError);
            const bool seen = platform::CPidFile::RunningProcessId(path) == ::getppid();
            ::_exit(!taken && seen ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // WEXITSTATUS means something only after a normal exit, so a child that crashed fails here
        // too.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // The end of the block destroyed pidFile, which removes the file as well as giving it up.
    EXPECT_FALSE(QFileInfo::exists(path));
    // A stale file of a process that died is no running service.
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("12345\n");
    stale.close();
    // The file was written without Acquire, so the number in it must not count by itself: the
    // answer is 0, as for the missing file at the start.
    EXPECT_EQ(platform::CPidFile::RunningProcessId(path), 0);
}
}
