// The calculator as the console loads it: through the console's plug-in manager from
// bin/, next to the file transfer plug-in that names its folders and a module carrying
// the editor's build of the protocol script model. The first activation makes and fills
// the page, a calculation runs end to end over the folders, an options change is
// followed, and the report lands in a folder whose name holds "&" and blanks and is
// handed to the desktop without a shell.

#include "CalculatorFolders.h"
#include "tests/support/CDesktopRequests.h"
#include "tests/support/CFakeConsoleWindow.h"
#include "tests/support/CFakeOptionMap.h"
#include "tests/support/CLoadedModule.h"
#include "tests/support/TestPaths.h"

#include "console/app/pluginhost/CCommandLine.h"
#include "console/app/pluginhost/CPluginManager.h"
#include "console/contract/ConsoleEvents.h"
#include "console/contract/IPlugin.h"
#include "console/contract/IPluginManagerObserver.h"
#include "console/contract/PluginIds.h"
#include "filetransfer/plugin/FileTransferOptions.h"
#include "tests/support/CMessageBoxRecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace PluginLoadTests
{
const QUuid kFileTransferId(PluginIds::kFileTransfer);
const QUuid kCalculatorId(PluginIds::kIcCalculator);

template<class TWidget>
TWidget* Child(QWidget* pWindow, const char* name)
{
    return pWindow->findChild<TWidget*>(QString::fromLatin1(name));
}

TEST(CalculatorPlugin, LoadsBesideTheOthersAndCalculatesOverTheFoldersOfTheFileTransfer)
{
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
    QTemporaryDir dir;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    QCoreApplication::setOrganizationName(QStringLiteral("KELMORA"));
    QCoreApplication::setApplicationName(QStringLiteral("CalculatorPluginTest"));
    const QString root = dir.filePath(QStringLiteral("Lab & Co data"));
    CCommandLine::Instance()->Parse({QStringLiteral("kClient"), QStringLiteral("-RootDir=") + root});
    CMessageBoxRecorder boxes(QMessageBox::No);

    // The editor's build of the script model in the same process.
    CLoadedModule editorModel("scriptmodel_probe_editor");
    ASSERT_TRUE(editorModel.IsLoaded());

    const QString bin = TestPaths::BuildDir() + QStringLiteral("/bin");
    CPluginManager manager(bin);
    CFakeConsoleWindow observer;
    observer.m_pManager = &manager;
    manager.SetObserver(&observer);
    ASSERT_TRUE(manager.AddPlugin(bin + QStringLiteral("/libkPluginFileTransfer.so")));
    ASSERT_TRUE(manager.AddPlugin(bin + QStringLiteral("/libkPlugInICCalculator.so")));
    IPlugin* pCalculator = nullptr;
    for (IPlugin* plugin : manager.GetPlugins()) {
        if (plugin->GetId() == kCalculatorId)
            pCalculator = plugin;
    }
    ASSERT_NE(pCalculator, nullptr);
    EXPECT_STREQ(pCalculator->GetName(), "IC Calculator");
    EXPECT_EQ(pCalculator->GetShortcut(), QStringLiteral("Ctrl+A"));
    int major = 0, minor = 0, patch = 0, build = 0;
    pCalculator->GetVersion(major, minor, patch, build);
    EXPECT_EQ(QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(patch).arg(build), QStringLiteral("1.13.1.0"));
    EXPECT_FALSE(pCalculator->GetIcon().isNull());

    const QString scripts =
        manager.GetPluginOption(kFileTransferId, QLatin1String(FileTransferOptions::SCRIPT)).toString();
    const QString acs =
        manager.GetPluginOption(kFileTransferId, QLatin1String(FileTransferOptions::ASSAYSET)).toString();
    ASSERT_TRUE(scripts.startsWith(root)) << qPrintable(scripts);
    ASSERT_TRUE(WriteCalculatorFolders(scripts, acs));

    QWidget* pWindow = observer.m_byId.value(kCalculatorId);
    ASSERT_NE(pWindow, nullptr);
    // Another plug-in's activation and an options change first: no page is made yet.
    CPluginActivatedEvent other(kFileTransferId);
    QCoreApplication::sendEvent(pWindow, &other);
    COptionChangedEvent earlyOptions;
    QCoreApplication::sendEvent(pWindow, &earlyOptions);
    EXPECT_EQ(Child<QComboBox>(pWindow, "m_cmbACS"), nullptr);
    // The calculator's own activation makes the page and reads the folders.
    CPluginActivatedEvent activated(kCalculatorId);
    QCoreApplication::sendEvent(pWindow, &activated);
    auto* pAcs = Child<QComboBox>(pWindow, "m_cmbACS");
    ASSERT_NE(pAcs, nullptr);
    ASSERT_EQ(pAcs->count(), 3);
    COptionChangedEvent options;
    QCoreApplication::sendEvent(pWindow, &options);
    EXPECT_EQ(pAcs->count(), 3) << "the folders did not change";

    pAcs->setCurrentIndex(pAcs->findText(QStringLiteral("Viral ACS")));
    Child<QLineEdit>(pWindow, "m_txtNumberOFSamples")->setText(QStringLiteral("30"));
    auto* pLabware = Child<QComboBox>(pWindow, "m_cmbLabware");
    pLabware->setCurrentIndex(pLabware->findText(QStringLiteral("Tube 2ml")));
    Child<QRadioButton>(pWindow, "m_rbtnInternalControlPerSample")->setChecked(true);
    Child<QLineEdit>(pWindow, "m_txtInternalControlPerSample")->setText(QStringLiteral("10"));
    auto* pCalculate = Child<QAbstractButton>(pWindow, "m_btnCalculate");
    ASSERT_TRUE(pCalculate->isEnabled());
    pCalculate->click();
    EXPECT_EQ(Child<QLineEdit>(pWindow, "m_txtNumberOfTubes")->text(), QStringLiteral("2"));

    CDesktopRequests desktop;
    auto* pPrint = Child<QAbstractButton>(pWindow, "btnPrint");
    ASSERT_TRUE(pPrint->isEnabled());
    pPrint->click();
    ASSERT_EQ(desktop.m_opened.size(), 1);
    EXPECT_TRUE(desktop.m_opened[0].startsWith(QFileInfo(acs).absolutePath() + QStringLiteral("/ICCalculatorReports/")))
        << qPrintable(desktop.m_opened[0]);
    EXPECT_GT(QFileInfo(desktop.m_opened[0]).size(), 0);

    // The editor's build answers as its own.
    const auto type = editorModel.Function<const char* (*)()>("ProbePipetParametersType");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(std::string(type()).find("scriptmodel_editor"), std::string::npos);
}
} // namespace PluginLoadTests
