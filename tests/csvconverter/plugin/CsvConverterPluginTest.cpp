/*
 * Loads the built CSV converter plug-in as a shared library and drives it as the console would,
 * through IPlugin, posted console events and the widgets of its page. The suite loads the library
 * once and shares the plug-in object, its page and the fake console objects through static
 * members, while each test gets its own temporary folder and message box recorder. A typical test
 * writes files into that folder, calls Show() to list them, Select() to mark rows, clicks a
 * button, then compares the box codes and the files on disk. Because the page outlives a test, one
 * that deletes it must also reset the static pointer.
 */
#include "csvconverter/plugin/ICsvConverter.h"
#include "tests/support/CFakeOptionMap.h"
#include "tests/support/CFakePluginManager.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/LazyPages.h"
#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "console/contract/ConsoleEvents.h"
#include "console/contract/PluginIds.h"
#include "core/procevent/CProcEvent.h"
#include "filetransfer/plugin/FileTransferOptions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPluginLoader>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

namespace CsvConverterPluginTests
{
// The name is the one a Linux build gives the library, so the plug-in has to be built into bin
// before the tests run.
QString PluginPath()
{
    return TestPaths::BuildDir() + QStringLiteral("/bin/libkPluginCsvConverter.so");
}

// EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
// value. If the file does not open, the failure is recorded and the test goes on with empty
// content.
QByteArray Fixture(const char* name)
{
    QFile file(TestPaths::Fixtures() + QStringLiteral("/csvconverter/convert/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// WriteOnly truncates, so an existing file is replaced as a whole. False means that the file did
// not open or took fewer bytes than given; callers wrap the call in ASSERT_TRUE, as a test without
// its input proves nothing.
bool Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened reads as empty, the same as an empty file. Callers therefore
// compare with content that is not empty, which fails in both cases.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A rack file of the given size in bytes (at least its content), filled up with empty lines.
QByteArray RackOfSize(const char* rackId, int size)
{
    // With a rack id of one letter this text is 91 bytes long. RackOfSize("S", 1) thus stays at 91
    // bytes, and RackOfSize("K", 1025) gets 934 line feeds appended.
    QByteArray content = QByteArray("FileType;RackFile;1\nTable;RackInfo\nRackId\n") + rackId
                         + "\nTable;RackPosition\nSampleID;PositionIndex\nS1;1\n";
    // Content already longer than the wanted size is left whole; the check also keeps the count of
    // line feeds from going negative.
    if (content.size() < size)
        content.append(QByteArray(size - content.size(), '\n'));
    return content;
}

// Fixture of the suite. GoogleTest makes a new object for each test, so the plain members start
// fresh, while the static ones carry the loaded plug-in and its page from test to test.
class CsvConverterPlugin : public ::testing::Test
{
protected:
    // Runs once, before the first test. Failures are not fatal here: a library that does not load
    // leaves s_pPlugin null, and SetUp() then reports the loader's error for each test.
    static void SetUpTestSuite()
    {
        s_settingsDir = new QTemporaryDir;
        // Format, path, organization and application name must be set before the plug-in is
        // loaded. A default-constructed QSettings takes all four when it is made, and setPath does
        // not affect objects that exist already. Out of order, the tests could touch the real
        // settings of the user.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, s_settingsDir->path());
        QCoreApplication::setOrganizationName(QStringLiteral("KELMORA"));
        QCoreApplication::setApplicationName(QStringLiteral("CsvConverterTest"));
        // The English texts of the codes, as the console installs them.
        s_translator = new QTranslator;
        EXPECT_TRUE(s_translator->load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm")));
        QCoreApplication::installTranslator(s_translator);
        s_loader = new QPluginLoader(PluginPath());
        // instance() loads the library on first use and returns null on failure; qobject_cast
        // passes the null on.
        s_pPlugin = qobject_cast<IPlugin*>(s_loader->instance());
    }

    // The settings folder of the suite goes with it (each suite makes its own).
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir also removes the folder with the settings file from disk.
        delete s_settingsDir;
        s_settingsDir = nullptr;
    }

    // A fatal failure here makes GoogleTest skip the test body, so tests can use s_pPlugin without
    // checking it.
    void SetUp() override
    {
        ASSERT_NE(s_pPlugin, nullptr) << s_loader->errorString().toStdString();
        ASSERT_TRUE(m_folder.isValid());
        // First empty the store, then let the plug-in read it: this brings the shared plug-in
        // object back to its default options. Without the second step, options set by an earlier
        // test would still be in its memory.
        QSettings().clear();
        s_pPlugin->ReadSettings();
        // Every box is answered: Yes to questions unless a test says otherwise.
        m_boxes.AnswerQuestions(QMessageBox::Yes);
    }

    // Only builds the path; nothing is created on disk.
    QString File(const QString& name) const { return m_folder.filePath(name); }

    // The plug-in's page, with its window made.
    QWidget* Window()
    {
        // The page is made on first use and then kept for later tests. A test that deletes it has
        // to set s_pWindow to null or to a new page, otherwise the next call would return a
        // dangling pointer.
        if (!s_pWindow) {
            s_pParent = new QWidget;
            s_pWindow = s_pPlugin->GetMainWindow(&s_consoleOptions, &s_manager, s_pParent);
        }
        // A page without its content has no child widgets at all, so the content is forced here
        // before anything searches the page by name.
        LazyPages::Content(s_pWindow);
        return s_pWindow;
    }
    // The window in the page.
    QWidget* Content() { return LazyPages::Content(Window()); }
    // Looks a widget up by type and object name, so renaming a widget in the plug-in's form breaks
    // the tests that use it. A missing widget is recorded as a failure and returned as null.
    template<typename T>
    T* Child(const char* name)
    {
        T* child = Window()->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QTableWidget* List() { return Child<QTableWidget>("m_pList"); }
    QString Footer() { return Child<QLabel>("m_pInfo")->text(); }

    // Shows the folder with the format and file type entries chosen.
    QTableWidget* Show(int formatIndex = 0, int typeIndex = 0)
    {
        // Window() has to come first, as it is what sets s_pParent, used below.
        QWidget* pWindow = Window();
        Child<QLineEdit>("m_pDir")->setText(m_folder.path());
        s_pParent->resize(1040, 560);
        s_pParent->show();
        pWindow->setGeometry(0, 0, 1040, 560);
        pWindow->show();
        auto* pFormat = Child<QComboBox>("m_pFileFormat");
        pFormat->setCurrentIndex(formatIndex);
        // setCurrentIndex does not emit activated(), which Qt sends only for a choice by the user.
        // The slot is therefore called by name; invokeMethod returns false if the plug-in has no
        // such slot.
        EXPECT_TRUE(QMetaObject::invokeMethod(Content(), "on_m_pFileFormat_activated", Q_ARG(int, formatIndex)));
        // The type is chosen after the format because the format decides which types are offered:
        // three for CSV, one for the Ondrivo format.
        auto* pTypes = Child<QComboBox>("m_pFileTypes");
        pTypes->setCurrentIndex(typeIndex);
        EXPECT_TRUE(QMetaObject::invokeMethod(Content(), "on_m_pFileTypes_activated", Q_ARG(int, typeIndex)));
        return List();
    }

    // Finds the column by its header text, since the optional Created, Modified, Read and Status
    // columns shift the positions of the others.
    static QStringList Column(const QTableWidget* pTable, const QString& header)
    {
        // Stays -1 when no header matches; the row loop then never runs and the result is an empty
        // list, which differs from the expected texts.
        int column = -1;
        for (int c = 0; c < pTable->columnCount(); ++c)
            if (pTable->horizontalHeaderItem(c)->text() == header)
                column = c;
        QStringList texts;
        // A cell without an item gives an empty string, so that entry n of the result still
        // belongs to row n. Select() relies on this.
        for (int row = 0; row < pTable->rowCount() && column >= 0; ++row)
            texts.append(pTable->item(row, column) ? pTable->item(row, column)->text() : QString());
        return texts;
    }
    static QStringList HeaderLabels(const QTableWidget* pTable)
    {
        QStringList labels;
        for (int c = 0; c < pTable->columnCount(); ++c)
            labels.append(pTable->horizontalHeaderItem(c)->text());
        return labels;
    }

    // Selects exactly the rows with these file names. A name that is not listed fails the test and
    // ends this helper, but the calling test goes on.
    void Select(const QStringList& names)
    {
        QTableWidget* pList = List();
        // The rows below are added to the selection, so rows left over from an earlier call have
        // to go first.
        pList->clearSelection();
        // Row numbers are looked up at each call because sorting or a new listing moves the files.
        const QStringList listed = Column(pList, QStringLiteral("File Name"));
        for (const QString& name : names) {
            const int row = int(listed.indexOf(name));
            ASSERT_GE(row, 0) << name.toStdString();
            pList->selectionModel()->select(pList->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // The codes of the boxes shown, from the "(code)" their texts end with.
    QStringList BoxCodes() const
    {
        // Codes come in the order the boxes appeared. A text ending in "(540002)" is cut after its
        // last "(" to "540002)", and chopped(1) drops the bracket, giving "540002".
        QStringList codes;
        for (const CMessageBoxRecorder::SBox& box : m_boxes.Boxes())
            codes.append(box.text.section(QLatin1Char('('), -1).chopped(1));
        return codes;
    }

    // New and empty for each test, and removed with its files when the test ends.
    QTemporaryDir m_folder;
    // Ok to every box.
    CMessageBoxRecorder m_boxes;

    static QTemporaryDir* s_settingsDir;
    static QTranslator* s_translator;
    // Kept for the whole suite: it owns the plug-in's root object and holds the error text if
    // loading failed.
    static QPluginLoader* s_loader;
    // Belongs to the loader, so no test deletes it.
    static IPlugin* s_pPlugin;
    static CFakeOptionMap s_consoleOptions;
    // The console's plug-in manager: the file transfer plug-in's folders as a test sets them.
    static CFakePluginManager s_manager;
    // Qt parent of s_pWindow: deleting it deletes the page too, and both pointers then have to be
    // reset.
    static QWidget* s_pParent;
    static QWidget* s_pWindow;
};

QTemporaryDir* CsvConverterPlugin::s_settingsDir = nullptr;
QTranslator* CsvConverterPlugin::s_translator = nullptr;
QPluginLoader* CsvConverterPlugin::s_loader = nullptr;
IPlugin* CsvConverterPlugin::s_pPlugin = nullptr;
CFakeOptionMap CsvConverterPlugin::s_consoleOptions;
CFakePluginManager CsvConverterPlugin::s_manager;
QWidget* CsvConverterPlugin::s_pParent = nullptr;
QWidget* CsvConverterPlugin::s_pWindow = nullptr;

// Checks the fixed answers that the console gets from the plug-in before any file is involved: its
// identity, texts, version, icon and window.
TEST_F(CsvConverterPlugin, AnswersTheConsoleAsTheCsvConverter)
{
    QObject* pRoot = s_loader->instance();
    EXPECT_NE(qobject_cast<ICsvConverter*>(pRoot), nullptr);
    EXPECT_STREQ(s_pPlugin->GetName(), "CsvConverterPlugin");
    EXPECT_EQ(s_pPlugin->GetId(), QUuid(PluginIds::kCsvConverter));
    EXPECT_EQ(s_pPlugin->GetCaption(), QStringLiteral("CSV Conversion"));
    EXPECT_EQ(s_pPlugin->GetToolTip(), QStringLiteral("Opens CSV Conversion Plugin"));
    EXPECT_EQ(s_pPlugin->GetShortcut(), QStringLiteral("Ctrl+C"));
    EXPECT_TRUE(s_pPlugin->GetFeatures().isEmpty());
    EXPECT_FALSE(s_pPlugin->IsStartPlugin());
    EXPECT_FALSE(s_pPlugin->AcceptsEvent(nullptr));
    EXPECT_TRUE(s_pPlugin->CanClose());
    EXPECT_TRUE(s_pPlugin->GetCommandLineOptions().isEmpty());
    EXPECT_TRUE(s_pPlugin->GetInfoText().startsWith(QStringLiteral("<html><b>File Extension</b>")));
    // Starts at -1, so a part that GetVersion() leaves unset cannot pass for a 0.
    int version[4] = {-1, -1, -1, -1};
    s_pPlugin->GetVersion(version[0], version[1], version[2], version[3]);
    // The project version needs at least four parts separated by dots, as the loop reads the
    // entries 0 to 3.
    const QStringList project = QStringLiteral(DS_PROJECT_VERSION).split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(version[i], project.at(i).toInt()) << i;
    const QIcon icon = s_pPlugin->GetIcon();
    // QIcon may return a pixmap smaller than asked for but does not scale one up, so the exact
    // size shows that each mode has an image of at least 30 by 30.
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Selected, QIcon::Disabled})
        EXPECT_EQ(icon.pixmap(QSize(30, 30), mode, QIcon::Off).size(), QSize(30, 30)) << mode;
    // One window per plug-in object.
    EXPECT_EQ(s_pPlugin->GetMainWindow(&s_consoleOptions, nullptr, nullptr), Window());
}

// Follows options from their defaults through SetOption(), WriteSettings() and ReadSettings(),
// then looks at the stored key from outside the plug-in.
TEST_F(CsvConverterPlugin, SettingsLiveInTheGroupOfTheIdentifier)
{
    const QList<std::pair<const char*, QVariant>> defaults = {{"FileExtension", QStringLiteral("csv")},
                                                              {"FieldDelimiter", QStringLiteral(";")},
                                                              {"ShowCreated", false},
                                                              {"ShowModified", true},
                                                              {"ShowRead", false},
                                                              {"ShowStatus", false}};
    for (const auto& [name, value] : defaults)
        EXPECT_EQ(s_pPlugin->GetOption(QLatin1String(name)), value) << name;
    // Option names are case-sensitive; an unknown one gives an invalid QVariant.
    EXPECT_FALSE(s_pPlugin->GetOption(QStringLiteral("fileextension")).isValid());

    s_pPlugin->SetOption(QStringLiteral("FileExtension"), QStringLiteral("txt"));
    s_pPlugin->SetOption(QStringLiteral("FieldDelimiter"), QStringLiteral(","));
    s_pPlugin->SetOption(QStringLiteral("ShowRead"), true);
    s_pPlugin->WriteSettings();
    // Changes the value in memory after "txt" was written. When "txt" comes back below, it can
    // only have come from the stored settings.
    s_pPlugin->SetOption(QStringLiteral("FileExtension"), QStringLiteral("csv"));
    s_pPlugin->ReadSettings();
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("FileExtension")), QVariant(QStringLiteral("txt")));
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("FieldDelimiter")), QVariant(QStringLiteral(",")));
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("ShowRead")), QVariant(true));
    QSettings settings;
    // The group is the text form of the plug-in's identifier, which fixes the key under which
    // users' settings are found again.
    EXPECT_EQ(settings.value(s_pPlugin->GetId().toString() + QStringLiteral("/FileExtension")).toString(),
              QStringLiteral("txt"));

