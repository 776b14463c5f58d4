// One walk per work flow on the run command's data, in the console as a new user meets it after
// the README: a new assay control set to Finish; a new assay parameter set through the guided pages
// and one through the quick pages to Finish; the sample set opened with Edit from the file transfer
// page and saved as its next version; a calculation of the internal control calculator, printed;
// the sample rack file converted by the CSV converter. Each written file passes its signature check,
// the reader and xmllint against the schema the build ships for it.
#include "RunDataWalkInConsole.h"

#include "tests/support/CDesktopRequests.h"

#include "editor/model/acs/CAssayControlSet.h"
#include "editor/model/aps/CAssayParameterSet.h"

#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELMessageBox.h"
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

namespace
{
using namespace RunDataWalk;

TEST_F(RunDataWalkInConsole, ANewAssayControlSetOnTheSampleProtocolIsFinished)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor(true));
    ASSERT_NO_FATAL_FAILURE(Press("btnACSProcess"));
    ASSERT_NO_FATAL_FAILURE(Press("NewPackageRadio"));
    ASSERT_NO_FATAL_FAILURE(Enter("NewPackageLineEdit", QStringLiteral("Routine")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    // Every sample protocol is offered; the viral one with its two elution volumes.
    auto* protocols = OnPage<QAbstractItemView>("ProtocolTableView");
    ASSERT_NE(protocols, nullptr);
    EXPECT_EQ(protocols->model()->rowCount(), 3);
    ASSERT_TRUE(ClickRow(protocols, QStringLiteral("Viral_Protocol")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    auto* volumes = OnPage<QAbstractItemView>("ElutionVolumeTableView");
    ASSERT_NE(volumes, nullptr);
    EXPECT_EQ(volumes->model()->rowCount(), 2);
    ASSERT_TRUE(ClickRow(volumes, QStringLiteral("100")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfICName", QStringLiteral("IC-Routine")));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfICID", QStringLiteral("IC0200")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    ASSERT_NO_FATAL_FAILURE(FinishControlSet(QStringLiteral("Routine"), 100.0, QStringLiteral("IC-Routine")));
}

// The control set's quick page as the README fills it: a new package, the protocol, the elution
// volume, a new internal control and the Author; Finish writes the set.
TEST_F(RunDataWalkInConsole, ANewAssayControlSetOnTheQuickPageIsFinished)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor(false));
    ASSERT_NO_FATAL_FAILURE(Press("btnACSProcess"));
    ASSERT_EQ(Now(), "AcsEditor::CQuickDialog") << Boxes();
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("m_cmApplication", QStringLiteral("New")));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfApplicationName", QStringLiteral("Quick Routine")));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("m_cmProtocol", QStringLiteral("Viral_Protocol")));
    ASSERT_TRUE(Choose(OnPage<QComboBox>("m_cmEluate"), QStringLiteral("60")));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfICName", QStringLiteral("IC-Quick")));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfICID", QStringLiteral("IC0201")));
    ASSERT_NO_FATAL_FAILURE(Enter("AuthorEdit", QStringLiteral("admin")));
    // A name of its own, as the README gives it: the one proposed from the protocol is the guided
    // walk's set's once that walk ran before in the same console.
    ASSERT_NO_FATAL_FAILURE(Enter("ACSNameEdit", QStringLiteral("Quick Routine")));
    ASSERT_NO_FATAL_FAILURE(FinishControlSet(QStringLiteral("Quick Routine"), 60.0, QStringLiteral("IC-Quick")));
}

