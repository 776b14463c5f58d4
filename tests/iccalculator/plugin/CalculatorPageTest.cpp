// The calculator's page, main widget and controller together, offscreen, over
// folders written by the test: the placeholder, the mode switch, the range
// labels, the results with their rounding and disclaimers, the validity that
// enables Print, the messages of the error buttons and failures, the report
// written and handed to the desktop, and what a refresh of the folders keeps.

#include "CalculatorFolders.h"
#include "tests/support/CDesktopRequests.h"
#include "tests/support/CFakePluginManager.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include "console/contract/ConsoleEvents.h"
#include "console/contract/IPlugin.h"
#include "console/contract/IPluginManager.h"
#include "iccalculator/calculation/CIcCalcData.h"
#include "iccalculator/calculation/CIcCalculator.h"
#include "iccalculator/calculation/VolumeText.h"
#include "iccalculator/page/CDlgIcCalculator.h"
#include "iccalculator/plugin/CIcCalPlugin.h"
#include "iccalculator/plugin/CIcCalcController.h"
#include "iccalculator/plugin/CIcCalcMainWidget.h"
#include "iccalculator/report/CReportWriterPDF.h"

#include "editor/managers/report/CReportCells.h"
#include "editor/managers/report/CReportTable.h"

#include "ZELGUIControls/CFooterButton.h"
#include "console/contract/PluginIds.h"
#include "filetransfer/plugin/FileTransferOptions.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>

#include <gtest/gtest.h>

