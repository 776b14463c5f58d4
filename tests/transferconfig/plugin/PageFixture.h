/*
 * Gives each test its own configuration page inside a temporary directory, with message boxes
 * answered by a recorder and options held in fakes. SetUp points the environment and the options
 * at that directory, and Page() makes the page on first use. Activate() and ChangeOptions() then
 * drive it with the console's events, while Rows(), Row() and LogLines() read back what came of
 * them. The environment must be set before the page exists, so derived fixtures that override
 * SetUp or TearDown have to call these.
 */
#pragma once

#include "PluginTestSupport.h"
#include "tests/checksum/TestKey.h"

#include "console/contract/ConsoleEvents.h"
#include "console/contract/PluginIds.h"
#include "filetransfer/plugin/FileTransferOptions.h"
#include "filetransfer/shared/mru/CMruDirManagerImpl.h"
#include "transferconfig/model/TransferServiceNames.h"
#include "transferconfig/plugin/CConfigurationFiles.h"
#include "transferconfig/plugin/CMainWidget.h"
#include "transferconfig/plugin/ConfigPluginNames.h"
#include "transferconfig/plugin/CoreModuleType.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The configuration page as the plug-in makes it, in a temporary root: the transfer root
// <tmp>/root, the file transfer plug-in's log folder <tmp>/log, the service's system-scope
// settings in <tmp>/settings and its service records in <tmp>/services.
using TransferConfig::CConfigurationFiles;
using TransferConfig::CMainWidget;

class CPageFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        // Both variables hold for the whole process, so TearDown takes them back before the next
        // test.
        qputenv("DS_SYSTEM_SETTINGS_DIR", QFile::encodeName(Path(QStringLiteral("settings"))));
        qputenv("DS_SERVICE_DIR", QFile::encodeName(Path(QStringLiteral("services"))));
        QDir().mkpath(Home());
        m_pluginOptions.SetOption(QStringLiteral("Dir"), Home());
        m_manager.SetPluginOption(QUuid(PluginIds::kFileTransfer), QLatin1String(FileTransferOptions::LOG),
                                  Path(QStringLiteral("log")));
        // The build's service program is there: the first activation offers to install it.
        m_boxes.AnswerTitled(QStringLiteral("Service not installed"), QMessageBox::No);
    }
    void TearDown() override
    {
        // The page goes first, while its directories and the variables naming them still stand.
        m_pPage.reset();
        qunsetenv("DS_SYSTEM_SETTINGS_DIR");
        qunsetenv("DS_SERVICE_DIR");
    }

    QString Path(const QString& relative) const { return m_tmp.path() + QLatin1Char('/') + relative; }
    QString Home() const { return Path(QStringLiteral("root")); }
    QString ConfigurationPath() const { return TransferConfig::CConfigurationFiles::ConfigurationFilePath(Home()); }
    QString LogPath() const
    {
        return Path(QStringLiteral("log/PluginFileTransferConfiguration/FileTransferConfiguration.log"));
    }

    CMainWidget& Page()
    {
        // Made late, so a test can change options or answers before its first call. Without a
        // parent, the page belongs to m_pPage alone.
        if (!m_pPage)
            m_pPage = std::make_unique<CMainWidget>(&m_console, &m_pluginOptions, &m_mru, &m_manager, nullptr);
        return *m_pPage;
    }
    // The console's plug-in activated event for this plug-in.
    void Activate()
    {
        CPluginActivatedEvent event{QUuid(PluginIds::kFileTransferConfiguration)};
        // sendEvent returns only after the page has handled the event, so the event can live on
        // the stack and a test can check results at once.
        QCoreApplication::sendEvent(&Page(), &event);
    }
    void ChangeOptions()
    {
        COptionChangedEvent event;
        QCoreApplication::sendEvent(&Page(), &event);
    }

    // The directory names of "CoreModule" in the edited configuration, in order.
    QStringList Rows() const
    {
        // Reads m_pPage directly, so Page() or Activate() must have run before; Row() needs the
        // same.
        QStringList names;
        for (const auto& [name, type] : m_pPage->GetEditedConfiguration().GetInstrumentTypes()) {
            if (name == QLatin1String(CoreModuleType::TYPE_NAME)) {
                for (const CDirectoryConfiguration& directory : type.GetDirectoryConfigurations())
                    names << directory.GetDirectoryName();
            }
        }
        return names;
    }
    CDirectoryConfiguration Row(EFileType type) const
    {
        return CoreModuleType::GetDirectoryConfiguration(m_pPage->GetEditedConfiguration(), type);
    }

    QStringList LogLines() const
    {
        QFile file(LogPath());
        // A log not yet written counts as no lines.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // The newline ending the last line adds no empty entry: "a\nb\n" gives two lines.
        return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Writes a configuration file as the page does.
    static bool WriteConfiguration(CFileTransferAgentConfiguration configuration, const QString& path)
    {
        TransferConfig::CConfigurationFiles files;
        return files.Save(path, configuration);
    }

    // The service's system-scope settings file.
    QString ServiceSettingsPath() const
    {
        return Path(QStringLiteral("settings/") + QLatin1String(TransferServiceNames::ORGANISATION) + QLatin1Char('/')
                    + QLatin1String(TransferServiceNames::SERVICE_NAME) + QStringLiteral(".conf"));
    }

    // Members are destroyed in reverse order: the page before the fakes whose addresses it was
    // given, and the temporary directory last.
    QTemporaryDir m_tmp;
    CTestKey m_key;
    CMessageBoxRecorder m_boxes;
    CFakeOptionMap m_console;
    CFakeOptionMap m_pluginOptions;
    CFakePluginManager m_manager;
    CMruDirManagerImpl m_mru;
    std::unique_ptr<CMainWidget> m_pPage;
};