TEST_F(RunDataWalkInConsole, ANewAssayParameterSetThroughTheGuidedPagesIsFinished)
{
    CDesktopRequests desktop;
    const QStringList before = WrittenSets();
    ASSERT_NO_FATAL_FAILURE(StartEditor(true));
    ASSERT_NO_FATAL_FAILURE(Press("btnAPSProcess"));
    ASSERT_EQ(Now(), "AcsEditor::CFirstDialog") << Boxes();
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    ASSERT_NO_FATAL_FAILURE(Press("NoPackageRadio"));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));

    // The definitions of the run data in their packages; the one with a mandatory series.
    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayDefinition");
    for (const char* definition : {"HBV Quant", "CMV Quant", "Disc Screen"})
        EXPECT_EQ(OnPage<QTreeWidget>("treeAssayDefName")
                      ->findItems(QLatin1String(definition), Qt::MatchExactly | Qt::MatchRecursive, 0)
                      .size(),
                  1)
            << definition;
    ASSERT_NO_FATAL_FAILURE(ChooseInTree("treeAssayDefName", QStringLiteral("HBV Quant")));
    ASSERT_NO_FATAL_FAILURE(Press("rdbtnUseMasterMixNo"));
    ASSERT_NO_FATAL_FAILURE(Press("rbtnStandardDilutionSeriesYes"));
    ASSERT_NO_FATAL_FAILURE(Press("rdbtnDefineCustomPatternYes"));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));

    ASSERT_EQ(Now(), "AcsEditor::CAPSSampleInput");
    ASSERT_NO_FATAL_FAILURE(Enter("txtNbrReplicates", QStringLiteral("2")));
    ASSERT_NO_FATAL_FAILURE(Press("rdbtnDoesNotUseInternalControl"));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));

    ASSERT_EQ(Now(), "AcsEditor::CAPSQuantificationStd");
    OnPage<QTabWidget>("AssayStandardDetailsTabWidget")->setCurrentIndex(1);
    ASSERT_NO_FATAL_FAILURE(Enter("txtInitialConcentration", QStringLiteral("10000")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtNumberofStandards", QStringLiteral("3")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));

    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayControls");
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));

    // The output rack and cycler file format of the installation's list, a custom pattern.
    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayOutput");
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbOutRackFormat", QStringLiteral("Plate96")));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbCyclerFileFormat", QStringLiteral("Cycler B")));
    ASSERT_NO_FATAL_FAILURE(Press("btnModify"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSPatternParametersEdit");
    {
        // Each step of the drawing is a pattern still incomplete, no error.
        CTraceCapture traces;
        ASSERT_NO_FATAL_FAILURE(DrawInitialPattern());
        const QStringList errors = traces.Find(QStringLiteral("ERROR"), QString());
        EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join(QLatin1Char('\n')));
    }
    ASSERT_NO_FATAL_FAILURE(Enter("txtLengthOfEluateBlock", QStringLiteral("8")));
    ASSERT_NO_FATAL_FAILURE(Footer("btnUpdateOk"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayOutput");
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));

    // The integrated run with the sample assay control set.
    ASSERT_EQ(Now(), "AcsEditor::CAPSIntegratedRun");
    ASSERT_NO_FATAL_FAILURE(Press("rdbtnUseAssayInIntegratedRunYes"));
    ASSERT_NO_FATAL_FAILURE(ChooseInTree("treeWidgetAssayControlSet", QStringLiteral("Influenza")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));

    ASSERT_EQ(Now(), "AcsEditor::CAPSAdditionalInfo");
    CAssayParameterSet set;
    ASSERT_NO_FATAL_FAILURE(FinishSet(QStringLiteral("HBV Guided"), before, set));
    EXPECT_EQ(set.GetAssayParameterSetName(), QStringLiteral("HBV Guided"));
    EXPECT_EQ(set.GetAssayDefinitionName(), QStringLiteral("HBV Quant"));
    EXPECT_EQ(set.GetAssayControlSetName(), QStringLiteral("Influenza"));
    EXPECT_EQ(set.GetOutputFormat(), QStringLiteral("Plate96"));
    EXPECT_EQ(set.GetCyclerFileFormat(), QStringLiteral("Cycler B"));
    EXPECT_EQ(set.GetStandardsSeriesInfo().GetNumberOfStandards(), 3u);
    // The summary, written as PDF beside the sets and handed to the desktop.
    ASSERT_EQ(desktop.m_opened.size(), 1);
    EXPECT_GT(QFileInfo(desktop.m_opened[0]).size(), 0);
}

// The cycler disc as the README walks it: the guided tour of "Disc Screen", whose one question (a
// custom pattern) is answered No, the disc "Disc72" and the cycler file format "Cycler Disc" on the
// output page, the integrated run with "Influenza", Finish.
TEST_F(RunDataWalkInConsole, ANewCyclerDiscSetThroughTheGuidedPagesIsFinished)
{
    CDesktopRequests desktop;
    const QStringList before = WrittenSets();
    ASSERT_NO_FATAL_FAILURE(StartEditor(true));
    ASSERT_NO_FATAL_FAILURE(Press("btnAPSProcess"));
    ASSERT_NO_FATAL_FAILURE(Press("NoPackageRadio"));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayDefinition");
    ASSERT_NO_FATAL_FAILURE(ChooseInTree("treeAssayDefName", QStringLiteral("Disc Screen")));
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyInformation());
    // The definition's ready-to-use master mix answers the first question; no series is asked for.
    EXPECT_FALSE(Offered<QAbstractButton>("rdbtnUseMasterMixNo"));
    EXPECT_FALSE(Offered<QAbstractButton>("rbtnStandardDilutionSeriesYes"));
    ASSERT_NO_FATAL_FAILURE(Press("rdbtnDefineCustomPatternNo"));
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyInformation());
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));

    ASSERT_EQ(Now(), "AcsEditor::CAPSSampleInput");
    ASSERT_NO_FATAL_FAILURE(Enter("txtNbrReplicates", QStringLiteral("2")));
    ASSERT_NO_FATAL_FAILURE(Press("rdbtnDoesNotUseInternalControl"));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    // Neither standards nor controls: the output page follows.
    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayOutput") << Boxes();
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbOutRackFormat", QStringLiteral("Disc72")));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbCyclerFileFormat", QStringLiteral("Cycler Disc")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));

    ASSERT_EQ(Now(), "AcsEditor::CAPSIntegratedRun") << Boxes();
    ASSERT_NO_FATAL_FAILURE(Press("rdbtnUseAssayInIntegratedRunYes"));
    ASSERT_NO_FATAL_FAILURE(ChooseInTree("treeWidgetAssayControlSet", QStringLiteral("Influenza")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));

    ASSERT_EQ(Now(), "AcsEditor::CAPSAdditionalInfo");
    CAssayParameterSet set;
    ASSERT_NO_FATAL_FAILURE(FinishSet(QStringLiteral("Disc Guided"), before, set));
    EXPECT_EQ(set.GetAssayDefinitionName(), QStringLiteral("Disc Screen"));
    EXPECT_EQ(set.GetOutputFormat(), QStringLiteral("Disc72"));
    EXPECT_EQ(set.GetCyclerFileFormat(), QStringLiteral("Cycler Disc"));
    EXPECT_EQ(set.GetAssayControlSetName(), QStringLiteral("Influenza"));
    ASSERT_EQ(desktop.m_opened.size(), 1);
}

// Each definition of the run data becomes a set on exactly the run data, guided and quick: the
// least a user has to answer, every page complete, Finish writes a set of that definition.
struct SDefinitionWalk
{
    const char* definition;
    bool guided;
};