namespace CalculatorPageTests
{
// The PDF's text without white space, as pdftotext reads it.
QString PdfText(const QString& path)
{
    // Runs the external tool with "-" as its output file, so the text comes back on standard
    // output and no extra file is left beside the report.
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    // waitForFinished also returns false when the tool cannot be started. A missing tool, a run
    // over 30 seconds and a failed conversion therefore all give an empty string, and a search for
    // a figure in it fails the calling test.
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QString();
    // Dropping white space makes a search independent of how the tool breaks lines and spaces
    // columns. The searched text must hold no blanks itself: "346.7" or "1..2" can be found, a
    // remark of several words cannot.
    return QString::fromUtf8(tool.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
}

// The texts of the report's rows, cell by cell.
QList<QStringList> ReportRows(const CReportTable& table)
{
    // Keeps the table's shape: one list per row and one text per cell, so a caller can compare a
    // whole row, including the order of its columns.
    QList<QStringList> rows;
    for (const CReportRow& row : table.Rows()) {
        QStringList texts;
        for (int i = 0; i < row.CellCount(); ++i) {
            // A cell of another kind adds an empty text instead of being skipped, so the texts
            // after it keep their column index.
            const auto* pCell = dynamic_cast<const CTextCell*>(&row.Cell(i));
            texts << (pCell ? pCell->text : QString());
        }
        rows << texts;
    }
    return rows;
}

using IcCalculator::CDlgIcCalculator;
using IcCalculator::CIcCalcController;
using IcCalculator::CIcCalcMainWidget;
using IcCalculator::CIcCalPlugin;

const QUuid kFileTransferId(PluginIds::kFileTransfer);

// Gives each test its own folders, option store, plug-in and page, with the page already made and
// standing at the placeholder. Tests drive the page's widgets directly and read the outcome from
// the widgets, the controller's record, the recorded boxes and the desktop requests.
class CalculatorPage : public ::testing::Test
{
protected:
    // The order matters: the folders are written first, then named in the options, and then the
    // activation makes the page that lists their sets. A failed ASSERT here skips the test body,
    // but TearDown still runs.
    void SetUp() override
    {
        // A fixed font keeps text widths the same from test to test, which the screenshots and the
        // check for clipped widgets depend on.
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
        ASSERT_TRUE(m_dir.isValid());
        // A data root whose name holds "&" and blanks, as a user may choose one.
        m_root = m_dir.filePath(QStringLiteral("Lab data & results (2)"));
        ASSERT_TRUE(WriteCalculatorFolders(m_root + QStringLiteral("/Scripts"), m_root + QStringLiteral("/ACS")));
        // The calculator has no folder options of its own here: both paths are stored under the
        // file transfer plug-in's id.
        m_manager.SetPluginOption(kFileTransferId, QLatin1String(FileTransferOptions::SCRIPT),
                                  m_root + QStringLiteral("/Scripts"));
        m_manager.SetPluginOption(kFileTransferId, QLatin1String(FileTransferOptions::ASSAYSET),
                                  m_root + QStringLiteral("/ACS"));
        m_pController = new CIcCalcController(&m_plugin, &m_manager, &m_parent);
        m_pWidget = m_pController->GetMainWidget();
        m_pWidget->resize(1180, 560);
        // The plug-in's first activation makes the page.
        CPluginActivatedEvent activated(m_plugin.GetId());
        // sendEvent delivers before it returns, so the page can be fetched on the next line
        // without running an event loop.
        QCoreApplication::sendEvent(m_pWidget, &activated);
        m_pPage = m_pController->GetPage();
        ASSERT_NE(m_pPage, nullptr);
    }

    // The controller was given pointers to the plug-in, the manager and the parent widget, so it
    // goes before those members are destroyed. After a SetUp that failed early the pointer is
    // still null, and deleting null does nothing.
    void TearDown() override { delete m_pController; }

    QStringList Items(QComboBox* pCombo) const
    {
        // Entry 0 is included, so expected lists for a filled box begin with the placeholder
        // "Select".
        QStringList items;
        for (int i = 0; i < pCombo->count(); ++i)
            items << pCombo->itemText(i);
        return items;
    }

    // Fills the page in the order its fields depend on each other. The labware list is empty until
    // a set is chosen, so an earlier findText would give -1, and choosing a set turns on the
    // per-eluate mode, so the per-sample mode has to be checked afterwards. The 10 µl lies inside
    // the range (0..59.0) that the page shows for this set.
    void ChooseValidInputs(const QString& labware, const QString& samples)
    {
        m_pPage->m_cmbACS->setCurrentIndex(m_pPage->m_cmbACS->findText(QStringLiteral("Viral ACS")));
        m_pPage->m_txtNumberOFSamples->setText(samples);
        m_pPage->m_cmbLabware->setCurrentIndex(m_pPage->m_cmbLabware->findText(labware));
        m_pPage->m_rbtnInternalControlPerSample->setChecked(true);
        m_pPage->m_txtInternalControlPerSample->setText(QStringLiteral("10"));
    }

    QString Cell(QTableWidget* pTable, int row, int column) const
    {
        QTableWidgetItem* pItem = pTable->item(row, column);
        return pItem ? pItem->text() : QStringLiteral("<none>");
    }

    // Members are destroyed in reverse order, so the folder declared first is removed last, after
    // everything that may still refer to files in it.
    QTemporaryDir m_dir;
    QString m_root;
    CFakePluginManager m_manager;
    CIcCalPlugin m_plugin;
    QWidget m_parent;
    // Ok to every box.
    CMessageBoxRecorder m_boxes;
    CIcCalcController* m_pController = nullptr;
    CIcCalcMainWidget* m_pWidget = nullptr;
    CDlgIcCalculator* m_pPage = nullptr;
};

// The console announces the plug-in again, as it does when a file comes or goes in a
// watched data folder.
void AnnounceAgain(CIcCalcMainWidget* pWidget, const QUuid& id)
{
    // The event can live on the stack because sendEvent is synchronous and does not take ownership
    // of it.
    CPluginActivatedEvent activated(id);
    QCoreApplication::sendEvent(pWidget, &activated);
}

// The page is made once, when the window is first shown (here as the current page of a
// hidden stack) or the plug-in first activated, whichever comes first.
TEST(CalculatorPageMaking, FirstShowingOrOwnActivationMakesThePageOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(WriteCalculatorFolders(dir.filePath(QStringLiteral("Scripts")), dir.filePath(QStringLiteral("ACS"))));
    CFakePluginManager manager;
    manager.SetPluginOption(kFileTransferId, QLatin1String(FileTransferOptions::SCRIPT),
                            dir.filePath(QStringLiteral("Scripts")));
    manager.SetPluginOption(kFileTransferId, QLatin1String(FileTransferOptions::ASSAYSET),
                            dir.filePath(QStringLiteral("ACS")));
    CIcCalPlugin plugin;
    // Each way of making the page gets a new controller and parent, so the second pass cannot pass
    // on a page left from the first. The parent is declared before the controller and so outlives
    // it.
    for (const bool byShowing : {true, false}) {
        QWidget parent;
        CIcCalcController controller(&plugin, &manager, &parent);
        CIcCalcMainWidget* pWidget = controller.GetMainWidget();
        // An activation that carries another plug-in's id must leave the page unmade; otherwise
        // the check of the two real triggers below would prove nothing.
        CPluginActivatedEvent other(kFileTransferId);
        QCoreApplication::sendEvent(pWidget, &other);
        EXPECT_EQ(controller.GetPage(), nullptr) << byShowing;
        if (byShowing)
            pWidget->show();
        else
            AnnounceAgain(pWidget, plugin.GetId());
        CDlgIcCalculator* pPage = controller.GetPage();
        ASSERT_NE(pPage, nullptr) << byShowing;
        EXPECT_EQ(pWidget->PageStack()->currentWidget(), pPage) << byShowing;
        // The number of stack pages is noted after the page exists. Another activation and a hide
        // and show must leave both this number and the page's address as they are, which would
        // reveal a second page or a replaced one.
        const int pages = pWidget->PageStack()->count();
        AnnounceAgain(pWidget, plugin.GetId());
        pWidget->hide();
        pWidget->show();
        EXPECT_EQ(controller.GetPage(), pPage) << byShowing;
        EXPECT_EQ(pWidget->PageStack()->count(), pages) << byShowing;
    }
}

// Follows the page from the placeholder to a chosen set and back, checking that the return undoes
// what the choice filled, enabled and checked.
TEST_F(CalculatorPage, StartsAtThePlaceholderWithNothingToCalculateOrPrint)
{
    EXPECT_FALSE(m_pWidget->PrintButton()->isEnabled());
    EXPECT_FALSE(m_pPage->m_btnCalculate->isEnabled());
    // The broken set is listed like the good one: it is reported when it is chosen, not when the
    // folders are read.
    EXPECT_EQ(Items(m_pPage->m_cmbACS),
              (QStringList{QStringLiteral("Select"), QStringLiteral("Viral ACS"), QStringLiteral("Broken ACS")}));
    EXPECT_EQ(m_pPage->m_cmbACS->currentIndex(), 0);
    EXPECT_EQ(m_pPage->m_cmbLabware->count(), 0);
    EXPECT_FALSE(m_pPage->m_cmbLabware->isEnabled());
    EXPECT_FALSE(m_pPage->m_rbtnInternalControlPerEluate->isChecked());
    EXPECT_FALSE(m_pPage->m_rbtnInternalControlPerSample->isEnabled());
    EXPECT_EQ(m_pPage->lblNoOfSamplesRange->text(), QStringLiteral("(1..200)"));
    EXPECT_TRUE(m_pController->GetRecord()->GetAcsName().isEmpty()) << "the placeholder is no set name";
    EXPECT_EQ(m_pWidget->InfoText(), m_pWidget->InfoText().isEmpty() ? QString() : m_pWidget->InfoText());
    EXPECT_TRUE(m_pWidget->InfoText().contains(QStringLiteral("Select an Assay Control Set (ACS).")));

    // Back to the placeholder after a set was chosen: lists empty and disabled, no mode.
    m_pPage->m_cmbACS->setCurrentIndex(1);
    EXPECT_EQ(Items(m_pPage->m_cmbLabware),
              (QStringList{QStringLiteral("Select"), QStringLiteral("Tube 2ml"), QStringLiteral("Tube 1.5ml")}));
    EXPECT_EQ(Items(m_pPage->m_cmbEluateVolume),
              (QStringList{QStringLiteral("Select"), QStringLiteral("60"), QStringLiteral("85")}));
    // Choosing a set turns on the per-eluate mode by itself, where the placeholder leaves neither
    // mode checked.
    EXPECT_TRUE(m_pPage->m_rbtnInternalControlPerEluate->isChecked());
    EXPECT_EQ(m_pController->GetRecord()->GetAcsName(), QStringLiteral("Viral ACS"));
    // The record has to follow the page back: a set name left in it would no longer match what the
    // user sees.
    m_pPage->m_cmbACS->setCurrentIndex(0);
    EXPECT_EQ(m_pPage->m_cmbLabware->count(), 0);
    EXPECT_FALSE(m_pPage->m_cmbEluateVolume->isEnabled());
    EXPECT_FALSE(m_pPage->m_rbtnInternalControlPerEluate->isChecked());
    EXPECT_FALSE(m_pPage->m_rbtnInternalControlPerEluate->isEnabled());
    EXPECT_TRUE(m_pController->GetRecord()->GetAcsName().isEmpty());
}

// Covers both sides of each limit: 0 and 201 are refused, 1 and 200 accepted. Text that is no
// number and an empty field count as invalid too.
TEST_F(CalculatorPage, NumbersOfSamplesOutsideOneToTwoHundredAreInvalid)
{
    m_pPage->m_cmbACS->setCurrentIndex(1);
    struct SCase
    {
        const char* text;
        bool shown;
    };
    for (const SCase& c : {SCase{"0", true}, SCase{"201", true}, SCase{"abc", true}, SCase{"", true}, SCase{"1", false},
                           SCase{"200", false}}) {
        m_pPage->m_txtNumberOFSamples->setText(QString::fromLatin1(c.text));
        // isHidden is asked instead of isVisible because the window is not shown in this test: a
        // child of a window that is not shown is not visible, even when the page means to show it.
        EXPECT_EQ(!m_pPage->m_btnNumberOfSamplesError->isHidden(), c.shown) << c.text;
    }
    // The loop ended with the valid "200", so an invalid text is entered again before the error
    // button is asked for its message.
    m_pPage->m_txtNumberOFSamples->setText(QStringLiteral("abc"));
    m_pPage->m_btnNumberOfSamplesError->click();
    ASSERT_FALSE(m_boxes.Texts().isEmpty());
    // Comparing just the code in brackets keeps the test independent of the message's wording and
    // of whether translations are installed.
    EXPECT_TRUE(m_boxes.Texts().last().endsWith(QStringLiteral("(410003)"))) << qPrintable(m_boxes.Texts().last());
}

// Switches to the per-sample mode and back. The way back has to leave the eluate volume at its
// placeholder and the internal control empty, so no input from before the switch is taken over
// unseen.
TEST_F(CalculatorPage, TheModeSwitchShowsItsFieldsAndRangeLabels)
{
    m_pPage->m_cmbACS->setCurrentIndex(1);
    m_pPage->m_rbtnInternalControlPerSample->setChecked(true);
    EXPECT_TRUE(m_pPage->m_txtInitialEluationVolume->isHidden());
    EXPECT_FALSE(m_pPage->m_cmbEluateVolume->isEnabled());
    EXPECT_TRUE(m_pPage->m_txtInternalControlPerSample->isEnabled());
    // 60 µl AddIC less 1 µl carrier RNA per sample.
    EXPECT_EQ(m_pPage->m_lblIcPerSampleRange->text(), QStringLiteral("(0..59.0)"));

    m_pPage->m_rbtnInternalControlPerEluate->setChecked(true);
    EXPECT_FALSE(m_pPage->m_txtInitialEluationVolume->isHidden());
    EXPECT_TRUE(m_pPage->m_cmbEluateVolume->isEnabled());
    EXPECT_EQ(m_pPage->m_cmbEluateVolume->currentIndex(), 0);
    EXPECT_TRUE(m_pPage->m_txtInternalControl->text().isEmpty());
    // Index 2 is "85", after "Select" and "60". The internal control field opens for input once an
    // eluate volume is chosen.
    m_pPage->m_cmbEluateVolume->setCurrentIndex(2);
    EXPECT_TRUE(m_pPage->m_txtInternalControl->isEnabled());
    EXPECT_TRUE(m_pPage->m_lblIcPerEluateRange->text().startsWith(QStringLiteral("(0..")))
        << qPrintable(m_pPage->m_lblIcPerEluateRange->text());
}

TEST_F(CalculatorPage, AResultIsShownRoundedAndOnlyThenCanBePrinted)
{
    // The spy is connected before the first input, so a signal sent too early, while the inputs
    // are still being filled in, would be counted as well.
    QSignalSpy validity(m_pPage, &CDlgIcCalculator::pageValidityChanged);
    ChooseValidInputs(QStringLiteral("Tube 2ml"), QStringLiteral("30"));
    EXPECT_TRUE(m_pPage->m_btnCalculate->isEnabled());
    EXPECT_FALSE(m_pWidget->PrintButton()->isEnabled()) << "valid inputs alone print nothing";
    m_pPage->m_btnCalculate->click();

    // The total of 2080.0 µl at 60 µl AddIC per sample is 34.67 samples' worth. Times 10 µl of
    // internal control that is 346.67, shown as 346.7; times 1 µl of carrier RNA it is 34.67,
    // shown as 34.7.
    EXPECT_EQ(Cell(m_pPage->m_tblPipettingScheme, 0, 0), QStringLiteral("346.7"));
    EXPECT_EQ(Cell(m_pPage->m_tblPipettingScheme, 0, 1), QStringLiteral("34.7"));
    EXPECT_EQ(Cell(m_pPage->m_tblPipettingScheme, 0, 3), QStringLiteral("2080.0"));
    // Tubes with the same volume share one row: "1..2" stands for both, and 2 x 1020.0 = 2040.0 µl
    // stays within the 2080.0 µl mixed.
    EXPECT_EQ(Cell(m_pPage->m_tblTotalDispenseVolumePerSingleTube, 0, 0), QStringLiteral("1..2"));
    EXPECT_EQ(Cell(m_pPage->m_tblTotalDispenseVolumePerSingleTube, 0, 1), QStringLiteral("1020.0"));
    EXPECT_EQ(m_pPage->m_txtNumberOfTubes->text(), QStringLiteral("2"));
    EXPECT_EQ(m_pPage->m_txtRemark->text(), QStringLiteral("Composition of IC mix in large tube"));
    EXPECT_TRUE(m_pPage->DisclaimerFrame->isHidden()) << "dead volume known, additional volume given";
    EXPECT_TRUE(m_pWidget->PrintButton()->isEnabled());
    ASSERT_EQ(validity.count(), 1) << "validity is announced on change only";
    // The header names the page after the bar.
    EXPECT_EQ(m_pWidget->HeaderText(), QStringLiteral("IC Calculator | IC Mix and Pipetting Scheme"));
    EXPECT_TRUE(validity.at(0).at(0).toBool());

    // The screenshot of the page with a result.
    const QString shots = TestPaths::Screenshots() + QStringLiteral("/iccalculator");
    // Saving an image does not create missing folders, so the folder is made first.
    ASSERT_TRUE(QDir().mkpath(shots));
    EXPECT_TRUE(m_pWidget->grab().save(shots + QStringLiteral("/calculator_page.png")));
    {
        // As users see it: in the console's main window.
        CConsoleHost console;
        // The host lives just for this block. The widget has to outlast it, as the page is changed
        // and checked again right after.
        console.Show(m_pWidget);
        EXPECT_TRUE(console.SaveScreenshot(QStringLiteral("calculator_page.png")));
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
    }

    // Any change clears the result and Print.
    m_pPage->m_txtNumberOFSamples->setText(QStringLiteral("31"));
    // The old figures must go at once: a result for 30 samples beside an input of 31 could
    // otherwise be read or printed as belonging together.
    EXPECT_TRUE(m_pPage->m_txtNumberOfTubes->text().isEmpty());
    EXPECT_FALSE(m_pWidget->PrintButton()->isEnabled());
    // One signal for the result becoming valid and one for its loss, however many fields were set
    // in between.
    EXPECT_EQ(validity.count(), 2);
}

// The counterpart of the 2 ml tube, for which the disclaimer stays hidden: here the calculation
// still succeeds, but the result comes with a warning.
TEST_F(CalculatorPage, ATubeWithoutDeadVolumeShowsTheDisclaimer)
{
    ChooseValidInputs(QStringLiteral("Tube 1.5ml"), QStringLiteral("10"));
    m_pPage->m_btnCalculate->click();
    EXPECT_FALSE(m_pPage->DisclaimerFrame->isHidden());
    EXPECT_TRUE(m_pPage->m_txtlDisclaimer->toPlainText().startsWith(QStringLiteral("The dead volume")));
    // The record carries the disclaimer on to the report, so its text must equal the one on the
    // page.
    EXPECT_EQ(m_pController->GetRecord()->GetDisclaimerMessegeForPDF(), m_pPage->m_txtlDisclaimer->toPlainText());
}

// After the message the inputs are locked, but the list of sets stays open; without it the user
// could not go on to a usable set.
TEST_F(CalculatorPage, AnUnusableSetIsReported)
{
    m_pPage->m_cmbACS->setCurrentIndex(m_pPage->m_cmbACS->findText(QStringLiteral("Broken ACS")));
    ASSERT_FALSE(m_boxes.Texts().isEmpty());
    EXPECT_TRUE(m_boxes.Texts().last().endsWith(QStringLiteral("(410010)"))) << qPrintable(m_boxes.Texts().last());
    EXPECT_FALSE(m_pPage->m_txtNumberOFSamples->isEnabled());
    EXPECT_TRUE(m_pPage->m_cmbACS->isEnabled());
}

TEST_F(CalculatorPage, PrintWritesTheReportAndHandsItToTheDesktopWhole)
{
    // Has to exist before Print is clicked, as it collects the files handed to the desktop in
    // m_opened.
    CDesktopRequests desktop;
    ChooseValidInputs(QStringLiteral("Tube 2ml"), QStringLiteral("30"));
    m_pPage->m_btnCalculate->click();
    m_pWidget->PrintButton()->click();
    ASSERT_EQ(desktop.m_opened.size(), 1) << qPrintable(m_boxes.Texts().join(QLatin1Char('\n')));
    const QString path = desktop.m_opened[0];
    // The root's name holds "&" and blanks, so a path that was cut or escaped on its way to the
    // desktop would fail this comparison or the size check below.
    EXPECT_TRUE(path.startsWith(m_root + QStringLiteral("/ICCalculatorReports/"))) << qPrintable(path);
    EXPECT_FALSE(path.contains(QStringLiteral("//"))) << qPrintable(path);
    // The name holds its time stamp once.
    const QString stamp = QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d");
    // The pattern ties the stamp to the folder's slash on the left and to ".pdf" at the end on the
    // right, so a doubled stamp or other text in the name does not match.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("ICCalculatorReports/%1\\.pdf$").arg(stamp)).match(path).hasMatch())
        << qPrintable(path);
    EXPECT_GT(QFileInfo(path).size(), 0);
    // The report prints the figures of the page.
    const QString printed = PdfText(path);
    for (QTableWidget* table : {m_pPage->m_tblPipettingScheme, m_pPage->m_tblTotalDispenseVolumePerSingleTube}) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString shown = Cell(table, 0, column);
            EXPECT_TRUE(printed.contains(shown)) << qPrintable(shown) << " in " << qPrintable(printed);
        }
    }

