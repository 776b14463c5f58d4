// The plug-in file as the console loads it: the contract's answers, the settings with the
// recently used root directories, the option page and the page made once.

#include "PluginTestSupport.h"
#include "tests/support/LazyPages.h"
#include "tests/support/TestPaths.h"

#include "console/contract/ConsoleEvents.h"
#include "console/contract/IPlugin.h"
#include "console/contract/PluginIds.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace PluginObjectTests
{
// The settings group is the plug-in's id in braces, {8a5de1b0-3ea4-11dd-ae16-0800200c9a66};
// AnswersTheContract checks that GetId() gives the same text.
const QString kGroup = QUuid(PluginIds::kFileTransferConfiguration).toString();

// One loaded plug-in instance serves the whole suite, so its state would carry over from test to
// test if SetUp did not reset it.
class PluginObject : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_settingsDir = new QTemporaryDir;
        // Format, path and names are set before the plug-in is loaded, so that a QSettings made
        // without arguments, here or in the plug-in, lands in the temporary folder and not in the
        // user's own settings.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, s_settingsDir->path());
        QCoreApplication::setOrganizationName(QStringLiteral("KELMORA"));
        QCoreApplication::setApplicationName(QStringLiteral("ConfigPluginTest"));
        s_loader = new QPluginLoader(TestPaths::BuildDir()
                                     + QStringLiteral("/bin/libkPluginFileTransferConfiguration.so"));
        // instance() gives null when the library can't be loaded, and the cast passes the null on;
        // SetUp then fails each test with the loader's message.
        s_pRoot = s_loader->instance();
        s_pPlugin = qobject_cast<IPlugin*>(s_pRoot);
    }

    // The settings folder of the suite goes with it (each suite makes its own).
    static void TearDownTestSuite()
    {
        delete s_settingsDir;
        s_settingsDir = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(s_pPlugin, nullptr) << qPrintable(s_loader->errorString());
        // Emptying the store is not enough, as the plug-in keeps what it read earlier; reading
        // again brings it back to the state of a first start.
        QSettings().clear();
        s_pPlugin->ReadSettings();
    }

    static QStringList OfferedDirectories()
    {
        // A new option page for each call, so the list shows the plug-in's state at that moment.
        // The caller owns the page, as it has no parent.
        std::unique_ptr<QWidget> page(s_pPlugin->GetOptionsPage(nullptr));
        auto* combo = page->findChild<QComboBox*>(QStringLiteral("m_pDir"));
        QStringList offered;
        // A missing combo box gives an empty list instead of a crash, and the comparison in the
        // test then fails.
        for (int index = 0; combo && index < combo->count(); ++index)
            offered << combo->itemText(index);
        return offered;
    }

    static QTemporaryDir* s_settingsDir;
    static QPluginLoader* s_loader;
    static QObject* s_pRoot;
    static IPlugin* s_pPlugin;
};

QTemporaryDir* PluginObject::s_settingsDir = nullptr;
QPluginLoader* PluginObject::s_loader = nullptr;
QObject* PluginObject::s_pRoot = nullptr;
IPlugin* PluginObject::s_pPlugin = nullptr;