class RunDataDefinitionWalk : public RunDataWalkInConsole, public ::testing::WithParamInterface<SDefinitionWalk>
{
protected:
    QString Definition() const { return QLatin1String(GetParam().definition); }
};

TEST_P(RunDataDefinitionWalk, TheDefinitionBecomesASetOnTheRunData)
{
    CDesktopRequests desktop;
    const QStringList before = WrittenSets();
    ASSERT_NO_FATAL_FAILURE(StartEditor(GetParam().guided));
    ASSERT_NO_FATAL_FAILURE(Press("btnAPSProcess"));
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    if (GetParam().guided) {
        ASSERT_EQ(Now(), "AcsEditor::CFirstDialog") << Boxes();
        ASSERT_NO_FATAL_FAILURE(Press("NoPackageRadio"));
        ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
        ASSERT_EQ(Now(), "AcsEditor::CAPSAssayDefinition");
        ASSERT_NO_FATAL_FAILURE(ChooseInTree("treeAssayDefName", Definition()));
        for (const char* no : {"rdbtnUseMasterMixNo", "rbtnStandardDilutionSeriesNo", "rdbtnDefineCustomPatternNo"})
            ASSERT_NO_FATAL_FAILURE(PressIfOffered(no));
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyInformation());
        ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
        for (int step = 0; step < 8 && Now() != "AcsEditor::CAPSAdditionalInfo"; ++step) {
            const std::string page = Now();
            if (page == "AcsEditor::CAPSSampleInput") {
                ASSERT_NO_FATAL_FAILURE(PressIfOffered("rdbtnDoesNotUseInternalControl"));
            } else if (page == "AcsEditor::CAPSQuantificationStd") {
                ASSERT_NO_FATAL_FAILURE(FillDilutionSeries());
            } else if (page == "AcsEditor::CAPSAssayOutput") {
                ASSERT_NO_FATAL_FAILURE(ChooseOutput());
            } else if (page == "AcsEditor::CAPSIntegratedRun") {
                ASSERT_NO_FATAL_FAILURE(PressIfOffered("rdbtnUseAssayInIntegratedRunNo"));
            }
            ASSERT_NO_FATAL_FAILURE(Footer("NextButton")) << page << " warns " << Warnings();
        }
    } else {
        ASSERT_NO_FATAL_FAILURE(WalkQuickToFileInfo(Definition()));
    }
    ASSERT_EQ(Now(), "AcsEditor::CAPSAdditionalInfo") << Boxes();
    ASSERT_NO_FATAL_FAILURE(PressIfOffered("rdbtnUseAssayInIntegratedRunInQuickTourNo"));
    const QString name = Definition()
                         + (GetParam().guided ? QStringLiteral(" Guided Walk") : QStringLiteral(" Quick Walk"));
    CAssayParameterSet set;
    ASSERT_NO_FATAL_FAILURE(FinishSet(name, before, set));
    EXPECT_EQ(set.GetAssayDefinitionName(), Definition());
    EXPECT_FALSE(set.GetOutputFormat().isEmpty());
    ASSERT_EQ(desktop.m_opened.size(), 1);

    // What the editor wrote, it opens again: Edit on the file shows its quick page, no box.
    QStringList written = WrittenSets();
    for (const QString& old : before)
        written.removeAll(old);
    ASSERT_EQ(written.size(), 1);
    ASSERT_TRUE(EditFromFileTransfer(written.front(), QStringLiteral("Assay Parameter Set"))) << Boxes();
    EXPECT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup2") << Boxes();
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    EXPECT_FALSE(IsOffered("SaveButton")) << "a set opened as it was written has no change";
}

INSTANTIATE_TEST_SUITE_P(EveryShippedDefinition, RunDataDefinitionWalk,
                         ::testing::Values(SDefinitionWalk{"HBV Quant", true}, SDefinitionWalk{"CMV Quant", true},
                                           SDefinitionWalk{"Disc Screen", true}, SDefinitionWalk{"HBV Quant", false},
                                           SDefinitionWalk{"CMV Quant", false}, SDefinitionWalk{"Disc Screen", false}),
                         [](const ::testing::TestParamInfo<SDefinitionWalk>& info) {
                             QString name = QLatin1String(info.param.definition)
                                            + (info.param.guided ? "Guided" : "Quick");
                             name.remove(QLatin1Char(' '));
                             return name.toStdString();
                         });