    // A stored delimiter that cannot separate fields gives way to ";".
    settings.setValue(s_pPlugin->GetId().toString() + QStringLiteral("/FieldDelimiter"), QStringLiteral("\""));
    // Writes the pending change out before the plug-in reads its settings.
    settings.sync();
    s_pPlugin->ReadSettings();
    EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("FieldDelimiter")), QVariant(QStringLiteral(";")));
}

TEST_F(CsvConverterPlugin, TheOptionsPageRefusesDelimitersThatCannotSeparateFields)
{
    // The page is made without a parent, so the test owns it and has to delete it.
    std::unique_ptr<QWidget> page(s_pPlugin->GetOptionsPage(nullptr));
    ASSERT_NE(page, nullptr);
    auto* pExtension = page->findChild<QLineEdit*>(QStringLiteral("m_pExtension"));
    auto* pDelimiter = page->findChild<QLineEdit*>(QStringLiteral("m_pDelimiter"));
    ASSERT_NE(pExtension, nullptr);
    ASSERT_NE(pDelimiter, nullptr);
    EXPECT_EQ(pExtension->text(), QStringLiteral("csv"));
    EXPECT_EQ(pDelimiter->text(), QStringLiteral(";"));
    EXPECT_EQ(pDelimiter->maxLength(), 1);
    EXPECT_TRUE(page->findChild<QCheckBox*>(QStringLiteral("m_pModified"))->isChecked());
    EXPECT_FALSE(page->findChild<QCheckBox*>(QStringLiteral("m_pStatus"))->isChecked());

    page->resize(420, 420);
    // mkpath also succeeds when the folder exists already.
    ASSERT_TRUE(QDir().mkpath(TestPaths::Screenshots()));
    EXPECT_TRUE(page->grab().save(TestPaths::Screenshots() + QStringLiteral("/csv_converter_options_page.png")));

    // The refused values run before the accepted ones: the checks expect option and field to fall
    // back to the default ";", which the first accepted value replaces. A quote or a line break
    // has its own meaning in CSV text, and U+20AC lies outside Latin-1, whereas U+00A7 in the next
    // loop lies inside it.
    for (const QString& refused :
         {QString(), QStringLiteral("\""), QStringLiteral("\n"), QStringLiteral("\r"), QString(QChar(0x20AC))}) {
        // Cleared in each round, so that the count of one box below belongs to this value alone.
        m_boxes.Clear();
        pDelimiter->setText(refused);
        ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "OnApply"));
        EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("FieldDelimiter")), QVariant(QStringLiteral(";")));
        ASSERT_EQ(m_boxes.Boxes().size(), 1u) << refused.toStdString();
        EXPECT_EQ(m_boxes.Boxes().front().icon, QMessageBox::Warning);
        EXPECT_TRUE(m_boxes.Boxes().front().text.endsWith(QStringLiteral("(540006)")));
        EXPECT_EQ(pDelimiter->text(), QStringLiteral(";"));
    }
    for (const QString& taken : {QStringLiteral(","), QStringLiteral("\t"), QString(QChar(0xA7))}) {
        m_boxes.Clear();
        pDelimiter->setText(taken);
        pExtension->setText(QStringLiteral("txt"));
        // One apply stores both fields, so the extension is checked along with the delimiter.
        ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "OnApply"));
        EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("FieldDelimiter")), QVariant(taken));
        EXPECT_EQ(s_pPlugin->GetOption(QStringLiteral("FileExtension")), QVariant(QStringLiteral("txt")));
        EXPECT_TRUE(m_boxes.Boxes().empty());
    }
}

