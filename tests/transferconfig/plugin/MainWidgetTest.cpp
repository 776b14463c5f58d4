// The configuration page: the repair at the first activation, the switches, the instrument
// list, saving with the folders and the enciphered password, showing without writing back,
// the automatic save, the root directory change, the log, the test page and the connection test.

#include "PageFixture.h"
#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/CConsoleHost.h"
#include "tests/transferconfig/SchemaValidation.h"

#include "core/paths/CApplicationPath.h"
#include "core/xmlbinding/CFileStorage.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "editor/managers/log/CEditorLog.h"
#include "transferconfig/plugin/PluginLog.h"

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTcpServer>
#include <QTranslator>

using SBox = CMessageBoxRecorder::SBox;

namespace MainWidgetTests
{
// Drives the configuration page through its widgets, as a user would, and checks the edited
// configuration, the files written, the message boxes and the log lines. Activate() makes the page
// load and repair its configuration; resetting m_pPage and calling Activate() again stands for
// opening the page anew on what the disk holds. m_boxes records the boxes and gives the answers
// prepared for them, so tests clear it before the click whose boxes they count. kSevenRows is the
// row order after a repair with both rack file switches off.
const QStringList kSevenRows = {QStringLiteral("export/Worklists"),
                                QStringLiteral("import/Logfiles"),
                                QStringLiteral("import/StartBatchConfirmation/SP"),
                                QStringLiteral("import/Results/SP"),
                                QStringLiteral("import/Results/AS"),
                                QStringLiteral("import/CyclerExport"),
                                QStringLiteral("import/LoadingInformation")};

// "yyyy-MM-dd hh:mm:ss" + level + "FileTransferConfiguration: " + text
const QRegularExpression
    kLogLine(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d (ERROR|INFO ) FileTransferConfiguration: (.*)$)"));

// The "-" makes pdftotext write to standard output, from where the text is read. If the program
// cannot be run or takes longer than 30 seconds, the result is empty and a search in it fails the
// test.
QString PdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    return process.waitForFinished(30000) ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

// The password as stored: Base64 of the Base64 text of the AES form; deciphered by openssl.
QString DecipherWithOpenssl(const QString& stored, const char* keyHex)
{
    QProcess process;
    // The stored text has two Base64 layers. fromBase64 below takes off the outer one, and -base64
    // lets openssl take off the inner one; -A tells it that the text is one line without breaks.
    process.start(QStringLiteral("openssl"),
                  {QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-128-ecb"), QStringLiteral("-K"),
                   QLatin1String(keyHex), QStringLiteral("-base64"), QStringLiteral("-A")});
    process.write(QByteArray::fromBase64(stored.toLatin1()));
    // openssl reads up to the end of its input, so without closing the channel it would go on
    // waiting until the 30 seconds are over.
    process.closeWriteChannel();
    // A failed run gives a marker text instead of an empty string, so that the comparison in the
    // test shows at once what went wrong.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<openssl failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Adds to the page fixture the steps that several tests share: entering an instrument, bringing
// about a save that succeeds in part, and reading the instrument list as shown.
class ConfigurationPage : public CPageFixture
{
protected:
    // Types into the three fields and clicks Add. It does not check the result: a refused entry
    // leaves a box in m_boxes and no new row, so callers that care look there.
    void AddInstrument(const QString& name, const QString& port, const QString& password = QString())
    {
        Page().m_dfInstrument->setText(name);
        Page().m_dfPort->setText(port);
        Page().m_dfPassword->setText(password);
        Page().m_pbAddInstrument->click();
    }
    // Saves a new instrument while a folder has the name of the service's settings file: the
    // page says "Saved in part".
    void SaveWhileAFolderHasTheSettingsName()
    {
        // mkpath makes a folder at the full path of the settings file, so no file of that name can
        // be written while it stands.
        ASSERT_TRUE(QDir().mkpath(ServiceSettingsPath()));
        // The old page goes first, so that Activate() works on a new one that has met the obstacle
        // from the start.
        m_pPage.reset();
        Activate();
        AddInstrument(QStringLiteral("sp-1"), QStringLiteral("80"));
        // Drops the boxes of the activation and of adding, so that those counted below come from
        // Save alone.
        m_boxes.Clear();
        Page().m_pbSaveConfiguration->click();
        ASSERT_EQ(m_boxes.Titled(QStringLiteral("Saved in part")).size(), 1u) << qPrintable(m_boxes.Texts().join('|'));
    }
    // Returns the first column from top to bottom. Its texts have the form "name (port)", which
    // lets a test compare what the user sees with what it entered.
    QStringList TableRows() const
    {
        QStringList rows;
        for (int row = 0; row < m_pPage->m_lbInstruments->rowCount(); ++row)
            rows << m_pPage->m_lbInstruments->item(row, 0)->text();
        return rows;
    }
};

TEST_F(ConfigurationPage, TheFirstActivationOnAnEmptyRootRepairsTheConfiguration)
{
    // Set before Activate(), because the repair takes the console's time-out. 7000 differs from
    // the 5000 used without this option, so the check below can tell the two apart.
    m_console.SetOption(QStringLiteral("ReadTimeout"), 7000);
    Activate();
    const CFileTransferAgentConfiguration& edited = Page().GetEditedConfiguration();
    EXPECT_EQ(Rows(), kSevenRows);
    EXPECT_EQ(edited.GetBaseDirectory(), Home() + QStringLiteral("/data/instruments"));
    EXPECT_EQ(edited.GetSentDirectory(), QStringLiteral("sent"));
    EXPECT_EQ(edited.GetFailedDirectory(), QStringLiteral("failed"));
    EXPECT_EQ(edited.GetNumberOfRetries(), 3);
    EXPECT_EQ(edited.GetReadTimeoutMs(), 7000u);
    EXPECT_EQ(edited.GetMaxTransferSize(), 102400);
    // The repair counts as a change even though the user has done nothing: Save is offered, and no
    // file appears until it is used.
    EXPECT_TRUE(Page().HasUnsavedChanges());
    EXPECT_TRUE(Page().m_pbSaveConfiguration->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(ConfigurationPath()));
    // Which files leave the instrument is not the user's choice here.
    EXPECT_FALSE(Page().m_cbDeleteElectronicRecordsOnSuccessfulTransfer->isEnabled());

    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 1);
    const QRegularExpressionMatch line = kLogLine.match(lines[0]);
    ASSERT_TRUE(line.hasMatch()) << qPrintable(lines[0]);
    // The level is padded to five characters, hence the blank after INFO.
    EXPECT_EQ(line.captured(1), QStringLiteral("INFO "));
    EXPECT_EQ(line.captured(2),
              QStringLiteral("PluginFileTransferConfiguration::LoadConfiguration: Configuration file '%1' does not "
                             "exist. Using defaults.")
                  .arg(ConfigurationPath()));
}

TEST_F(ConfigurationPage, AFileThatCannotBeReadLeavesTheRepairedDefaults)
{
    QDir().mkpath(Home() + QStringLiteral("/data"));
    QFile broken(ConfigurationPath());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The text breaks off inside an element, so the file exists but cannot be parsed. This leads
    // to the reading error and not to the "does not exist" line of the test above.
    broken.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FileTransferAgentConfiguration Type=\"Object\" "
                 "Class =\"CFileTransferAgentConfiguration\">\n<InstrumentConfiguration Type=\"Object\"");
    broken.close();
    Activate();
    EXPECT_EQ(Rows(), kSevenRows);
    EXPECT_TRUE(Page().GetEditedConfiguration().GetInstruments().empty());
    // Without the console's read time-out the broker's default applies, never "no limit".
    EXPECT_EQ(Page().GetEditedConfiguration().GetReadTimeoutMs(), 5000u);
    EXPECT_TRUE(Page().HasUnsavedChanges());
    const QStringList lines = LogLines();
    ASSERT_GE(lines.size(), 2);
    // The lines are counted from the end, so earlier log lines do not matter: first the reading
    // error, then the text of the box as the last line.
    EXPECT_TRUE(lines[lines.size() - 2].contains(
        QStringLiteral(" ERROR FileTransferConfiguration: PluginFileTransferConfiguration::LoadConfiguration: Error "
                       "when reading from "
                       "file '%1'. No configuration loaded.")
            .arg(ConfigurationPath())));
    // The user is told, before anything is written over the file; the log holds what the box said.
    EXPECT_EQ(m_boxes.Titled(QStringLiteral("Configuration not read")).size(), 1u);
    EXPECT_TRUE(lines.last().contains(QStringLiteral(" ERROR FileTransferConfiguration: Configuration not read: ")))
        << qPrintable(lines.last());
}