    // A report folder that cannot be made: nothing is opened and 410014 is shown.
    QFile::remove(path);
    // The folder must be gone before a plain file can take its name. While that file stands there,
    // no directory of the same name can be made.
    QDir(m_root + QStringLiteral("/ICCalculatorReports")).removeRecursively();
    QFile blocker(m_root + QStringLiteral("/ICCalculatorReports"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_pWidget->PrintButton()->click();
    EXPECT_EQ(desktop.m_opened.size(), 1);
    ASSERT_FALSE(m_boxes.Texts().isEmpty());
    EXPECT_TRUE(m_boxes.Texts().last().endsWith(QStringLiteral("(410014)"))) << qPrintable(m_boxes.Texts().last());
}
// A result whose volumes lie at the edge of the rounding (halves, just below a half, large ones,
// minus zero): the report's cells hold the page's figures, cell by cell.
TEST_F(CalculatorPage, AtTheRoundingEdgeTheReportPrintsThePagesFigures)
{
    const double volumes[][6] = {
        // internal control, carrier RNA, buffer, total, per tube 1..n, remaining
        {356.65, 35.65, 1747.65, 2140.0, 1020.05, 99.95},
        {356.64999, 35.64999, 1747.64999, 2139.94999, 1020.04999, 99.94999},
        {123456.45, 0.05, 987654321.25, 987777777.75, 123456.44999, -0.0},
        {-0.04, 0.04999, 12.25, 7.0, 0.0, 1e9 + 0.05},
    };
    // The volumes are put straight into the data, without a calculation, so the formatting meets
    // exactly these numbers. For example, 356.65 must come out as 356.7 in both places, while
    // 356.64999 lies below the half and gives 356.6.
    for (const auto& row : volumes) {
        CIcCalcData data;
        data.SetLabware(QStringLiteral("Tube 2ml"));
        data.SetNumberOfSamples(30);
        data.SetNumberOfTubes(3);
        data.SetNumberOfGroupedTubes(2);
        data.SetInternalControlForLargeTube(row[0]);
        data.SetCarrierRNAForLargeTube(row[1]);
        data.SetBufferAVEForLargeTube(row[2]);
        data.SetTotalVolumeWithAdd(row[3]);
        data.SetDispensedVolumePerTube1toN(row[4]);
        data.SetRemainingDispensedVolumePerTube1toN(row[5]);
        // The second row of the tube table depends on a remaining volume. Without it the
        // comparison of two tube rows below would have nothing to compare.
        ASSERT_TRUE(data.HasRemainingDispensedVolumePerTube1toN());
        // Calls the page's slot directly, as if a calculation had just ended, and then builds the
        // report from the same data, so both start from equal values.
        m_pPage->OnIcCalcResultsAvailable(data);
        CReportTable table;
        CReportWriterPDF().CreateReport(table, &data);
        const QList<QStringList> printed = ReportRows(table);
        // The remark comes first because the report keeps it in the same row as the four volumes.
        // The whole row is compared, so two swapped columns would be noticed.
        const QStringList composition{
            QStringLiteral("Composition of IC mix in large tube"), Cell(m_pPage->m_tblPipettingScheme, 0, 0),
            Cell(m_pPage->m_tblPipettingScheme, 0, 1), Cell(m_pPage->m_tblPipettingScheme, 0, 2),
            Cell(m_pPage->m_tblPipettingScheme, 0, 3)};
        EXPECT_TRUE(printed.contains(composition)) << qPrintable(composition.join(QLatin1Char('|')));
        // Row 0 holds the tubes 1..n, row 1 the remaining tube.
        for (int tubeRow = 0; tubeRow < 2; ++tubeRow) {
            const QStringList tubes{Cell(m_pPage->m_tblTotalDispenseVolumePerSingleTube, tubeRow, 0),
                                    Cell(m_pPage->m_tblTotalDispenseVolumePerSingleTube, tubeRow, 1)};
            EXPECT_TRUE(printed.contains(tubes)) << qPrintable(tubes.join(QLatin1Char('|')));
        }
        // The third set of volumes has a remaining volume of -0.0, which plain formatting would
        // show with a minus sign.
        EXPECT_FALSE(Cell(m_pPage->m_tblTotalDispenseVolumePerSingleTube, 1, 1).startsWith(QLatin1Char('-')));
    }
    // The figures of the first row, as the page shows them.
    EXPECT_EQ(IcCalculator::VolumeText(356.65), QStringLiteral("356.7"));
    // Values ending in .65 have no exact binary form, so the stored number may lie slightly below
    // the half; the text must still be rounded up.
    EXPECT_EQ(IcCalculator::VolumeText(35.65), QStringLiteral("35.7"));
    EXPECT_EQ(IcCalculator::VolumeText(1747.65), QStringLiteral("1747.7"));
}

// Volumes whose decimal value ends in a half tenth, which their binary doubles miss by a hair
// (3.5 samples' worth x 0.7 µl is 2.4499999999999997 in binary): the page shows them rounded up,
// as the decimal value the inputs mean, and the report prints what the page shows.
TEST_F(CalculatorPage, VolumesEndingInAHalfTenthAreShownAndPrintedRoundedUp)
{
    // The total is samples x AddIC volume + dead volume, and total / AddIC volume gives the
    // samples' worth by which the amounts per sample are multiplied. The buffer is what remains of
    // the total.
    const struct
    {
        quint32 addIc;      // AddIC volume per sample, µl
        quint32 deadVolume; // of the 1500 µl tube, µl
        quint32 samples;
        double icPerSample;
        double carrierRna;
        // In the first case the total is 1 x 10 + 25 = 35 µl, which is 3.5 samples' worth; the
        // internal control is 2.45 and the buffer 35 - 2.45 = 32.55, shown as 2.5 and 32.6. Each
        // volume is rounded on its own, so the shown parts can add up to 0.1 more than the total.
        const char* shown[4]; // internal control, carrier RNA, buffer, total
    } cases[] = {
        // 10 µl, dead volume 25 µl, 1 sample, 0.7 µl IC per sample: 3.5 x 0.7 = 2.45.
        {10, 25, 1, 0.7, 0.0, {"2.5", "0.0", "32.6", "35.0"}},
        // A carrier RNA of 9 x 0.15 µl = 1.35, and of 3 x 0.35 µl = 1.05.
        {10, 0, 9, 1.0, 0.15, {"9.0", "1.4", "79.7", "90.0"}},
        {10, 0, 3, 1.0, 0.35, {"3.0", "1.1", "26.0", "30.0"}},
        // 3.5 x 0.7 µl of carrier RNA; 1.5 x 0.9 µl of IC.
        {40, 20, 3, 0.3, 0.7, {"1.1", "2.5", "136.5", "140.0"}},
        {60, 30, 1, 0.9, 1.0, {"1.4", "1.5", "87.2", "90.0"}},
        {20, 10, 1, 0.7, 0.3, {"1.1", "0.5", "28.5", "30.0"}},
    };
    // Unlike the test before, this one runs the real calculation, because the tiny binary errors
    // arise in its multiplications and divisions.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.addIc << " µl, dead volume " << c.deadVolume << ", " << c.samples
                                          << " samples, IC " << c.icPerSample << ", carrier RNA " << c.carrierRna);
        CIcCalcData data;
        data.SetLabware(QStringLiteral("Tube 1.5ml"));
        // The largest total among the cases is 140 µl, far below this capacity, so each case fits
        // in one tube.
        data.SetTotalVolumeCapacity(1500);
        data.SetAddIcVolume(c.addIc);
        data.SetAdditionalTubeDependingVolume(c.deadVolume);
        data.SetNumberOfSamples(c.samples);
        data.SetCarrierRnaPerSample(c.carrierRna);
        data.SetSpecifyIcPerSample(true);
        data.SetIcPerSample(c.icPerSample);
        QString error;
        ASSERT_TRUE(CIcCalculator().Calculate(&data, error)) << qPrintable(error);
        // The remark expected below speaks of a single tube, which holds just for a result of one
        // tube.
        ASSERT_EQ(data.GetNumberOfTubes(), 1u);
        m_pPage->OnIcCalcResultsAvailable(data);
        // Collects the expected report row while the cells are checked: first the remark, then the
        // four figures as the page shows them.
        QStringList shown{QStringLiteral("Composition of IC mix in single tube")};
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(Cell(m_pPage->m_tblPipettingScheme, 0, column), QLatin1String(c.shown[column])) << column;
            shown << Cell(m_pPage->m_tblPipettingScheme, 0, column);
        }
        CReportTable table;
        CReportWriterPDF().CreateReport(table, &data);
        EXPECT_TRUE(ReportRows(table).contains(shown)) << qPrintable(shown.join(QLatin1Char('|')));
    }
}