// The page is handed over empty, as the console adds it: the window is made when the converter is
// announced as the current plug-in or the page is first shown (other events before are left out),
// and then lists the files as before.
TEST_F(CsvConverterPlugin, ThePageMakesItsWindowWhenTheConverterIsFirstNeeded)
{
    ASSERT_TRUE(Write(File(QStringLiteral("rack.csv")), Fixture("rack.csv")));
    for (const bool announced : {false, true}) {
        SCOPED_TRACE(announced ? "announced" : "shown");
        // Removes the page an earlier test may have left, since the plug-in keeps one page and
        // would hand that out again. Deleting null does nothing.
        delete s_pWindow;
        s_pParent = new QWidget;
        s_pWindow = s_pPlugin->GetMainWindow(&s_consoleOptions, &s_manager, s_pParent);
        ASSERT_NE(s_pWindow, nullptr);
        EXPECT_FALSE(LazyPages::IsContentMade(*s_pWindow));
        EXPECT_TRUE(s_pWindow->findChildren<QWidget*>().isEmpty());
        // Neither changed options nor the activation of another plug-in may make the window.
        QCoreApplication::postEvent(s_pWindow, new COptionChangedEvent);
        QCoreApplication::postEvent(s_pWindow, new CPluginActivatedEvent(QUuid(PluginIds::kFileTransfer)));
        // Delivers the events posted to this page at once, without a running event loop.
        QCoreApplication::sendPostedEvents(s_pWindow);
        EXPECT_FALSE(LazyPages::IsContentMade(*s_pWindow));

        if (announced) {
            QCoreApplication::postEvent(s_pWindow, new CPluginActivatedEvent(s_pPlugin->GetId()));
            QCoreApplication::sendPostedEvents(s_pWindow);
        } else {
            // Showing the parent shows the page as its child, which is the other way to trigger
            // the window.
            s_pParent->show();
        }
        EXPECT_TRUE(LazyPages::IsContentMade(*s_pWindow));
        QWidget* pContent = LazyPages::Content(s_pWindow);
        ASSERT_NE(pContent, nullptr);
        EXPECT_EQ(Column(Show(), QStringLiteral("File Name")), QStringList{"rack.csv"});
        EXPECT_EQ(Child<QComboBox>("m_pFileFormat")->itemText(0), QStringLiteral("CSV format (*.csv)"));
        // Listing files must not have replaced the window that was made on first need.
        EXPECT_EQ(LazyPages::Content(s_pWindow), pContent);
        // Takes the page with it. Both pointers are reset so that the next round, or the next
        // test, starts with a new page.
        delete s_pParent;
        s_pParent = nullptr;
        s_pWindow = nullptr;
    }
}

