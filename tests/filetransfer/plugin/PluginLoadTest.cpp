// The file transfer plug-in as the console loads it: through the console's plug-in manager,
// from the build's bin folder.

#include "console/app/pluginhost/CCommandLine.h"
#include "console/app/pluginhost/CPluginManager.h"
#include "console/contract/ConsoleEvents.h"
#include "console/contract/IPluginManagerObserver.h"
#include "console/contract/PluginIds.h"
#include "filetransfer/plugin/IFileTransfer.h"
#include "tests/support/CFakeConsoleWindow.h"
#include "tests/support/CFakeOptionMap.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/LazyPages.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace PluginLoadTests
{
const QUuid kFileTransferId(PluginIds::kFileTransfer);

QString BinDir()
{
    return TestPaths::BuildDir() + QStringLiteral("/bin");
}

// Reads the stored array directly, without asking the plug-in. The settings object must stand
// outside any group on entry, and is left that way because array and group are closed in reverse
// order.
QStringList StoredRoots(QSettings& settings)
{
    QStringList roots;
    settings.beginGroup(kFileTransferId.toString());
    const int count = settings.beginReadArray(QStringLiteral("MruRootDirs"));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        roots << settings.value(QStringLiteral("RootDir")).toString();
    }
    settings.endArray();
    settings.endGroup();
    return roots;
}

// The tests share one loaded plug-in with its options and its page, so their order counts.
// LoadingMakesNoWindowUntilTheConsoleNeedsIt needs a page that nothing has activated yet, and
// TheCommandLineRootHoldsForTheRunOnly needs "Dir" as the command line left it, before later tests
// replace it through SetOption.
class FileTransferPlugin : public ::testing::Test
{
protected:
    // Settings hold two roots; the command line names a root for this run and a log folder
    // that does not exist yet.
    static void SetUpTestSuite()
    {
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
        // Comes before the settings and the command line, because Root builds its paths from this
        // folder.
        s_pDir = new QTemporaryDir;
        // Format, path, organization and application name together decide which file a default
        // constructed QSettings opens. They are set before the first one is made, so the tests
        // read and write below the temporary folder and leave the user's own settings alone.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, s_pDir->filePath(QStringLiteral("settings")));
        QCoreApplication::setOrganizationName(QStringLiteral("KELMORA"));
        QCoreApplication::setApplicationName(QStringLiteral("FileTransferPluginTest"));
        {
            // The block ends the object before the plug-in is loaded, so the values are written
            // out by then.
            QSettings settings;
            settings.beginGroup(kFileTransferId.toString());
            // No size is given, so endArray derives it from the highest index used: indexes 0 and
            // 1 give a size of 2, which StoredRoots gets back from beginReadArray.
            settings.beginWriteArray(QStringLiteral("MruRootDirs"));
            for (int i = 0; i < 2; ++i) {
                settings.setArrayIndex(i);
                settings.setValue(QStringLiteral("RootDir"), Root(i == 0 ? "stored-a" : "stored-b"));
            }
            settings.endArray();
            settings.setValue(QStringLiteral("ShowRead"), true);
            settings.endGroup();
        }
        // Parsed before the plug-in is added, so root and log folder are known while it loads.
        // Both lie in the temporary folder.
        CCommandLine::Instance()->Parse({QStringLiteral("kClient"), QStringLiteral("-RootDir=") + Root("run"),
                                         QStringLiteral("-LogDir=") + Root("logs/new")});
        // The page refreshes when it is made and asks about the folders its root lacks (or says
        // that the root is missing): these tests answer No to every box.
        s_pBoxes = new CMessageBoxRecorder(QMessageBox::No);
        s_pManager = new CPluginManager(BinDir());
        s_pObserver = new CFakeConsoleWindow;
        s_pObserver->m_pManager = s_pManager;
        // Set before the first AddPlugin, so the observer sees both plug-ins arrive; the tests
        // read the activations and pages it recorded.
        s_pManager->SetObserver(s_pObserver);
        // Another plug-in first: the file transfer plug-in still heads the list.
        s_pManager->AddPlugin(BinDir() + QStringLiteral("/libkPluginChecksumValidator.so"));
        // The result is only kept here. SetUp turns a failure into a failed assertion for each
        // test.
        s_bLoaded = s_pManager->AddPlugin(BinDir() + QStringLiteral("/libkPluginFileTransfer.so"));
        // Looked up by id and not by position, because the place in the list is itself something a
        // test checks.
        for (IPlugin* plugin : s_pManager->GetPlugins()) {
            if (plugin->GetId() == kFileTransferId)
                s_pPlugin = plugin;
        }
    }

