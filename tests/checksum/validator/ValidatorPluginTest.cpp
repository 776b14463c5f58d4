/*
 * Loads the checksum validator plug-in from its shared library and drives it through the plug-in
 * interface and through widgets found by object name. The loader, the plug-in and its page are
 * static and pass from test to test, while each test gets its own temporary folder and cleared
 * settings. Listing tests write files, have ShowFolder name a folder in the page and show the page
 * again, and compare the table's cells, found by header text, with expected texts. One test starts
 * a second run of this program without the digest and cipher module and hands it the folder
 * through an environment variable.
 */
#include "ValidatorTestFiles.h"
#include "checksum/validator/IChecksumValidator.h"
#include "console/contract/ConsoleEvents.h"
#include "tests/support/CFakeOptionMap.h"
#include "tests/support/CFakePluginManager.h"
#include "tests/support/LazyPages.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WithoutCryptoModule.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include "checksum/signature/CLUAChecksumSignature.h"
#include "checksum/signature/CXMLChecksumSignature.h"
#include "console/contract/PluginIds.h"
#include "core/procevent/CProcEvent.h"
#include "filetransfer/plugin/FileTransferOptions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPluginLoader>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>

namespace ValidatorPluginTests
{
using namespace ValidatorTestFiles;

// Used twice: PluginPath appends it to the program's folder, and the run without the module gets
// it as a file that its copy of the program needs beside it.
const char* const kPluginFile = "libkPluginChecksumValidator.so";
// The folder that the copy of this program without the digest and cipher module lists.
const char* const kFolderVariable = "DS_TEST_VALIDATOR_FOLDER";

// Beside this program (bin/, or the folder of its copy without the digest and cipher module).
QString PluginPath()
{
    // applicationDirPath needs the application object, so this is a function called at suite
    // set-up and not a constant filled before main.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kPluginFile);
}

// The word "Probe" matters: MakeFolder searches for it in the signed text to make the tampered
// file.
const QString XmlBody = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<AssayControlSet Type=\"Object\" Class =\"AssayControlSet\">\n"
                                       " <Name Type=\"String\">Probe</Name>\n"
                                       "</AssayControlSet>\n");
// Signed once in the Lua form and once in the XML form, so two files with the same script differ
// just in how their signature is written.
const QString LuaBody = QStringLiteral("-- $Id: prep.lua 12 $\nlocal volume = 200\nprint(volume)\n");

// Replaces a file that is already there. Answers false when the file cannot be opened, for example
// because its folder is missing, or when fewer bytes are taken than given. The file is closed on
// return, so the plug-in can read it at once.
bool Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Sign changes the text in place, so the text is taken by value and the shared body constants stay
// unsigned. A failure to sign is reported but does not stop the caller, which gets the text as it
// then stands.
QString Signed(CChecksumSignature& tool, QString text)
{
    CProcEvent event;
    EXPECT_TRUE(tool.Sign(event, text)) << event.GetCode();
    return text;
}