TEST_F(CsvConverterPlugin, TheWindowListsTheFilesOfTheChosenType)
{
    ASSERT_TRUE(Write(File(QStringLiteral("rack.csv")), Fixture("rack.csv")));
    // Sizes are chosen around the rounding up to whole KB: 91 bytes show as 1 KB, 1025 bytes as 2
    // KB, while 9216 and 10240 bytes are exactly 9 and 10 KB.
    ASSERT_TRUE(Write(File(QStringLiteral("small.csv")), RackOfSize("S", 1)));
    ASSERT_TRUE(Write(File(QStringLiteral("kiloplus.csv")), RackOfSize("K", 1025)));
    ASSERT_TRUE(Write(File(QStringLiteral("nine.csv")), RackOfSize("N", 9 * 1024)));
    ASSERT_TRUE(Write(File(QStringLiteral("ten.csv")), RackOfSize("T", 10 * 1024)));
    ASSERT_TRUE(Write(File(QStringLiteral("worklist.csv")), Fixture("worklist.csv")));
    ASSERT_TRUE(Write(File(QStringLiteral("old.csv")), Fixture("rack_version2.csv")));
    ASSERT_TRUE(Write(File(QStringLiteral("notes.txt")), "FileType;RackFile;1\n"));

    QTableWidget* pList = Show();
    auto* pFormat = Child<QComboBox>("m_pFileFormat");
    auto* pTypes = Child<QComboBox>("m_pFileTypes");
    EXPECT_EQ(pFormat->itemText(0), QStringLiteral("CSV format (*.csv)"));
    EXPECT_EQ(pFormat->itemText(1), QStringLiteral("Ondrivo format (*.xml)"));
    EXPECT_EQ(pTypes->count(), 3);
    EXPECT_EQ(pTypes->currentText(), QStringLiteral("Rack files"));
    EXPECT_TRUE(pTypes->isEnabled());
    EXPECT_EQ(HeaderLabels(pList), (QStringList{"#", "File Name", "Size", "Modified", ""}));
    EXPECT_EQ(Column(pList, QStringLiteral("File Name")),
              (QStringList{"kiloplus.csv", "nine.csv", "rack.csv", "small.csv", "ten.csv"}));
    EXPECT_EQ(Column(pList, QStringLiteral("#")), (QStringList{"1", "2", "3", "4", "5"}));
    // Seven files end in .csv: five are rack files, and worklist.csv and old.csv are ignored.
    // notes.txt has another extension and is not counted at all.
    EXPECT_EQ(Footer(), QStringLiteral("5 file(s) found, 2 file(s) ignored."));
    EXPECT_EQ(Column(pList, QStringLiteral("Size")), (QStringList{"2 KB", "9 KB", "1 KB", "1 KB", "10 KB"}));

    // Sorted by size as numbers; "#" keeps that order and renumbers.
    pList->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    // Setting the indicator is not a click, so the slot for the click is called by name.
    ASSERT_TRUE(QMetaObject::invokeMethod(Content(), "headerClicked", Q_ARG(int, 2)));
    // Sorted as text, "10 KB" would come before "2 KB"; this is why the list holds both sizes.
    EXPECT_EQ(Column(pList, QStringLiteral("Size")), (QStringList{"1 KB", "1 KB", "2 KB", "9 KB", "10 KB"}));
    ASSERT_TRUE(QMetaObject::invokeMethod(Content(), "headerClicked", Q_ARG(int, 0)));
    EXPECT_EQ(Column(pList, QStringLiteral("Size")), (QStringList{"1 KB", "1 KB", "2 KB", "9 KB", "10 KB"}));
    EXPECT_EQ(Column(pList, QStringLiteral("#")), (QStringList{"1", "2", "3", "4", "5"}));

    // The buttons follow the selection and the format.
    auto* pFromCsv = Child<QPushButton>("m_pConvertFromCsv");
    auto* pToCsv = Child<QPushButton>("m_pConvertToCsv");
    // Without a selection there is nothing to convert in either direction.
    EXPECT_FALSE(pFromCsv->isEnabled());
    EXPECT_FALSE(pToCsv->isEnabled());
    Select({QStringLiteral("rack.csv")});
    EXPECT_TRUE(pFromCsv->isEnabled());
    EXPECT_FALSE(pToCsv->isEnabled());

    ASSERT_TRUE(QDir().mkpath(TestPaths::Screenshots()));
    EXPECT_TRUE(Window()->grab().save(TestPaths::Screenshots() + QStringLiteral("/csv_converter_window.png")));
    {
        // As users see it: in the console's main window.
        CConsoleHost console;
        console.Show(Window());
        EXPECT_TRUE(console.SaveScreenshot(QStringLiteral("csv_converter_page.png")));
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
    }

    // Work lists.
    pList = Show(0, 1);
    EXPECT_EQ(Column(pList, QStringLiteral("File Name")), QStringList{"worklist.csv"});
    // The same seven .csv files, counted for the other type: one work list and six ignored.
    EXPECT_EQ(Footer(), QStringLiteral("1 file(s) found, 6 file(s) ignored."));

    // The Ondrivo format offers rack files only.
    pList = Show(1, 0);
    EXPECT_EQ(pTypes->count(), 1);
    EXPECT_FALSE(pTypes->isEnabled());
    EXPECT_EQ(pList->rowCount(), 0);
    // The folder holds no .xml file, so there is none to ignore either.
    EXPECT_EQ(Footer(), QStringLiteral("0 file(s) found, 0 file(s) ignored."));
}

