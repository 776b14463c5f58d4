// The console's own settings (its read time-out, its recent connections) and the system-scope
// settings they fall back to: read under the owner rule, as the suite's key reader reads the same
// file.

#include "ConsoleTestSupport.h"
#include "FakeTrayIcon.h"
#include "console/app/mainwindow/CMainWindow.h"
#include "console/app/mainwindow/ConsoleResources.h"
#include "console/app/mru/CConnectionInfo.h"
#include "console/app/pluginhost/CPluginManager.h"
#include "tests/support/CMessageBoxRecorder.h"

#include "platform/process/CMiddlewareSettings.h"
#include "platform/service/SystemSettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace ConsoleTest;

namespace ConsoleSettingsTests
{
// A console without plug-ins on settings of the test's own; every box answered and kept.
class ConsoleSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterConsoleResources();
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override
    {
        m_window.reset();
        m_manager.reset();
    }

    // A new console, its settings read as it starts.
    void Start()
    {
        m_window.reset();
        m_manager = std::make_unique<CPluginManager>(m_plugins.path());
        m_window = std::make_unique<CMainWindow>(
            m_manager.get(), std::make_unique<CFakeTrayIcon>(std::make_shared<CFakeTrayIcon::SState>()));
    }

    CTestSettings m_settings;
    QTemporaryDir m_plugins;
    std::unique_ptr<CPluginManager> m_manager;
    std::unique_ptr<CMainWindow> m_window;
    CMessageBoxRecorder m_boxes;
};

// The suite's system-scope settings file, which the console's settings fall back to, in a folder
// whose group holds another account: none of its values reaches the console (its read time-out,
// its recent connections), and it is named once; once no other account can change it, it gives
// them all.
TEST_F(ConsoleSettings, ASuiteSettingsFileAnotherAccountCanChangeGivesTheConsoleNoneOfItsValues)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the folder is given to another account's group";
    QTemporaryDir system;
    const QString folder = system.filePath("KELMORA");
    const QString file = folder + "/Ondrivo Desk Suite.conf";
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        QSettings written(file, QSettings::IniFormat);
        written.setValue("ReadTimeout", 7000);
        written.beginWriteArray("MruConnections");
        written.setArrayIndex(0);
        written.setValue("Connection", CConnectionInfo("far.example", 2809, QString()).ToByteArray());
        written.endArray();
    }
    const QByteArray folderPath = QFile::encodeName(folder);
    ASSERT_EQ(::chown(folderPath.constData(), 0, 65534), 0);
    ASSERT_EQ(::chmod(folderPath.constData(), 0775), 0);
    const QByteArray previous = qgetenv("DS_SYSTEM_SETTINGS_DIR");
    qputenv("DS_SYSTEM_SETTINGS_DIR", QFile::encodeName(system.path()));
    const auto restore = qScopeGuard([&previous] {
        if (previous.isEmpty())
            qunsetenv("DS_SYSTEM_SETTINGS_DIR");
        else
            qputenv("DS_SYSTEM_SETTINGS_DIR", previous);
        const QString standard = QLibraryInfo::path(QLibraryInfo::SettingsPath);
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, standard);
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, standard);
    });
    const auto hosts = [this] {
        QStringList names;
        for (const CConnectionInfo& entry : m_window->GetMruManager().GetEntries())
            names << entry.GetHost();
        return names;
    };

    // As the console starts: its system-scope settings confined before its window is made.
    QList<platform::SRefusedSettings> refused = platform::ConfineSystemSettings("KELMORA", "Ondrivo Desk Suite");
    Start();
    size_t before = m_boxes.Boxes().size();
    m_window->NameRefusedSettings(refused);
    EXPECT_EQ(m_window->GetOption("ReadTimeout").toInt(), 5000);
    EXPECT_FALSE(hosts().contains("far.example")) << hosts().join(", ").toStdString();
    ASSERT_EQ(m_boxes.Boxes().size(), before + 1);
    const QString text = m_boxes.Boxes().back().text;
    EXPECT_TRUE(text.contains(file)) << text.toStdString();
    EXPECT_TRUE(text.contains(folder + " is a folder of mode 0775 that another account may write"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("360007")) << text.toStdString();

    ASSERT_EQ(::chmod(folderPath.constData(), 0755), 0);
    refused = platform::ConfineSystemSettings("KELMORA", "Ondrivo Desk Suite");
    Start();
    before = m_boxes.Boxes().size();
    m_window->NameRefusedSettings(refused);
    EXPECT_EQ(m_window->GetOption("ReadTimeout").toInt(), 7000);
    EXPECT_EQ(hosts(), QStringList{"far.example"});
    EXPECT_EQ(m_boxes.Boxes().size(), before);
    CMiddlewareSettings::GetInstance().SetReadTimeout(5000);
}
} // namespace ConsoleSettingsTests