// The plug-in as the console loads it, with settings in a folder of the test.
class ValidatorPlugin : public ::testing::Test
{
protected:
    // Format, path and names come before the library is loaded: a QSettings made without arguments
    // takes them from here, so whatever the plug-in reads or writes that way stays in the
    // temporary folder and out of the user's own settings.
    static void SetUpTestSuite()
    {
        s_settingsDir = new QTemporaryDir;
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, s_settingsDir->path());
        QCoreApplication::setOrganizationName(QStringLiteral("KELMORA"));
        QCoreApplication::setApplicationName(QStringLiteral("ValidatorTest"));
        // If loading fails, instance() is null and the cast gives null as well. Nothing is
        // reported here; SetUp checks the pointer and prints the loader's error, which is why the
        // loader is kept.
        s_loader = new QPluginLoader(PluginPath());
        s_pPlugin = qobject_cast<IPlugin*>(s_loader->instance());
        // The font of the console that hosts the plug-in.
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
    }
    // The plug-in and its page stay, as in the console; the settings folder goes.
    static void TearDownTestSuite()
    {
        // Deleting the object also removes the folder with the settings file in it.
        delete s_settingsDir;
        s_settingsDir = nullptr;
    }

    void SetUp() override
    {
        // After a fatal failure in SetUp gtest does not run the test body, so the tests use
        // s_pPlugin without checking it again.
        ASSERT_NE(s_pPlugin, nullptr) << s_loader->errorString().toStdString();
        ASSERT_TRUE(m_folder.isValid());
        // Each test starts from the defaults.
        QSettings().clear();
        // Clearing the stored settings is not enough, because the one plug-in object still holds
        // the options an earlier test set. Reading the now empty settings puts the defaults back
        // into it.
        s_pPlugin->ReadSettings();
    }

    // The files of the folder, generated with the signature library.
    void MakeFolder()
    {
        // The assertions below leave just this method, not the calling test. The folder ends with
        // ten entries, of which the page is expected to list seven.
        CXMLChecksumSignature xml;
        CLUAChecksumSignature lua;
        const QString signedXml = Signed(xml, XmlBody);
        ASSERT_TRUE(Write(File("signed.xml"), signedXml.toUtf8()));
        QByteArray tampered = signedXml.toUtf8();
        // Offset 4 is the last letter of the word, so "Probe" becomes "Probf". Length, prefix and
        // checksum stay as signed and the body alone no longer fits them.
        tampered[tampered.indexOf("Probe") + 4] = 'f';
        ASSERT_TRUE(Write(File("tampered.xml"), tampered));
        ASSERT_TRUE(Write(File("prep.lua"), Signed(lua, LuaBody).toUtf8()));
        // The checksum form does not belong to the file type here: a Lua script with the XML
        // signature is expected to count as unsigned.
        ASSERT_TRUE(Write(File("prep_xmlprefix.lua"), Signed(xml, LuaBody).toUtf8()));
        // The two tracking files are signed the same way and differ in the software version they
        // state. The MD5 form is expected to be accepted for 1.5.0 and refused for 1.5.1, which
        // pins the limit between them.
        ASSERT_TRUE(Write(File("tracking_150.htm"), SignedWithMd5(TrackingHtml(QStringLiteral("1.5.0"))).toUtf8()));
        ASSERT_TRUE(Write(File("tracking_151.htm"), SignedWithMd5(TrackingHtml(QStringLiteral("1.5.1"))).toUtf8()));
        ASSERT_TRUE(Write(File("plain.xml"), XmlBody.toUtf8()));
        // Not listed: other suffixes, links and folders.
        ASSERT_TRUE(Write(File("notes.txt"), "text"));
        // The link and the folder carry a suffix that is listed, so it is their kind and not their
        // name that must keep them out.
        ASSERT_TRUE(QFile::link(File("signed.xml"), File("link.xml")));
        ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("folder.xml")));
    }

    QString File(const char* name) const { return m_folder.filePath(QLatin1String(name)); }

    // The plug-in's page, with its window made.
    QWidget* Window()
    {
        // A null s_pWindow means that no page exists yet. A test may set the page itself or delete
        // it, but must then leave the pointer valid or null, as the tests after it come through
        // here.
        if (!s_pWindow) {
            s_pParent = new QWidget;
            s_pWindow = s_pPlugin->GetMainWindow(&s_consoleOptions, nullptr, s_pParent);
        }
        // The page is empty until its window is made, so without this call a findChild on a page
        // not yet shown would find nothing.
        LazyPages::Content(s_pWindow);
        return s_pWindow;
    }
    // The window in the page.
    QWidget* Content() { return LazyPages::Content(Window()); }

    // Shows the folder in the page and answers the table.
    QTableWidget* ShowFolder(const QString& folder)
    {
        // The folder goes into the field before the page is shown, since it is the showing that
        // reads the field and fills the table.
        QWidget* pWindow = Window();
        pWindow->findChild<QLineEdit*>(QStringLiteral("m_pDir"))->setText(folder);
        s_pParent->resize(1010, 640);
        s_pParent->show();
        // The page may still be visible from an earlier test, and show() on a visible widget sends
        // no show event. Hiding it first makes sure that the list is rebuilt. The parent is shown
        // before that, because a child of a hidden parent does not become visible.
        pWindow->hide();
        pWindow->setGeometry(0, 0, 1010, 640);
        pWindow->show(); // shown: the list is rebuilt
        return pWindow->findChild<QTableWidget*>(QStringLiteral("m_pList"));
    }

    // Needs a header item in each column, since horizontalHeaderItem answers null where none is
    // set. The page's last column has one with an empty text.
    static QStringList HeaderLabels(const QTableWidget* pTable)
    {
        QStringList labels;
        for (int column = 0; column < pTable->columnCount(); ++column)
            labels.append(pTable->horizontalHeaderItem(column)->text());
        return labels;
    }

    static QString Cell(const QTableWidget* pTable, int row, const QString& header)
    {
        const int column = HeaderLabels(pTable).indexOf(header);
        const QTableWidgetItem* pItem = column >= 0 ? pTable->item(row, column) : nullptr;
        return pItem ? pItem->text() : QStringLiteral("<none>");
    }

    // Column texts by file name.
    static std::map<QString, QString> ByName(const QTableWidget* pTable, const QString& header)
    {
        // The map is sorted by file name and so loses the order of the rows; tests that check
        // sorting read the rows directly. Names within one folder are unique, so no row hides
        // another.
        std::map<QString, QString> texts;
        for (int row = 0; row < pTable->rowCount(); ++row)
            texts[Cell(pTable, row, QStringLiteral("File Name"))] = Cell(pTable, row, header);
        return texts;
    }

    // Reads the label of the suite's page, so it does not fit a test that makes a page of its own.
    QString Footer() { return Window()->findChild<QLabel*>(QStringLiteral("m_pInfo"))->text(); }

    // gtest makes a new fixture object for each test, so this folder and its files go when the
    // test ends. The shared page's field may go on naming a removed folder until ShowFolder sets
    // the next one.
    QTemporaryDir m_folder;

    static QTemporaryDir* s_settingsDir;
    static QPluginLoader* s_loader;
    static IPlugin* s_pPlugin;
    // Handed to the pages by address. As a static it lives longer than a page that is kept from
    // one test to the next.
    static CFakeOptionMap s_consoleOptions;
    static QWidget* s_pParent;
    static QWidget* s_pWindow;
};