TEST_F(ConfigurationPage, TheSwitchesRebuildTheRowsOfCoreModule)
{
    Activate();
    Page().m_cbTransferRackfilesFromPCToInstrument->click();
    Page().m_cbTransferRackfilesFromInstrumentToPC->click();
    QStringList nine = kSevenRows;
    // Inserting at 1 and then at 2 gives Worklists, export/RackFiles, import/RackFiles, Logfiles,
    // which is the order the page has to produce.
    nine.insert(1, QStringLiteral("export/RackFiles"));
    nine.insert(2, QStringLiteral("import/RackFiles"));
    EXPECT_EQ(Rows(), nine);
    EXPECT_TRUE(Row(FT_PLATEFILE).IsFromPcToInstrument());

    Page().m_cbPrintingResultfilesEnabled->click();
    Page().m_comboOrientationResultfiles->setCurrentText(QStringLiteral("Portrait"));
    Page().m_cbPrintingLoadingInformationEnabled->click();
    // One checkbox and one orientation box serve both result types, so a change has to reach both
    // rows. Loading information is switched separately and keeps its landscape setting.
    for (EFileType type : {FT_SAMPLETRACK, FT_RESULT_AS}) {
        EXPECT_TRUE(Row(type).GetPrintHtmlFiles()) << type;
        EXPECT_EQ(Row(type).GetPrinterOrientation(), ORIENTATION_PORTRAIT) << type;
    }
    EXPECT_TRUE(Row(FT_LOADING_INFORMATION_AS).GetPrintHtmlFiles());
    EXPECT_EQ(Row(FT_LOADING_INFORMATION_AS).GetPrinterOrientation(), ORIENTATION_LANDSCAPE);

    Page().m_cbTransferRackfilesFromPCToInstrument->click();
    // Index 1 is the export row of the rack files; the import row moves up into its place.
    nine.removeAt(1);
    EXPECT_EQ(Rows(), nine);
}

