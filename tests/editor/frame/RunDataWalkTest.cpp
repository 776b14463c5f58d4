// One walk per work flow on the run command's data, in the console as a new user meets it after
// the README: a new assay control set to Finish; a new assay parameter set through the guided pages
// and one through the quick pages to Finish; the sample set opened with Edit from the file transfer
// page and saved as its next version; a calculation of the internal control calculator, printed;
// the sample rack file converted by the CSV converter. Each written file passes its signature check,
// the reader and xmllint against the schema the build ships for it.
#include "RunDataWalkRig.h"

#include "tests/support/CDesktopRequests.h"
#include "tests/support/PackageKeywordNames.h"

#include "editor/model/acs/CAssayControlSet.h"
#include "editor/model/aps/CAssayParameterSet.h"

#include "ZELGUIControls/CErrorButton.h"
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

namespace
{
using namespace RunDataWalk;

const QString kApsFolder = QStringLiteral("data/AssayParameterSets");

// The schema of the build's data folder that the documents under the root pass.
QString ShippedSchema(const char* root)
{
    return TestPaths::BuildDir() + QStringLiteral("/data/schema/AS/") + QLatin1String(root) + QStringLiteral(".xsd");
}

class RunDataWalkInConsole : public CRunDataWalk
{
protected:
    void TearDown() override
    {
        // Every walk leaves the editor where a new one starts.
        if (s_ready && m_pEditor && Find<QStackedWidget>("stackedWidgetProcessWizard") && IsOffered("CancelButton")) {
            s_console->Boxes().AnswerNext({QMessageBox::Yes});
            Click("CancelButton");
        }
    }

    // The editor on its process selection page, the guided tour on or off.
    void StartEditor(bool guidedTour)
    {
        IPlugin* editor = Plugin(kEditorId);
        ASSERT_NE(editor, nullptr);
        editor->SetOption(QStringLiteral("GuidedTour"), guidedTour);
        ASSERT_TRUE(Console().Activate(kEditorId));
        ASSERT_EQ(Now(), "AcsEditor::CProcessSelectionDlg");
    }
    // The sets of the folder that are not the run data's own.
    static QStringList WrittenSets()
    {
        QStringList sets = QDir(Local(kApsFolder)).entryList({QStringLiteral("*.xml")}, QDir::Files);
        sets.removeAll(QStringLiteral("APS_HBV_Routine.xml"));
        sets.sort();
        return sets;
    }
    // On the file information page: author and name, Finish; the new set file is signed and read.
    void FinishSet(const QString& name, const QStringList& before, CAssayParameterSet& set)
    {
        ASSERT_NO_FATAL_FAILURE(Enter("txtAuthor", QStringLiteral("admin")));
        ASSERT_NO_FATAL_FAILURE(Enter("txtAPSName", name));
        const QString fileName = OnPage<QLineEdit>("txtFileName")->text();
        ASSERT_NO_FATAL_FAILURE(Footer("FinishButton"));
        EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
        EXPECT_EQ(Now(), "AcsEditor::CProcessSelectionDlg");
        QStringList expected = before;
        expected << fileName;
        expected.sort();
        EXPECT_EQ(WrittenSets(), expected);
        ASSERT_NO_FATAL_FAILURE(ExpectSignedAndReadable(Local(kApsFolder + QLatin1Char('/') + fileName),
                                                        "AssayParameterSet", &set, ShippedSchema("AssayParameterSet")));
    }

