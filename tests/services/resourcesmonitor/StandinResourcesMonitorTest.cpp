// The stand-in instrument's remote resources monitor: in this process, and as the program.

#include "tests/tools/standin-instrument/StandinTestSupport.h"
#include "tools/standin-instrument/CRequestLog.h"
#include "tools/standin-instrument/CStandinConfig.h"
#include "tools/standin-instrument/CStandinOptions.h"
#include "tools/standin-instrument/resourcesmonitor/CStandinResourcesMonitor.h"

#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "services/orb/COrb.h"
#include "services/registry/CComponentService.h"
#include "services/resourcesmonitor/CRemoteResourcesMonitorStub.h"
#include "services/resourcesmonitor/CResourcesMonitor.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ResourcesMonitor;

namespace
{
// Indexed by the state, so the order must follow the enum from LIMIT_OK to LIMIT_FATAL.
const int DiskCodes[] = {CODE_DISK_NORMAL, CODE_DISK_WARNING, CODE_DISK_ERROR, CODE_DISK_FATAL};

// A file that cannot be opened gives an empty list, so a missing log shows up as a count of 0.
QStringList ReadLines(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
               : QStringList();
}
}

TEST(StandinResourcesMonitor, AnswersWithTheDiskCheckOfItsOwnMonitor)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CStandinConfig config;
    CStandinOptions options;
    CRequestLog log;
    QString error;
    ASSERT_TRUE(log.Open(dir.filePath(QStringLiteral("requests.log")), error)) << qPrintable(error);
    CStandinContext context{config, options, log};

    CProcEvent started;
    // Port 0 lets the system choose a free port; the stub gets the real one from
    // GetListeningAddress.
    ASSERT_TRUE(COrb::Instance().Start(CInetAddress("127.0.0.1", 0), started));
    {
        CStandinResourcesMonitor servant(context);
        EXPECT_EQ(CComponentService::Instance().GetResourcesMonitor(), &servant.GetMonitor());

        CRemoteResourcesMonitorStub stub(COrb::Instance().GetListeningAddress());
        // Starts outside the valid range, so a state that was never filled in fails the checks
        // below.
        ELimitExceeded state = static_cast<ELimitExceeded>(-1);
        CProcEvent event;
        ASSERT_TRUE(stub.GetDiskSpaceStatus(state, event)) << event.GetCode();
        // Both bounds are asserted before the state is used as an index into DiskCodes.
        ASSERT_GE(int(state), int(LIMIT_OK));
        ASSERT_LE(int(state), int(LIMIT_FATAL));
        EXPECT_EQ(event.GetCode(), DiskCodes[state]);
        // Stopped while the servant still exists, so no request can reach a destroyed one.
        COrb::Instance().Stop();
    }
    EXPECT_EQ(ReadLines(dir.filePath(QStringLiteral("requests.log")))
                  .filter(QStringLiteral("request 0x14 GetDiskSpaceStatus"))
                  .size(),
              1);
}

TEST(StandinResourcesMonitor, TheProgramServesTheRemoteResourcesMonitor)
{
    QProcess process;
    // The program also picks its own port; the helper returns the one it listens on.
    const int port = StartStandinProgram(process, {QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_GT(port, 0) << process.readAllStandardError().constData();

    CRemoteResourcesMonitorStub stub(CInetAddress("127.0.0.1", port));
    ELimitExceeded state = static_cast<ELimitExceeded>(-1);
    CProcEvent event;
    // The result is only kept here and asserted after the program has ended, because a failing
    // ASSERT would leave the test at once and skip the orderly shutdown.
    const bool answered = stub.GetDiskSpaceStatus(state, event);

    process.terminate(); // SIGTERM to the program's own process id
    EXPECT_TRUE(process.waitForFinished(10000));
    ASSERT_TRUE(answered) << event.GetCode();
    ASSERT_GE(int(state), int(LIMIT_OK));
    ASSERT_LE(int(state), int(LIMIT_FATAL));
    EXPECT_EQ(event.GetCode(), DiskCodes[state]);
}