QTemporaryDir* ValidatorPlugin::s_settingsDir = nullptr;
QPluginLoader* ValidatorPlugin::s_loader = nullptr;
IPlugin* ValidatorPlugin::s_pPlugin = nullptr;
CFakeOptionMap ValidatorPlugin::s_consoleOptions;
QWidget* ValidatorPlugin::s_pParent = nullptr;
QWidget* ValidatorPlugin::s_pWindow = nullptr;

TEST_F(ValidatorPlugin, AnswersTheConsoleAsTheChecksumValidator)
{
    QObject* pRoot = s_loader->instance();
    EXPECT_NE(qobject_cast<IChecksumValidator*>(pRoot), nullptr);
    EXPECT_STREQ(s_pPlugin->GetName(), "ChecksumValidatorPlugin");
    EXPECT_EQ(s_pPlugin->GetId(), QUuid(PluginIds::kChecksumValidator));
    EXPECT_EQ(s_pPlugin->GetCaption(), QStringLiteral("Checksum Validator"));
    EXPECT_EQ(s_pPlugin->GetToolTip(), QStringLiteral("Opens Checksum Validator Plugin"));
    EXPECT_EQ(s_pPlugin->GetShortcut(), QStringLiteral("Ctrl+V"));
    EXPECT_TRUE(s_pPlugin->GetFeatures().isEmpty());
    EXPECT_FALSE(s_pPlugin->IsStartPlugin());
    EXPECT_FALSE(s_pPlugin->AcceptsEvent(nullptr));
    EXPECT_TRUE(s_pPlugin->CanClose());
    EXPECT_TRUE(s_pPlugin->GetCommandLineOptions().isEmpty());
    EXPECT_TRUE(s_pPlugin->GetInfoText().startsWith(QStringLiteral("<html><b>Date Created</b>")));

    // Filled with -1 so that a part which GetVersion leaves untouched cannot pass for a real
    // number such as 0.
    int version[4] = {-1, -1, -1, -1};
    s_pPlugin->GetVersion(version[0], version[1], version[2], version[3]);
    // The project version must have four parts separated by dots, as the loop reads the parts 0 to
    // 3 without checking the length.
    const QStringList project = QStringLiteral(DS_PROJECT_VERSION).split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(version[i], project.at(i).toInt()) << i;

    const QIcon icon = s_pPlugin->GetIcon();
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Selected, QIcon::Disabled}) {
        // QIcon gives a smaller pixmap when it has no image large enough and does not scale up, so
        // the size check shows that each of the three modes is served at 30 by 30.
        const QImage image = icon.pixmap(QSize(30, 30), mode, QIcon::Off).toImage();
        EXPECT_EQ(image.size(), QSize(30, 30)) << mode;
    }
    EXPECT_NE(icon.pixmap(QSize(30, 30), QIcon::Normal).toImage(),
              icon.pixmap(QSize(30, 30), QIcon::Disabled).toImage());
}