    // A control of the shown page the user can reach.
    template<typename T>
    T* Offered(const char* name) const
    {
        T* widget = Control<T>(name);
        return widget && widget->isVisibleTo(CurrentStep()) && widget->isEnabled() ? widget : nullptr;
    }
    void PressIfOffered(const char* name)
    {
        if (auto* button = Offered<QAbstractButton>(name)) {
            button->click();
            Deliver(1);
        }
    }
    void AnswerIfOffered(const char* combo, const QString& answer)
    {
        if (auto* pCombo = Offered<QComboBox>(combo)) {
            ASSERT_TRUE(PageHand::ChooseInCombo(pCombo, answer)) << combo;
        }
    }
    void EnterIfOffered(const char* name, const QString& text)
    {
        if (Offered<QLineEdit>(name)) {
            ASSERT_NO_FATAL_FAILURE(Enter(name, text));
        }
    }
    // A dilution series the definition asks for: its first concentration and its count.
    void FillDilutionSeries()
    {
        if (auto* tabs = Control<QTabWidget>("AssayStandardDetailsTabWidget"); tabs && tabs->count() > 1)
            tabs->setCurrentIndex(1);
        ASSERT_NO_FATAL_FAILURE(EnterIfOffered("txtInitialConcentration", QStringLiteral("10000")));
        ASSERT_NO_FATAL_FAILURE(EnterIfOffered("txtNumberofStandards", QStringLiteral("3")));
    }
    // On the output page: an output rack of the definition's category and, while the page asks for
    // a cycler file format, the first one offered.
    void ChooseOutput()
    {
        auto* racks = OnPage<QComboBox>("cmbOutRackFormat");
        ASSERT_NE(racks, nullptr);
        ASSERT_GT(racks->count(), 0) << "no output rack";
        if (racks->currentIndex() < 0) {
            ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbOutRackFormat", racks->itemText(0)));
        }
        auto* cycler = OnPage<QComboBox>("cmbCyclerFileFormat");
        ASSERT_NE(cycler, nullptr);
        if (cycler->currentData().toString() == QLatin1String("Select")) {
            for (int i = 0; i < cycler->count(); ++i) {
                if (!cycler->itemData(i).isValid()) {
                    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbCyclerFileFormat", cycler->itemText(i)));
                    break;
                }
            }
        }
        EXPECT_FALSE(Offered<QAbstractButton>("btnWarnCyclerFileFormat"));
        EXPECT_FALSE(Offered<QAbstractButton>("btnWarnOutputRackFormat"));
    }
    // The warning buttons the shown page shows, by name.
    std::string Warnings() const
    {
        QStringList shown;
        for (CErrorButton* button : CurrentStep()->findChildren<CErrorButton*>())
            if (button->isVisibleTo(CurrentStep()))
                shown << button->objectName();
        return shown.join(QLatin1Char(',')).toStdString();
    }
    bool MarkerOffered(const QString& title) const
    {
        for (QAbstractButton* button : m_pEditor->findChildren<QAbstractButton*>()) {
            if (button->text() == title && button->isVisibleTo(m_pEditor))
                return button->isEnabled();
        }
        return false;
    }
    // The boxes shown so far only inform of what the definition fixes (a dilution series it
    // includes, a normalization it cannot have).
    void ExpectOnlyInformation()
    {
        for (const QString& box : Console().Boxes().TitlesAndTexts())
            EXPECT_TRUE(box.startsWith(QStringLiteral("Info|"))) << qPrintable(box);
        Console().Boxes().Clear();
    }
    // The start traced no error, and neither does the assay setup started now: it shows its first
    // page without a box.
    void ExpectAssaySetupStartsWithoutAnError(bool guidedTour, const char* firstPage)
    {
        EXPECT_TRUE(s_startTraced) << "the start traced nothing: the traces were not captured";
        EXPECT_TRUE(s_startErrors.isEmpty()) << qPrintable(s_startErrors.join(QLatin1Char('\n')));
        CTraceCapture traces;
        ASSERT_TRUE(traces.IsReady());
        ASSERT_NO_FATAL_FAILURE(StartEditor(guidedTour));
        ASSERT_NO_FATAL_FAILURE(Press("btnAPSProcess"));
        EXPECT_EQ(Now(), firstPage) << Boxes();
        EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
        EXPECT_FALSE(traces.Lines().isEmpty()) << "the traces were not captured";
        const QStringList errors = traces.Find(QStringLiteral("ERROR"), QString());
        EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join(QLatin1Char('\n')));
    }
    // The quick pages of a new set of the definition up to its file information page: the least a
    // user has to answer, every page complete.
    void WalkQuickToFileInfo(const QString& definition)
    {
        ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup2") << Boxes();
        ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbAssayDef", definition));
        for (const char* question : {"cmbMasterMixQues_2", "cmbDoesSampleContainIC", "cmbStandardDilutionSeries",
                                     "cmbNormalization", "cmbAssayRack"})
            ASSERT_NO_FATAL_FAILURE(AnswerIfOffered(question, QStringLiteral("No")));
        ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbPackage", QStringLiteral("Others")));
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyInformation());
        // The standards and controls of a definition that has them.
        if (MarkerOffered(QStringLiteral("Standards/Controls"))) {
            ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("Standards/Controls")));
            // A series the definition asks for is given on the standards page, opened by Modify.
            if (Offered<QAbstractButton>("btnWarnStdSeries")) {
                OnPage<QTabWidget>("AssayStandardDetailsTabWidget")->setCurrentIndex(1);
                ASSERT_NO_FATAL_FAILURE(Click("btnModifyAssayStandards"));
                ASSERT_EQ(Now(), "AcsEditor::CAPSQuantificationStd") << Boxes();
                ASSERT_NO_FATAL_FAILURE(FillDilutionSeries());
                ASSERT_NO_FATAL_FAILURE(Footer("btnUpdateOk"));
            }
            EXPECT_EQ(Warnings(), std::string()) << Now();
        }
        ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("Output/Dyes")));
        ASSERT_EQ(Now(), "AcsEditor::CAPSAssayOutput") << Boxes();
        ASSERT_NO_FATAL_FAILURE(ChooseOutput());
        ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("File Info/Panels")));
        ASSERT_EQ(Now(), "AcsEditor::CAPSAdditionalInfo") << Boxes();
    }
};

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
    const QString fileName = OnPage<QLineEdit>("FileNameEdit")->text();
    ASSERT_FALSE(fileName.isEmpty());
    ASSERT_NO_FATAL_FAILURE(Footer("FinishButton"));
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    EXPECT_EQ(Now(), "AcsEditor::CProcessSelectionDlg");

    CAssayControlSet set;
    ASSERT_NO_FATAL_FAILURE(ExpectSignedAndReadable(Local(QStringLiteral("data/AssayControlSets/") + fileName),
                                                    "AssayControlSet", &set, ShippedSchema("AssayControlSet")));
    EXPECT_EQ(set.GetScriptName(), QStringLiteral("Viral_Protocol"));
    EXPECT_EQ(set.GetCategory(), QStringLiteral("Routine"));
    EXPECT_EQ(set.GetEluateVolume(), 100.0);
    EXPECT_EQ(set.GetInternalControl().GetName(), QStringLiteral("IC-Routine"));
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
    auto* comment = OnPage<QTextEdit>("txtComment");
    ASSERT_NE(comment, nullptr);
    comment->setFocus();
    QTest::keyClicks(comment, QStringLiteral("Checked on the run data."));
    Deliver(1);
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