// A set of "CMV Quant" as quick mode wrote it before: both no-template control counts 1 although
// the definition has no no-template control. Edit opens it with the counts put right and says so;
// saved, it opens without a word.
TEST_F(RunDataWalkInConsole, AQuickSetWrittenBeforeOpensWithItsCountsPutRight)
{
    CDesktopRequests desktop;
    CAssayParameterSet old = OlderQuickSet(QStringLiteral("CMV Old Quick"), QStringLiteral("CMV Quant"),
                                           QStringLiteral("Viral Load"), QStringLiteral("Rack96"),
                                           QStringLiteral("Cycler A"));
    CStandardsSeriesInfo series;
    series.SetDilutionFactor(10.0);
    series.SetInitialConcentration(10000.0);
    series.SetNumberOfStandards(3);
    old.SetStandardsSeriesInfo(series);
    const QString fileName = QStringLiteral("APS_CMV_Old_Quick.xml");
    ASSERT_NO_FATAL_FAILURE(WriteSigned(&old, "AssayParameterSet", kApsFolder + QLatin1Char('/') + fileName));

    // Each box as the user sees it.
    QList<QPixmap> pictures;
    Console().Boxes().OnEveryBox([&pictures](CZELMessageBox& box) {
        box.show();
        Deliver(1);
        pictures << box.grab();
    });
    const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
    EXPECT_TRUE(QDir().mkpath(folder));
    const bool opened = EditFromFileTransfer(fileName, QStringLiteral("Assay Parameter Set"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup2");
    ASSERT_EQ(Console().Boxes().Boxes().size(), 1u) << Boxes();
    const CMessageBoxRecorder::SBox said = Console().Boxes().Boxes().front();
    EXPECT_EQ(said.title, QStringLiteral("Assay Parameter Set put right"));
    EXPECT_TRUE(said.text.contains(QStringLiteral("Assay controls: Number of NTC with IC replicates although")))
        << qPrintable(said.text);
    EXPECT_TRUE(said.text.contains(QStringLiteral("Assay controls: Number of NTC without IC replicates although")))
        << qPrintable(said.text);
    EXPECT_FALSE(said.text.contains(QStringLiteral("ReplicateCount"))) << qPrintable(said.text);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_TRUE(pictures.front().save(folder + QStringLiteral("/aps_counts_put_right_box.png")));
    EXPECT_TRUE(IsOffered("SaveButton")) << "what was put right is a change to save";

    // Cancel now would lose the correction: it asks.
    Console().Boxes().Clear();
    Console().Boxes().AnswerNext({QMessageBox::No});
    ASSERT_NO_FATAL_FAILURE(Footer("CancelButton"));
    EXPECT_EQ(Console().Boxes().Questions().size(), 1) << Boxes();
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_TRUE(pictures.back().save(folder + QStringLiteral("/aps_cancel_question.png")));
    Console().Boxes().OnEveryBox({});
    Console().Boxes().Clear();

    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("File Info/Panels")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtAuthor", QStringLiteral("admin")));
    ASSERT_NO_FATAL_FAILURE(Footer("SaveButton"));
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    CAssayParameterSet saved;
    ASSERT_NO_FATAL_FAILURE(ExpectSignedAndReadable(Local(kApsFolder + QLatin1Char('/') + fileName),
                                                    "AssayParameterSet", &saved, ShippedSchema("AssayParameterSet")));
    EXPECT_EQ(saved.GetNTCReplicateCountWithIC(), 0u);
    EXPECT_EQ(saved.GetNTCReplicateCountWithoutIC(), 0u);

    // After the save nothing is unsaved: Cancel ends the edit without a question.
    ASSERT_NO_FATAL_FAILURE(Footer("CancelButton"));
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    EXPECT_EQ(Console().CurrentPage(), Console().Page(kFileTransferId));

    // Saved, it opens without a word.
    ASSERT_TRUE(EditFromFileTransfer(fileName, QStringLiteral("Assay Parameter Set"))) << Boxes();
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    EXPECT_FALSE(IsOffered("SaveButton"));
}

TEST_F(RunDataWalkInConsole, ANewAssayParameterSetThroughTheQuickPagesIsFinished)
{
    CDesktopRequests desktop;
    const QStringList before = WrittenSets();
    ASSERT_NO_FATAL_FAILURE(StartEditor(false));
    ASSERT_NO_FATAL_FAILURE(Press("btnAPSProcess"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup2") << Boxes();
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbAssayDef", QStringLiteral("HBV Quant")));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbMasterMixQues_2", QStringLiteral("No")));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbDoesSampleContainIC", QStringLiteral("Yes")));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbStandardDilutionSeries", QStringLiteral("No")));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbNormalization", QStringLiteral("Yes")));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbAssayRack", QStringLiteral("Yes")));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbPackage", QStringLiteral("New")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtPackageName", QStringLiteral("Quick Kit")));
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("Normalization")));

    // A normalization definition of the run data, a rack of its dilution labware list.
    ASSERT_EQ(Now(), "AcsEditor::CDlgApsNormalization") << Boxes();
    auto* tree = OnPage<QTreeView>("pNormalizationDefinitionView");
    ASSERT_NE(tree, nullptr);
    const QAbstractItemModel* model = tree->model();
    const QModelIndexList groups = model->match(model->index(0, 0), Qt::DisplayRole, QStringLiteral("DNA"), 1,
                                                Qt::MatchExactly);
    ASSERT_EQ(groups.size(), 1);
    tree->expand(groups.front());
    const QModelIndexList found = model->match(model->index(0, 0, groups.front()), Qt::DisplayRole,
                                               QStringLiteral("Norm DNA"), 1, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    tree->scrollTo(found.front());
    Deliver(1);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(found.front()).center());
    Deliver(1);
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbNormalizationRacks", QStringLiteral("Rack96")));
    for (const auto& [field, value] :
         {std::pair{"txtMinConc", "0.1"}, {"txtTargetConc", "0.25"}, {"txtMaxConc", "0.5"}}) {
        ASSERT_NO_FATAL_FAILURE(Enter(field, QLatin1String(value)));
        QTest::keyClick(OnPage<QLineEdit>(field), Qt::Key_Return);
        Deliver(1);
    }
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("Output/Dyes")));

    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayOutput") << Boxes();
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbOutRackFormat", QStringLiteral("Rack96")));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbCyclerFileFormat", QStringLiteral("Cycler A")));
    ASSERT_NO_FATAL_FAILURE(Press("btnModify"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSPatternParametersEdit");
    {
        // Each step of the drawing is a pattern still incomplete, no error.
        CTraceCapture traces;
        ASSERT_NO_FATAL_FAILURE(DrawInitialPattern());
        const QStringList errors = traces.Find(QStringLiteral("ERROR"), QString());
        EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join(QLatin1Char('\n')));
    }
    ASSERT_NO_FATAL_FAILURE(Enter("txtLengthOfEluateBlock", QStringLiteral("8")));
    ASSERT_NO_FATAL_FAILURE(Footer("btnUpdateOk"));
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("File Info/Panels")));

    ASSERT_EQ(Now(), "AcsEditor::CAPSAdditionalInfo") << Boxes();
    CAssayParameterSet set;
    ASSERT_NO_FATAL_FAILURE(FinishSet(QStringLiteral("HBV Quick"), before, set));
    EXPECT_EQ(set.GetAssayParameterSetName(), QStringLiteral("HBV Quick"));
    EXPECT_EQ(set.GetGUICategory(), QStringLiteral("Quick Kit"));
    EXPECT_EQ(set.GetNormalizationParameters().GetNormalizationDefinitionName(), QStringLiteral("Norm DNA"));
    EXPECT_EQ(set.GetNormalizationParameters().GetNormalizationRackType(), QStringLiteral("Rack96"));
    EXPECT_EQ(set.GetOutputFormat(), QStringLiteral("Rack96"));
    ASSERT_EQ(desktop.m_opened.size(), 1);
}