// Checks the defaults, then the way out to the stored settings, then the way back. The values are
// read with a separate QSettings object, which finds the same store through the names set for the
// suite.
TEST_F(ValidatorPlugin, SettingsLiveInTheGroupOfTheIdentifier)
{
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("ShowCreated")), QVariant(false));
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("ShowModified")), QVariant(true));
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("ShowRead")), QVariant(false));
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("ShowStatus")), QVariant(true));
    // An unknown name gives an invalid variant, which a caller can tell from an option that is
    // false.
    EXPECT_FALSE(s_pPlugin->GetOption(QStringLiteral("Unknown")).isValid());

    s_pPlugin->SetOption(QStringLiteral("ShowRead"), true);
    s_pPlugin->SetOption(QStringLiteral("ShowStatus"), false);
    s_pPlugin->WriteSettings();
    QSettings settings;
    settings.beginGroup(s_pPlugin->GetId().toString());
    EXPECT_EQ(settings.value(QStringLiteral("ShowRead")).toBool(), true);
    EXPECT_EQ(settings.value(QStringLiteral("ShowStatus")).toBool(), false);
    // This option was not changed above. A missing entry would read as false, so true shows that
    // WriteSettings stores unchanged options too.
    EXPECT_EQ(settings.value(QStringLiteral("ShowModified")).toBool(), true);
    settings.endGroup();

    // Changes the value in memory and leaves the stored one at true, so the check after
    // ReadSettings shows that reading replaces what the plug-in holds.
    s_pPlugin->SetOption(QStringLiteral("ShowRead"), false);
    s_pPlugin->ReadSettings();
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("ShowRead")), QVariant(true));
}

// The page is handed over empty, as the console adds it: the window is made when the page is
// first shown (events before are left out), and then lists the folder as before.
TEST_F(ValidatorPlugin, ThePageMakesItsWindowWhenItIsFirstShown)
{
    MakeFolder();
    // Window() is avoided here because it makes the page's content at once. The shared pointers
    // are set directly instead, and later tests go on with this page.
    s_pParent = new QWidget;
    s_pWindow = s_pPlugin->GetMainWindow(&s_consoleOptions, nullptr, s_pParent);
    ASSERT_NE(s_pWindow, nullptr);
    EXPECT_FALSE(LazyPages::IsContentMade(*s_pWindow));
    EXPECT_TRUE(s_pWindow->findChildren<QWidget*>().isEmpty());
    QCoreApplication::postEvent(s_pWindow, new COptionChangedEvent);
    QCoreApplication::postEvent(s_pWindow, new CPluginActivatedEvent(QUuid(PluginIds::kFileTransfer)));
    // Delivers the two events now, without an event loop, and to this page alone. The queue owns
    // posted events, so nothing has to be deleted here.
    QCoreApplication::sendPostedEvents(s_pWindow);
    EXPECT_FALSE(LazyPages::IsContentMade(*s_pWindow));

    s_pParent->resize(1010, 640);
    // The size is set while the page is still empty; the window made on showing must take it over,
    // which the geometry check below tests.
    s_pWindow->setGeometry(0, 0, 1010, 640);
    // Showing the parent shows the page too, as the page was never hidden explicitly. Its window
    // is made within this call, so the next line can check for it without waiting.
    s_pParent->show();
    EXPECT_TRUE(LazyPages::IsContentMade(*s_pWindow));
    QWidget* pContent = LazyPages::Content(s_pWindow);
    ASSERT_NE(pContent, nullptr);
    EXPECT_EQ(pContent->geometry(), QRect(0, 0, 1010, 640));
    EXPECT_TRUE(pContent->isVisible());

    QTableWidget* pTable = ShowFolder(m_folder.path());
    ASSERT_NE(pTable, nullptr);
    // "Created" and "Read" are missing because their options are off by default.
    EXPECT_EQ(HeaderLabels(pTable), (QStringList{"#", "File Name", "Size", "Modified", "Status", ""}));
    EXPECT_EQ(ByName(pTable, QStringLiteral("Status")).at(QStringLiteral("signed.xml")), QStringLiteral("signed"));
    EXPECT_EQ(Footer(), QStringLiteral("7 file(s) found."));
    // Made once: the page keeps its window.
    EXPECT_EQ(LazyPages::Content(s_pWindow), pContent);
}