// The unique IDs of the sets in a console of their own: a new set is checked against every set of
// the folder, whatever was edited, cancelled or finished before, and a set is never compared with
// itself.
class RunDataUidWalk : public RunDataWalkInConsole
{
protected:
    // The run data and a set that normalizes with "Norm RNA".
    static void SetUpTestSuite() { StartConsole(WriteNormalizingSet); }

    // A set of the sample set's definition without UID that normalizes with "Norm RNA", written
    // beside the sample set by the suite's own writer and signed.
    static bool WriteNormalizingSet(const QString& localRoot)
    {
        const QString folder = localRoot + QLatin1Char('/') + kApsFolder;
        CPersistenceLibraries libraries;
        CAssayParameterSet set;
        if (!libraries.IsReady()
            || !libraries.Read(QString::fromUtf8(ReadAll(folder + QStringLiteral("/APS_HBV_Routine.xml"))),
                               "AssayParameterSet", &set))
            return false;
        set.SetAssayParameterSetName(QStringLiteral("HBV_Normalized"));
        set.SetUID(QString());
        // An integrated run is not combined with normalization.
        set.SetAssayControlSetName(QString());
        CNormalizationParameters normalization;
        normalization.SetNormalizationDefinitionName(QStringLiteral("Norm RNA"));
        normalization.SetNormalizationRackType(QStringLiteral("Rack96"));
        normalization.SetMinimumConcentration(0.1);
        normalization.SetTargetConcentration(0.25);
        normalization.SetMaximumConcentration(0.5);
        set.SetNormalizationParameters(normalization);
        QString text = libraries.Write(&set, "AssayParameterSet");
        CXMLChecksumSignature signature;
        CProcEvent signing;
        return libraries.LastWriteOk() && signature.Sign(signing, text)
               && WriteAll(folder + QStringLiteral("/APS_HBV_Normalized.xml"), text.toUtf8());
    }

