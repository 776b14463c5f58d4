// The quick mode of a new assay parameter set in the editor plug-in as the console loads it, the
// guided tour switched off: the process selection page's choice starts the quick pages, each is
// answered as a user answers it (normalization and a custom pattern included), Finish writes the
// signed set, and the file, opened again by a call of the file transfer plug-in, shows its answers
// on the quick pages and is saved as its next version. Each page on the way is saved as a
// screenshot in the console's style and font.
#include "ApsPluginWalker.h"

#include "tests/support/ApsTestDefinitions.h"
#include "tests/support/CDesktopRequests.h"

#include "console/app/mainwindow/ConsoleResources.h"
#include "console/app/style/ZELStyle.h"
#include "console/contract/ConsoleEvents.h"
#include "editor/managers/normalization/CNormalizationDefinitionManager.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "editor/model/normalization/CNormalizationDefinition.h"

#include <QDialog>
#include <QTabWidget>
#include <QTableView>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

// Named: the suite shares its translation unit with the guided tour's.
namespace ApsQuickWalk
{
using namespace EditorPluginRig;

// The definition of the walk: the instrument-made master mix of the page tests, with its internal
// control reagent and its optional dilution series "HBV Std".
const QString kDefinition = ApsTestDefinitions::kInstrumentMix;
const QString kNormalization = QStringLiteral("Norm Walk");
const QString kApplication = QStringLiteral("DNA");
const QString kUnit = QStringLiteral("ng/\u00b5l");
const QString kName = QStringLiteral("QuickHBV");

// A normalization definition whose cooling the assay definitions of the tests take.
CNormalizationDefinition WalkNormalization()
{
    CNormalizationDefinition definition;
    definition.GetHeader().SetScriptName(kNormalization);
    definition.GetHeader().SetApplication(kApplication);
    definition.SetConcentrationUnit(kUnit);
    definition.SetDilutionBufferName(QStringLiteral("Buffer"));
    return definition;
}

class ApsQuickWalkInPlugin : public CApsPluginWalk<ApsQuickWalkInPlugin>
{
protected:
    ApsQuickWalkInPlugin() : CApsPluginWalk("aps_quick_refused.png") {}

    // Before the editor starts: the folders, the definition and the normalization definition
    // (signed, with the shipped schemas) and the output rack formats.
    static void SetUpTestSuite()
    {
        RegisterConsoleResources();
        ZELStyle::Install();
        CConsoleRig& console = Start("ApsQuickWalkPluginTest", QMessageBox::Ok);
        s_ready = console.LoadPlugins([&console] {
            CAssayDefinition walk = ApsTestDefinitions::InstrumentMixDefinition();
            CNormalizationDefinition normalization = WalkNormalization();
            const QString definition = SignedText(&walk, "AssayDefinition");
            const QString normalizationText = SignedText(&normalization, "NormalizationDefinition");
            return WriteApsFolders(console, QStringLiteral("aps-quick-walk")) && !definition.isEmpty()
                   && !normalizationText.isEmpty()
                   && WriteAll(console.Option("ASSAYDEFINITION_AS") + QStringLiteral("/hbv.xml"), definition.toUtf8())
                   && WriteAll(console.Option("NORMALIZATIONDEFINITION_AS") + QStringLiteral("/norm.xml"),
                               normalizationText.toUtf8())
                   && InstallShippedSchemas(console) && WriteOutputRackFormats(console, {QStringLiteral("Cycler A")});
        });
    }