// The quick walk as the README gives it, word for word: every question of "HBV Quant" answered
// (the dilution series Yes, normalization No, a custom pattern), the series given on the standards
// page that Modify opens, the output and its pattern, and on the file information page the question
// of the integrated run, without which Finish stays disabled.
TEST_F(RunDataWalkInConsole, TheQuickWalkWithASeriesAndAnIntegratedRunIsFinished)
{
    CDesktopRequests desktop;
    const QStringList before = WrittenSets();
    ASSERT_NO_FATAL_FAILURE(StartEditor(false));
    ASSERT_NO_FATAL_FAILURE(Press("btnAPSProcess"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup2") << Boxes();
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbAssayDef", QStringLiteral("HBV Quant")));
    for (const auto& [question, answer] : {std::pair{"cmbMasterMixQues_2", "No"},
                                           {"cmbDoesSampleContainIC", "Yes"},
                                           {"cmbStandardDilutionSeries", "Yes"},
                                           {"cmbNormalization", "No"},
                                           {"cmbAssayRack", "Yes"}})
        ASSERT_NO_FATAL_FAILURE(ChooseInCombo(question, QLatin1String(answer)));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbPackage", QStringLiteral("New")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtPackageName", QStringLiteral("Quick Kit")));
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    EXPECT_FALSE(MarkerOffered(QStringLiteral("Normalization")));

    // "Standards/Controls": the tab "Dilution", Modify; the standards page's tab of the series.
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("Standards/Controls")));
    ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup3") << Boxes();
    ASSERT_NO_FATAL_FAILURE(ChooseTab("AssayStandardDetailsTabWidget", QStringLiteral("Dilution")));
    ASSERT_NO_FATAL_FAILURE(Press("btnModifyAssayStandards"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSQuantificationStd") << Boxes();
    ASSERT_NO_FATAL_FAILURE(ChooseTab("AssayStandardDetailsTabWidget", QStringLiteral("Standard dilution series")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtInitialConcentration", QStringLiteral("10000")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtNumberofStandards", QStringLiteral("3")));
    ASSERT_NO_FATAL_FAILURE(Footer("btnUpdateOk"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup3") << Boxes();
    EXPECT_EQ(Warnings(), std::string());

    // "Output/Dyes": rack, cycler file format, Modify for the pattern as in the guided tour.
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("Output/Dyes")));
    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayOutput") << Boxes();
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbOutRackFormat", QStringLiteral("Plate96")));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbCyclerFileFormat", QStringLiteral("Cycler A")));
    ASSERT_NO_FATAL_FAILURE(Press("btnModify"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSPatternParametersEdit");
    ASSERT_NO_FATAL_FAILURE(DrawInitialPattern());
    ASSERT_NO_FATAL_FAILURE(Enter("txtLengthOfEluateBlock", QStringLiteral("8")));
    ASSERT_NO_FATAL_FAILURE(Footer("btnUpdateOk"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayOutput");

    // "File Info/Panels": Author and name leave Finish disabled until the integrated run is
    // answered.
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("File Info/Panels")));
    ASSERT_EQ(Now(), "AcsEditor::CAPSAdditionalInfo") << Boxes();
    ASSERT_NO_FATAL_FAILURE(Enter("txtAuthor", QStringLiteral("admin")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtAPSName", QStringLiteral("HBV Quick Series")));
    EXPECT_TRUE(Offered<QWidget>("IntegratedRunGroupBox"));
    EXPECT_FALSE(IsOffered("FinishButton")) << "the integrated run is not answered yet";
    ASSERT_NO_FATAL_FAILURE(Press("rdbtnUseAssayInIntegratedRunInQuickTourYes"));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbAssayControlSetQuickTour", QStringLiteral("Influenza")));
    CAssayParameterSet set;
    ASSERT_NO_FATAL_FAILURE(FinishSet(QStringLiteral("HBV Quick Series"), before, set));
    EXPECT_EQ(set.GetAssayDefinitionName(), QStringLiteral("HBV Quant"));
    EXPECT_EQ(set.GetGUICategory(), QStringLiteral("Quick Kit"));
    EXPECT_EQ(set.GetAssayControlSetName(), QStringLiteral("Influenza"));
    EXPECT_EQ(set.GetOutputFormat(), QStringLiteral("Plate96"));
    EXPECT_EQ(set.GetCyclerFileFormat(), QStringLiteral("Cycler A"));
    EXPECT_EQ(set.GetStandardsSeriesInfo().GetNumberOfStandards(), 3u);
    EXPECT_EQ(set.GetStandardsSeriesInfo().GetInitialConcentration(), 10000.0);
    ASSERT_EQ(desktop.m_opened.size(), 1);
}

TEST_F(RunDataWalkInConsole, TheSampleSetOpenedWithEditIsSavedAsItsNextVersion)
{
    CDesktopRequests desktop;
    const QString path = Local(kApsFolder + QStringLiteral("/APS_HBV_Routine.xml"));
    ASSERT_TRUE(EditFromFileTransfer(QStringLiteral("APS_HBV_Routine.xml"), QStringLiteral("Assay Parameter Set")))
        << Boxes();
    ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup2") << Boxes();
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("File Info/Panels")));
    ASSERT_EQ(Now(), "AcsEditor::CAPSAdditionalInfo") << Boxes();
    // The set of the run data was not saved with the administrator's rights: it keeps its author.
    auto* author = OnPage<QLineEdit>("txtAuthor");
    ASSERT_NE(author, nullptr);
    EXPECT_EQ(author->text(), QStringLiteral("admin"));
    EXPECT_FALSE(IsOffered("SaveButton"));
    auto* comment = OnPage<QTextEdit>("txtComment");
    ASSERT_NE(comment, nullptr);
    comment->setFocus();
    QTest::keyClicks(comment, QStringLiteral("Checked on the run data."));
    Deliver(1);
    EXPECT_TRUE(IsOffered("SaveButton")) << "a changed comment is a change";
    ASSERT_NO_FATAL_FAILURE(Enter("txtAuthor", QStringLiteral("admin")));
    ASSERT_NO_FATAL_FAILURE(Footer("SaveButton"));
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();

    CAssayParameterSet saved;
    ASSERT_NO_FATAL_FAILURE(
        ExpectSignedAndReadable(path, "AssayParameterSet", &saved, ShippedSchema("AssayParameterSet")));
    EXPECT_EQ(saved.GetVersion(), QStringLiteral("2"));
    EXPECT_EQ(saved.GetHistoryItems().size(), 2);
    EXPECT_EQ(saved.GetComment(), QStringLiteral("Checked on the run data."));
    EXPECT_EQ(saved.GetAssayDefinitionName(), QStringLiteral("HBV Quant"));
}

TEST_F(RunDataWalkInConsole, TheSampleControlSetOpenedWithEditIsSavedOnceAnAuthorIsTypedAndAValueChanged)
{
    const QString path = Local(QStringLiteral("data/AssayControlSets/ACS_Influenza.xml"));
    ASSERT_TRUE(EditFromFileTransfer(QStringLiteral("ACS_Influenza.xml"))) << Boxes();
    ASSERT_EQ(Now(), "AcsEditor::CQuickDialog") << Boxes();
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    // A set saved with the administrator's rights opens without its author; nothing changed yet.
    auto* author = OnPage<QLineEdit>("AuthorEdit");
    ASSERT_NE(author, nullptr);
    EXPECT_TRUE(author->text().isEmpty());
    EXPECT_FALSE(IsOffered("SaveButton"));
    ASSERT_NO_FATAL_FAILURE(Enter("AuthorEdit", QStringLiteral("admin")));
    EXPECT_FALSE(IsOffered("SaveButton")) << "an author alone is no change";
    ASSERT_TRUE(Choose(OnPage<QComboBox>("m_cmEluate"), QStringLiteral("100")));
    ASSERT_NO_FATAL_FAILURE(Footer("SaveButton"));
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();

    CAssayControlSet saved;
    ASSERT_NO_FATAL_FAILURE(ExpectSignedAndReadable(path, "AssayControlSet", &saved, ShippedSchema("AssayControlSet")));
    EXPECT_EQ(saved.GetLastHistoryItem().GetVersion(), 3);
    EXPECT_EQ(saved.GetEluateVolume(), 100.0);
    // The version before lies in the backup folder beside the set folder.
    EXPECT_FALSE(QDir(Local(QStringLiteral("data/AssayControlSets_backup")))
                     .entryList({QStringLiteral("ACS_Influenza_*_V2.xml")}, QDir::Files)
                     .isEmpty());
}

TEST_F(RunDataWalkInConsole, TheCalculatorsDefaultModeOpensTheInternalControlFieldOnceAnElutionVolumeIsChosen)
{
    ASSERT_TRUE(Console().Activate(kCalculatorId));
    QWidget* page = Console().Page(kCalculatorId);
    ASSERT_NE(page, nullptr);
    auto* sets = page->findChild<QComboBox*>(QStringLiteral("m_cmbACS"));
    auto* labware = page->findChild<QComboBox*>(QStringLiteral("m_cmbLabware"));
    auto* samples = page->findChild<QLineEdit*>(QStringLiteral("m_txtNumberOFSamples"));
    auto* volumes = page->findChild<QComboBox*>(QStringLiteral("m_cmbEluateVolume"));
    auto* perEluate = page->findChild<QAbstractButton*>(QStringLiteral("m_rbtnInternalControlPerEluate"));
    auto* icPerEluate = page->findChild<QLineEdit*>(QStringLiteral("m_txtInternalControl"));
    auto* calculate = page->findChild<QAbstractButton*>(QStringLiteral("m_btnCalculate"));
    ASSERT_TRUE(sets && labware && samples && volumes && perEluate && icPerEluate && calculate);
    perEluate->click();
    sets->setCurrentIndex(sets->findText(QStringLiteral("Influenza")));
    Deliver();
    labware->setCurrentIndex(labware->findText(QStringLiteral("Tube1")));
    samples->setText(QStringLiteral("24"));
    Deliver();
    EXPECT_TRUE(perEluate->isChecked()) << "the default mode";
    EXPECT_FALSE(icPerEluate->isEnabled()) << "no field before an elution volume";
    EXPECT_FALSE(calculate->isEnabled());

    int volume = -1;
    for (int i = 0; i < volumes->count() && volume < 0; ++i) {
        if (volumes->itemText(i).toDouble() > 0)
            volume = i;
    }
    ASSERT_GE(volume, 0) << "no elution volume offered";
    volumes->setCurrentIndex(volume);
    Deliver();
    EXPECT_TRUE(icPerEluate->isEnabled());
    // A volume within the range shown beside the field.
    auto* range = page->findChild<QLabel*>(QStringLiteral("m_lblIcPerEluateRange"));
    ASSERT_NE(range, nullptr);
    const QString top = range->text().section(QStringLiteral(".."), 1).chopped(1);
    ASSERT_GT(top.toDouble(), 0.0) << qPrintable(range->text());
    icPerEluate->setText(top);
    Deliver();
    EXPECT_TRUE(calculate->isEnabled()) << qPrintable(range->text()) << Boxes();
}

// The header after a long title and then a short one: each label as wide as its text, the
// separator right after the headline, as in a fresh console.
TEST_F(RunDataWalkInConsole, TheHeaderIsAsTightAfterALongTitleAsInAFreshConsole)
{
    const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto expectTight = [this](const char* shot) {
        auto* headline = Find<QLabel>("ContainerHeadLine");
        auto* separator = Find<QLabel>("ContainerHeadSeperator");
        auto* title = Find<QLabel>("ContainerSubHeadLine");
        ASSERT_TRUE(headline && separator && title);
        // Each label as wide as its text (a label's size hint grows to its minimum size: the text's
        // own advance is the measure).
        for (const QLabel* label : {headline, title})
            EXPECT_LE(label->width(), label->fontMetrics().horizontalAdvance(label->text()) + 4)
                << qPrintable(label->text());
        if (separator->isVisible()) {
            EXPECT_EQ(separator->x(),
                      headline->geometry().right() + 1 + Find<QWidget>("HeaderFrame")->layout()->spacing())
                << qPrintable(headline->text());
        }
        EXPECT_TRUE(Console().Window().grab().save(TestPaths::Screenshots() + QStringLiteral("/editor/")
                                                   + QLatin1String(shot)));
    };
    ASSERT_TRUE(EditFromFileTransfer(QStringLiteral("APS_HBV_Routine.xml"), QStringLiteral("Assay Parameter Set")))
        << Boxes();
    Deliver();
    EXPECT_EQ(Header(), QStringLiteral("Edit of Assay Parameter Set HBV_Routine"));
    ASSERT_NO_FATAL_FAILURE(expectTight("header_long_title.png"));
    Console().Boxes().AnswerNext({QMessageBox::Yes});
    ASSERT_NO_FATAL_FAILURE(Footer("CancelButton"));
    ASSERT_TRUE(EditFromFileTransfer(QStringLiteral("ACS_Influenza.xml"))) << Boxes();
    Deliver();
    EXPECT_EQ(Header(), QStringLiteral("Edit of Assay Control Set"));
    ASSERT_NO_FATAL_FAILURE(expectTight("header_short_title_after_long.png"));
}

// The console starts on the run data, and the assay-setup work flow starts on it, without an error
// of any check (labware catalog, readers).
TEST_F(RunDataWalkInConsole, TheConsoleAndTheAssaySetupStartWithoutAnErrorOnTheRunData)
{
    ASSERT_NO_FATAL_FAILURE(ExpectAssaySetupStartsWithoutAnError(true, "AcsEditor::CFirstDialog"));
}

// A faulty definition beside the run data's: one click warns of it once, also when the console
// activates the editor again while the box is open.
TEST_F(RunDataWalkInConsole, AFaultyDefinitionIsWarnedOfOnceForOneClick)
{
    const QString faulty = Local(QStringLiteral("data/AssayDefinitions/AD_Faulty.xml"));
    ASSERT_TRUE(QFileInfo::exists(QFileInfo(faulty).absolutePath())) << qPrintable(faulty);
    {
        QFile file(faulty);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AssayDefinition Type=\"Object\">\n");
    }
    int activations = 0;
    Console().Boxes().OnEveryBox([&activations](CZELMessageBox&) {
        if (activations++ == 0) {
            Console().Manager().ActivatePlugin(kEditorId);
            QCoreApplication::processEvents();
        }
    });
    ASSERT_NO_FATAL_FAILURE(StartEditor(true));
    ASSERT_NO_FATAL_FAILURE(Press("btnAPSProcess"));
    Deliver();
    Console().Boxes().OnEveryBox({});
    QFile::remove(faulty);
    EXPECT_GE(activations, 1);
    EXPECT_EQ(Console().Boxes().Titled(QStringLiteral("Warnings while updating files")).size(), 1u) << Boxes();
}

