#pragma once

// The hand on the console of the run command and its editor for the walks on the run data: the
// editor started in either mode, the quick pages walked to the file information page, the sets the
// walks write and the checks each written set must pass.

#include "RunDataWalkRig.h"

#include "editor/model/acs/CAssayControlSet.h"
#include "editor/model/aps/CAssayParameterSet.h"

#include "ZELGUIControls/CErrorButton.h"
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>

#include <functional>

namespace RunDataWalk
{
inline const QString kApsFolder = QStringLiteral("data/AssayParameterSets");

// The PDF's text without white space, as pdftotext reads it, ligatures such as "fi" written as
// their letters.
inline QString PdfText(const QString& path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC)
        .remove(QRegularExpression(QStringLiteral("\\s")));
}

// The schema of the build's data folder that the documents under the root pass.
inline QString ShippedSchema(const char* root)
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
            // A set with unsaved work asks first; a saved one is left without a question.
            s_console->Boxes().AnswerNext({QMessageBox::Yes});
            Click("CancelButton");
            s_console->Boxes().ForgetNext();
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
    // The document written and signed as the suite writes it, under the local root.
    static void WriteSigned(ISerializedClass* object, const char* root, const QString& path)
    {
        CPersistenceLibraries libraries;
        ASSERT_TRUE(libraries.IsReady());
        QString text = libraries.Write(object, root);
        ASSERT_TRUE(libraries.LastWriteOk());
        CXMLChecksumSignature signature;
        CProcEvent signedEvent;
        ASSERT_TRUE(signature.Sign(signedEvent, text));
        ASSERT_TRUE(WriteAll(Local(path), text.toUtf8()));
    }
    // A parameter set as quick mode wrote it before: version 1 of 4 March 2024 by admin, every
    // count 1, the ones its definition has no place for among them.
    static CAssayParameterSet OlderQuickSet(const QString& name, const QString& definition, const QString& package,
                                            const QString& outputFormat, const QString& cyclerFormat)
    {
        CAssayParameterSet old;
        old.SetAssayParameterSetName(name);
        old.SetAssayDefinitionName(definition);
        old.SetGUICategory(package);
        old.SetAuthor(QStringLiteral("admin"));
        old.SetVersion(QStringLiteral("1"));
        old.SetChangeDate(QDateTime(QDate(2024, 3, 4), QTime(9, 0)));
        old.SetOutputFormat(outputFormat);
        old.SetCyclerFileFormat(cyclerFormat);
        for (auto setter :
             {&CAssayParameterSet::SetSampleReplicateCount, &CAssayParameterSet::SetStandardReplicateCount,
              &CAssayParameterSet::SetACReplicateCount, &CAssayParameterSet::SetPosECReplicateCount,
              &CAssayParameterSet::SetNegECReplicateCount, &CAssayParameterSet::SetNTCReplicateCountWithIC,
              &CAssayParameterSet::SetNTCReplicateCountWithoutIC})
            (old.*setter)(1);
        CHistoryItem created;
        created.SetVersion(1);
        created.SetAuthor(QStringLiteral("admin"));
        created.SetModificationDate(QStringLiteral("04.03.2024"));
        old.SetHistoryItems({created});
        return old;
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

    // Finish on the control set's last page; the new set file is signed and read with the
    // protocol, package, elution volume and internal control given.
    void FinishControlSet(const QString& package, double volume, const QString& internalControl)
    {
        const QString fileName = OnPage<QLineEdit>("FileNameEdit")->text();
        ASSERT_FALSE(fileName.isEmpty());
        ASSERT_NO_FATAL_FAILURE(Footer("FinishButton"));
        EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
        EXPECT_EQ(Now(), "AcsEditor::CProcessSelectionDlg");
        CAssayControlSet set;
        ASSERT_NO_FATAL_FAILURE(ExpectSignedAndReadable(Local(QStringLiteral("data/AssayControlSets/") + fileName),
                                                        "AssayControlSet", &set, ShippedSchema("AssayControlSet")));
        EXPECT_EQ(set.GetScriptName(), QStringLiteral("Viral_Protocol"));
        EXPECT_EQ(set.GetCategory(), package);
        EXPECT_EQ(set.GetEluateVolume(), volume);
        EXPECT_EQ(set.GetInternalControl().GetName(), internalControl);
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
    // The tab of the shown page's tab widget chosen by its title, as a click on it does.
    void ChooseTab(const char* tabWidget, const QString& title)
    {
        auto* tabs = OnPage<QTabWidget>(tabWidget);
        ASSERT_NE(tabs, nullptr);
        for (int index = 0; index < tabs->count(); ++index) {
            if (tabs->tabText(index) == title) {
                ASSERT_TRUE(tabs->isTabEnabled(index)) << qPrintable(title);
                tabs->setCurrentIndex(index);
                Deliver(1);
                return;
            }
        }
        FAIL() << "no tab " << qPrintable(title) << " on " << Now();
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
} // namespace RunDataWalk