TEST_F(ValidatorPlugin, TheStatusColumnTellsSignedFromUnsignedFiles)
{
    MakeFolder();
    QTableWidget* pTable = ShowFolder(m_folder.path());
    ASSERT_NE(pTable, nullptr);
    EXPECT_EQ(HeaderLabels(pTable), (QStringList{"#", "File Name", "Size", "Modified", "Status", ""}));
    const std::map<QString, QString> expected = {
        {QStringLiteral("signed.xml"), QStringLiteral("signed")},
        {QStringLiteral("tampered.xml"), QStringLiteral("unsigned")},
        {QStringLiteral("prep.lua"), QStringLiteral("signed")},
        {QStringLiteral("prep_xmlprefix.lua"), QStringLiteral("unsigned")},
        {QStringLiteral("tracking_150.htm"), QStringLiteral("signed (legacy checksum)")},
        {QStringLiteral("tracking_151.htm"), QStringLiteral("unsigned")},
        {QStringLiteral("plain.xml"), QStringLiteral("unsigned")},
    };
    // Comparing whole maps also finds a row too many, such as the link or the text file, and not
    // just a wrong status.
    EXPECT_EQ(ByName(pTable, QStringLiteral("Status")), expected);
    EXPECT_EQ(Footer(), QStringLiteral("7 file(s) found."));

    // Sorted by name, numbered from 1.
    QStringList names;
    // Row 0 must show "1", so the number follows the position in the table and not the order in
    // which files were found.
    for (int row = 0; row < pTable->rowCount(); ++row) {
        names.append(Cell(pTable, row, QStringLiteral("File Name")));
        EXPECT_EQ(Cell(pTable, row, QStringLiteral("#")), QString::number(row + 1));
    }
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(names, sorted);

    // mkpath also answers true when the folder is already there, so repeated runs pass.
    ASSERT_TRUE(QDir().mkpath(TestPaths::Screenshots()));
    EXPECT_TRUE(Window()->grab().save(TestPaths::Screenshots() + QStringLiteral("/checksum_validator_page.png")));
    {
        // As users see it: in the console's main window.
        CConsoleHost console;
        // The host lives just within these braces and is gone before another test uses the shared
        // page.
        console.Show(Window());
        EXPECT_TRUE(console.SaveScreenshot(QStringLiteral("checksum_validator_page.png")));
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
    }
}

// Run by the next test in a copy of this program without the digest and cipher module.
TEST_F(ValidatorPlugin, InAFolderWithoutTheModule)
{
    // With the module present the statuses would be other ones, so an ordinary run of the suite
    // leaves this test out.
    if (!WithoutCryptoModule::InThisRun())
        GTEST_SKIP() << "run by WithoutTheModuleSignaturesAreNotCheckedAndTheModuleIsNamed";
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm")));
    // Installed before ShowFolder makes the page, because texts set while a window is made are
    // translated at that moment. The translator stays owned by this test.
    ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
    // The files come from the starting process, which has the module. This run could not make them
    // itself, as signing needs the module too.
    QTableWidget* pTable = ShowFolder(qEnvironmentVariable(kFolderVariable));
    ASSERT_NE(pTable, nullptr);
    // What carries a signature cannot be checked here; what carries none is unsigned.
    const std::map<QString, QString> expected = {
        {QStringLiteral("signed.xml"), QStringLiteral("not checked")},
        {QStringLiteral("tampered.xml"), QStringLiteral("not checked")},
        {QStringLiteral("prep.lua"), QStringLiteral("not checked")},
        {QStringLiteral("prep_xmlprefix.lua"), QStringLiteral("unsigned")},
        {QStringLiteral("tracking_150.htm"), QStringLiteral("not checked")},
        {QStringLiteral("tracking_151.htm"), QStringLiteral("not checked")},
        {QStringLiteral("plain.xml"), QStringLiteral("unsigned")},
    };
    // Compared with a run that has the module, tampered.xml and tracking_151.htm change from
    // "unsigned" to "not checked", since telling a wrong checksum from a right one takes a
    // computation. The script with the XML form stays "unsigned", so that answer needs none.
    EXPECT_EQ(ByName(pTable, QStringLiteral("Status")), expected);
    // The footer says so; the information names the installation's fault and the module's file.
    EXPECT_EQ(Footer(), QStringLiteral("7 file(s) found. Their signatures cannot be checked (see the information)."));
    auto* pInformation = Window()->findChild<QTextEdit*>();
    ASSERT_NE(pInformation, nullptr);
    // The start is compared up to the opening bracket, after which the text depends on the
    // machine. The module's file name is looked for separately, with its slash, so that a path
    // must be given.
    const QString information = pInformation->toPlainText();
    EXPECT_TRUE(information.startsWith(QStringLiteral(
        "Signatures cannot be checked.\nThe signature cannot be computed or checked: the digest and cipher module "
        "cannot be loaded (")))
        << qPrintable(information);
    EXPECT_TRUE(information.contains(QStringLiteral("/libkChecksumCrypto.so"))) << qPrintable(information);
    EXPECT_TRUE(information.contains(QStringLiteral("\"Checksum Validator\" Tool")));
    {
        CConsoleHost console;
        console.Show(Window());
        EXPECT_TRUE(console.SaveScreenshot(QStringLiteral("checksum_validator_without_module.png")));
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
    }
    QCoreApplication::removeTranslator(&catalogue);
}