TEST_F(RunDataWalkInConsole, TheCalculatorComputesTheSampleSetAndPrintsItsReport)
{
    CDesktopRequests desktop;
    ASSERT_TRUE(Console().Activate(kCalculatorId));
    QWidget* page = Console().Page(kCalculatorId);
    ASSERT_NE(page, nullptr);
    auto* sets = page->findChild<QComboBox*>(QStringLiteral("m_cmbACS"));
    ASSERT_NE(sets, nullptr);
    ASSERT_GE(sets->findText(QStringLiteral("Influenza")), 0) << Boxes();
    sets->setCurrentIndex(sets->findText(QStringLiteral("Influenza")));
    Deliver();
    auto* labware = page->findChild<QComboBox*>(QStringLiteral("m_cmbLabware"));
    auto* samples = page->findChild<QLineEdit*>(QStringLiteral("m_txtNumberOFSamples"));
    auto* perSample = page->findChild<QAbstractButton*>(QStringLiteral("m_rbtnInternalControlPerSample"));
    auto* icPerSample = page->findChild<QLineEdit*>(QStringLiteral("m_txtInternalControlPerSample"));
    ASSERT_TRUE(labware && samples && perSample && icPerSample);
    labware->setCurrentIndex(labware->findText(QStringLiteral("Tube1")));
    samples->setText(QStringLiteral("24"));
    perSample->click();
    icPerSample->setText(QStringLiteral("10"));
    Deliver();
    auto* calculate = page->findChild<QAbstractButton*>(QStringLiteral("m_btnCalculate"));
    auto* print = page->findChild<QAbstractButton*>(QStringLiteral("btnPrint"));
    ASSERT_TRUE(calculate && print);
    ASSERT_TRUE(calculate->isEnabled()) << Boxes();
    calculate->click();
    Deliver();
    ASSERT_TRUE(print->isEnabled()) << Boxes();
    print->click();
    Deliver();
    ASSERT_EQ(desktop.m_opened.size(), 1) << Boxes();
    const QString report = desktop.m_opened[0];
    EXPECT_TRUE(report.startsWith(Local(QStringLiteral("data/ICCalculatorReports/")))) << qPrintable(report);
    EXPECT_TRUE(ReadAll(report).startsWith("%PDF")) << qPrintable(report);
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
}

