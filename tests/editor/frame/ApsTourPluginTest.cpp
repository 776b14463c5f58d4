// The guided tour of a new assay parameter set in the editor plug-in as the console loads it: the
// process selection page's choice starts the work flow, every page of the tour is answered as a
// user answers it, Finish writes the signed set and hands its summary to the desktop, and the
// file, opened again by a call of the file transfer plug-in, is saved as its next version. Each
// page on the way is saved as a screenshot in the console's style and font.
#include "ApsPluginWalker.h"

#include "tests/support/ApsTestDefinitions.h"
#include "tests/support/CDesktopRequests.h"

#include "console/app/mainwindow/ConsoleResources.h"
#include "console/app/style/ZELStyle.h"
#include "console/contract/ConsoleEvents.h"
#include "editor/model/acs/CAssayControlSet.h"
#include "editor/model/aps/CAssayParameterSet.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "editor/model/dyes/CDye.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace
{
using namespace EditorPluginRig;

// The definition of the tour: the instrument-made master mix of the page tests (an internal
// control reagent, the mandatory standard "HBV High", an optional dilution series, the controls
// "HBV PC" and "HBV NTC", output racks of the category "PCR") whose plain dye "FAM" a set may
// override, with the unit "IU/ml" and user controls allowed.
const QString kDefinition = ApsTestDefinitions::kInstrumentMix;
const QString kAcs = QStringLiteral("ACS_Viral");

CAssayDefinition TourDefinition()
{
    CAssayDefinition definition = ApsTestDefinitions::InstrumentMixDefinition();
    definition.GetMasterMix().m_bCanOverrideDyes = true;
    definition.GetMasterMix().m_dyeList.SetDyes({CDye(QStringLiteral("FAM"))});
    definition.GetOptions().SetConcentrationUnit(QStringLiteral("IU/ml"));
    definition.GetExternalControlList().m_additionalAssayControls.m_bAdditionalAssayControlsAllowed = true;
    return definition;
}

class ApsTourInPlugin : public CApsPluginWalk<ApsTourInPlugin>
{
protected:
    // Before the editor starts: the folders, the definition (signed, with the shipped schema),
    // an assay control set for the integrated run and the output rack formats.
    static void SetUpTestSuite()
    {
        RegisterConsoleResources();
        ZELStyle::Install();
        CConsoleRig& console = Start("ApsTourPluginTest", QMessageBox::Ok);
        s_ready = console.LoadPlugins([&console] {
            CAssayDefinition tour = TourDefinition();
            CAssayControlSet acs(kAcs);
            acs.SetAssayControlSetName(kAcs);
            acs.SetCategory(QStringLiteral("Viral"));
            CHistoryItem item;
            item.SetVersion(1);
            item.SetAuthor(QStringLiteral("Maker"));
            item.SetModificationDate(QStringLiteral("01.02.2024"));
            acs.AddHistoryItem(item);
            const QString definition = SignedText(&tour, "AssayDefinition");
            const QString set = SignedText(&acs, "AssayControlSet");
            return WriteApsFolders(console, QStringLiteral("aps-tour")) && !definition.isEmpty() && !set.isEmpty()
                   && WriteAll(console.Option("ASSAYDEFINITION_AS") + QStringLiteral("/hbv.xml"), definition.toUtf8())
                   && InstallShippedSchemas(console)
                   && WriteAll(console.Option("ASSAYSET") + QStringLiteral("/ACS_Viral.xml"), set.toUtf8())
                   && WriteOutputRackFormats(console, {QStringLiteral("Cycler A"), QStringLiteral("Cycler B")});
        });
    }
    ApsTourInPlugin() : CApsPluginWalk("aps_tour_refused.png") {}
};

TEST_F(ApsTourInPlugin, ANewSetThroughEveryPageIsWrittenSignedAndSavedAgainAsItsNextVersion)
{
    CDesktopRequests desktop;
    CMessageBoxRecorder& boxes = Console().boxes;
    const auto shownBoxes = [&boxes] { return boxes.TitlesAndTexts().join(QLatin1Char('|')).toStdString(); };
    Console().pEditor->SetOption(QStringLiteral("GuidedTour"), true);
    ASSERT_EQ(Now(), "AcsEditor::CProcessSelectionDlg");
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_tour_00_process_selection.png"));

    // The selection page's choice starts the work flow on the package step.
    ASSERT_NO_FATAL_FAILURE(Click("btnAPSProcess"));
    ASSERT_EQ(Now(), "AcsEditor::CFirstDialog") << shownBoxes();
    EXPECT_EQ(Header(), QStringLiteral("Creation of Assay Parameter Set"));
    EXPECT_TRUE(boxes.IsEmpty()) << shownBoxes();
    ASSERT_NO_FATAL_FAILURE(Click("NoPackageRadio"));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_tour_01_package.png"));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));

    // The definition: the master mix made by the instrument, the dilution series and a custom
    // pattern, no normalization.
    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayDefinition");
    ASSERT_NO_FATAL_FAILURE(ChooseInTree("treeAssayDefName", kDefinition));
    ASSERT_NO_FATAL_FAILURE(Click("rdbtnUseMasterMixNo"));
    ASSERT_NO_FATAL_FAILURE(Click("rbtnStandardDilutionSeriesYes"));
    ASSERT_NO_FATAL_FAILURE(Click("rdbtnDefineCustomPatternYes"));
    EXPECT_TRUE(OnPage<QAbstractButton>("rbtnNormalizationNo")->isChecked());
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_tour_02_definition.png"));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));

    // The samples: three replicates, without internal control.
    ASSERT_EQ(Now(), "AcsEditor::CAPSSampleInput");
    ASSERT_NO_FATAL_FAILURE(Enter("txtNbrReplicates", QStringLiteral("3")));
    ASSERT_NO_FATAL_FAILURE(Click("rdbtnDoesNotUseInternalControl"));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_tour_03_sample_input.png"));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));

    // The standards as the definition offers them, and a dilution series of four from 50000 down.
    ASSERT_EQ(Now(), "AcsEditor::CAPSQuantificationStd");
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_tour_04_standards.png"));
    OnPage<QTabWidget>("AssayStandardDetailsTabWidget")->setCurrentIndex(1);
    ASSERT_NO_FATAL_FAILURE(Enter("txtInitialConcentration", QStringLiteral("50000")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtNumberofStandards", QStringLiteral("4")));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_tour_04_standards_series.png"));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));

    // The assay controls with a user control.
    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayControls");
    ASSERT_NO_FATAL_FAILURE(Enter("txtName", QStringLiteral("User PC")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtConcentration", QStringLiteral("2.5")));
    ASSERT_NO_FATAL_FAILURE(Click("btnAddAssayControl"));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_tour_05_controls.png"));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));

    // The output: rack and cycler file format, a dye of the set's own, the pattern preview.
    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayOutput");
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbOutRackFormat", QStringLiteral("Plate96")));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbCyclerFileFormat", QStringLiteral("Cycler B")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtDyes", QStringLiteral("ROX")));
    ASSERT_NO_FATAL_FAILURE(Click("btnAddDye"));
    EXPECT_TRUE(OnPage("OutputPatternGroupBox")->isVisibleTo(Current()));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_tour_06_output.png"));

    // Modify opens the output pattern page for a partial edit in update mode; OK returns.
    ASSERT_NO_FATAL_FAILURE(Click("btnModify"));
    EXPECT_EQ(Now(), "AcsEditor::CAPSPatternParametersEdit");
    EXPECT_TRUE(ShownFooter().isEmpty()) << qPrintable(ShownFooter().join(QLatin1Char(',')));
    EXPECT_EQ(ShownFooter({"btnUpdateOk", "btnUpdateCancel"}), QStringList({"btnUpdateOk", "btnUpdateCancel"}));
    // The pattern: every liquid of the set at the start of the rack, then eluate blocks of eight.
    QStringList patternLiquids;
    ASSERT_NO_FATAL_FAILURE(DrawInitialPattern(patternLiquids));
    ASSERT_NO_FATAL_FAILURE(Enter("txtLengthOfEluateBlock", QStringLiteral("8")));
    const QAbstractItemModel* pattern = OnPage<QTreeView>("treePatternParamView")->model();
    EXPECT_EQ(pattern->rowCount(pattern->index(0, 0)), patternLiquids.size());
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_tour_07_pattern_update_mode.png"));
    ASSERT_NO_FATAL_FAILURE(Footer("btnUpdateOk"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayOutput");
    EXPECT_EQ(ShownFooter(), QStringList({"NextButton", "BackButton"}));
    EXPECT_TRUE(OnPage("OutputPatternGroupBox")->isVisibleTo(Current()));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_tour_07_output_with_pattern.png"));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));

    // The integrated run with the assay control set of the folder.
    ASSERT_EQ(Now(), "AcsEditor::CAPSIntegratedRun");
    ASSERT_NO_FATAL_FAILURE(Click("rdbtnUseAssayInIntegratedRunYes"));
    ASSERT_NO_FATAL_FAILURE(ChooseInTree("treeWidgetAssayControlSet", kAcs));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_tour_08_integrated_run.png"));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));

    // Author, name, comment and a new panel; the integrated-run question is not asked again.
    ASSERT_EQ(Now(), "AcsEditor::CAPSAdditionalInfo");
    EXPECT_FALSE(OnPage("IntegratedRunGroupBox")->isVisibleTo(Current()));
    ASSERT_NO_FATAL_FAILURE(Enter("txtAuthor", QStringLiteral("Tester")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtAPSName", QStringLiteral("Tour HBV")));
    auto* comment = OnPage<QTextEdit>("txtComment");
    ASSERT_NE(comment, nullptr);
    comment->setFocus();
    QTest::keyClicks(comment, QStringLiteral("Made on the guided tour."));
    ASSERT_NO_FATAL_FAILURE(Enter("txtNewPanel", QStringLiteral("Hepatitis")));
    ASSERT_NO_FATAL_FAILURE(Click("btnAddPanel"));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_tour_09_additional_info.png"));
    EXPECT_EQ(ShownFooter(), QStringList({"BackButton", "FinishButton"}));
    const QString fileName = OnPage<QLineEdit>("txtFileName")->text();
    EXPECT_FALSE(fileName.isEmpty());
    boxes.Clear();
    ASSERT_NO_FATAL_FAILURE(Footer("FinishButton"));
    EXPECT_TRUE(boxes.IsEmpty()) << shownBoxes();
    EXPECT_EQ(Now(), "AcsEditor::CProcessSelectionDlg");

    // The written file: signed, and read back field by field.
    const QStringList written = QDir(Console().Option("ASSAYPARAMETERSET_AS")).entryList({QStringLiteral("*.xml")});
    ASSERT_EQ(written, QStringList({fileName}));
    CAssayParameterSet set;
    ASSERT_NO_FATAL_FAILURE(ReadSignedSet(SetFile(fileName), set));
    const auto names = [](const auto& list) {
        QStringList all;
        for (const auto& entry : list)
            all << entry.GetName();
        return all;
    };
    const struct
    {
        const char* field;
        QString read;
        QString entered;
    } fields[] = {
        {"name", set.GetAssayParameterSetName(), QStringLiteral("Tour HBV")},
        {"definition", set.GetAssayDefinitionName(), kDefinition},
        {"author", set.GetAuthor(), QStringLiteral("Tester")},
        {"comment", set.GetComment(), QStringLiteral("Made on the guided tour.")},
        {"panels", set.GetPanels().join(QLatin1Char(',')), QStringLiteral("Hepatitis")},
        {"assay control set", set.GetAssayControlSetName(), kAcs},
        {"output format", set.GetOutputFormat(), QStringLiteral("Plate96")},
        {"cycler file format", set.GetCyclerFileFormat(), QStringLiteral("Cycler B")},
        {"sample replicates", QString::number(set.GetSampleReplicateCount()), QStringLiteral("3")},
        {"samples contain IC", QString::number(set.GetSamplesContainIC()), QStringLiteral("0")},
        {"ready-to-use master mix", QString::number(set.GetUseReadyToUseMasterMix()), QStringLiteral("0")},
        {"dilution series", QString::number(set.GetStandardsSeriesInfo().GetNumberOfStandards()), QStringLiteral("4")},
        {"dyes", names(set.GetDyeList().GetDyes()).join(QLatin1Char(',')), QStringLiteral("ROX")},
        {"user controls", names(set.GetAdditionalAssayControls().Entries()).join(QLatin1Char(',')),
         QStringLiteral("User PC")},
        {"version", set.GetVersion(), QStringLiteral("1")},
        {"history version", QString::number(set.GetLastHistoryVersion()), QStringLiteral("1")},
        {"history", QString::number(set.GetHistoryItems().size()), QStringLiteral("1")},
        {"pattern", QString::number(set.GetPatternParameters().GetEluatePatternSize()), QStringLiteral("8")},
    };
    for (const auto& row : fields)
        EXPECT_EQ(row.read, row.entered) << row.field;
    // With a custom pattern the file holds no replicate counts of standards and controls: the
    // pattern places them.
    for (const unsigned int count :
         {set.GetStandardReplicateCount(), set.GetACReplicateCount(), set.GetNTCReplicateCountWithIC()})
        EXPECT_EQ(count, CAssayParameterSet::COUNT_NOT_SET);
    // The pattern drawn on the pattern page: its liquids at the start of the rack.
    QStringList initialPattern;
    for (const CAssayPosition& position : set.GetPatternParameters().InitialPattern().GetPositions())
        initialPattern << position.GetLiquidName();
    EXPECT_EQ(initialPattern.size(), patternLiquids.size()) << qPrintable(initialPattern.join(QLatin1Char(',')));
    ASSERT_FALSE(set.GetAdditionalAssayControls().isEmpty());
    EXPECT_EQ(set.GetAdditionalAssayControls().first().GetConcentration(), 2.5);
    EXPECT_EQ(set.GetAdditionalAssayControls().first().GetUnit(), QStringLiteral("IU/ml"));
    // The summary, handed to the desktop.
    ASSERT_EQ(desktop.m_opened.size(), 1);
    EXPECT_TRUE(desktop.m_opened[0].endsWith(QStringLiteral(".pdf"))) << qPrintable(desktop.m_opened[0]);
    EXPECT_GT(QFileInfo(desktop.m_opened[0]).size(), 0);

    // The file opened by the file transfer plug-in's call: the quick pages of an edit.
    CCallEvent open(kFileTransferId, QStringLiteral("OpenAPS"), SetFile(fileName));
    Console().manager.PostEvent(&open);
    Deliver();
    ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup2") << shownBoxes();
    EXPECT_EQ(Header(), QStringLiteral("Edit of Assay Parameter Set Tour HBV"));
    EXPECT_TRUE(boxes.IsEmpty()) << shownBoxes();
    // The quick assay page fits the frame's page area.
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_tour_10_reopened.png"));
    EXPECT_TRUE(ShownFooter().contains(QStringLiteral("SaveButton")));

    // The step markers of the edit lead to the output and the additional information page.
    ASSERT_NO_FATAL_FAILURE(Marker("Output/Dyes"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayOutput");
    EXPECT_EQ(Child<QLabel>("ContainerSubHeadLine")->text(), QStringLiteral("Output/Dyes"));
    EXPECT_TRUE(ShownFooter().contains(QStringLiteral("SaveButton")));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_tour_11_reopened_output.png"));
    // Without a change there is nothing to save.
    EXPECT_FALSE(Child<QAbstractButton>("SaveButton")->isEnabled());

    // A partial edit in update mode: Modify opens the pattern page, whose OK keeps a shorter
    // eluate block.
    ASSERT_NO_FATAL_FAILURE(Click("btnModify"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSPatternParametersEdit");
    EXPECT_EQ(ShownFooter({"btnUpdateOk", "btnUpdateCancel"}), QStringList({"btnUpdateOk", "btnUpdateCancel"}));
    ASSERT_NO_FATAL_FAILURE(Enter("txtLengthOfEluateBlock", QStringLiteral("6")));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_tour_11_reopened_pattern_update_mode.png"));
    ASSERT_NO_FATAL_FAILURE(Footer("btnUpdateOk"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayOutput");
    EXPECT_TRUE(Child<QAbstractButton>("SaveButton")->isEnabled());
    ASSERT_NO_FATAL_FAILURE(Marker("File Info/Panels"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSAdditionalInfo");
    EXPECT_EQ(Child<QLabel>("ContainerSubHeadLine")->text(), QStringLiteral("File Info/Panels"));
    EXPECT_TRUE(ShownFooter().contains(QStringLiteral("SaveButton")));
    EXPECT_TRUE(OnPage("IntegratedRunGroupBox")->isVisibleTo(Current()));
    EXPECT_EQ(OnPage<QComboBox>("cmbAssayControlSetQuickTour")->currentText(), kAcs);
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_tour_12_reopened_additional_info.png"));

    // A longer comment is one more change.
    auto* again = OnPage<QTextEdit>("txtComment");
    ASSERT_NE(again, nullptr);
    again->setFocus();
    again->moveCursor(QTextCursor::End);
    QTest::keyClicks(again, QStringLiteral(" Saved again."));
    Deliver(1);

    // Save writes the next version, whose entry the history dialog lists.
    boxes.Clear();
    ASSERT_NO_FATAL_FAILURE(Footer("SaveButton"));
    EXPECT_TRUE(boxes.IsEmpty()) << shownBoxes();
    // The file keeps its name and holds the new version.
    ASSERT_EQ(QDir(Console().Option("ASSAYPARAMETERSET_AS")).entryList({QStringLiteral("*.xml")}),
              QStringList({fileName}));
    CAssayParameterSet saved;
    ASSERT_NO_FATAL_FAILURE(ReadSignedSet(SetFile(fileName), saved));
    EXPECT_EQ(saved.GetVersion(), QStringLiteral("2"));
    EXPECT_EQ(saved.GetLastHistoryVersion(), 2);
    EXPECT_EQ(saved.GetHistoryItems().size(), 2);
    EXPECT_EQ(saved.GetComment(), QStringLiteral("Made on the guided tour. Saved again."));
    EXPECT_EQ(saved.GetPatternParameters().GetEluatePatternSize(), 6u);
    EXPECT_EQ(saved.GetAssayControlSetName(), kAcs);
    QStringList history;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* table = dialog->findChild<QTableView*>();
        ASSERT_NE(table, nullptr);
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->model()->columnCount(); ++column)
                cells << table->model()->index(row, column).data().toString();
            history << cells.join(QLatin1Char('|'));
        }
        EXPECT_TRUE(dialog->grab().save(m_folder + QStringLiteral("/aps_tour_13_history.png")));
        shown = true;
        dialog->reject();
    });
    ASSERT_NO_FATAL_FAILURE(Click("btnHistory"));
    EXPECT_TRUE(shown);
    ASSERT_EQ(history.size(), 2) << qPrintable(history.join(QLatin1Char('/')));
    EXPECT_TRUE(history[0].startsWith(QStringLiteral("1|"))) << qPrintable(history[0]);
    EXPECT_TRUE(history[1].startsWith(QStringLiteral("2|"))) << qPrintable(history[1]);
    EXPECT_TRUE(history[1].contains(QStringLiteral("Comment"))) << qPrintable(history[1]);
}
} // namespace