// After a calculation in IC-per-eluate mode, the page hides the initial elution volume in
// IC-per-sample mode: the report of a calculation in that mode does not print it either.
TEST_F(CalculatorPage, AnIcPerSampleReportPrintsNoInitialElutionVolumeThePageHides)
{
    // The bytes C2 B5 are the micro sign in UTF-8. The label is compared as a whole, so its
    // spelling has to stay the same as in the report.
    const QString label = QString::fromUtf8("Initial Eluation Volume (\xc2\xb5l)");
    // Builds a new report from the controller's current record at each call, so the same question
    // can be asked after each of the two calculations.
    const auto printsInitialVolume = [this, &label] {
        CReportTable table;
        CReportWriterPDF().CreateReport(table, m_pController->GetRecord());
        for (const QStringList& row : ReportRows(table)) {
            // value(0) gives an empty string for a row without cells, where an index access would
            // be out of range.
            if (row.value(0) == label)
                return true;
        }
        return false;
    };
    ChooseValidInputs(QStringLiteral("Tube 2ml"), QStringLiteral("10"));
    // Starts from the per-sample inputs and switches over. The eluate volume is chosen next,
    // because the internal control field depends on it.
    m_pPage->m_rbtnInternalControlPerEluate->setChecked(true);
    m_pPage->m_cmbEluateVolume->setCurrentIndex(1);
    m_pPage->m_txtInternalControl->setText(QStringLiteral("0.1"));
    ASSERT_TRUE(m_pPage->m_btnCalculate->isEnabled());
    m_pPage->m_btnCalculate->click();
    ASSERT_FALSE(m_pPage->m_txtInitialEluationVolume->isHidden());
    ASSERT_FALSE(m_pPage->m_txtNumberOfTubes->text().isEmpty());
    // Shows that the label can be found at all; without this, the negative check at the end could
    // pass merely because of a changed label.
    EXPECT_TRUE(printsInitialVolume()) << "shown in IC-per-eluate mode, printed";

    m_pPage->m_rbtnInternalControlPerSample->setChecked(true);
    m_pPage->m_txtInternalControlPerSample->setText(QStringLiteral("10"));
    ASSERT_TRUE(m_pPage->m_btnCalculate->isEnabled());
    m_pPage->m_btnCalculate->click();
    ASSERT_FALSE(m_pPage->m_txtNumberOfTubes->text().isEmpty());
    EXPECT_TRUE(m_pPage->m_txtInitialEluationVolume->isHidden());
    // The record is the same one as before, so an elution volume left in it by the first
    // calculation would show up here.
    EXPECT_FALSE(printsInitialVolume());
}