TEST_F(RunDataWalkInConsole, TheSampleRackFileIsConvertedToASignedRack)
{
    ASSERT_TRUE(Console().Activate(kCsvConverterId));
    QWidget* page = Console().Page(kCsvConverterId);
    ASSERT_NE(page, nullptr);
    const QString folder = Local(QStringLiteral("data/RackFiles"));
    const QStringList before = QDir(folder).entryList({QStringLiteral("*.xml")}, QDir::Files);
    auto* directory = page->findChild<QLineEdit*>(QStringLiteral("m_pDir"));
    auto* format = page->findChild<QComboBox*>(QStringLiteral("m_pFileFormat"));
    auto* types = page->findChild<QComboBox*>(QStringLiteral("m_pFileTypes"));
    auto* list = page->findChild<QTableWidget*>(QStringLiteral("m_pList"));
    ASSERT_TRUE(directory && format && types && list);
    // The first view: the work list folder with rack files chosen, so nothing is listed; the work
    // list is listed as one.
    Deliver();
    EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(directory->text())),
              QDir::cleanPath(Local(QStringLiteral("data/Worklists"))));
    EXPECT_EQ(format->currentText(), QStringLiteral("CSV format (*.csv)"));
    EXPECT_EQ(types->currentText(), QStringLiteral("Rack files"));
    EXPECT_EQ(list->rowCount(), 0);
    types->setCurrentIndex(types->findText(QStringLiteral("Work list")));
    emit types->activated(types->currentIndex());
    Deliver();
    EXPECT_TRUE(!list->findItems(QStringLiteral("Worklist_Morning.csv"), Qt::MatchExactly).isEmpty());
    // The folder of the run data's rack files, as Browse sets it.
    directory->setText(QDir::toNativeSeparators(folder));
    const int csv = format->findText(QStringLiteral("CSV format (*.csv)"));
    ASSERT_GE(csv, 0);
    format->setCurrentIndex(csv);
    emit format->activated(csv);
    types->setCurrentIndex(types->findText(QStringLiteral("Rack files")));
    emit types->activated(types->currentIndex());
    Deliver();
    int row = -1;
    for (int i = 0; i < list->rowCount(); ++i) {
        for (int column = 0; column < list->columnCount(); ++column) {
            if (list->item(i, column) && list->item(i, column)->text() == QLatin1String("Rack_E-0042.csv"))
                row = i;
        }
    }
    ASSERT_GE(row, 0) << "the sample rack file is not listed";
    list->selectRow(row);
    page->findChild<QPushButton*>(QStringLiteral("m_pConvertFromCsv"))->click();
    Deliver();
    // Only the summary of the conversion is shown.
    EXPECT_EQ(Console().Boxes().Texts().size(), 1) << Boxes();
    EXPECT_TRUE(Console().Boxes().Texts().value(0).endsWith(QStringLiteral("(540003)"))) << Boxes();
    QStringList written = QDir(folder).entryList({QStringLiteral("*.xml")}, QDir::Files);
    for (const QString& old : before)
        written.removeAll(old);
    // Named after the rack id the file holds.
    ASSERT_EQ(written, QStringList{QStringLiteral("RackFile_E-0042.xml")})
        << qPrintable(written.join(QLatin1Char(',')));
    const QString text = QString::fromUtf8(ReadAll(folder + QLatin1Char('/') + written.front()));
    CXMLChecksumSignature signature;
    CProcEvent verified;
    EXPECT_TRUE(signature.Verify(verified, text)) << verified.GetCode();
    EXPECT_EQ(XmlLintComplaints(folder + QLatin1Char('/') + written.front()), QString());
    EXPECT_TRUE(text.contains(QStringLiteral("E-0042")));
    EXPECT_TRUE(text.contains(QStringLiteral("S-1002")));
}
} // namespace