TEST_F(CsvConverterPlugin, ConvertingAsksBeforeReplacingAndReportsWhatFailed)
{
    ASSERT_TRUE(Write(File(QStringLiteral("rack.csv")), Fixture("rack.csv")));
    ASSERT_TRUE(Write(File(QStringLiteral("broken.csv")), Fixture("rack_bad_state.csv")));
    Show();
    // A converted rack file does not take the name of its CSV file, unlike the way back, where
    // unsigned.xml becomes unsigned.csv. The tests therefore spell the output name out.
    const QString output = File(QStringLiteral("RackFile_R_IA==_01_Lw==__5A==_.xml"));

    // One file that fails: only its report.
    Select({QStringLiteral("broken.csv")});
    Child<QPushButton>("m_pConvertFromCsv")->click();
    EXPECT_EQ(BoxCodes(), QStringList{"540002"});
    EXPECT_EQ(m_boxes.Boxes().front().icon, QMessageBox::Critical);
    EXPECT_TRUE(m_boxes.Boxes().front().text.contains(QStringLiteral("broken.csv")))
        << m_boxes.Boxes().front().text.toStdString();

    // Two files, one failing: its report and the summary.
    m_boxes.Clear();
    Select({QStringLiteral("rack.csv"), QStringLiteral("broken.csv")});
    Child<QPushButton>("m_pConvertFromCsv")->click();
    // The failing file does not stop the other one: a report for broken.csv, then one summary for
    // the run.
    EXPECT_EQ(BoxCodes(), (QStringList{"540002", "540003"}));
    EXPECT_EQ(m_boxes.Boxes().back().icon, QMessageBox::Information);
    EXPECT_TRUE(QFileInfo::exists(output));

    // Replacing the output is asked first; declined, nothing else shows and the file stays.
    ASSERT_TRUE(Write(output, "kept"));
    m_boxes.Clear();
    m_boxes.AnswerQuestions(QMessageBox::No);
    Select({QStringLiteral("rack.csv")});
    Child<QPushButton>("m_pConvertFromCsv")->click();
    // The question is the only box: a run in which the user declined the single file ends without
    // a summary.
    EXPECT_EQ(BoxCodes(), QStringList{"540001"});
    EXPECT_EQ(m_boxes.Boxes().front().icon, QMessageBox::Question);
    EXPECT_EQ(Read(output), QByteArray("kept"));

    m_boxes.Clear();
    m_boxes.AnswerQuestions(QMessageBox::Yes);
    // Clicked without a new Select(), so the selection has to survive the declined run.
    Child<QPushButton>("m_pConvertFromCsv")->click();
    EXPECT_EQ(BoxCodes(), (QStringList{"540001", "540003"}));
    EXPECT_TRUE(Read(output).startsWith("<?xml"));
}

