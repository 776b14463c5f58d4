// The page's control of the transfer service through the daemon layer, with the build's
// XferService in a temporary root: the installation question, start, the footer, a change of
// the startup type in place, restart and stop.

#include "PageFixture.h"

#include "platform/service/CServiceController.h"
#include "platform/service/ServiceRecord.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/CFolderLock.h"

#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QTcpServer>
#include <QThread>
#include <QTranslator>

#include <sys/stat.h>
#include <unistd.h>

namespace ServiceControlTests
{
class ServiceControl : public CPageFixture
{
protected:
    void TearDown() override
    {
        // Whatever the test left behind: the daemon stopped and its record removed.
        platform::CServiceController controller(QString::fromLatin1(TransferServiceNames::SERVICE_NAME));
        if (controller.IsInstalled())
            controller.Uninstall();
        QCoreApplication::removeTranslator(&m_codes);
        CPageFixture::TearDown();
    }

    // The English texts of the codes, as the console installs them, for the rest of the test.
    bool InstallCodeTexts()
    {
        return m_codes.load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm"))
               && QCoreApplication::installTranslator(&m_codes);
    }

    static platform::CServiceController Controller()
    {
        return platform::CServiceController(QString::fromLatin1(TransferServiceNames::SERVICE_NAME));
    }
    QString Footer() { return Page().m_lblServiceEnabled->text(); }

private:
    QTranslator m_codes;
};

TEST_F(ServiceControl, TheInstallationQuestionComesOnceWhenTheConsoleActivatesThePageAgainMeanwhile)
{
    // While the question is open, the console announces the plug-in again (as it does when a
    // folder of the file transfer plug-in changes) and the user then comes back to the page.
    int activations = 0;
    m_boxes.OnEveryBox([this, &activations](CZELMessageBox& box) {
        if (box.windowTitle() == QStringLiteral("Service not installed") && activations++ == 0)
            Activate();
    });
    Activate();
    Activate();
    EXPECT_EQ(m_boxes.Titled(QStringLiteral("Service not installed")).size(), 1u)
        << qPrintable(m_boxes.TitlesAndTexts().join(QLatin1Char('|')));
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(Controller().IsInstalled()) << "answered No";
}

TEST_F(ServiceControl, InstallStartChangeTheStartupTypeInPlaceRestartAndStop)
{
    m_boxes.AnswerTitled(QStringLiteral("Service not installed"), QMessageBox::Yes);
    Activate();
    ASSERT_EQ(m_boxes.Titled(QStringLiteral("Service not installed")).size(), 1u);
    ASSERT_TRUE(Controller().IsInstalled());
    EXPECT_EQ(Controller().GetServiceFilePath(), QFileInfo(Page().GetServiceProgram()).canonicalFilePath());
    EXPECT_TRUE(Page().m_cbServiceStartupOption->isEnabled());
    EXPECT_TRUE(Page().m_cbServiceStartupOption->isChecked());
    EXPECT_EQ(Footer(), QStringLiteral("Service is NOT running"));
    EXPECT_EQ(Page().ServiceButton->GetXferServiceState(), XferServiceStart);
    EXPECT_FALSE(Page().RestartServiceButton->isEnabled());

    // An instrument that does not answer: the service only notes it offline.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QString deadPort = QString::number(closed.serverPort());
    closed.close();
    Page().m_dfInstrument->setText(QStringLiteral("127.0.0.1"));
    Page().m_dfPort->setText(deadPort);
    Page().m_pbAddInstrument->click();

    // Start: the unsaved configuration is saved first, with the root directory for the service.
    Page().ServiceButton->click();
    EXPECT_EQ(m_boxes.Titled(QStringLiteral("Automatic saving")).size(), 1u);
    ASSERT_EQ(m_boxes.Titled(QStringLiteral("Service started successfully")).size(), 1u)
        << qPrintable(m_boxes.Boxes().back().text);
    EXPECT_TRUE(QFileInfo::exists(ConfigurationPath()));
    EXPECT_EQ(QSettings(ServiceSettingsPath(), QSettings::IniFormat).value(QStringLiteral("RootDir")).toString(),
              Home());
    ASSERT_TRUE(Controller().IsRunning());
    EXPECT_EQ(Footer(), QStringLiteral("Service is running"));
    EXPECT_EQ(Page().ServiceButton->GetXferServiceState(), XferServiceStop);
    EXPECT_EQ(Page().RestartServiceButton->GetXferServiceState(), XferServiceRestart);
    EXPECT_TRUE(Page().RestartServiceButton->isEnabled());
    EXPECT_FALSE(Page().StartService());
    EXPECT_EQ(m_boxes.Titled(QStringLiteral("Service already running")).size(), 1u);

    // Changes of the console's options reach the running service only through a saved
    // configuration and a restart: the page says so.
    m_console.SetOption(QStringLiteral("ReadTimeout"), 9000);
    ChangeOptions();
    EXPECT_EQ(m_boxes.Titled(QStringLiteral("Option changes not yet in effect")).size(), 1u);
    m_pluginOptions.SetOption(QStringLiteral("Dir"), Path(QStringLiteral("other")));
    ChangeOptions();
    EXPECT_EQ(m_boxes.Titled(QStringLiteral("Changed root directory not yet in effect")).size(), 1u);
    EXPECT_TRUE(Page().HasUnsavedChanges());

    // The startup type changes in the installed service; the running service keeps running.
    const qint64 process = Controller().GetProcessId();
    m_boxes.AnswerTitled(QStringLiteral("Change service startup type"), QMessageBox::Yes);
    Page().m_cbServiceStartupOption->click();
    EXPECT_EQ(m_boxes.Titled(QStringLiteral("Change service startup type")).size(), 1u);
    EXPECT_FALSE(Page().m_cbServiceStartupOption->isChecked());
    EXPECT_EQ(Controller().GetStartupType(), platform::SERVICE_MANUAL_START);
    EXPECT_TRUE(Controller().IsRunning());
    EXPECT_EQ(Controller().GetProcessId(), process);
    EXPECT_TRUE(m_boxes.Titled(QStringLiteral("Error")).empty());

    // Answering No leaves type and box as they were.
    m_boxes.AnswerTitled(QStringLiteral("Change service startup type"), QMessageBox::No);
    Page().m_cbServiceStartupOption->click();
    EXPECT_FALSE(Page().m_cbServiceStartupOption->isChecked());
    EXPECT_EQ(Controller().GetStartupType(), platform::SERVICE_MANUAL_START);

    Page().RestartServiceButton->click();
    ASSERT_EQ(m_boxes.Titled(QStringLiteral("Service restarted successfully")).size(), 1u);
    EXPECT_TRUE(Controller().IsRunning());
    EXPECT_NE(Controller().GetProcessId(), process);

    Page().ServiceButton->click();
    ASSERT_EQ(m_boxes.Titled(QStringLiteral("Service terminated successfully")).size(), 1u);
    EXPECT_FALSE(Controller().IsRunning());
    EXPECT_EQ(Footer(), QStringLiteral("Service is NOT running"));
    EXPECT_EQ(Page().ServiceButton->GetXferServiceState(), XferServiceStart);
    EXPECT_EQ(Page().RestartServiceButton->GetXferServiceState(), XferServiceDeactivated);
    EXPECT_FALSE(Page().StopService());
    EXPECT_EQ(m_boxes.Titled(QStringLiteral("Service not running")).size(), 1u);

    // Success reports are information lines of the log, failures error lines.
    const QStringList lines = LogLines();
    EXPECT_EQ(lines.filter(QStringLiteral(" INFO  FileTransferConfiguration: Service started successfully: ")).size(),
              1);
    EXPECT_EQ(lines.filter(QStringLiteral(" INFO  FileTransferConfiguration: Service restarted successfully: ")).size(),
              1);
    EXPECT_EQ(
        lines.filter(QStringLiteral(" INFO  FileTransferConfiguration: Service terminated successfully: ")).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral(" ERROR FileTransferConfiguration: Service already running: ")).size(), 1);
}