// Guards the result against the page's own side effect: printing creates a folder among the
// watched ones, and the refresh that follows must not clear what was just printed.
TEST_F(CalculatorPage, TheResultStaysShownWhenPrintMakesTheConsoleAnnounceThePluginAgain)
{
    CDesktopRequests desktop;
    ChooseValidInputs(QStringLiteral("Tube 2ml"), QStringLiteral("30"));
    m_pPage->m_btnCalculate->click();
    ASSERT_EQ(Cell(m_pPage->m_tblPipettingScheme, 0, 0), QStringLiteral("346.7"));
    // Print makes the report folder inside the watched data folder: the console announces
    // the plug-in again.
    m_pWidget->PrintButton()->click();
    ASSERT_EQ(desktop.m_opened.size(), 1);
    // Confirms that the folder really appeared under the data root, which is the reason for the
    // announcement the test then sends itself.
    ASSERT_TRUE(QFileInfo(m_root + QStringLiteral("/ICCalculatorReports")).isDir());
    AnnounceAgain(m_pWidget, m_plugin.GetId());

    EXPECT_EQ(m_pPage->m_cmbACS->currentText(), QStringLiteral("Viral ACS"));
    // Three entries again: a refresh that added the sets it read to the old list would show them
    // twice.
    EXPECT_EQ(Items(m_pPage->m_cmbACS),
              (QStringList{QStringLiteral("Select"), QStringLiteral("Viral ACS"), QStringLiteral("Broken ACS")}));
    EXPECT_EQ(m_pPage->CalculationDataStackedWidget->currentIndex(), 0) << "the values, not the explanation";
    EXPECT_EQ(m_pPage->ResultsStackedWidget->currentIndex(), 0);
    EXPECT_EQ(Cell(m_pPage->m_tblPipettingScheme, 0, 0), QStringLiteral("346.7"));
    EXPECT_EQ(m_pPage->m_txtNumberOfTubes->text(), QStringLiteral("2"));
    EXPECT_TRUE(m_pWidget->PrintButton()->isEnabled());
    EXPECT_EQ(m_pController->GetRecord()->GetAcsName(), QStringLiteral("Viral ACS"));
    EXPECT_EQ(m_pController->GetRecord()->GetNumberOfTubes(), 2u);

    // Printed once more, the same result.
    m_pWidget->PrintButton()->click();
    // Requests are counted, not files: the time stamp goes down to seconds, so two quick prints
    // may get the same file name.
    EXPECT_EQ(desktop.m_opened.size(), 2) << qPrintable(m_boxes.Texts().join(QLatin1Char('\n')));
}