    // The plug-ins go first: the file transfer plug-in keeps its working folder until it is unloaded.
    static void TearDownTestSuite()
    {
        delete s_pManager;
        s_pManager = nullptr;
        s_pPlugin = nullptr;
        delete s_pObserver;
        s_pObserver = nullptr;
        delete s_pBoxes;
        s_pBoxes = nullptr;
        // Goes last, since the settings file and the roots used by the plug-in lie in this folder.
        delete s_pDir;
        s_pDir = nullptr;
    }

    // A fatal failure in SetUp keeps the test body from running, so the tests can use s_pPlugin
    // without checking it again.
    void SetUp() override { ASSERT_TRUE(s_bLoaded && s_pPlugin); }

    // Only builds the path and creates nothing. It can be called only while s_pDir exists, that is
    // between the set-up and the tear-down of the suite.
    static QString Root(const char* name) { return s_pDir->filePath(QLatin1String(name)); }

    static QTemporaryDir* s_pDir;
    static CMessageBoxRecorder* s_pBoxes;
    static CPluginManager* s_pManager;
    static CFakeConsoleWindow* s_pObserver;
    // Borrowed from the manager's list and not deleted here; it is reset once the manager is gone.
    static IPlugin* s_pPlugin;
    static bool s_bLoaded;
};

QTemporaryDir* FileTransferPlugin::s_pDir = nullptr;
CMessageBoxRecorder* FileTransferPlugin::s_pBoxes = nullptr;
CPluginManager* FileTransferPlugin::s_pManager = nullptr;
CFakeConsoleWindow* FileTransferPlugin::s_pObserver = nullptr;
IPlugin* FileTransferPlugin::s_pPlugin = nullptr;
bool FileTransferPlugin::s_bLoaded = false;