// An agent run apart from the installed service (XferService -e) holds the root directory: the
// footer says so with its process id, and Start runs no second agent on the same root (510020).
TEST_F(ServiceControl, AnAgentRunApartFromTheServiceIsSeenAndNoSecondOneStarts)
{
    ASSERT_TRUE(InstallCodeTexts());
    m_boxes.AnswerTitled(QStringLiteral("Service not installed"), QMessageBox::Yes);
    // The lock an agent holds: the root's own.
    platform::CFolderLock apart;
    ASSERT_EQ(apart.Take(platform::CFolder::Open(Home())), 0);
    Activate();
    ASSERT_TRUE(Controller().IsInstalled());
    const QString process = QString::number(QCoreApplication::applicationPid());
    EXPECT_EQ(Footer(), QStringLiteral("Service is NOT running; process %1 works on the root").arg(process));
    {
        // As users see it: in the console's main window at its own size, the footer not cut off.
        CConsoleHost console;
        console.Show(&Page());
        EXPECT_TRUE(console.SaveScreenshot(QStringLiteral("transferconfig_page_agent_apart.png")));
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
    }

    m_boxes.Clear();
    EXPECT_FALSE(Page().StartService());
    const std::vector<CMessageBoxRecorder::SBox> refused = m_boxes.Titled(QStringLiteral("Service already running"));
    ASSERT_EQ(refused.size(), 1u) << qPrintable(m_boxes.TitlesAndTexts().join(QLatin1Char('|')));
    EXPECT_TRUE(refused[0].text.contains(
        QStringLiteral("process %1, works on the root directory %2").arg(process, QDir::toNativeSeparators(Home()))))
        << qPrintable(refused[0].text);
    EXPECT_TRUE(refused[0].text.contains(QStringLiteral("(510020)"))) << qPrintable(refused[0].text);
    EXPECT_FALSE(Controller().IsRunning());

    apart.Release();
    Page().UpdateButtons();
    EXPECT_EQ(Footer(), QStringLiteral("Service is NOT running"));
}