TEST_F(ConfigurationPage, AddChecksTheFieldsAndRemoveTakesTheSelectedRows)
{
    Activate();
    struct Case
    {
        const char* name;
        const char* port;
        const char* box; // title of the box shown, or null when the instrument is added
    };
    // Ports run from 1 to 65535, and both ends are among the accepted cases, with 0 and 65536 just
    // outside. An empty port is accepted and means 80. The name becomes a folder below the base
    // directory, so "../etc" is refused. The same name may be entered twice, as the last case
    // shows with another port.
    const Case cases[] = {
        {"", "80", "Cannot add instrument"},
        {"", "", "Cannot add instrument"},
        {"sp-1", "0", "Invalid port number"},
        {"sp-1", "65536", "Invalid port number"},
        {"sp-1", "8a", "Invalid port number"},
        {"../etc", "80", "Cannot add instrument"},
        {"sp-1", "", nullptr},
        {"sp-2", "65535", nullptr},
        {"sp-1", "1", nullptr},
    };
    QStringList expected;
    for (const Case& c : cases) {
        m_boxes.Clear();
        AddInstrument(QString::fromUtf8(c.name), QString::fromUtf8(c.port), QStringLiteral("pw"));
        if (c.box) {
            ASSERT_EQ(m_boxes.Boxes().size(), 1u) << c.name << " " << c.port;
            EXPECT_EQ(m_boxes.Boxes()[0].title, QLatin1String(c.box));
        } else {
            EXPECT_TRUE(m_boxes.Boxes().empty());
            // The list shows the default in place of an empty port, so {"sp-1", ""} appears as
            // "sp-1 (80)".
            expected << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(c.name),
                                                      *c.port ? QString::fromUtf8(c.port) : QStringLiteral("80"));
            EXPECT_TRUE(Page().m_dfInstrument->text().isEmpty());
        }
    }
    EXPECT_EQ(TableRows(), expected);
    // The user enters just name, port and password. The page adds the type, the user name, and the
    // instrument's name as the host name of the credential.
    const CInstrumentConfiguration& first = Page().GetEditedConfiguration().GetInstruments().front();
    EXPECT_EQ(first.GetInstrumentTypeName(), QStringLiteral("CoreModule"));
    EXPECT_EQ(first.GetCredential().GetHostname(), QStringLiteral("sp-1"));
    EXPECT_EQ(first.GetCredential().GetUsername(), QStringLiteral("FileTransfer"));
    EXPECT_EQ(first.GetCredential().GetPassword(), QStringLiteral("pw"));

    // A letter outside Latin shows the field's warning and stops "Add", Return included.
    Page().m_dfInstrument->setText(QString::fromUtf8("M\xc3\xbcnchen"));
    EXPECT_FALSE(Page().m_pbAddInstrument->isEnabled());
    // isHidden() tells the button's own state; isVisible() would also depend on whether the page
    // around it is on the screen.
    EXPECT_FALSE(Page().pBtnWarnInstrument->isHidden());
    // Return in the field does not go through the disabled button, so the signal is raised
    // directly to show that this way of adding is stopped as well.
    ASSERT_TRUE(QMetaObject::invokeMethod(Page().m_dfInstrument, "returnPressed"));
    EXPECT_EQ(TableRows(), expected);
    m_boxes.Clear();
    Page().pBtnWarnInstrument->click();
    ASSERT_EQ(m_boxes.Titled(QStringLiteral("Invalid Instrument Name")).size(), 1u);
    EXPECT_TRUE(m_boxes.Boxes()[0].text.startsWith(
        QStringLiteral("Input value cannot be empty and cannot contain non-latin characters")))
        << qPrintable(m_boxes.Boxes()[0].text);
    // An empty field takes the warning away and enables Add again; an empty name is then refused
    // by a box on the click, as in the first two cases.
    Page().m_dfInstrument->clear();
    EXPECT_TRUE(Page().m_pbAddInstrument->isEnabled());
    EXPECT_TRUE(Page().pBtnWarnInstrument->isHidden());

    // Rows 0 and 2, selected in that order: both go, whatever the order of removal.
    QTableWidget* table = Page().m_lbInstruments;
    // The list now holds sp-1 (80), sp-2 (65535) and sp-1 (1). Removing row 0 moves row 2 to place
    // 1, so a removal that went on with the old row numbers would miss it. Row 1, sp-2, has to be
    // the one that stays.
    table->selectionModel()->select(table->model()->index(0, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->selectionModel()->select(table->model()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Page().m_pbRemoveInstrument->click();
    EXPECT_EQ(TableRows(), QStringList{expected[1]});
    ASSERT_EQ(Page().GetEditedConfiguration().GetInstruments().size(), 1u);
    EXPECT_EQ(Page().GetEditedConfiguration().GetInstruments()[0].GetInstrumentName(), QStringLiteral("sp-2"));
    // A second click finds no selected row and must not fall back on the remaining one.
    Page().m_pbRemoveInstrument->click();
    EXPECT_EQ(TableRows(), QStringList{expected[1]});
}

TEST_F(ConfigurationPage, SaveWritesTheFoldersAndAValidFileWhosePasswordDeciphers)
{
    Activate();
    AddInstrument(QStringLiteral("ondrivo-7"), QStringLiteral("8080"), QStringLiteral("S3cret pass"));
    // Printing is switched on for the result files, which is why the two Results folders get a
    // "printed" folder below, while LoadingInformation, not printed, gets none.
    Page().m_cbPrintingResultfilesEnabled->click();
    Page().m_pbSaveConfiguration->click();

    ASSERT_TRUE(QFileInfo::exists(ConfigurationPath()));
    EXPECT_FALSE(Page().HasUnsavedChanges());
    EXPECT_FALSE(Page().m_pbSaveConfiguration->isEnabled());
    const QString instrument = Home() + QStringLiteral("/data/instruments/ondrivo-7/");
    for (const QString& folder :
         kSevenRows
             + QStringList{QStringLiteral("sent"), QStringLiteral("failed"),
                           QStringLiteral("import/Results/SP/printed"), QStringLiteral("import/Results/AS/printed")})
        EXPECT_TRUE(QFileInfo(instrument + folder).isDir()) << qPrintable(folder);
    EXPECT_FALSE(QFileInfo::exists(instrument + QStringLiteral("import/LoadingInformation/printed")));
    // The validator returns its complaints as a list, so an empty list means that the file fits
    // the installed schema.
    EXPECT_EQ(SchemaValidation::ValidateWithLibxml2(SchemaValidation::InstalledSchema(), ConfigurationPath()),
              QStringList());

    QFile file(ConfigurationPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(text.contains(QStringLiteral("S3cret")));
    const QRegularExpressionMatch stored =
        QRegularExpression(QStringLiteral("<Password Type=\"String\">([^<]*)</Password>")).match(text);
    ASSERT_TRUE(stored.hasMatch());
    // Deciphering with openssl keeps the check independent of the program's own cipher code: an
    // error made alike in both its directions would otherwise go unnoticed.
    EXPECT_EQ(DecipherWithOpenssl(stored.captured(1), CTestKey::HEX), QStringLiteral("S3cret pass"));

    // The service learns the root directory from its own settings file, so saving has to write
    // there as well as into the configuration.
    const QSettings service(ServiceSettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(service.value(QStringLiteral("RootDir")).toString(), Home());
    EXPECT_TRUE(LogLines().last().endsWith(
        QStringLiteral("INFO  FileTransferConfiguration: Root directory saved to registry.")));

    // Another page on the same root reads what was saved and holds no unsaved changes.
    const CFileTransferAgentConfiguration saved = Page().GetEditedConfiguration();
    // saved is a copy, so it is still there for the comparison when the page it came from is gone.
    m_pPage.reset();
    Activate();
    EXPECT_TRUE(Page().GetEditedConfiguration() == saved);
    EXPECT_FALSE(Page().HasUnsavedChanges());
    EXPECT_EQ(Page().GetEditedConfiguration().GetInstruments()[0].GetCredential().GetPassword(),
              QStringLiteral("S3cret pass"));

    // It holds the enciphered passwords: neither its group nor others read or write it (0x0066).
    EXPECT_EQ(int(QFileInfo(ConfigurationPath()).permissions() & 0x0066), 0);
}

TEST_F(ConfigurationPage, ShowingAConfigurationWritesNothingBack)
{
    // Only the AS result rows print, and the polling interval is below the time edit's minimum.
    CFileTransferAgentConfiguration file;
    // The file is repaired before it is written, so that the page finds nothing to repair.
    // Otherwise the repair alone would count as an unsaved change and hide what this test looks
    // for.
    CoreModuleType::FixConfiguration(file, 5000, Home() + QStringLiteral("/data"));
    CoreModuleType::SetPrintingEnabled(file, FT_RESULT_AS, true);
    CoreModuleType::SetPrinterOrientation(file, FT_RESULT_AS, ORIENTATION_PORTRAIT);
    file.SetServiceSleepMs(5000);
    file.SetPrinterName(QStringLiteral("Lab-Printer"));
    ASSERT_TRUE(WriteConfiguration(file, ConfigurationPath()));

    Activate();
    // The two result rows differ, but the page has one checkbox and one orientation box for both.
    // Here the box shows checked and Landscape, while the rows keep their own values: SP without
    // printing, AS printing in portrait.
    EXPECT_TRUE(Page().m_cbPrintingResultfilesEnabled->isChecked());
    EXPECT_FALSE(Row(FT_SAMPLETRACK).GetPrintHtmlFiles());
    EXPECT_TRUE(Row(FT_RESULT_AS).GetPrintHtmlFiles());
    EXPECT_EQ(Row(FT_RESULT_AS).GetPrinterOrientation(), ORIENTATION_PORTRAIT);
    EXPECT_EQ(Page().m_comboOrientationResultfiles->currentText(), QStringLiteral("Landscape"));
    // 5000 ms is less than the time edit can show, so it displays one minute. The configuration
    // must still hold 5000; if the shown value were written back, opening the page would turn 5
    // seconds into 60.
    EXPECT_EQ(Page().m_dtServiceSleep->time(), QTime(0, 1, 0));
    EXPECT_EQ(Page().GetEditedConfiguration().GetServiceSleepMs(), 5000u);
    EXPECT_EQ(Page().m_lbPrinterName->text(), QStringLiteral("Lab-Printer"));
    EXPECT_FALSE(Page().HasUnsavedChanges());

    // An interval of hours shows as such, and editing it writes it.
    m_pPage.reset();
    // 2 * 3600 * 1000 + 30 * 1000 is 7230000 ms, which the time edit shows as 02:00:30.
    file.SetServiceSleepMs(2 * 3600 * 1000 + 30 * 1000);
    ASSERT_TRUE(WriteConfiguration(file, ConfigurationPath()));
    Activate();
    EXPECT_EQ(Page().m_dtServiceSleep->time(), QTime(2, 0, 30));
    EXPECT_FALSE(Page().HasUnsavedChanges());
    Page().m_dtServiceSleep->setTime(QTime(1, 5, 0));
    // One hour and five minutes are 65 * 60 * 1000 = 3900000 ms.
    EXPECT_EQ(Page().GetEditedConfiguration().GetServiceSleepMs(), 3900000u);
    EXPECT_TRUE(Page().m_pbSaveConfiguration->isEnabled());
}

TEST_F(ConfigurationPage, AServiceStartAsksToSaveOnlyWhileThereAreUnsavedChanges)
{
    Activate();
    m_boxes.AnswerTitled(QStringLiteral("Automatic saving"), QMessageBox::Cancel);
    // Cancel calls off the saving and the start together: the call returns false, no file is
    // written and the changes stay unsaved.
    EXPECT_FALSE(Page().StartService());
    ASSERT_EQ(m_boxes.Titled(QStringLiteral("Automatic saving")).size(), 1u);
    EXPECT_EQ(m_boxes.Titled(QStringLiteral("Automatic saving"))[0].text,
              QStringLiteral("Starting the KELMORA FileTransfer Service will automatically save your configuration."));
    EXPECT_FALSE(QFileInfo::exists(ConfigurationPath()));
    EXPECT_TRUE(Page().HasUnsavedChanges());

    m_boxes.AnswerTitled(QStringLiteral("Automatic saving"), QMessageBox::Ok);
    EXPECT_FALSE(Page().StartService()); // saved, but no service is installed
    EXPECT_TRUE(QFileInfo::exists(ConfigurationPath()));
    EXPECT_FALSE(Page().HasUnsavedChanges());
    EXPECT_EQ(m_boxes.Titled(QStringLiteral("Service failed to start")).size(), 1u);

    m_boxes.Clear();
    // The save above has left nothing unsaved, so the restart does not ask and goes straight to
    // the service, which is not running.
    EXPECT_FALSE(Page().RestartService());
    EXPECT_TRUE(m_boxes.Titled(QStringLiteral("Automatic saving")).empty());
    EXPECT_EQ(m_boxes.Titled(QStringLiteral("Service not running")).size(), 1u);
}

// The start button: a start called off at the saving question tries nothing and says nothing
// more; a start that fails adds the hint about the rights it needs.
TEST_F(ConfigurationPage, CancellingTheSavingBeforeAStartShowsNoHint)
{
    Activate();
    ASSERT_TRUE(Page().HasUnsavedChanges());
    m_boxes.Clear();
    m_boxes.AnswerTitled(QStringLiteral("Automatic saving"), QMessageBox::Cancel);
    // The click goes through the button's handler, which adds a hint after a failed start.
    // Counting all boxes, and finding one, shows that no failure message and no hint followed the
    // Cancel.
    Page().ServiceButton->click();
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].title, QStringLiteral("Automatic saving"));
    EXPECT_TRUE(Page().HasUnsavedChanges());

    m_boxes.Clear();
    m_boxes.AnswerTitled(QStringLiteral("Automatic saving"), QMessageBox::Ok);
    // With Ok the page saves and then tries the start, which fails here; the box titled "Info" is
    // the hint.
    Page().ServiceButton->click();
    EXPECT_EQ(m_boxes.Titled(QStringLiteral("Automatic saving")).size(), 1u);
    EXPECT_EQ(m_boxes.Titled(QStringLiteral("Info")).size(), 1u);
    EXPECT_FALSE(Page().HasUnsavedChanges());
}

TEST_F(ConfigurationPage, ABaseDirectoryThatCannotBeMadeStopsTheSaving)
{
    QDir().mkpath(Home() + QStringLiteral("/data"));
    // A plain file takes the name of the base directory, so neither that directory nor a folder
    // below it can be made.
    QFile blocker(Home() + QStringLiteral("/data/instruments"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Activate();
    AddInstrument(QStringLiteral("sp-1"), QStringLiteral("80"));
    Page().m_pbSaveConfiguration->click();

    const std::vector<SBox> boxes = m_boxes.Titled(QStringLiteral("Saving failed"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("(510007)"))) << qPrintable(boxes[0].text);
    // The failure at the folders stops the saving before the configuration file is written, so no
    // file is left that names folders which do not exist.
    EXPECT_FALSE(QFileInfo::exists(ConfigurationPath()));
    EXPECT_FALSE(QFileInfo::exists(Home() + QStringLiteral("/data/instruments/sp-1")));
    // The changes remain unsaved and Save stays enabled, so the user can try again once the
    // obstacle is gone.
    EXPECT_TRUE(Page().m_pbSaveConfiguration->isEnabled());
    const QStringList lines = LogLines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[lines.size() - 2].contains(
        QStringLiteral(" ERROR FileTransferConfiguration: Cannot create directory '%1/data/instruments'").arg(Home())));
    EXPECT_TRUE(lines.last().contains(QStringLiteral(" ERROR FileTransferConfiguration: Saving failed: ")));
}

// The service's settings cannot take the root directory while the configuration file can be
// written: the box says that the configuration was saved and the root directory was not, naming
// the cause found at the settings file; a start later names it again, as nothing else is saved.
TEST_F(ConfigurationPage, ASaveThatReachesOnlyTheConfigurationSaysWhatWasSavedAndWhy)
{
    const QString settingsFolder = QFileInfo(ServiceSettingsPath()).absolutePath();
    // The English texts of the codes, as the console installs them.
    QTranslator codes;
    ASSERT_TRUE(codes.load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm")));
    QCoreApplication::installTranslator(&codes);
    // Takes the translator out when the test ends, also when an assertion returns early. It is
    // declared after codes and so is destroyed before it, which means the application does not
    // keep a pointer to a translator that is gone.
    const std::unique_ptr<QTranslator, bool (*)(QTranslator*)> installed(&codes, QCoreApplication::removeTranslator);
    const struct
    {
        const char* obstacle; // "folder": a folder at the settings file, "file": a file at its folder
        const char* cause;
    } cases[] = {
        {"folder", "a folder has the name"},
        {"file", "a part of the path is not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.obstacle);
        // Both cases start with the settings and the root directory emptied, so that neither the
        // obstacle nor the configuration of the first case is still there in the second.
        QDir(Path(QStringLiteral("settings"))).removeRecursively();
        QDir(Home()).removeRecursively();
        QDir().mkpath(Home());
        if (qstrcmp(c.obstacle, "folder") == 0) {
            ASSERT_TRUE(QDir().mkpath(ServiceSettingsPath()));
        } else {
            // Only the parent of the settings folder is made; a plain file then takes the folder's
            // own name, so the settings file has no folder to go into.
            QDir().mkpath(QFileInfo(settingsFolder).absolutePath());
            QFile blocker(settingsFolder);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        m_pPage.reset();
        Activate();
        AddInstrument(QStringLiteral("sp-1"), QStringLiteral("80"));
        m_boxes.Clear();
        Page().m_pbSaveConfiguration->click();

        EXPECT_TRUE(QFileInfo::exists(ConfigurationPath()));
        // The configuration has reached its file, so it no longer counts as unsaved. The root
        // directory that was not recorded is a state of its own and must not make the page report
        // a failed saving.
        EXPECT_FALSE(Page().HasUnsavedChanges());
        EXPECT_TRUE(m_boxes.Titled(QStringLiteral("Saving failed")).empty()) << qPrintable(m_boxes.Texts().join('|'));
        const std::vector<SBox> boxes = m_boxes.Titled(QStringLiteral("Saved in part"));
        ASSERT_EQ(boxes.size(), 1u) << qPrintable(m_boxes.Texts().join('|'));
        EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
        // The whole text is compared, with the paths in the platform's notation. The cause changes
        // with the obstacle, while the code 510019 is the same in both cases.
        const QString expected =
            QStringLiteral("The transfer configuration was saved to %1. The root directory %2 was not recorded for the "
                           "transfer service: its settings %3 cannot be written: %4. (510019)")
                .arg(QDir::toNativeSeparators(ConfigurationPath()), QDir::toNativeSeparators(Home()),
                     QDir::toNativeSeparators(ServiceSettingsPath()), QLatin1String(c.cause));
        EXPECT_EQ(boxes[0].text, expected);
        EXPECT_TRUE(LogLines().last().contains(QStringLiteral(" ERROR FileTransferConfiguration: Saved in part: ")))
            << qPrintable(LogLines().last());

        m_boxes.Clear();
        // The start tries once more to record the root directory. No part of the configuration is
        // left to save this time, so the box says "Saving failed" with 510006 and not "Saved in
        // part", but it names the same cause.
        EXPECT_FALSE(Page().StartService());
        const std::vector<SBox> refused = m_boxes.Titled(QStringLiteral("Saving failed"));
        ASSERT_EQ(refused.size(), 1u) << qPrintable(m_boxes.Texts().join('|'));
        EXPECT_TRUE(refused[0].text.contains(QStringLiteral(": %1. (510006)").arg(QLatin1String(c.cause))))
            << qPrintable(refused[0].text);
    }
    // The settings folder as the test found it.
    QFile::remove(settingsFolder);
    QDir(Path(QStringLiteral("settings"))).removeRecursively();
}

// After "Saved in part" the root directory is still to be recorded: Save stays offered, though the
// configuration itself holds nothing unsaved, and records it once the settings can be written.
TEST_F(ConfigurationPage, SaveStaysOfferedUntilTheRootDirectoryIsRecorded)
{
    QDir(Path(QStringLiteral("settings"))).removeRecursively();
    SaveWhileAFolderHasTheSettingsName();
    EXPECT_FALSE(Page().HasUnsavedChanges());
    // Save depends on two states, unsaved changes in the configuration and a root directory not
    // yet recorded. Either of them is enough to keep the button enabled, and it is disabled when
    // neither holds.
    EXPECT_TRUE(Page().IsRootDirectoryUnsaved());
    EXPECT_TRUE(Page().m_pbSaveConfiguration->isEnabled());

    // Refused again while the obstacle stands, offered still.
    m_boxes.Clear();
    Page().m_pbSaveConfiguration->click();
    EXPECT_EQ(m_boxes.Titled(QStringLiteral("Saved in part")).size(), 1u) << qPrintable(m_boxes.Texts().join('|'));
    EXPECT_TRUE(Page().m_pbSaveConfiguration->isEnabled());

    ASSERT_TRUE(QDir(ServiceSettingsPath()).removeRecursively());
    m_boxes.Clear();
    Page().m_pbSaveConfiguration->click();
    EXPECT_TRUE(m_boxes.IsEmpty()) << qPrintable(m_boxes.Texts().join('|'));
    const QSettings service(ServiceSettingsPath(), QSettings::IniFormat);
    // The configuration had nothing left to save, so this click was needed for the root directory
    // alone; it is recorded without a box, and then the button goes off.
    EXPECT_EQ(service.value(QStringLiteral("RootDir")).toString(), Home());
    EXPECT_FALSE(Page().IsRootDirectoryUnsaved());
    EXPECT_FALSE(Page().m_pbSaveConfiguration->isEnabled());
    QDir(Path(QStringLiteral("settings"))).removeRecursively();
}

// The administrator moves the service's settings file away, a folder takes its name, Save says
// "Saved in part"; the file is moved back with its old time and Save records the root: every other
// key the file holds is still there, whatever this process's settings objects remember of the name.
TEST_F(ConfigurationPage, ARootRecordedAfterSavedInPartKeepsEveryOtherSettingOfTheService)
{
    QDir(Path(QStringLiteral("settings"))).removeRecursively();
    const QString settingsPath = ServiceSettingsPath();
    const QString aside = Path(QStringLiteral("service-settings-aside.conf"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsPath).absolutePath()));
    {
        QFile file(settingsPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Four keys in two groups: RootDir is the one the page replaces, and the other three have
        // to survive, including the one in a group of its own.
        file.write("[General]\nRootDir=/old/root\nPdfOutputDirectory=/var/pdf\nPrintTimeLimitMs=45000\n"
                   "\n[Printing]\nQueue=lab-3\n");
    }
    // This process reads the file as it is, as the page and the test page do.
    EXPECT_EQ(QSettings(settingsPath, QSettings::IniFormat).value(QStringLiteral("PrintTimeLimitMs")).toInt(), 45000);

    // QSettings keeps the contents of files it has read in a cache of the process, and the read
    // above has filled it. The test needs this: the later save must build on the file on the disk
    // and not on a remembered state.
    ASSERT_TRUE(QFile::rename(settingsPath, aside));
    SaveWhileAFolderHasTheSettingsName();

    // Back with its old size and time, as mv puts it.
    ASSERT_TRUE(QDir(settingsPath).removeRecursively());
    // A rename keeps size and modification time, so a comparison of these two with the remembered
    // values would not show that the file was away in between.
    ASSERT_TRUE(QFile::rename(aside, settingsPath));
    m_boxes.Clear();
    Page().m_pbSaveConfiguration->click();
    EXPECT_TRUE(m_boxes.IsEmpty()) << qPrintable(m_boxes.Texts().join('|'));
    EXPECT_FALSE(Page().IsRootDirectoryUnsaved());

    // Reads the plain text instead of asking QSettings, whose cache could supply a key that is
    // missing from the disk.
    QFile written(settingsPath);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("PdfOutputDirectory=/var/pdf"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("PrintTimeLimitMs=45000"))) << qPrintable(text);
    // The group heading and its key are looked for together, so a Queue key that had slipped into
    // another group would fail the test.
    EXPECT_TRUE(text.contains(QStringLiteral("[Printing]\nQueue=lab-3"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("RootDir=") + Home())) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("/old/root"))) << qPrintable(text);
    QDir(Path(QStringLiteral("settings"))).removeRecursively();
}

TEST_F(ConfigurationPage, AFolderNameLeadingOutOfTheBaseDirectoryStopsTheSaving)
{
    // A file made elsewhere: an instrument of another type whose directories lead out.
    const QString outside = Path(QStringLiteral("outside"));
    CFileTransferAgentConfiguration file;
    // The file gets its regular rows and values first, so that the directories of the other type
    // are the only reason for refusing to save.
    CoreModuleType::FixConfiguration(file, 5000, Home() + QStringLiteral("/data"));
    CInstrumentTypeConfiguration other(QStringLiteral("Other"));
    // The first name is a proper one. The second climbs three levels from data/instruments/lab-1
    // and so arrives in the root directory, outside the base directory; the third is an absolute
    // path.
    for (const QString& name : {QStringLiteral("import"), QStringLiteral("../../../outside"), outside})
        other.AddDirectoryConfiguration(CDirectoryConfiguration(name, FT_LOG, false, false, QStringLiteral("*"), false,
                                                                false, ORIENTATION_LANDSCAPE,
                                                                QStringLiteral("printed")));
    file.SetInstrumentTypeConfiguration(other);
    file.AddInstrument(CInstrumentConfiguration(QStringLiteral("lab-1"), QStringLiteral("Other"), 80, CCredential()));
    {
        // The block ends the life of the writer and the storage before the file is read again for
        // the comparison.
        CStoragePlugIn storage;
        ASSERT_TRUE(storage.CreateWriter(false));
        QDir().mkpath(QFileInfo(ConfigurationPath()).absolutePath());
        CFileStorage writer(storage.GetStorage(), false);
        ASSERT_TRUE(writer.Save(QFile::encodeName(ConfigurationPath()).constData(),
                                TransferConfigurationFile::ROOT_ELEMENT, &file));
    }
    QFile stored(ConfigurationPath());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // These bytes are compared after the refused save, which shows that the file was not written
    // again, not even with the same meaning.
    const QByteArray before = stored.readAll();
    stored.close();

    Activate();
    AddInstrument(QStringLiteral("sp-1"), QStringLiteral("80"));
    m_boxes.Clear();
    Page().m_pbSaveConfiguration->click();

    const std::vector<SBox> boxes = m_boxes.Titled(QStringLiteral("Saving failed"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("(510014)"))) << qPrintable(boxes[0].text);
    EXPECT_TRUE(Page().HasUnsavedChanges());
    // Nothing is made or written, inside or outside.
    EXPECT_FALSE(QFileInfo::exists(outside));
    // The folders of sp-1 would be in order, but they are not made either: the bad names stop the
    // saving before the first folder is made.
    EXPECT_FALSE(QFileInfo::exists(Home() + QStringLiteral("/data/instruments/sp-1")));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), before);
    // Both names are in the log, and the one shown.
    const QStringList lines = LogLines();
    EXPECT_EQ(lines.filter(QStringLiteral("510014")).size(), 3) << qPrintable(lines.join(QLatin1Char('\n')));
}

// A key file that holds no key, as a missing cipher module: no password can be enciphered, and
// the page names that fault of the installation; nothing is made or written.
TEST_F(ConfigurationPage, AnInstallationThatCannotEncipherIsNamedWhenSaving)
{
    Activate();
    AddInstrument(QStringLiteral("sp-1"), QStringLiteral("80"));
    m_boxes.Clear();
    // The unusable key comes after loading and adding, so that saving is the first step to meet
    // it.
    CTestKey unusable(QByteArray("not a key"));
    Page().m_pbSaveConfiguration->click();

    const std::vector<SBox> boxes = m_boxes.Titled(QStringLiteral("Saving failed"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("(250002)"))) << qPrintable(boxes[0].text);
    EXPECT_TRUE(Page().HasUnsavedChanges());
    // The password cannot be enciphered, so no configuration file may appear, neither with the
    // password in clear nor with an empty one.
    EXPECT_FALSE(QFileInfo::exists(ConfigurationPath()));
    EXPECT_FALSE(QFileInfo::exists(Home() + QStringLiteral("/data/instruments/sp-1")));
    EXPECT_EQ(LogLines().filter(QStringLiteral("250002")).size(), 2) << qPrintable(LogLines().join(QLatin1Char('\n')));
}

TEST_F(ConfigurationPage, AnotherRootDirectoryIsLoadedOnRequestOrCountsAsUnsaved)
{
    Activate();
    // Saved first, so that the unsaved state checked at the end can only come from the change of
    // directory.
    Page().m_pbSaveConfiguration->click();
    ASSERT_FALSE(Page().HasUnsavedChanges());

    const QString other = Path(QStringLiteral("other"));
    CFileTransferAgentConfiguration file;
    CoreModuleType::FixConfiguration(file, 5000, other + QStringLiteral("/data"));
    file.SetPrinterName(QStringLiteral("Other-Printer"));
    // The printer name and this switch differ from the defaults. They show that the other file was
    // really loaded and that the checkboxes follow it.
    CoreModuleType::SetTransferFromPCToInstrumentEnabled(file, FT_PLATEFILE, true);
    ASSERT_TRUE(WriteConfiguration(file, CConfigurationFiles::ConfigurationFilePath(other)));

    // The answer has to be ready before ChangeOptions(), because the box is shown while that call
    // runs.
    m_boxes.AnswerTitled(QStringLiteral("Load new configuration"), QMessageBox::Yes);
    m_pluginOptions.SetOption(QStringLiteral("Dir"), other);
    ChangeOptions();
    EXPECT_EQ(m_boxes.Titled(QStringLiteral("Load new configuration")).size(), 1u);
    EXPECT_EQ(Page().GetEditedConfiguration().GetPrinterName(), QStringLiteral("Other-Printer"));
    EXPECT_TRUE(Page().m_cbTransferRackfilesFromPCToInstrument->isChecked());
    EXPECT_EQ(Page().GetEditedConfiguration().GetBaseDirectory(), other + QStringLiteral("/data/instruments"));
    // A root directory that was loaded is also entered as the most recent one.
    EXPECT_EQ(m_mru.GetMostRecentDir(), other);

    // This directory holds no configuration to load. The page keeps what it has, including the
    // printer of the directory before, and counts it as unsaved because the new root does not have
    // it yet.
    m_pluginOptions.SetOption(QStringLiteral("Dir"), Path(QStringLiteral("empty")));
    ChangeOptions();
    EXPECT_TRUE(Page().HasUnsavedChanges());
    EXPECT_EQ(Page().GetEditedConfiguration().GetPrinterName(), QStringLiteral("Other-Printer"));
}

TEST_F(ConfigurationPage, ThePathsFollowTheProgramFolderAndTheRootDirectory)
{
    const struct
    {
        const char* program;
        const char* application;
    } programs[] = {{"/opt/ds/bin", "/opt/ds"},
                    {"/opt/ds/bin/win32/debug", "/opt/ds"},
                    {"/opt/ds/binx", "/opt/ds/binx"}};
    // A "bin" folder is cut off together with what lies below it, so /opt/ds/bin/win32/debug gives
    // /opt/ds. The whole folder name has to match: /opt/ds/binx stays as it is.
    for (const auto& c : programs)
        EXPECT_EQ(CConfigurationFiles::ApplicationDirectory(QLatin1String(c.program)), QLatin1String(c.application))
            << c.program;
    EXPECT_EQ(CConfigurationFiles::SchemaFilePath(QStringLiteral("/opt/ds")),
              QStringLiteral("/opt/ds/data/schema/SP/FileTransferAgent/FileTransferAgentConfiguration.xsd"));
    EXPECT_EQ(CConfigurationFiles::ConfigurationFilePath(QStringLiteral("/srv/t")),
              QStringLiteral("/srv/t/data/FileTransferAgentConfiguration.xml"));

    // The first reading of "Dir" is no change, nor is the same directory read again.
    EXPECT_FALSE(Page().SetHomeDirectory());
    EXPECT_FALSE(Page().SetHomeDirectory());
    EXPECT_EQ(Page().GetDataDirectory(), Home() + QStringLiteral("/data"));
    m_pluginOptions.SetOption(QStringLiteral("Dir"), Path(QStringLiteral("other")));
    EXPECT_TRUE(Page().SetHomeDirectory());
    // The path follows the directory just read, without an Activate() in between.
    EXPECT_EQ(Page().GetConfigurationFilePath(), Path(QStringLiteral("other/data/FileTransferAgentConfiguration.xml")));
}

TEST_F(ConfigurationPage, AChangedReadTimeoutIsTakenWithoutABoxWhileTheServiceIsStopped)
{
    m_console.SetOption(QStringLiteral("ReadTimeout"), 7000);
    Activate();
    Page().m_pbSaveConfiguration->click();
    ASSERT_FALSE(Page().HasUnsavedChanges());

    // Events for another plug-in and the session change leave the page as it is.
    const int lines = int(LogLines().size());
    CPluginActivatedEvent other{QUuid::createUuid()};
    // sendEvent delivers the event before it returns, so the checks below already see what the
    // page made of it.
    QCoreApplication::sendEvent(&Page(), &other);
    CSessionChangedEvent session;
    QCoreApplication::sendEvent(&Page(), &session);
    EXPECT_EQ(int(LogLines().size()), lines);
    EXPECT_FALSE(Page().HasUnsavedChanges());

    m_boxes.Clear();
    m_console.SetOption(QStringLiteral("ReadTimeout"), 9000);
    ChangeOptions();
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ(Page().GetEditedConfiguration().GetReadTimeoutMs(), 9000u);
    // The saved file still holds 7000, so the new time-out has to be saved before it counts for
    // the service.
    EXPECT_TRUE(Page().HasUnsavedChanges());
    EXPECT_TRUE(Page().m_pbSaveConfiguration->isEnabled());
}

TEST_F(ConfigurationPage, WithoutTheFileTransferPluginTheLogGoesToTheApplicationsLogFolder)
{
    // Replaced before Activate(), so that the page finds no FileTransfer plug-in when it decides
    // where its log goes.
    m_manager = CFakePluginManager();
    Activate();
    const QString expected = GetApplicationPath(PATH_LOG) + QStringLiteral("/PluginFileTransferConfiguration");
    // cleanPath removes doubled separators and dots on both sides, so the folders are compared and
    // not their spelling.
    EXPECT_EQ(QDir::cleanPath(PluginLog().GetLogDirectory()), QDir::cleanPath(expected));
    EXPECT_TRUE(QFileInfo(PluginLog().GetLogDirectory()).isDir());
    EXPECT_TRUE(PluginLog().GetLogDirectory().startsWith(QDir::cleanPath(TestPaths::BuildDir())));
    // The plug-in's log is its own: the editor's log keeps its file and its directory.
    EXPECT_NE(&PluginLog(), &CEditorLog::Instance());
    EXPECT_EQ(PluginLog().GetFileName(), QStringLiteral("FileTransferConfiguration.log"));
    EXPECT_EQ(CEditorLog::Instance().GetFileName(), QStringLiteral("ACS_APSEditor.log"));
    EXPECT_NE(CEditorLog::Instance().GetLogDirectory(), PluginLog().GetLogDirectory());
}

TEST_F(ConfigurationPage, TheTestPageGoesToThePrinterOrIntoThePdfFolder)
{
    Activate();
    m_boxes.Clear();
    Page().m_pBtnPrintTestPage->click();
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].title, QStringLiteral("Print failed"));
    EXPECT_EQ(m_boxes.Boxes()[0].text, QStringLiteral("No printer selected"));

    // Where the service prints into PDF files, so does the test page.
    QSettings service(ServiceSettingsPath(), QSettings::IniFormat);
    service.setValue(QLatin1String(TransferServiceNames::PDF_OUTPUT_DIR_KEY), Path(QStringLiteral("pdf")));
    // sync() writes the value to the file now instead of leaving the time to QSettings, so the
    // click that follows finds it.
    service.sync();
    QDir().mkpath(Path(QStringLiteral("pdf")));
    // Clicks Testpage: one box saying into which file of the PDF folder the page went.
    const auto expectSavedAs = [this](const char* file) {
        m_boxes.Clear();
        Page().m_pBtnPrintTestPage->click();
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_EQ(m_boxes.Boxes()[0].title, QStringLiteral("Print result"));
        const QString path = Path(QLatin1String(file));
        EXPECT_EQ(m_boxes.Boxes()[0].text,
                  QStringLiteral("Testpage saved as '%1'").arg(QDir::toNativeSeparators(path)));
        EXPECT_TRUE(PdfText(path).contains(QStringLiteral("Testpage")));
    };
    // A machine without printers: the PDF folder alone makes the test page.
    expectSavedAs("pdf/Testpage.pdf");
    // With a printer named as well, the page still goes into the folder, as a file of its own.
    Page().m_lbPrinterName->setText(QStringLiteral("Lab-Printer"));
    // Testpage.pdf is there from the first call, so the second page gets the number 2 and does not
    // replace it.
    expectSavedAs("pdf/Testpage_2.pdf");

    // A PDF folder that cannot be written: the box says the file was not saved, not a printer.
    service.setValue(QLatin1String(TransferServiceNames::PDF_OUTPUT_DIR_KEY),
                     Path(QStringLiteral("pdf/Testpage.pdf/inside")));
    // The folder set above lies below Testpage.pdf, which is a file by now, so it cannot be made
    // and the page cannot be saved in it.
    service.sync();
    m_boxes.Clear();
    Page().m_pBtnPrintTestPage->click();
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(m_boxes.Boxes()[0].text.startsWith(
        QStringLiteral("Failed to save Testpage as '%1'")
            .arg(QDir::toNativeSeparators(Path(QStringLiteral("pdf/Testpage.pdf/inside/Testpage.pdf"))))))
        << qPrintable(m_boxes.Boxes()[0].text);
    // Typing a printer name changes the field alone.
    EXPECT_TRUE(Page().GetEditedConfiguration().GetPrinterName().isEmpty());
}