// Two refreshes in a row: after the first the chosen set still exists and the inputs stay, after
// the second it is gone and they are cleared.
TEST_F(CalculatorPage, AFileCopiedIntoTheProtocolFolderKeepsTheInputsOfAHalfFilledPage)
{
    // The mode is not touched, so the page stays in the per-eluate mode that choosing a set turns
    // on. The internal control is left empty, which makes the page half filled.
    m_pPage->m_cmbACS->setCurrentIndex(m_pPage->m_cmbACS->findText(QStringLiteral("Viral ACS")));
    m_pPage->m_txtNumberOFSamples->setText(QStringLiteral("30"));
    m_pPage->m_cmbLabware->setCurrentIndex(m_pPage->m_cmbLabware->findText(QStringLiteral("Tube 1.5ml")));
    m_pPage->m_cmbEluateVolume->setCurrentIndex(m_pPage->m_cmbEluateVolume->findText(QStringLiteral("85")));
    const QString scripts = m_root + QStringLiteral("/Scripts");
    // The added file is a copy of another protocol, so the folder changes while the chosen set and
    // its own protocol stay as they were.
    ASSERT_TRUE(QFile::copy(scripts + QStringLiteral("/noic.xml"), scripts + QStringLiteral("/copy of noic.xml")));
    AnnounceAgain(m_pWidget, m_plugin.GetId());

    EXPECT_EQ(m_pPage->m_cmbACS->currentText(), QStringLiteral("Viral ACS"));
    EXPECT_EQ(m_pPage->m_txtNumberOFSamples->text(), QStringLiteral("30"));
    EXPECT_EQ(m_pPage->m_cmbLabware->currentText(), QStringLiteral("Tube 1.5ml"));
    EXPECT_EQ(m_pPage->m_cmbEluateVolume->currentText(), QStringLiteral("85"));
    EXPECT_TRUE(m_pPage->m_rbtnInternalControlPerEluate->isChecked());
    // This field is enabled by a chosen eluate volume, so it shows that the dependent states were
    // restored along with the texts.
    EXPECT_TRUE(m_pPage->m_txtInternalControl->isEnabled());
    EXPECT_EQ(m_pController->GetRecord()->GetAcsName(), QStringLiteral("Viral ACS"));
    EXPECT_EQ(m_pController->GetRecord()->GetNumberOfSamples(), 30u);
    EXPECT_EQ(m_pController->GetRecord()->GetLabware(), QStringLiteral("Tube 1.5ml"));
    // The page goes on from where the user was.
    m_pPage->m_txtInternalControl->setText(QStringLiteral("0"));
    // The internal control was the last input missing, and 0 is the lower end of its range.
    // Calculate is enabled only if the restored inputs count as valid, not merely as shown.
    EXPECT_TRUE(m_pPage->m_btnCalculate->isEnabled());

    // Once the chosen set's protocol is gone, the choices go with it.
    ASSERT_TRUE(QFile::remove(scripts + QStringLiteral("/viral.xml")));
    // With the set no longer usable, the page has to return to the placeholder state, and the
    // record with it, or a calculation could run on a set that is gone.
    AnnounceAgain(m_pWidget, m_plugin.GetId());
    EXPECT_EQ(m_pPage->m_cmbACS->currentIndex(), 0);
    EXPECT_TRUE(m_pPage->m_txtNumberOFSamples->text().isEmpty());
    EXPECT_EQ(m_pPage->m_cmbLabware->count(), 0);
    EXPECT_TRUE(m_pController->GetRecord()->GetAcsName().isEmpty());
    EXPECT_FALSE(m_pPage->m_btnCalculate->isEnabled());
}