// Makes a signed rack file with the plug-in itself, derives an unsigned and a tampered copy, and
// converts them back to CSV.
TEST_F(CsvConverterPlugin, ARackWithoutValidSignatureIsConvertedOnlyWhenTheUserSaysSo)
{
    ASSERT_TRUE(Write(File(QStringLiteral("rack.csv")), Fixture("rack.csv")));
    Show();
    Select({QStringLiteral("rack.csv")});
    Child<QPushButton>("m_pConvertFromCsv")->click();
    const QString signedXml = QString::fromUtf8(Read(File(QStringLiteral("RackFile_R_IA==_01_Lw==__5A==_.xml"))));
    // The signature stands in an XML comment after the document. Cutting the text at the line
    // break before that comment leaves the rack data without a signature.
    ASSERT_TRUE(Write(File(QStringLiteral("unsigned.xml")),
                      signedXml.left(signedXml.indexOf(QStringLiteral("\n<!--"))).toUtf8()));
    QString tampered = signedXml;
    // Changes the data but keeps the signature. The replaced text must occur in the fixture; if it
    // did not, the copy would stay valid and no question would come.
    tampered.replace(QStringLiteral("Tube rack 24"), QStringLiteral("Tube rack 48"));
    ASSERT_TRUE(Write(File(QStringLiteral("tampered.xml")), tampered.toUtf8()));
    QTableWidget* pList = Show(1, 0);
    EXPECT_EQ(Column(pList, QStringLiteral("File Name")),
              (QStringList{"RackFile_R_IA==_01_Lw==__5A==_.xml", "tampered.xml", "unsigned.xml"}));

    // The question says in words what is wrong with the signature.
    m_boxes.AnswerQuestions(QMessageBox::No);
    for (const auto& [name, text] :
         {std::pair{"unsigned.xml", "The signature of the rack file unsigned.xml is missing."},
          std::pair{"tampered.xml", "The signature of the rack file tampered.xml is invalid."}}) {
        m_boxes.Clear();
        Select({QLatin1String(name)});
        Child<QPushButton>("m_pConvertToCsv")->click();
        EXPECT_EQ(BoxCodes(), QStringList{"540005"});
        ASSERT_FALSE(m_boxes.Boxes().empty());
        EXPECT_TRUE(m_boxes.Boxes().front().text.startsWith(QLatin1String(text)))
            << m_boxes.Boxes().front().text.toStdString();
        // Pressing Enter without reading must not convert the file, so No is the default.
        EXPECT_EQ(m_boxes.Boxes().front().defaultButton, QStringLiteral("No"));
    }
    EXPECT_FALSE(QFileInfo::exists(File(QStringLiteral("unsigned.csv"))));

    m_boxes.Clear();
    m_boxes.AnswerQuestions(QMessageBox::Yes);
    // One unsigned and one signed file: a single question shows that the valid signature passes
    // without asking.
    Select({QStringLiteral("unsigned.xml"), QStringLiteral("RackFile_R_IA==_01_Lw==__5A==_.xml")});
    Child<QPushButton>("m_pConvertToCsv")->click();
    EXPECT_EQ(BoxCodes(), (QStringList{"540005", "540003"}));
    EXPECT_TRUE(Read(File(QStringLiteral("unsigned.csv"))).startsWith("\"FileType\";\"RackFile\";\"1\"\n"));
    EXPECT_TRUE(QFileInfo::exists(File(QStringLiteral("RackFile_R_IA==_01_Lw==__5A==_.csv"))));
}