TEST_F(ConfigurationPage, TheConnectionTestReportsEveryInstrumentInListOrder)
{
    QString error;
    const std::unique_ptr<CInProcessStandin> standin = PluginTestSupport::StartStandin(error);
    ASSERT_TRUE(standin) << qPrintable(error);
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    // The number is read while the server still listens, since a closed server reports port 0.
    // After close() nobody answers there, which makes it the port of the dead instrument.
    const QString deadPort = QString::number(closed.serverPort());
    closed.close();
    const QString port = QString::number(CInProcessStandin::Address().GetPort());

    Activate();
    m_boxes.Clear();
    // With an empty list one box says so and no connection is tried; the request list checked
    // further down has no entry from this click.
    Page().m_pbTestInstrument->click();
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, QStringLiteral("no instruments to be checked"));

    AddInstrument(QStringLiteral("127.0.0.1"), port, QStringLiteral("transfer"));
    AddInstrument(QStringLiteral("127.0.0.1"), port, QStringLiteral("wrong"));
    AddInstrument(QStringLiteral("127.0.0.1"), deadPort, QStringLiteral("transfer"));
    m_boxes.Clear();
    Page().m_pbTestInstrument->click();
    // With no row selected, all three instruments are tested and each gives one box, in the order
    // of the list: right password, wrong password, dead port.
    ASSERT_EQ(m_boxes.Boxes().size(), 3u);
    EXPECT_EQ(m_boxes.Boxes()[0].icon, QMessageBox::Information);
    EXPECT_EQ(m_boxes.Boxes()[0].text, QStringLiteral("Testing connection to '127.0.0.1' succeeded."));
    for (int index : {1, 2}) {
        EXPECT_EQ(m_boxes.Boxes()[size_t(index)].icon, QMessageBox::Warning);
        EXPECT_TRUE(m_boxes.Boxes()[size_t(index)].text.startsWith(
            QStringLiteral("Testing connection to '127.0.0.1' failed.\n")));
    }
    // The first three requests belong to the first instrument and the last Login to the one with
    // the wrong password. The third instrument has another port and leaves nothing here.
    EXPECT_EQ(PluginTestSupport::Requests(*standin),
              (QStringList{QStringLiteral("Login"), QStringLiteral("GetFileInfos"), QStringLiteral("Logout"),
                           QStringLiteral("Login")}));

    // A selected row is tested alone.
    m_boxes.Clear();
    // Row 1 has the wrong password, so the single box has to be a warning; a test of row 0 instead
    // would show a success.
    Page().m_lbInstruments->selectRow(1);
    Page().m_pbTestInstrument->click();
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].icon, QMessageBox::Warning);
}