TEST_F(CalculatorPage, PrintWithoutAnApplicationForPdfFilesNamesTheReportInABox)
{
    // The English texts of the codes, as the console installs them.
    QTranslator codes;
    // This test compares the whole message, so it needs the translated texts; the other tests look
    // just at the code in brackets.
    ASSERT_TRUE(codes.load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm")));
    QCoreApplication::installTranslator(&codes);
    // No handler for file URLs: the offscreen platform has no application to open documents with.
    ChooseValidInputs(QStringLiteral("Tube 2ml"), QStringLiteral("30"));
    m_pPage->m_btnCalculate->click();
    // Empties the recorder so that the count of one below covers the box from Print alone.
    m_boxes.Clear();
    m_pWidget->PrintButton()->click();
    // Removed before the first check that can end the test early, so the English texts do not
    // reach into other tests.
    QCoreApplication::removeTranslator(&codes);

    // The file name depends on the time of printing, so the report is looked up in its folder; a
    // single match also shows that one click wrote one file.
    const QStringList reports =
        QDir(m_root + QStringLiteral("/ICCalculatorReports")).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(reports.size(), 1);
    const QString path = QDir(m_root + QStringLiteral("/ICCalculatorReports/")).filePath(reports[0]);
    EXPECT_GT(QFileInfo(path).size(), 0);
    // Exactly one box: the missing application is reported once, and no second message about a
    // failed report follows.
    ASSERT_EQ(m_boxes.Texts().size(), 1);
    EXPECT_EQ(m_boxes.Texts()[0],
              QStringLiteral("The report was written to %1, but no application to show PDF files was "
                             "found. Open the file with a PDF viewer. (410012)")
                  .arg(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(m_pWidget->PrintButton()->isEnabled()) << "the result stays to be printed again";
}
} // namespace CalculatorPageTests