TEST_F(FileTransferPlugin, AnswersTheConsoleAsTheFileTransferPlugin)
{
    // The interface is not a QObject by its static type, and qobject_cast needs one. The cast
    // across to QObject comes first; the casts after it show that the interfaces are declared to
    // the meta-object system.
    auto* pRoot = dynamic_cast<QObject*>(s_pPlugin);
    ASSERT_NE(pRoot, nullptr);
    EXPECT_NE(qobject_cast<IFileTransfer*>(pRoot), nullptr);
    EXPECT_NE(qobject_cast<IPlugin*>(pRoot), nullptr);
    EXPECT_NE(pRoot->qt_metacast(KFILETRANSFER_INTERFACE_IID), nullptr);
    EXPECT_STREQ(s_pPlugin->GetName(), "FileTransferPlugin");
    EXPECT_EQ(s_pPlugin->GetCaption(), QStringLiteral("File Transfer"));
    EXPECT_EQ(s_pPlugin->GetToolTip(), QStringLiteral("Opens File Transfer Plugin"));
    EXPECT_EQ(s_pPlugin->GetShortcut(), QStringLiteral("Ctrl+F"));
    EXPECT_EQ(s_pPlugin->GetFeatures(), QStringList{QStringLiteral("IDL:RemoteFileManager:9")});
    EXPECT_EQ(s_pPlugin->GetCommandLineOptions(), QStringLiteral("RootDir LogDir"));
    // A null event has to be refused, not dereferenced.
    EXPECT_FALSE(s_pPlugin->AcceptsEvent(nullptr));
    EXPECT_TRUE(s_pPlugin->CanClose());
    EXPECT_TRUE(s_pPlugin->GetInfoText().startsWith(QStringLiteral("<html>The root directory is a directory")));
    EXPECT_TRUE(s_pPlugin->GetInfoText().endsWith(QStringLiteral("display the validation result.</html>")));

    // The start plug-in: listed first and activated at once.
    EXPECT_TRUE(s_pPlugin->IsStartPlugin());
    // The checksum validator was added first, yet this plug-in heads the list. That shows the
    // start plug-in is moved to the front, not merely that the order of loading is kept.
    ASSERT_EQ(s_pManager->GetPlugins().size(), 2);
    EXPECT_EQ(s_pManager->GetPlugins().first(), s_pPlugin);
    // Exactly one entry: loading the second plug-in did not activate the validator as well.
    EXPECT_EQ(s_pObserver->m_activated, QList<QUuid>{kFileTransferId});

    // No part of the version is negative, so a number that GetVersion failed to write would show
    // as -1.
    int version[4] = {-1, -1, -1, -1};
    s_pPlugin->GetVersion(version[0], version[1], version[2], version[3]);
    EXPECT_EQ(QList<int>(version, version + 4), (QList<int>{1, 21, 0, 3}));

    const QIcon icon = s_pPlugin->GetIcon();
    QList<QImage> images;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected}) {
        // The images follow the order of the modes: 0 normal, 1 disabled, 2 selected. They are
        // compared by content, so the modes have to look different and not merely exist.
        images << icon.pixmap(QSize(30, 30), mode, QIcon::Off).toImage();
        EXPECT_EQ(images.last().size(), QSize(30, 30)) << mode;
    }
    EXPECT_NE(images[0], images[1]);
    EXPECT_NE(images[0], images[2]);

    // One page, whatever is asked later.
    QWidget* pPage = s_pPlugin->GetMainWindow(nullptr, nullptr, nullptr);
    ASSERT_NE(pPage, nullptr);
    // Asked without a parent, the plug-in answers with a page that already sits in the observer's
    // container.
    EXPECT_EQ(pPage->parentWidget(), &s_pObserver->m_pages);
}

// Loaded, the plug-ins' pages are empty: the transfer window is made when the console announces
// the plug-in (the volumes and the other plug-ins are read then), and then works as before; the
// validator's page stays empty.
TEST_F(FileTransferPlugin, LoadingMakesNoWindowUntilTheConsoleNeedsIt)
{
    // The pages the console received at loading, found by plug-in id. They exist as widgets, but
    // have no child widgets yet.
    QWidget* pPage = s_pObserver->m_byId.value(kFileTransferId);
    QWidget* pValidator = s_pObserver->m_byId.value(QUuid(PluginIds::kChecksumValidator));
    ASSERT_TRUE(pPage && pValidator);
    for (QWidget* page : {pPage, pValidator}) {
        EXPECT_FALSE(LazyPages::IsContentMade(*page));
        EXPECT_TRUE(page->findChildren<QWidget*>().isEmpty());
    }
    // Three events that must not make the window: another plug-in accepted, a device that arrived,
    // and another plug-in activated. The last shows that the id counts, not just the type of the
    // event.
    CPluginAcceptedEvent accepted(QUuid(PluginIds::kChecksumValidator));
    CDeviceChangedEvent device(CDeviceChangedEvent::kDeviceArrival, 0, Root("stick"));
    CPluginActivatedEvent other(QUuid(PluginIds::kCsvConverter));
    for (QEvent* event : std::initializer_list<QEvent*>{&accepted, &device, &other})
        s_pManager->PostEvent(event);
    // Delivers what is queued before the check. Without it the page could seem empty only because
    // no event had reached it.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(LazyPages::IsContentMade(*pPage));

    // The same type of event as before, now with the plug-in's own id; this is what makes the
    // content.
    CPluginActivatedEvent activated(kFileTransferId);
    s_pManager->PostEvent(&activated);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(LazyPages::IsContentMade(*pPage));
    EXPECT_FALSE(LazyPages::IsContentMade(*pValidator));
    // findChild goes by object name, so the names in the page's code and in this test have to
    // agree.
    auto* pFileType = pPage->findChild<QComboBox*>(QStringLiteral("m_pFileType"));
    ASSERT_NE(pFileType, nullptr);
    EXPECT_GT(pFileType->count(), 0);
    EXPECT_NE(pPage->findChild<QWidget*>(QStringLiteral("m_pListLocal")), nullptr);
}