    // A new set through the quick pages up to its file information page, named and authored.
    void NewSetToFileInfo(const QString& name)
    {
        ASSERT_NO_FATAL_FAILURE(StartEditor(false));
        ASSERT_NO_FATAL_FAILURE(Press("btnAPSProcess"));
        ASSERT_NO_FATAL_FAILURE(WalkQuickToFileInfo(QStringLiteral("HBV Quant")));
        ASSERT_NO_FATAL_FAILURE(PressIfOffered("rdbtnUseAssayInIntegratedRunInQuickTourNo"));
        ASSERT_NO_FATAL_FAILURE(Enter("txtAuthor", QStringLiteral("admin")));
        ASSERT_NO_FATAL_FAILURE(Enter("txtAPSName", name));
    }
    // The UID typed: marked with its warning, and the set cannot be finished.
    void ExpectUidRefused(const QString& uid)
    {
        ASSERT_NO_FATAL_FAILURE(Enter("txtUniqueID", uid));
        EXPECT_NE(Offered<QAbstractButton>("btnWarnUID"), nullptr) << qPrintable(uid);
        EXPECT_FALSE(IsOffered("FinishButton")) << qPrintable(uid);
    }
    void CancelWorkFlow()
    {
        Console().Boxes().AnswerNext({QMessageBox::Yes});
        ASSERT_NO_FATAL_FAILURE(Footer("CancelButton"));
        ASSERT_EQ(Now(), "AcsEditor::CProcessSelectionDlg") << Boxes();
        Console().Boxes().Clear();
    }
    // Edit of the file transfer page on a set of the folder: the set opens on the quick page
    // without a box.
    void ExpectEditOpens(const QString& fileName)
    {
        ASSERT_TRUE(EditFromFileTransfer(fileName, QStringLiteral("Assay Parameter Set"))) << Boxes();
        EXPECT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup2") << qPrintable(fileName) << ": " << Boxes();
        EXPECT_TRUE(Console().Boxes().IsEmpty()) << qPrintable(fileName) << ": " << Boxes();
        Console().Boxes().Clear();
    }
};

// The first assay setup after the start reads the set folder with every definition folder set: a
// set that normalizes is read without an error, and opens.
TEST_F(RunDataUidWalk, TheFirstAssaySetupTracesNoErrorWithASetThatNormalizes)
{
    ASSERT_NO_FATAL_FAILURE(ExpectAssaySetupStartsWithoutAnError(false, "AcsEditor::CAPSEditProcessAssaySetup2"));
    ASSERT_NO_FATAL_FAILURE(CancelWorkFlow());
    ASSERT_NO_FATAL_FAILURE(ExpectEditOpens(QStringLiteral("APS_HBV_Normalized.xml")));
}