TEST_F(ValidatorPlugin, WithoutTheModuleSignaturesAreNotCheckedAndTheModuleIsNamed)
{
    // Keeps the copy from starting yet another copy, should this test be run there.
    if (WithoutCryptoModule::InThisRun())
        GTEST_SKIP();
    MakeFolder();
    QProcessEnvironment folder;
    // The two processes share the files through this variable. The folder belongs to the fixture,
    // so it is still there while the other run reads it.
    folder.insert(QLatin1String(kFolderVariable), m_folder.path());
    QString output;
    // The other run's output is printed on failure, because the checks that failed there are not
    // reported in this process.
    EXPECT_TRUE(WithoutCryptoModule::Run(QStringLiteral("ValidatorPlugin.InAFolderWithoutTheModule"),
                                         {QLatin1String(kPluginFile)}, output, folder))
        << qPrintable(output);
}

namespace
{
// German status texts, answered only in the context of the page's form.
class CFormTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* /*disambiguation*/ = nullptr,
                      int /*n*/ = -1) const override
    {
        // A null string means "no translation", upon which Qt asks the next translator and in the
        // end shows the source text. A status looked up in another context therefore stays English
        // and fails the test.
        if (QLatin1String(context) != QLatin1String("CMainWindowClass"))
            return QString();
        if (QLatin1String(source) == QLatin1String("signed"))
            return QStringLiteral("signiert");
        if (QLatin1String(source) == QLatin1String("unsigned"))
            return QStringLiteral("nicht signiert");
        return QString();
    }
    // No catalogue is loaded, so the base class would call this translator empty, and
    // installTranslator answers false for an empty one.
    bool isEmpty() const override { return false; }
};
}

TEST_F(ValidatorPlugin, StatusTextsAreTranslatedInTheContextOfTheForm)
{
    ASSERT_TRUE(Write(File("plain.xml"), XmlBody.toUtf8()));
    CXMLChecksumSignature xml;
    ASSERT_TRUE(Write(File("signed.xml"), Signed(xml, XmlBody).toUtf8()));
    CFormTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // The page may have been made by an earlier test in English. The statuses still come out in
    // German because the list is built anew while the translator is installed.
    QTableWidget* pTable = ShowFolder(m_folder.path());
    const std::map<QString, QString> statuses = ByName(pTable, QStringLiteral("Status"));
    // The texts have been copied out by now, so the translator can go before the check and does
    // not reach later tests.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(statuses, (std::map<QString, QString>{{QStringLiteral("plain.xml"), QStringLiteral("nicht signiert")},
                                                    {QStringLiteral("signed.xml"), QStringLiteral("signiert")}}));
}

TEST_F(ValidatorPlugin, SizesAreRoundedUpKilobytesThatSortAsNumbers)
{
    // The sizes sit on the edges of the rounding: 1 byte and 1024 bytes both give 1 KB, 1025 bytes
    // give 2 KB, and an empty file stays at 0 KB.
    const std::pair<const char*, int> files[] = {
        {"empty.xml", 0},       {"one.xml", 1},           {"kilo.xml", 1024},
        {"kiloplus.xml", 1025}, {"big.lua", 1000 * 1024}, {"large.htm", 900 * 1024},
    };
    for (const auto& [name, size] : files)
        ASSERT_TRUE(Write(File(name), QByteArray(size, 'x')));
    QTableWidget* pTable = ShowFolder(m_folder.path());
    const std::map<QString, QString> expected = {
        {QStringLiteral("empty.xml"), QStringLiteral("0 KB")},
        {QStringLiteral("one.xml"), QStringLiteral("1 KB")},
        {QStringLiteral("kilo.xml"), QStringLiteral("1 KB")},
        {QStringLiteral("kiloplus.xml"), QStringLiteral("2 KB")},
        {QStringLiteral("big.lua"), QStringLiteral("1000 KB")},
        {QStringLiteral("large.htm"), QStringLiteral("900 KB")},
    };
    EXPECT_EQ(ByName(pTable, QStringLiteral("Size")), expected);

    QHeaderView* pHeader = pTable->horizontalHeader();
    // The indicator is set before the slot is called, as on a real click, where the header changes
    // its indicator first. Column 2 is "Size" with the default columns.
    pHeader->setSortIndicator(2, Qt::AscendingOrder);
    ASSERT_TRUE(QMetaObject::invokeMethod(Content(), "headerClicked", Q_ARG(int, 2)));
    QStringList sizes;
    for (int row = 0; row < pTable->rowCount(); ++row) {
        sizes.append(Cell(pTable, row, QStringLiteral("Size")));
        EXPECT_EQ(Cell(pTable, row, QStringLiteral("#")), QString::number(row + 1));
    }
    // Sorted as text, "1000 KB" would come before "900 KB". The two files of 1 KB may stand in
    // either order, since just the sizes are compared.
    EXPECT_EQ(sizes, (QStringList{"0 KB", "1 KB", "1 KB", "2 KB", "900 KB", "1000 KB"}));

    // "#" keeps the chosen column and order.
    ASSERT_TRUE(QMetaObject::invokeMethod(Content(), "headerClicked", Q_ARG(int, 0)));
    // Sorting by name would put big.lua in row 0. It stays last, behind the smaller large.htm, so
    // the order by size has survived the click.
    EXPECT_EQ(Cell(pTable, 4, QStringLiteral("File Name")), QStringLiteral("large.htm"));
    EXPECT_EQ(Cell(pTable, 5, QStringLiteral("File Name")), QStringLiteral("big.lua"));
}