// Follows the run's root through three places: the option, the list offered on the options page,
// and the settings written at the end, where it must be missing.
TEST_F(FileTransferPlugin, TheCommandLineRootHoldsForTheRunOnly)
{
    // Read first, then the command line: its root comes before the stored ones.
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("Dir")).toString(), Root("run"));
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("ShowRead")), QVariant(true));
    // Made without a parent, so the page belongs to the caller and is deleted at the end of the
    // test.
    std::unique_ptr<QWidget> page(s_pPlugin->GetOptionsPage(nullptr));
    auto* pDir = page->findChild<QComboBox*>(QStringLiteral("m_pDir"));
    ASSERT_NE(pDir, nullptr);
    QStringList offered;
    for (int i = 0; i < pDir->count(); ++i)
        offered << pDir->itemText(i);
    // The root of the run stands before the two stored ones, giving three entries, although only
    // two are in the settings.
    EXPECT_EQ(offered, (QStringList{Root("run"), Root("stored-a"), Root("stored-b")}));
    EXPECT_EQ(pDir->currentText(), Root("run"));

    // The log folder was made; "LOG" answers it, every other type follows the root.
    EXPECT_TRUE(QFileInfo(Root("logs/new")).isDir());
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("LOG")).toString(), Root("logs/new"));
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("SCRIPT")).toString(),
              Root("run") + QStringLiteral("/data/BioScripts"));

    // Quitting stores the list without the run's root.
    s_pPlugin->WriteSettings();
    // QSettings objects for the same file share their data within a process, so this one sees what
    // the plug-in has just written.
    QSettings settings;
    EXPECT_EQ(StoredRoots(settings), (QStringList{Root("stored-a"), Root("stored-b")}));
}

TEST_F(FileTransferPlugin, OtherPartiesAskForTheDirectoryOfAFileType)
{
    // All directories expected below are built from this root, so the answers have to follow the
    // option as it is now and not the root the plug-in was loaded with.
    s_pPlugin->SetOption(QStringLiteral("Dir"), Root("root"));
    const struct
    {
        const char* name;
        const char* directory; // below the root; null: invalid
    } cases[] = {
        {"SCRIPT", "data/BioScripts"},
        {"ASSAYSET", "data/AssayControlSets"},
        {"ASSAYDEFINITION_AS", "data/AssayDefinitions"},
        {"ASSAYPARAMETERSET_AS", "data/AssayParameterSets"},
        {"NORMALIZATIONDEFINITION_AS", "data/NormalizationDefinitions"},
        {"LABWARE", "data/Labware/SP"},
        {"PROTOCOL_NOT_FINISHED", "data/ProtocolNotFinished"},
        {"BACKUP", nullptr},
        {"log", nullptr},
        {"Script", nullptr},
        {"NOTATYPE", nullptr},
    };
    for (const auto& c : cases) {
        // Asks through the manager by plug-in id, with no direct call to the plug-in. An unknown
        // name gives an invalid variant, not an empty path. The names are matched with regard to
        // case: "SCRIPT" gets a directory, "Script" does not, and "log" fails although "LOG" is
        // answered in the test above.
        const QVariant answer = s_pManager->GetPluginOption(kFileTransferId, QLatin1String(c.name));
        if (c.directory)
            EXPECT_EQ(answer.toString(), Root("root") + QLatin1Char('/') + QLatin1String(c.directory)) << c.name;
        else
            EXPECT_FALSE(answer.isValid()) << c.name;
    }
}