TEST_F(PluginObject, AnswersTheContract)
{
    EXPECT_STREQ(s_pPlugin->GetName(), "FileTransferConfigurationPlugin");
    EXPECT_EQ(s_pPlugin->GetId(), QUuid(0x8A5DE1B0, 0x3EA4, 0x11DD, 0xAE, 0x16, 0x08, 0x00, 0x20, 0x0C, 0x9A, 0x66));
    EXPECT_EQ(s_pPlugin->GetId().toString(), kGroup);
    // Starting from -1 shows that GetVersion writes all four numbers: one left alone would not
    // match 1, 0, 0, 0.
    int version[4] = {-1, -1, -1, -1};
    s_pPlugin->GetVersion(version[0], version[1], version[2], version[3]);
    EXPECT_EQ(std::vector<int>(version, version + 4), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(s_pPlugin->GetCaption(), QStringLiteral("Auto Transfer"));
    EXPECT_EQ(s_pPlugin->GetShortcut(), QStringLiteral("Ctrl+T"));
    EXPECT_EQ(s_pPlugin->GetToolTip(), QStringLiteral("File Transfer Configuration"));
    EXPECT_TRUE(s_pPlugin->GetFeatures().isEmpty());
    EXPECT_FALSE(s_pPlugin->IsStartPlugin());
    EXPECT_TRUE(s_pPlugin->CanClose());
    EXPECT_TRUE(s_pPlugin->GetCommandLineOptions().isEmpty());
    EXPECT_TRUE(
        s_pPlugin->GetInfoText().startsWith(QStringLiteral("<html>The root directory for automatic file transfer")));
    // The call is aimed at a random id, which can't be the plug-in's own.
    CCallEvent open(QUuid::createUuid(), QStringLiteral("Open"), 3);
    EXPECT_FALSE(s_pPlugin->AcceptsEvent(&open));
    const QIcon icon = s_pPlugin->GetIcon();
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Selected, QIcon::Disabled})
        EXPECT_EQ(icon.pixmap(QSize(30, 30), mode, QIcon::Off).size(), QSize(30, 30)) << mode;
    // Equal sizes alone would also pass with one picture for both modes, so the pixels are
    // compared too.
    EXPECT_NE(icon.pixmap(QSize(30, 30), QIcon::Normal).toImage(),
              icon.pixmap(QSize(30, 30), QIcon::Disabled).toImage());
    // qt_metacast answers null for a name the object does not know; the interface id is what the
    // qobject_cast to IPlugin relies on.
    EXPECT_NE(s_pRoot->qt_metacast("TransferConfig::CFileTransferConfigurationPlugin"), nullptr);
    EXPECT_NE(s_pRoot->qt_metacast("CKTracerSupport"), nullptr);
    EXPECT_NE(s_pRoot->qt_metacast(KPLUGIN_INTERFACE_IID), nullptr);
    // Names compare exactly.
    EXPECT_TRUE(s_pPlugin->GetOption(QStringLiteral("Dir")).isValid());
    EXPECT_FALSE(s_pPlugin->GetOption(QStringLiteral("dir")).isValid());
}

// SetUp has emptied the settings, so these are the defaults: one directory offered, and room for
// ten.
TEST_F(PluginObject, TheFirstStartOffersTheHomeDirectory)
{
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("Dir")).toString(), QDir::toNativeSeparators(QDir::homePath()));
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("MaxMruDirs")).toInt(), 10);
    EXPECT_EQ(OfferedDirectories(), QStringList{QDir::toNativeSeparators(QDir::homePath())});
}

TEST_F(PluginObject, TheRecentDirectoriesAreCutToTheirMaximum)
{
    {
        // The block ends the QSettings object, which writes its values out before the plug-in
        // reads them.
        QSettings settings;
        settings.beginGroup(kGroup);
        settings.beginWriteArray(QStringLiteral("MruRootDirs"));
        for (int index = 0; index < 5; ++index) {
            settings.setArrayIndex(index);
            settings.setValue(QStringLiteral("RootDir"), QStringLiteral("/data/root%1").arg(index));
        }
        settings.endArray();
        // The stored key is MaxMruRootDirs, while the option that reports it is MaxMruDirs.
        settings.setValue(QStringLiteral("MaxMruRootDirs"), 3);
    }
    s_pPlugin->ReadSettings();
    // The head of the stored list becomes the current directory. Of root0 to root4, a maximum of 3
    // keeps root0, root1 and root2.
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("Dir")).toString(), QStringLiteral("/data/root0"));
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("MaxMruDirs")).toInt(), 3);
    EXPECT_EQ(OfferedDirectories(), (QStringList{QStringLiteral("/data/root0"), QStringLiteral("/data/root1"),
                                                 QStringLiteral("/data/root2")}));
    s_pPlugin->WriteSettings();
    QSettings settings;
    settings.beginGroup(kGroup);
    // The cut reaches the store as well: the array held five entries and has three after
    // WriteSettings.
    EXPECT_EQ(settings.beginReadArray(QStringLiteral("MruRootDirs")), 3);
    settings.endArray();

    std::unique_ptr<QWidget> page(s_pPlugin->GetOptionsPage(nullptr));
    page->show();
    // Lets the pending layout and paint events run before the page is grabbed.
    QCoreApplication::processEvents();
    ASSERT_TRUE(QDir().mkpath(TestPaths::Screenshots()));
    EXPECT_TRUE(page->grab().save(TestPaths::Screenshots() + QStringLiteral("/transferconfig_option_page.png")));
}