    // A combo box of the page answered as a person answers it.
    void Answer(const char* combo, const QString& text) { ChooseInCombo(combo, text); }
    QString Text(const char* name) const
    {
        if (auto* edit = Current()->findChild<QLineEdit*>(QLatin1String(name)))
            return edit->text();
        if (auto* combo = Current()->findChild<QComboBox*>(QLatin1String(name)))
            return combo->currentText();
        if (auto* label = Current()->findChild<QLabel*>(QLatin1String(name)))
            return label->text();
        ADD_FAILURE() << name << " on " << qPrintable(CurrentPage());
        return {};
    }
    // A click on the normalization definition of the tree, below its application.
    void ChooseNormalization(const QString& application, const QString& name)
    {
        auto* tree = OnPage<QTreeView>("pNormalizationDefinitionView");
        ASSERT_NE(tree, nullptr);
        const QAbstractItemModel* model = tree->model();
        const QModelIndexList groups = model->match(model->index(0, 0), Qt::DisplayRole, application, 1,
                                                    Qt::MatchExactly);
        ASSERT_EQ(groups.size(), 1) << qPrintable(application);
        tree->expand(groups.front());
        const QModelIndexList found = model->match(model->index(0, 0, groups.front()), Qt::DisplayRole, name, 1,
                                                   Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << qPrintable(name);
        tree->scrollTo(found.front());
        Deliver(1);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(found.front()).center());
        Deliver(1);
    }
    // A concentration typed and finished with Return.
    void EnterConcentration(const char* name, const QString& text)
    {
        ASSERT_NO_FATAL_FAILURE(Enter(name, text));
        QTest::keyClick(OnPage<QLineEdit>(name), Qt::Key_Return);
        Deliver(1);
    }
};

TEST_F(ApsQuickWalkInPlugin, ANewSetThroughTheQuickPagesIsWrittenSignedShownAgainAndSavedAsItsNextVersion)
{
    CDesktopRequests desktop;
    CMessageBoxRecorder& boxes = Console().boxes;
    const auto shownBoxes = [&boxes] { return boxes.TitlesAndTexts().join(QLatin1Char('|')).toStdString(); };
    Console().pEditor->SetOption(QStringLiteral("GuidedTour"), false);
    ASSERT_EQ(Now(), "AcsEditor::CProcessSelectionDlg");

    // The selection page's choice starts the quick assay page.
    ASSERT_NO_FATAL_FAILURE(Click("btnAPSProcess"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup2") << shownBoxes();
    EXPECT_TRUE(boxes.IsEmpty()) << shownBoxes();
    ASSERT_NO_FATAL_FAILURE(Answer("cmbAssayDef", kDefinition));
    ASSERT_NO_FATAL_FAILURE(Answer("cmbMasterMixQues_2", QStringLiteral("No")));
    ASSERT_NO_FATAL_FAILURE(Answer("cmbDoesSampleContainIC", QStringLiteral("Yes")));
    ASSERT_NO_FATAL_FAILURE(Answer("cmbStandardDilutionSeries", QStringLiteral("Yes")));
    ASSERT_NO_FATAL_FAILURE(Answer("cmbNormalization", QStringLiteral("Yes")));
    ASSERT_NO_FATAL_FAILURE(Answer("cmbAssayRack", QStringLiteral("Yes")));
    ASSERT_NO_FATAL_FAILURE(Answer("cmbPackage", QStringLiteral("New")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtPackageName", QStringLiteral("Walk Kit")));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_quick_01_assay.png"));
    // The quick pages are reached through their step markers.
    EXPECT_TRUE(ShownFooter().isEmpty()) << qPrintable(ShownFooter().join(QLatin1Char(',')));
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("Standards/Controls")));

    // The standards and controls as the definition and the custom pattern leave them.
    ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup3") << shownBoxes();
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_quick_02_standards_controls.png"));
    // The dilution series asked for on the quick page: Modify on its tab opens the standards page
    // for a partial edit, where it gets its initial concentration and number of standards.
    auto* tabs = OnPage<QTabWidget>("AssayStandardDetailsTabWidget");
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(1);
    ASSERT_NO_FATAL_FAILURE(Click("btnModifyAssayStandards"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSQuantificationStd") << shownBoxes();
    EXPECT_EQ(ShownFooter({"btnUpdateOk", "btnUpdateCancel"}), QStringList({"btnUpdateOk", "btnUpdateCancel"}));
    OnPage<QTabWidget>("AssayStandardDetailsTabWidget")->setCurrentIndex(1);
    ASSERT_NO_FATAL_FAILURE(Enter("txtInitialConcentration", QStringLiteral("50000")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtNumberofStandards", QStringLiteral("4")));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_quick_02_standards_series.png"));
    ASSERT_NO_FATAL_FAILURE(Footer("btnUpdateOk"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup3") << shownBoxes();
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_quick_02_standards_controls_done.png"));
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("Normalization")));

    // The normalization: the compatible definition, a rack of the dilution list, the bounds.
    ASSERT_EQ(Now(), "AcsEditor::CDlgApsNormalization") << shownBoxes();
    ASSERT_NO_FATAL_FAILURE(ChooseNormalization(kApplication, kNormalization));
    ASSERT_NO_FATAL_FAILURE(Answer("cmbNormalizationRacks", QStringLiteral("Rack96")));
    ASSERT_NO_FATAL_FAILURE(EnterConcentration("txtMinConc", QStringLiteral("0.1")));
    ASSERT_NO_FATAL_FAILURE(EnterConcentration("txtTargetConc", QStringLiteral("0.25")));
    ASSERT_NO_FATAL_FAILURE(EnterConcentration("txtMaxConc", QStringLiteral("0.5")));
    EXPECT_EQ(Text("m_TargetConcentrationLabel"), kUnit);
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_quick_03_normalization.png"));
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("Output/Dyes")));

    // The output: rack and cycler file format; Modify opens the pattern page.
    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayOutput") << shownBoxes();
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbOutRackFormat", QStringLiteral("Plate96")));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbCyclerFileFormat", QStringLiteral("Cycler A")));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_quick_04_output.png"));
    ASSERT_NO_FATAL_FAILURE(Click("btnModify"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSPatternParametersEdit");
    QStringList patternLiquids;
    ASSERT_NO_FATAL_FAILURE(DrawInitialPattern(patternLiquids));
    ASSERT_NO_FATAL_FAILURE(Enter("txtLengthOfEluateBlock", QStringLiteral("8")));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_quick_05_pattern.png"));
    ASSERT_NO_FATAL_FAILURE(Footer("btnUpdateOk"));
    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayOutput");
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_quick_06_output_with_pattern.png"));
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("File Info/Panels")));

    // The file information and panels: the name. A set with normalization takes no part in an
    // integrated run: the question is not asked, the answer is No.
    ASSERT_EQ(Now(), "AcsEditor::CAPSAdditionalInfo") << shownBoxes();
    ASSERT_NO_FATAL_FAILURE(Enter("txtAuthor", QStringLiteral("Tester")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtAPSName", kName));
    EXPECT_FALSE(OnPage("IntegratedRunGroupBox")->isVisibleTo(Current()));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_quick_07_file_info.png"));
    const QString fileName = OnPage<QLineEdit>("txtFileName")->text();
    EXPECT_EQ(fileName, QStringLiteral("APS_") + kName + QStringLiteral(".xml"));
    boxes.Clear();
    ASSERT_NO_FATAL_FAILURE(Footer("FinishButton"));
    EXPECT_TRUE(boxes.IsEmpty()) << shownBoxes();
    EXPECT_EQ(Now(), "AcsEditor::CProcessSelectionDlg");

    // The written file: signed, and read back.
    ASSERT_EQ(QDir(Console().Option("ASSAYPARAMETERSET_AS")).entryList({QStringLiteral("*.xml")}),
              QStringList({fileName}));
    CAssayParameterSet set;
    ASSERT_NO_FATAL_FAILURE(ReadSignedSet(SetFile(fileName), set));
    const CNormalizationParameters& normalization = set.GetNormalizationParameters();
    const struct
    {
        const char* field;
        QString read;
        QString entered;
    } fields[] = {
        {"name", set.GetAssayParameterSetName(), kName},
        {"definition", set.GetAssayDefinitionName(), kDefinition},
        {"package", set.GetGUICategory(), QStringLiteral("Walk Kit")},
        {"assay control set", set.GetAssayControlSetName(), QString()},
        {"samples contain IC", QString::number(set.GetSamplesContainIC()), QStringLiteral("1")},
        {"normalization", normalization.GetNormalizationDefinitionName(), kNormalization},
        {"normalization rack", normalization.GetNormalizationRackType(), QStringLiteral("Rack96")},
        {"minimum", QString::number(normalization.GetMinimumConcentration()), QStringLiteral("0.1")},
        {"target", QString::number(normalization.GetTargetConcentration()), QStringLiteral("0.25")},
        {"maximum", QString::number(normalization.GetMaximumConcentration()), QStringLiteral("0.5")},
        {"eluate block", QString::number(set.GetPatternParameters().GetEluatePatternSize()), QStringLiteral("8")},
        {"version", set.GetVersion(), QStringLiteral("1")},
        {"dilution series", QString::number(set.GetStandardsSeriesInfo().GetNumberOfStandards()), QStringLiteral("4")},
        {"initial concentration", QString::number(set.GetStandardsSeriesInfo().GetInitialConcentration()),
         QStringLiteral("50000")},
    };
    for (const auto& row : fields)
        EXPECT_EQ(row.read, row.entered) << row.field;
    // The custom pattern places standards and controls: no replicate counts of them.
    for (const unsigned int count :
         {set.GetStandardReplicateCount(), set.GetACReplicateCount(), set.GetNTCReplicateCountWithIC()})
        EXPECT_EQ(count, CAssayParameterSet::COUNT_NOT_SET);
    EXPECT_EQ(set.GetPatternParameters().InitialPattern().GetPositions().size(), patternLiquids.size());
    // The answers' elements as the file holds them.
    QFile written(SetFile(fileName));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(written.readAll());
    for (const char* element : {"<GUICategory", "<StandardsSeriesInfo", "<NormalizationParameters",
                                "<PatternParameters", "<AssayControlSetName"})
        EXPECT_TRUE(xml.contains(QLatin1String(element))) << element;

    // The file opened by the file transfer plug-in's call: the quick pages show its answers.
    CCallEvent open(kFileTransferId, QStringLiteral("OpenAPS"), SetFile(fileName));
    Console().manager.PostEvent(&open);
    Deliver();
    ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup2") << shownBoxes();
    EXPECT_TRUE(boxes.IsEmpty()) << shownBoxes();
    const struct
    {
        const char* widget;
        QString shown;
    } assay[] = {{"cmbAssayDef", kDefinition},
                 {"cmbDoesSampleContainIC", QStringLiteral("Yes")},
                 {"cmbNormalization", QStringLiteral("Yes")},
                 {"cmbAssayRack", QStringLiteral("Yes")},
                 {"cmbStandardDilutionSeries", QStringLiteral("Yes")}};
    for (const auto& row : assay)
        EXPECT_EQ(Text(row.widget), row.shown) << row.widget;
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_quick_08_reopened_assay.png"));
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("Normalization")));
    ASSERT_EQ(Now(), "AcsEditor::CDlgApsNormalization") << shownBoxes();
    const struct
    {
        const char* widget;
        QString shown;
    } stored[] = {{"cmbNormalizationRacks", QStringLiteral("Rack96")},
                  {"txtMinConc", QStringLiteral("0.1")},
                  {"txtTargetConc", QStringLiteral("2.5E-01")},
                  {"txtMaxConc", QStringLiteral("0.5")},
                  {"m_MinConcentrationLabel", kUnit},
                  {"m_TargetConcentrationLabel", kUnit},
                  {"m_MaxConcentrationLabel", kUnit}};
    for (const auto& row : stored)
        EXPECT_EQ(Text(row.widget), row.shown) << row.widget;
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_quick_09_reopened_normalization.png"));
    // The standards of the series and the output as stored.
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("Standards/Controls")));
    ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup3") << shownBoxes();
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_quick_09_reopened_standards_controls.png"));
    // The series' standards, as the quick page lists them.
    const QAbstractItemModel* standards = OnPage<QTableView>("tblStandards")->model();
    QStringList standardNames;
    for (int row = 0; row < standards->rowCount(); ++row)
        standardNames << standards->index(row, 1).data().toString();
    EXPECT_EQ(standardNames, QStringList({QStringLiteral("HBV Std-1"), QStringLiteral("HBV Std-2"),
                                          QStringLiteral("HBV Std-3"), QStringLiteral("HBV Std-4")}));
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("Output/Dyes")));
    ASSERT_EQ(Now(), "AcsEditor::CAPSAssayOutput") << shownBoxes();
    EXPECT_EQ(Text("cmbOutRackFormat"), QStringLiteral("Plate96"));
    EXPECT_EQ(Text("cmbCyclerFileFormat"), QStringLiteral("Cycler A"));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_quick_09_reopened_output.png"));

    // The file information page: the version the next save writes and the history so far.
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("File Info/Panels")));
    ASSERT_EQ(Now(), "AcsEditor::CAPSAdditionalInfo") << shownBoxes();
    EXPECT_EQ(Text("txtAPSName"), kName);
    EXPECT_FALSE(OnPage("IntegratedRunGroupBox")->isVisibleTo(Current()));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_quick_10_reopened_file_info.png"));
    // The file information page has a step of its own without a marker shown.
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("File Info/Panels"), /*shown=*/false));
    ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup1") << shownBoxes();
    EXPECT_EQ(Text("txtVersion"), QStringLiteral("Version_2"));
    EXPECT_EQ(Text("txtAPSName"), kName);
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_quick_11_reopened_file_information.png"));
    QStringList history;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* table = dialog->findChild<QTableView*>();
        ASSERT_NE(table, nullptr);
        for (int row = 0; row < table->model()->rowCount(); ++row)
            history << table->model()->index(row, 0).data().toString();
        EXPECT_TRUE(dialog->grab().save(m_folder + QStringLiteral("/aps_quick_12_history.png")));
        dialog->reject();
    });
    ASSERT_NO_FATAL_FAILURE(Click("btnHistory"));
    EXPECT_EQ(history, QStringList({QStringLiteral("1")}));

    // One change, and Save writes version 2 and moves version 1 into the backup folder. The
    // comment is no content: the page offers the save for the unique ID.
    EXPECT_FALSE(Child<QAbstractButton>("SaveButton")->isEnabled());
    auto* comments = OnPage<QTextEdit>("txtComments");
    ASSERT_NE(comments, nullptr);
    comments->setFocus();
    QTest::keyClicks(comments, QStringLiteral("Saved again."));
    Deliver(1);
    EXPECT_FALSE(Child<QAbstractButton>("SaveButton")->isEnabled());
    ASSERT_NO_FATAL_FAILURE(Enter("txtUniqueID", QStringLiteral("UID-QuickHBV-2")));
    ASSERT_NO_FATAL_FAILURE(Shoot("aps_quick_13_changed_file_information.png"));
    boxes.Clear();
    ASSERT_NO_FATAL_FAILURE(Footer("SaveButton"));
    EXPECT_TRUE(boxes.IsEmpty()) << shownBoxes();
    const QString folder = Console().Option("ASSAYPARAMETERSET_AS");
    ASSERT_EQ(QDir(folder).entryList({QStringLiteral("*.xml")}), QStringList({fileName}));
    CAssayParameterSet saved;
    ASSERT_NO_FATAL_FAILURE(ReadSignedSet(SetFile(fileName), saved));
    EXPECT_EQ(saved.GetVersion(), QStringLiteral("2"));
    EXPECT_EQ(saved.GetHistoryItems().size(), 2);
    EXPECT_EQ(saved.GetUID(), QStringLiteral("UID-QuickHBV-2"));
    EXPECT_EQ(saved.GetComment(), QStringLiteral("Saved again."));
    EXPECT_EQ(saved.GetNormalizationParameters().GetTargetConcentration(), 0.25);
    const QStringList backups = QDir(folder + QStringLiteral("_backup")).entryList(QDir::Files);
    ASSERT_EQ(backups.size(), 1) << qPrintable(backups.join(QLatin1Char(',')));
    CAssayParameterSet first;
    ASSERT_NO_FATAL_FAILURE(ReadSignedSet(folder + QStringLiteral("_backup/") + backups.front(), first));
    EXPECT_EQ(first.GetVersion(), QStringLiteral("1"));
}
} // namespace ApsQuickWalk