TEST_F(FileTransferPlugin, CommandLineItemsSplitAtTheirFirstEqualsSign)
{
    const struct
    {
        const char* item;
        const char* dir; // below the test folder; null: "Dir" unchanged
    } cases[] = {
        {"RootDir=a=b", "a=b"}, {"RootDir==c", "=c"},   {"RootDir=", nullptr},
        {"RootDir", nullptr},   {"rootdir=x", nullptr}, {"Other=y", nullptr},
    };
    for (const auto& c : cases) {
        // Set anew for each case, so a root accepted in one case cannot pass as the result of the
        // next.
        s_pPlugin->SetOption(QStringLiteral("Dir"), QStringLiteral("unchanged"));
        QString item = QLatin1String(c.item);
        // Puts the test folder directly behind the first equals sign, to keep the root inside it.
        // "RootDir=a=b" becomes "RootDir=", the folder, "/a=b", and the expected root is the
        // folder plus "/a=b". "RootDir==c" leads to "/=c" in the same way.
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        // An item without an equals sign, or with nothing behind it, stays as it is. Adding the
        // folder to "RootDir=" would give it a value and lose the case of the empty root.
        if (equals >= 0 && equals + 1 < item.size())
            item.insert(equals + 1, s_pDir->path() + QLatin1Char('/'));
        s_pPlugin->SetCommandLineArguments({item});
        const QString expected = c.dir ? s_pDir->path() + QLatin1Char('/') + QLatin1String(c.dir)
                                       : QStringLiteral("unchanged");
        EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("Dir")).toString(), expected) << c.item;
    }
    // Reads the stored settings again, so the roots tried here do not stay in the shared plug-in.
    s_pPlugin->ReadSettings();
}

TEST_F(FileTransferPlugin, SettingsStartFromTheirDefaultsAndRoundTrip)
{
    {
        QSettings settings;
        // Removes the whole group with all its keys, so nothing written by an earlier test can
        // pass as a default.
        settings.remove(kFileTransferId.toString());
        settings.beginGroup(kFileTransferId.toString());
        // The mark colours are fixed, whatever is stored.
        settings.setValue(QStringLiteral("NewerColor"), QColor(1, 2, 3));
        settings.setValue(QStringLiteral("ColorMode"), false);
        settings.endGroup();
    }
    s_pPlugin->ReadSettings();
    // "Dir" is the home directory here because the group holds no stored roots. The option
    // "MaxMruDirs" has another name in the settings, "MaxMruRootDirs", as the last check of this
    // test shows.
    const struct
    {
        const char* name;
        QVariant value;
    } defaults[] = {
        {"ShowCreated", false},
        {"ShowModified", true},
        {"ShowRead", false},
        {"ShowStatus", false},
        {"ColorMode", true},
        {"IdenticalColor", QColor(12, 12, 12)},
        {"NewerColor", QColor(222, 0, 48)},
        {"OlderColor", QColor(100, 103, 106)},
        {"SingleColor", QColor(21, 98, 173)},
        {"HighlightColor", QColor(204, 255, 204)},
        {"MaxMruDirs", 10},
        {"Dir", QDir::toNativeSeparators(QDir::homePath())},
    };
    for (const auto& option : defaults)
        EXPECT_EQ(s_pPlugin->GetOption(QLatin1String(option.name)), option.value) << option.name;

    // Both values are the opposite of their defaults, so falling back to the defaults would be
    // noticed.
    s_pPlugin->SetOption(QStringLiteral("ShowCreated"), true);
    s_pPlugin->SetOption(QStringLiteral("ShowModified"), false);
    s_pPlugin->WriteSettings();
    // Changes the value in memory after writing. The true found after ReadSettings can then only
    // come from the settings.
    s_pPlugin->SetOption(QStringLiteral("ShowCreated"), false);
    s_pPlugin->ReadSettings();
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("ShowCreated")), QVariant(true));
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("ShowModified")), QVariant(false));
    QSettings settings;
    settings.beginGroup(kFileTransferId.toString());
    // The colour (1, 2, 3) and the false stored at the start have been overwritten with the fixed
    // values.
    EXPECT_EQ(settings.value(QStringLiteral("NewerColor")).value<QColor>(), QColor(222, 0, 48));
    EXPECT_EQ(settings.value(QStringLiteral("ColorMode")).toBool(), true);
    // The root is no key of its own; the roots are kept in the array "MruRootDirs".
    EXPECT_FALSE(settings.contains(QStringLiteral("Dir")));
    EXPECT_EQ(settings.value(QStringLiteral("MaxMruRootDirs")).toInt(), 10);
}