TEST_F(RunDataUidWalk, ANewSetTakesNoUidOfTheFolderAfterASetWasEditedAndCancelled)
{
    const QStringList before = WrittenSets();
    ASSERT_NO_FATAL_FAILURE(NewSetToFileInfo(QStringLiteral("Uid Test")));
    ASSERT_NO_FATAL_FAILURE(ExpectUidRefused(QStringLiteral("HBV-R1")));
    ASSERT_NO_FATAL_FAILURE(CancelWorkFlow());

    ASSERT_NO_FATAL_FAILURE(ExpectEditOpens(QStringLiteral("APS_HBV_Routine.xml")));
    ASSERT_NO_FATAL_FAILURE(CancelWorkFlow());

    ASSERT_NO_FATAL_FAILURE(NewSetToFileInfo(QStringLiteral("Uid Test")));
    ASSERT_NO_FATAL_FAILURE(ExpectUidRefused(QStringLiteral("HBV-R1")));
    ASSERT_NO_FATAL_FAILURE(CancelWorkFlow());
    EXPECT_EQ(WrittenSets(), before);
    // The sample set still opens.
    ASSERT_NO_FATAL_FAILURE(ExpectEditOpens(QStringLiteral("APS_HBV_Routine.xml")));
}

TEST_F(RunDataUidWalk, ASetWithAUidOpensOnTheFirstEditAfterANewSetIsFinished)
{
    CDesktopRequests desktop;
    const QStringList before = WrittenSets();
    ASSERT_NO_FATAL_FAILURE(NewSetToFileInfo(QStringLiteral("Uid Fresh")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtUniqueID", QStringLiteral("HBV-F1")));
    ASSERT_TRUE(IsOffered("FinishButton")) << Warnings();
    CAssayParameterSet written;
    ASSERT_NO_FATAL_FAILURE(FinishSet(QStringLiteral("Uid Fresh"), before, written));
    ASSERT_EQ(written.GetUID(), QStringLiteral("HBV-F1"));
    const QStringList after = WrittenSets();
    ASSERT_EQ(after.size(), before.size() + 1);

    ASSERT_NO_FATAL_FAILURE(ExpectEditOpens(QStringLiteral("APS_HBV_Routine.xml")));
    ASSERT_NO_FATAL_FAILURE(CancelWorkFlow());
    // The finished set itself, and the sample set once more.
    QStringList added = after;
    for (const QString& old : before)
        added.removeAll(old);
    ASSERT_EQ(added.size(), 1);
    ASSERT_NO_FATAL_FAILURE(ExpectEditOpens(added.front()));
    ASSERT_NO_FATAL_FAILURE(CancelWorkFlow());
    ASSERT_NO_FATAL_FAILURE(ExpectEditOpens(QStringLiteral("APS_HBV_Routine.xml")));
    ASSERT_NO_FATAL_FAILURE(CancelWorkFlow());

    // Neither UID is free for a new set.
    ASSERT_NO_FATAL_FAILURE(NewSetToFileInfo(QStringLiteral("Uid Other")));
    ASSERT_NO_FATAL_FAILURE(ExpectUidRefused(QStringLiteral("HBV-F1")));
    ASSERT_NO_FATAL_FAILURE(ExpectUidRefused(QStringLiteral("HBV-R1")));
}

// Every page that takes a package name refuses the keywords, trimmed and in any letter case, with
// their message, and holds the work flow until a name is typed.
class RunDataPackageKeywords : public RunDataWalkInConsole
{
protected:
    // Each keyword typed into the field: refused with its message, and the work flow held (the
    // footer button not offered); the good name typed afterwards lets it go on again.
    void ExpectKeywordsRefused(const char* field, const char* warning, const std::function<bool()>& goesOn,
                               const QString& good,
                               const std::function<QString(const QString&)>& message = PackageKeywordRefusal)
    {
        ASSERT_TRUE(goesOn()) << Now() << " warns " << Warnings();
        for (const QString& name : PackageKeywordNames()) {
            SCOPED_TRACE(qPrintable(name));
            ASSERT_NO_FATAL_FAILURE(Enter(field, name));
            auto* button = Offered<QAbstractButton>(warning);
            ASSERT_NE(button, nullptr) << warning;
            Console().Boxes().Clear();
            button->click();
            Deliver(1);
            EXPECT_EQ(Console().Boxes().TitlesAndTexts(), QStringList{QStringLiteral("Package name|") + message(name)});
            Console().Boxes().Clear();
            // The refused name as the user sees it, once per page.
            if (name == PackageKeywordNames().constFirst()) {
                const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
                EXPECT_TRUE(QDir().mkpath(folder));
                EXPECT_TRUE(Console().Window().grab().save(folder + QStringLiteral("/package_keyword_")
                                                           + QString::fromLatin1(Now().c_str()).section(':', -1)
                                                           + QStringLiteral(".png")));
            }
            EXPECT_FALSE(goesOn());
            ASSERT_NO_FATAL_FAILURE(Enter(field, good));
            EXPECT_TRUE(goesOn()) << Now() << " warns " << Warnings();
        }
    }
    std::function<bool()> Offers(const char* footer) const
    {
        return [this, footer] { return IsOffered(footer); };
    }
};

TEST_F(RunDataPackageKeywords, TheApplicationPackagePageOfBothWorkFlows)
{
    for (const char* process : {"btnACSProcess", "btnAPSProcess"}) {
        SCOPED_TRACE(process);
        ASSERT_NO_FATAL_FAILURE(StartEditor(true));
        ASSERT_NO_FATAL_FAILURE(Press(process));
        ASSERT_EQ(Now(), "AcsEditor::CFirstDialog") << Boxes();
        ASSERT_NO_FATAL_FAILURE(Press("NewPackageRadio"));
        ASSERT_NO_FATAL_FAILURE(Enter("NewPackageLineEdit", QStringLiteral("Routine")));
        ASSERT_NO_FATAL_FAILURE(ExpectKeywordsRefused("NewPackageLineEdit", "WarningButtonNewPackage", Offers("NextButton"),
                                                      QStringLiteral("Routine")));
        Console().Boxes().AnswerNext({QMessageBox::Yes});
        ASSERT_NO_FATAL_FAILURE(Footer("CancelButton"));
    }
}

TEST_F(RunDataPackageKeywords, TheOverviewOfTheGuidedControlSet)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor(true));
    ASSERT_NO_FATAL_FAILURE(Press("btnACSProcess"));
    ASSERT_NO_FATAL_FAILURE(Press("NewPackageRadio"));
    ASSERT_NO_FATAL_FAILURE(Enter("NewPackageLineEdit", QStringLiteral("Routine")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    ASSERT_TRUE(ClickRow(OnPage<QAbstractItemView>("ProtocolTableView"), QStringLiteral("Viral_Protocol")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    ASSERT_TRUE(ClickRow(OnPage<QAbstractItemView>("ElutionVolumeTableView"), QStringLiteral("100")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfICName", QStringLiteral("IC-Keyword")));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfICID", QStringLiteral("IC0300")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    ASSERT_EQ(Now(), "AcsEditor::CFifthDialog") << Boxes();
    ASSERT_NO_FATAL_FAILURE(ExpectKeywordsRefused("m_dfApplicationName", "m_warnBtnAppName", Offers("NextButton"),
                                                  QStringLiteral("Routine")));
}

TEST_F(RunDataPackageKeywords, TheQuickControlSetPage)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor(false));
    ASSERT_NO_FATAL_FAILURE(Press("btnACSProcess"));
    ASSERT_EQ(Now(), "AcsEditor::CQuickDialog") << Boxes();
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("m_cmApplication", QStringLiteral("New")));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfApplicationName", QStringLiteral("Quick Routine")));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("m_cmProtocol", QStringLiteral("Viral_Protocol")));
    ASSERT_TRUE(Choose(OnPage<QComboBox>("m_cmEluate"), QStringLiteral("100")));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfICName", QStringLiteral("IC-Quick")));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfICID", QStringLiteral("IC0301")));
    ASSERT_NO_FATAL_FAILURE(Enter("AuthorEdit", QStringLiteral("admin")));
    ASSERT_NO_FATAL_FAILURE(ExpectKeywordsRefused("m_dfApplicationName", "m_warnBtnAppName", Offers("FinishButton"),
                                                  QStringLiteral("Quick Routine")));
}

TEST_F(RunDataPackageKeywords, TheQuickParameterSetPage)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor(false));
    ASSERT_NO_FATAL_FAILURE(Press("btnAPSProcess"));
    ASSERT_NO_FATAL_FAILURE(WalkQuickToFileInfo(QStringLiteral("HBV Quant")));
    ASSERT_NO_FATAL_FAILURE(PressIfOffered("rdbtnUseAssayInIntegratedRunInQuickTourNo"));
    ASSERT_NO_FATAL_FAILURE(Enter("txtAuthor", QStringLiteral("admin")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtAPSName", QStringLiteral("Keyword Walk")));
    ASSERT_TRUE(IsOffered("FinishButton")) << Warnings();
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("Assay/Sample/MM")));
    ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup2") << Boxes();
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbPackage", QStringLiteral("New")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtPackageName", QStringLiteral("Quick Kit")));
    // Finish stands on the file information page: the set goes on while it is offered there.
    const auto finishOffered = [this] {
        if (!MarkerOffered(QStringLiteral("File Info/Panels")))
            return false;
        Marker(QStringLiteral("File Info/Panels"));
        const bool offered = IsOffered("FinishButton");
        Marker(QStringLiteral("Assay/Sample/MM"));
        return offered;
    };
    // This page's own words for "Others" end with two full stops.
    const auto message = [](const QString& name) {
        const QString text = PackageKeywordRefusal(name);
        return text.startsWith(QLatin1String("Others")) ? text + QLatin1Char('.') : text;
    };
    ASSERT_NO_FATAL_FAILURE(ExpectKeywordsRefused("txtPackageName", "btnWarnPackageName", finishOffered,
                                                  QStringLiteral("Quick Kit"), message));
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
    // The folder of the run data's rack files, as Browse sets it.
    page->findChild<QLineEdit*>(QStringLiteral("m_pDir"))->setText(QDir::toNativeSeparators(folder));
    auto* format = page->findChild<QComboBox*>(QStringLiteral("m_pFileFormat"));
    auto* types = page->findChild<QComboBox*>(QStringLiteral("m_pFileTypes"));
    ASSERT_TRUE(format && types);
    const int csv = format->findText(QStringLiteral("CSV format (*.csv)"));
    ASSERT_GE(csv, 0);
    format->setCurrentIndex(csv);
    emit format->activated(csv);
    types->setCurrentIndex(types->findText(QStringLiteral("Rack files")));
    emit types->activated(types->currentIndex());
    Deliver();
    auto* list = page->findChild<QTableWidget*>(QStringLiteral("m_pList"));
    ASSERT_NE(list, nullptr);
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
    ASSERT_EQ(written.size(), 1) << qPrintable(written.join(QLatin1Char(',')));
    const QString text = QString::fromUtf8(ReadAll(folder + QLatin1Char('/') + written.front()));
    CXMLChecksumSignature signature;
    CProcEvent verified;
    EXPECT_TRUE(signature.Verify(verified, text)) << verified.GetCode();
    EXPECT_EQ(XmlLintComplaints(folder + QLatin1Char('/') + written.front()), QString());
    EXPECT_TRUE(text.contains(QStringLiteral("E-0042")));
    EXPECT_TRUE(text.contains(QStringLiteral("S-1002")));
}
} // namespace