TEST_F(ConfigurationPage, Screenshot)
{
    Activate();
    AddInstrument(QStringLiteral("ondrivo-sp-0042"), QStringLiteral("80"), QStringLiteral("pw"));
    AddInstrument(QStringLiteral("ondrivo-as-0007"), QStringLiteral("8080"), QStringLiteral("pw"));
    AddInstrument(QStringLiteral("ondrivo-sp-0043"), QStringLiteral("80"), QStringLiteral("pw"));
    Page().m_cbPrintingResultfilesEnabled->click();
    Page().m_lbPrinterName->setText(QStringLiteral("Lab-Printer-2"));
    // The umlaut brings out the warning button beside the field, so the picture and the check for
    // cut off widgets cover it too.
    Page().m_dfInstrument->setText(QString::fromUtf8("M\xc3\xbcnchen"));
    {
        // As users see it: in the console's main window at its own size, nothing cut off.
        CConsoleHost console;
        // The console lives only in this block, so it is gone when the page is shown and resized
        // by itself further down.
        console.Show(&Page());
        EXPECT_TRUE(console.SaveScreenshot(QStringLiteral("transferconfig_page.png")));
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
    }
    EXPECT_EQ(Page().m_lblServiceEnabled->text(), QStringLiteral("Service is NOT running"));

    // The instrument list takes the room a wider page gives, and its column all of the list.
    Page().resize(1024, 589);
    Page().show();
    // Qt lays out the widgets while it handles events, so these are processed before a width is
    // read, here and after the second resize.
    QCoreApplication::processEvents();
    const int narrow = Page().m_lbInstruments->width();
    Page().resize(1224, 589);
    QCoreApplication::processEvents();
    // The page grows by 200 pixels, from 1024 to 1224, and at least 100 of them have to go to the
    // list.
    EXPECT_GE(Page().m_lbInstruments->width(), narrow + 100);
    // The column has to fill the visible part of the list, with one pixel of difference allowed.
    EXPECT_GE(Page().m_lbInstruments->columnWidth(0), Page().m_lbInstruments->viewport()->width() - 1);
}
}