TEST_F(FileTransferPlugin, TheOptionsPageAppliesTheRootAndTheColumns)
{
    {
        QSettings settings;
        settings.remove(kFileTransferId.toString());
        settings.beginGroup(kFileTransferId.toString());
        settings.beginWriteArray(QStringLiteral("MruRootDirs"));
        // Five stored roots against a limit of 3: the box may offer only three of them.
        for (int i = 0; i < 5; ++i) {
            settings.setArrayIndex(i);
            settings.setValue(QStringLiteral("RootDir"), Root("r") + QString::number(i));
        }
        settings.endArray();
        settings.setValue(QStringLiteral("MaxMruRootDirs"), 3);
        settings.endGroup();
    }
    s_pPlugin->ReadSettings();
    std::unique_ptr<QWidget> page(s_pPlugin->GetOptionsPage(nullptr));
    auto* pDir = page->findChild<QComboBox*>(QStringLiteral("m_pDir"));
    ASSERT_NE(pDir, nullptr);
    EXPECT_EQ(pDir->count(), 3);
    EXPECT_TRUE(pDir->isEditable());
    // Gives null for an unknown name. The status box is asserted here; the other boxes are used
    // without a check, so renaming one of them in the page would crash the test.
    const auto box = [&](const char* name) { return page->findChild<QCheckBox*>(QLatin1String(name)); };
    ASSERT_NE(box("m_pStatusCheckBox"), nullptr);
    // Neither column is stored in the group, so the boxes show the defaults: created off, modified
    // on.
    EXPECT_FALSE(box("m_pCreatedCheckBox")->isChecked());
    EXPECT_TRUE(box("m_pModifiedCheckBox")->isChecked());
    // The ampersand marks the next letter as the keyboard shortcut; it belongs to the text but is
    // not shown.
    EXPECT_EQ(box("m_pReadCheckBox")->text(), QStringLiteral("Date &read"));

    // At least 360 by 242 pixels for the picture, and more if the page asks for more.
    page->resize(page->sizeHint().expandedTo(QSize(360, 242)));
    // mkpath also succeeds when the folder exists already, so repeated runs pass.
    ASSERT_TRUE(QDir().mkpath(TestPaths::Screenshots()));
    EXPECT_TRUE(page->grab().save(TestPaths::Screenshots() + QStringLiteral("/filetransfer_options_page.png")));

    // Each box is set to the opposite of the option's present value, so both options have to
    // change when the page is applied.
    box("m_pStatusCheckBox")->setChecked(true);
    box("m_pModifiedCheckBox")->setChecked(false);
    pDir->setEditText(QStringLiteral("relative/dir"));
    // The slot is called by its name, so no header of the page is needed; a missing slot makes the
    // call return false. Page and test share a thread, so OnApply has finished when the call
    // returns.
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "OnApply"));
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("Dir")).toString(),
              QDir::current().absoluteFilePath(QStringLiteral("relative/dir")));
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("ShowStatus")), QVariant(true));
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("ShowModified")), QVariant(false));

    // An empty text leads to the current directory, as a relative path of no length would, and not
    // to the home directory used when no root is stored.
    pDir->setEditText(QString());
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "OnApply"));
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("Dir")).toString(), QDir::currentPath());

    s_pPlugin->ReadSettings();
}
}