TEST_F(ValidatorPlugin, AFolderThatDoesNotExistListsNothing)
{
    // The path lies inside the test's own new folder, so it cannot exist by chance.
    QTableWidget* pTable = ShowFolder(m_folder.filePath(QStringLiteral("missing")));
    EXPECT_EQ(pTable->rowCount(), 0);
    EXPECT_EQ(Footer(), QStringLiteral("0 file(s) found."));
}

TEST_F(ValidatorPlugin, TheOptionsPageChoosesTheColumns)
{
    MakeFolder();
    ShowFolder(m_folder.path());
    // Made without a parent, so the test owns the page and the pointer deletes it.
    std::unique_ptr<QWidget> page(s_pPlugin->GetOptionsPage(nullptr));
    ASSERT_NE(page, nullptr);
    const auto box = [&](const char* name) { return page->findChild<QCheckBox*>(QLatin1String(name)); };
    ASSERT_NE(box("m_pCreated"), nullptr);
    EXPECT_FALSE(box("m_pCreated")->isChecked());
    EXPECT_TRUE(box("m_pModified")->isChecked());
    EXPECT_FALSE(box("m_pRead")->isChecked());
    EXPECT_TRUE(box("m_pStatus")->isChecked());
    EXPECT_EQ(box("m_pCreated")->text(), QStringLiteral("Date &created"));

    // The group is filled in the grey of the console's option pages, not left white.
    auto* pGroup = page->findChild<QGroupBox*>(QStringLiteral("grpShowDetails"));
    ASSERT_NE(pGroup, nullptr);
    page->resize(473, 403);
    const QImage shot = page->grab().toImage();
    // A point eight pixels in from the lower right corner, within the frame. geometry() counts
    // from the group's parent, so the point fits the picture as long as the group lies directly on
    // the page.
    const QPoint inside = pGroup->geometry().bottomRight() - QPoint(8, 8);
    EXPECT_EQ(QColor(shot.pixel(inside)), QColor(217, 217, 217));
    ASSERT_TRUE(QDir().mkpath(TestPaths::Screenshots()));
    EXPECT_TRUE(shot.save(TestPaths::Screenshots() + QStringLiteral("/checksum_validator_options.png")));

    box("m_pCreated")->setChecked(true);
    box("m_pRead")->setChecked(true);
    box("m_pStatus")->setChecked(false);
    // Called by name, as no console is there to do it. The method must stay known to Qt's
    // meta-object system under this name, or the call answers false.
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "OnApply"));
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("ShowStatus")), QVariant(false));

    // The console announces the change; the page rebuilds its columns.
    QCoreApplication::postEvent(Window(), new COptionChangedEvent);
    // Delivers the event at once, so the table can be checked on the next lines.
    QCoreApplication::sendPostedEvents(Window());
    QTableWidget* pTable = Window()->findChild<QTableWidget*>(QStringLiteral("m_pList"));
    EXPECT_EQ(HeaderLabels(pTable), (QStringList{"#", "File Name", "Size", "Created", "Modified", "Read", ""}));
    EXPECT_EQ(pTable->rowCount(), 7);
    const QString modified = Cell(pTable, 0, QStringLiteral("Modified"));
    EXPECT_TRUE(QDateTime::fromString(modified, QStringLiteral("yyyy-MM-dd hh:mm:ss")).isValid())
        << modified.toStdString();
}
// A window made while the file transfer plug-in names its local assay control set folder: the
// field starts on that folder and lists it, follows the option until a folder is put into it
// otherwise, and without the option names the process's current folder, which it lists.
TEST_F(ValidatorPlugin, TheFolderFieldStartsOnTheLocalSetFolderAndNamesWhatIsListed)
{
    const QUuid fileTransfer(PluginIds::kFileTransfer);
    const QString sets = File("local/AssayControlSets");
    const QString others = File("local/Others");
    ASSERT_TRUE(QDir().mkpath(sets));
    ASSERT_TRUE(QDir().mkpath(others));
    CXMLChecksumSignature xml;
    ASSERT_TRUE(Write(sets + QStringLiteral("/ACS_Probe.xml"), Signed(xml, XmlBody).toUtf8()));
    ASSERT_TRUE(Write(others + QStringLiteral("/other.xml"), XmlBody.toUtf8()));
    // Declared before the parent widget, so it is destroyed after it and the page never outlives
    // its plug-in manager.
    CFakePluginManager manager;
    manager.SetPluginOption(fileTransfer, QLatin1String(FileTransferOptions::ASSAYSET), sets);

    // The suite's window goes; this test's window is made with its own plug-in manager.
    delete s_pWindow;
    // Set to null so that Window() makes a new page for a test that runs after this one.
    s_pWindow = nullptr;
    QWidget parent;
    QWidget* pWindow = s_pPlugin->GetMainWindow(&s_consoleOptions, &manager, &parent);
    // Makes the window without showing it, so the field's first text can be checked before any
    // folder has been listed.
    ASSERT_NE(LazyPages::Content(pWindow), nullptr);
    auto* pDir = pWindow->findChild<QLineEdit*>(QStringLiteral("m_pDir"));
    auto* pList = pWindow->findChild<QTableWidget*>(QStringLiteral("m_pList"));
    ASSERT_TRUE(pDir && pList);
    EXPECT_EQ(pDir->text(), QDir::toNativeSeparators(sets));
    parent.resize(1010, 640);
    parent.show();
    pWindow->setGeometry(0, 0, 1010, 640);
    pWindow->show();
    // ShowFolder is not used here, as it would write into the field, and the test is about what
    // the field holds by itself.
    EXPECT_EQ(ByName(pList, QStringLiteral("Status")), (std::map<QString, QString>{{"ACS_Probe.xml", "signed"}}));
    {
        // As users see it: in the console's main window, the field naming the folder listed.
        CConsoleHost console;
        console.Show(pWindow);
        EXPECT_TRUE(console.SaveScreenshot(QStringLiteral("checksum_validator_start_folder.png")));
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
    }

    // Keeps the pointer to the present page, so it must not be called once that page has been
    // deleted further down.
    const auto optionsChanged = [pWindow] {
        QCoreApplication::postEvent(pWindow, new COptionChangedEvent);
        QCoreApplication::sendPostedEvents(pWindow);
    };
    manager.SetPluginOption(fileTransfer, QLatin1String(FileTransferOptions::ASSAYSET), others);
    optionsChanged();
    // The field still held the text it got from the option, so it moves on with the option.
    EXPECT_EQ(pDir->text(), QDir::toNativeSeparators(others));
    EXPECT_EQ(ByName(pList, QStringLiteral("Status")), (std::map<QString, QString>{{"other.xml", "unsigned"}}));

    // A folder put into the field stays there.
    pDir->setText(sets);
    manager.SetPluginOption(fileTransfer, QLatin1String(FileTransferOptions::ASSAYSET), others);
    // The option says one folder and the field another. The announcement must not overwrite what
    // was put in.
    optionsChanged();
    EXPECT_EQ(pDir->text(), sets);
    EXPECT_EQ(pList->rowCount(), 1);

    // Emptied, the field names the folder listed.
    pDir->clear();
    // The option still names a folder at this point, yet the emptied field is expected to fall
    // back to the process's current folder.
    optionsChanged();
    EXPECT_EQ(pDir->text(), QDir::toNativeSeparators(QDir::currentPath()));

    // Without the option (no file transfer plug-in, or a folder that is not there): the process's
    // current folder, named in the field.
    for (const QVariant& option : {QVariant(), QVariant(File("missing"))}) {
        // A page reads the option when it is made, so each case needs a new one. Deleting the old
        // page also ends its field and table: pDir is looked up again and pList must not be used
        // from here on.
        delete pWindow;
        manager.SetPluginOption(fileTransfer, QLatin1String(FileTransferOptions::ASSAYSET), option);
        pWindow = s_pPlugin->GetMainWindow(&s_consoleOptions, &manager, &parent);
        LazyPages::Content(pWindow);
        pDir = pWindow->findChild<QLineEdit*>(QStringLiteral("m_pDir"));
        ASSERT_NE(pDir, nullptr);
        EXPECT_EQ(pDir->text(), QDir::toNativeSeparators(QDir::currentPath()));
    }
    // Deleting a child takes it off its parent's list, so the parent does not delete it a second
    // time.
    delete pWindow;
}
}