TEST_F(CsvConverterPlugin, ChangedOptionsReachTheWindowWithTheConsoleEvent)
{
    ASSERT_TRUE(Write(File(QStringLiteral("rack.txt")), Fixture("rack.csv")));
    ASSERT_TRUE(Write(File(QStringLiteral("rack.csv")), Fixture("rack.csv")));
    // Starts on the second type, so that the checks below can tell a kept choice from a reset to
    // the first entry.
    QTableWidget* pList = Show(0, 1);
    s_pPlugin->SetOption(QStringLiteral("FileExtension"), QStringLiteral("txt"));
    s_pPlugin->SetOption(QStringLiteral("ShowStatus"), true);
    s_pPlugin->SetOption(QStringLiteral("ShowCreated"), true);
    // SetOption() changes the plug-in's options; the window takes them over when this event
    // arrives.
    QCoreApplication::postEvent(Window(), new COptionChangedEvent);
    QCoreApplication::sendPostedEvents(Window());
    auto* pFormat = Child<QComboBox>("m_pFileFormat");
    EXPECT_EQ(pFormat->itemText(0), QStringLiteral("CSV format (*.txt)"));
    EXPECT_EQ(pFormat->currentIndex(), 0);
    EXPECT_EQ(Child<QComboBox>("m_pFileTypes")->currentText(), QStringLiteral("Work list"));
    // pList was fetched before the event, so the table is kept and only its columns change:
    // Created goes before Modified, and Status after it.
    EXPECT_EQ(HeaderLabels(pList), (QStringList{"#", "File Name", "Size", "Created", "Modified", "Status", ""}));
    // The new extension applies at once, but rack.txt is a rack file and the type is still the
    // work list.
    EXPECT_EQ(pList->rowCount(), 0);

    Child<QComboBox>("m_pFileTypes")->setCurrentIndex(0);
    ASSERT_TRUE(QMetaObject::invokeMethod(Content(), "on_m_pFileTypes_activated", Q_ARG(int, 0)));
    EXPECT_EQ(Column(pList, QStringLiteral("File Name")), QStringList{"rack.txt"});
    EXPECT_EQ(Column(pList, QStringLiteral("Status")), QStringList{"unknown"});
}

// The folder the folder dialog shows when Browse is clicked (the dialog is closed unanswered).
QString BrowseFolder(QAbstractButton* pBrowse)
{
    QString shown;
    // Has to be queued before the click, because click() does not return while the dialog is open.
    // The timer fires in the dialog's own event loop, and capturing by reference works because
    // this function is still waiting in click() then.
    QTimer::singleShot(0, [&shown] {
        auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // With no QFileDialog active, the result stays empty and the caller's comparison fails.
        if (!pDialog)
            return;
        shown = QDir::cleanPath(pDialog->directory().absolutePath());
        // Ends the dialog's event loop, so that click() returns.
        pDialog->reject();
    });
    pBrowse->click();
    return shown;
}