TEST_F(PluginObject, AnAppliedDirectoryHeadsTheListOnceThePageHasSeenTheOptionsChange)
{
    const QTemporaryDir root;
    std::unique_ptr<QWidget> optionPage(s_pPlugin->GetOptionsPage(nullptr));
    // The typed path is tidied when applied: "<root>/sub/.." becomes "<root>", though no folder
    // "sub" exists.
    optionPage->findChild<QComboBox*>(QStringLiteral("m_pDir"))->setEditText(root.path() + QStringLiteral("/sub/.."));
    // Called by name through the meta-object, so the test needs no header of the option page;
    // false means there is no such slot.
    ASSERT_TRUE(QMetaObject::invokeMethod(optionPage.get(), "OnApply"));
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("Dir")).toString(), root.path());
    // Applying sets the option only; the list of recent directories is left as it was until the
    // page handles the change.
    EXPECT_NE(OfferedDirectories().value(0), root.path());

    CFakeOptionMap console;
    // Declared after the console, so that it is destroyed first and takes the page with it while
    // the console's options still exist.
    QWidget parent;
    QWidget* page = s_pPlugin->GetMainWindow(&console, nullptr, &parent);
    ASSERT_NE(page, nullptr);
    // Later calls return the existing page and need no arguments.
    EXPECT_EQ(s_pPlugin->GetMainWindow(nullptr, nullptr, nullptr), page);
    // Handed over empty: the options change makes the page's content, which then sees it.
    EXPECT_FALSE(LazyPages::IsContentMade(*page));
    COptionChangedEvent changed;
    QCoreApplication::sendEvent(page, &changed);
    ASSERT_TRUE(LazyPages::IsContentMade(*page));
    EXPECT_EQ(LazyPages::Content(page)->objectName(), QStringLiteral("CFileTransferConfigurationMainWindowClass"));
    EXPECT_EQ(OfferedDirectories().value(0), root.path());
    s_pPlugin->WriteSettings();
    // Reading back what was just written shows that the new head of the list survives a restart,
    // as Dir is taken from there.
    s_pPlugin->ReadSettings();
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("Dir")).toString(), root.path());
}

// The page is handed over empty, as the console adds it: a session or another plug-in's
// announcement leaves it so; shown, it makes the configuration page, which then takes the
// console's events as before.
TEST_F(PluginObject, ThePageMakesItsContentWhenItIsFirstShown)
{
    const QTemporaryDir root;
    // Sets the option without touching the recent directories, which lets the checks below tell
    // the two apart.
    s_pPlugin->SetOption(QStringLiteral("Dir"), root.path());
    CFakeOptionMap console;
    QWidget parent;
    QWidget* page = s_pPlugin->GetMainWindow(&console, nullptr, &parent);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(LazyPages::IsContentMade(*page));
    EXPECT_TRUE(page->findChildren<QWidget*>().isEmpty());
    // Posted events must be on the heap, as Qt deletes them after delivery; sendPostedEvents(page)
    // delivers them at once, without an event loop.
    QCoreApplication::postEvent(page, new CSessionChangedEvent);
    QCoreApplication::postEvent(page, new CPluginActivatedEvent(QUuid(PluginIds::kFileTransfer)));
    QCoreApplication::sendPostedEvents(page);
    EXPECT_FALSE(LazyPages::IsContentMade(*page));

    // Showing the parent shows the page inside it, and the content is there by the time show()
    // returns.
    parent.show();
    ASSERT_TRUE(LazyPages::IsContentMade(*page));
    QWidget* content = LazyPages::Content(page);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->objectName(), QStringLiteral("CFileTransferConfigurationMainWindowClass"));
    EXPECT_TRUE(content->isVisible());
    // Making the content does not by itself put the directory at the head of the list; the options
    // change below does.
    EXPECT_NE(OfferedDirectories().value(0), root.path());
    QCoreApplication::postEvent(page, new COptionChangedEvent);
    QCoreApplication::sendPostedEvents(page);
    EXPECT_EQ(OfferedDirectories().value(0), root.path());
    // The same pointer as before: the event went to the existing content, and none was made anew.
    EXPECT_EQ(LazyPages::Content(page), content);
}
}