// Whatever stands at the name of the lock file earlier versions kept in the root (a link, a FIFO,
// a hard link of root's file, a file that names process 1) says nothing of an agent: the footer
// follows the root's own lock alone, held or not, and what stands at the name stays as it was.
TEST_F(ServiceControl, TheFooterFollowsTheRootsOwnLockWhateverStandsAtTheOldLocksName)
{
    m_boxes.AnswerTitled(QStringLiteral("Service not installed"), QMessageBox::No);
    const QString name = Home() + QLatin1Char('/') + QLatin1String("XferService.lock");
    const QString victim = Path(QStringLiteral("victim.txt"));
    const QString process = QString::number(QCoreApplication::applicationPid());
    enum class EAtName
    {
        Link,
        Fifo,
        HardLink,
        File
    };
    for (const EAtName at : {EAtName::Link, EAtName::Fifo, EAtName::HardLink, EAtName::File}) {
        SCOPED_TRACE(int(at));
        QFile::remove(name);
        QFile::remove(victim);
        {
            QFile file(victim);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("1\n");
        }
        const QByteArray native = QFile::encodeName(name);
        switch (at) {
        case EAtName::Link: ASSERT_TRUE(QFile::link(victim, name)); break;
        case EAtName::Fifo: ASSERT_EQ(::mkfifo(native.constData(), 0644), 0); break;
        case EAtName::HardLink: ASSERT_EQ(::link(QFile::encodeName(victim).constData(), native.constData()), 0); break;
        case EAtName::File: ASSERT_TRUE(QFile::copy(victim, name)); break;
        }
        Activate();
        EXPECT_EQ(Footer(), QStringLiteral("Service is NOT running"));

        platform::CFolderLock held;
        ASSERT_EQ(held.Take(platform::CFolder::Open(Home())), 0);
        Page().UpdateButtons();
        EXPECT_EQ(Footer(), QStringLiteral("Service is NOT running; process %1 works on the root").arg(process));
        held.Release();
        Page().UpdateButtons();
        EXPECT_EQ(Footer(), QStringLiteral("Service is NOT running"));

        QFile kept(victim);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("1\n"));
    }
    QFile::remove(name);
}

// Start refused because an agent run apart from the service works on the root (510020): the box
// names that cause, and no hint on the account's rights follows it. Once that agent ends, the
// footer says so by itself.
TEST_F(ServiceControl, ARefusedStartNamesItsCauseAloneAndTheFooterFollowsTheAgent)
{
    ASSERT_TRUE(InstallCodeTexts());
    m_boxes.AnswerTitled(QStringLiteral("Service not installed"), QMessageBox::Yes);
    // The lock an agent holds: the root's own.
    platform::CFolderLock apart;
    ASSERT_EQ(apart.Take(platform::CFolder::Open(Home())), 0);
    Activate();
    ASSERT_TRUE(Controller().IsInstalled());
    const QString process = QString::number(QCoreApplication::applicationPid());
    ASSERT_EQ(Footer(), QStringLiteral("Service is NOT running; process %1 works on the root").arg(process));

    m_boxes.Clear();
    ASSERT_EQ(Page().ServiceButton->GetXferServiceState(), XferServiceStart);
    Page().ServiceButton->click();
    // The configuration is saved first (the question about it), then the refusal, and nothing after it.
    const QStringList notices = m_boxes.Notices();
    ASSERT_EQ(notices.size(), 1) << qPrintable(m_boxes.TitlesAndTexts().join(QLatin1Char('|')));
    EXPECT_TRUE(notices.front().startsWith(QStringLiteral("Service already running|"))) << qPrintable(notices.front());
    EXPECT_TRUE(notices.front().endsWith(QStringLiteral("(510020)"))) << qPrintable(notices.front());
    EXPECT_FALSE(Controller().IsRunning());

    apart.Release();
    const QDeadlineTimer deadline(10000);
    while (Footer() != QStringLiteral("Service is NOT running") && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    EXPECT_EQ(Footer(), QStringLiteral("Service is NOT running"));
    EXPECT_EQ(Page().ServiceButton->GetXferServiceState(), XferServiceStart);
}

TEST_F(ServiceControl, WithoutTheServiceProgramTheServiceIsNotFound)
{
    Page().SetProgramDirectory(Path(QStringLiteral("nowhere")));
    Activate();
    EXPECT_TRUE(m_boxes.Titled(QStringLiteral("Service not installed")).empty());
    const std::vector<CMessageBoxRecorder::SBox> boxes = m_boxes.Titled(QStringLiteral("Service not found"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("(510008)")));
    EXPECT_FALSE(Page().IsServiceInstalledFlag());
    EXPECT_FALSE(Page().m_cbServiceStartupOption->isEnabled());
}
}