// Browse prefers the work list folder named by the file transfer plug-in and falls back to the
// folder listed when that folder is unset or does not exist.
TEST_F(CsvConverterPlugin, TheFolderDialogOpensInTheWorkListFolderOfTheFileTransferPlugin)
{
    const QUuid fileTransfer(PluginIds::kFileTransfer);
    Show();
    auto* pBrowse = Child<QAbstractButton>("m_pBrowse");
    ASSERT_NE(pBrowse, nullptr);
    const QString workLists = File(QStringLiteral("local/WORKLIST"));
    ASSERT_TRUE(QDir().mkpath(workLists));

    // The local work list folder, where the CSV files are kept, not the process's working folder.
    s_manager.SetPluginOption(fileTransfer, QLatin1String(FileTransferOptions::WORKLIST), workLists);
    EXPECT_EQ(BrowseFolder(pBrowse), QDir::cleanPath(workLists));
    // A closed dialog chooses nothing: the window still lists its folder.
    EXPECT_EQ(Child<QLineEdit>("m_pDir")->text(), m_folder.path());

    // Without that folder (no file transfer plug-in, or the folder is not there): the folder listed.
    s_manager.SetPluginOption(fileTransfer, QLatin1String(FileTransferOptions::WORKLIST),
                              File(QStringLiteral("missing")));
    EXPECT_EQ(BrowseFolder(pBrowse), QDir::cleanPath(m_folder.path()));
    // An invalid QVariant stands for the option not being there. It also leaves the shared manager
    // without a folder for the tests that follow.
    s_manager.SetPluginOption(fileTransfer, QLatin1String(FileTransferOptions::WORKLIST), QVariant());
    EXPECT_EQ(BrowseFolder(pBrowse), QDir::cleanPath(m_folder.path()));
}
// A window made while the file transfer plug-in names its local work list folder: the field starts
// on that folder and lists it, and follows the option until a folder is chosen; without the
// option it names the process's current folder.
TEST_F(CsvConverterPlugin, TheFolderFieldStartsOnTheWorkListFolderAndNamesWhatIsListed)
{
    const QUuid fileTransfer(PluginIds::kFileTransfer);
    const QString workLists = File(QStringLiteral("local/Worklists"));
    const QString racks = File(QStringLiteral("local/RackFiles"));
    ASSERT_TRUE(QDir().mkpath(workLists));
    ASSERT_TRUE(QDir().mkpath(racks));
    ASSERT_TRUE(Write(workLists + QStringLiteral("/rack.csv"), Fixture("rack.csv")));
    ASSERT_TRUE(Write(racks + QStringLiteral("/other.csv"), Fixture("rack.csv")));
    // Local to this test, so the pages made with it must be gone before it is destroyed; the
    // delete at the end sees to that.
    CFakePluginManager manager;
    manager.SetPluginOption(fileTransfer, QLatin1String(FileTransferOptions::WORKLIST), workLists);

    // The suite's window goes; this test's window is made with its own plug-in manager.
    delete s_pWindow;
    // Makes Window() create a new shared page for the next test instead of using the deleted one.
    s_pWindow = nullptr;
    QWidget parent;
    QWidget* pWindow = s_pPlugin->GetMainWindow(&s_consoleOptions, &manager, &parent);
    ASSERT_NE(LazyPages::Content(pWindow), nullptr);
    auto* pDir = pWindow->findChild<QLineEdit*>(QStringLiteral("m_pDir"));
    auto* pList = pWindow->findChild<QTableWidget*>(QStringLiteral("m_pList"));
    ASSERT_TRUE(pDir && pList);
    EXPECT_EQ(pDir->text(), QDir::toNativeSeparators(workLists));
    parent.resize(1040, 560);
    parent.show();
    pWindow->setGeometry(0, 0, 1040, 560);
    pWindow->show();
    // Nothing was typed or chosen before: the listing comes from the start folder alone.
    EXPECT_EQ(Column(pList, QStringLiteral("File Name")), QStringList{"rack.csv"});
    {
        // As users see it: in the console's main window, the field naming the folder listed.
        CConsoleHost console;
        console.Show(pWindow);
        EXPECT_TRUE(console.SaveScreenshot(QStringLiteral("csv_converter_start_folder.png")));
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
    }

    // Captures the pointer by value, so it serves the first page only and must not be called once
    // that page is deleted below.
    const auto optionsChanged = [pWindow] {
        QCoreApplication::postEvent(pWindow, new COptionChangedEvent);
        QCoreApplication::sendPostedEvents(pWindow);
    };
    manager.SetPluginOption(fileTransfer, QLatin1String(FileTransferOptions::WORKLIST), racks);
    optionsChanged();
    EXPECT_EQ(pDir->text(), QDir::toNativeSeparators(racks));
    EXPECT_EQ(Column(pList, QStringLiteral("File Name")), QStringList{"other.csv"});

    // A chosen folder stays.
    pDir->setText(workLists);
    manager.SetPluginOption(fileTransfer, QLatin1String(FileTransferOptions::WORKLIST), racks);
    optionsChanged();
    EXPECT_EQ(pDir->text(), workLists);

    // Without the option: the process's current folder, named in the field.
    delete pWindow;
    // The page was deleted first because the plug-in keeps a single page; the new one then reads
    // the option while it is unset.
    manager.SetPluginOption(fileTransfer, QLatin1String(FileTransferOptions::WORKLIST), QVariant());
    pWindow = s_pPlugin->GetMainWindow(&s_consoleOptions, &manager, &parent);
    LazyPages::Content(pWindow);
    pDir = pWindow->findChild<QLineEdit*>(QStringLiteral("m_pDir"));
    ASSERT_NE(pDir, nullptr);
    EXPECT_EQ(pDir->text(), QDir::toNativeSeparators(QDir::currentPath()));
    // Deleted before parent and manager go out of scope. The plug-in is left without a page, which
    // matches the null in s_pWindow.
    delete pWindow;
}
}
