#pragma once

#include "tests/editor/frame/MainWidgetRig.h"
#include "tests/support/ApsTestDefinitions.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "editor/aps-guided/pages/CAPSAssayOutput.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/model/aps/COutputRackFormat.h"
#include "editor/model/dyes/CABIInfo.h"
#include "editor/model/dyes/CDye.h"

#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELGDPllusTableView.h"
#include "ZELGUIControls/CZELLineEdit.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The assay output page in the frame's main widget, over the fixture definitions of the assay
// parameter set pages and two of its own, the fixture labware catalog (output racks "Rack96" and
// "RackTubes" of the category "PCR") and an output rack format list of the test's choice.
namespace AssayOutputRig
{
using namespace MainWidgetRig;
using Manager = AcsEditor::CAssayParameterSetManagerEDT;

// Dyes may be overridden; the master mix lists the plain dye "FAM" and the ABI dye "JOE"
// (reporter "R-JOE"). Category "Viral Load", output racks of "PCR".
inline const QString kDyeMix = QStringLiteral("Dye Mix");
// Dyes may not be overridden; the master mix lists "FAM".
inline const QString kFixedDyes = QStringLiteral("Fixed Dyes");

inline CDye ABIDye(const QString& detector, const QString& reporter, const QString& comments = QString())
{
    CABIInfo info;
    info.SetDetector(detector);
    info.SetReporter(reporter);
    info.SetQuencher(QStringLiteral("NFQ"));
    info.SetDescription(QStringLiteral("Probe ") + detector);
    info.SetComments(comments);
    info.SetSequence(QStringLiteral("ACGT"));
    CDye dye;
    dye.SetDyeInfo(&info);
    return dye;
}

inline CAssayDefinition DyeMixDefinition()
{
    CAssayDefinition definition = ApsTestDefinitions::InstrumentMixDefinition();
    definition.GetHeader().SetScriptName(kDyeMix);
    definition.GetMasterMix().m_bCanOverrideDyes = true;
    definition.GetMasterMix().m_dyeList.SetDyes({CDye(QStringLiteral("FAM")), ABIDye("JOE", "R-JOE")});
    return definition;
}

inline CAssayDefinition FixedDyesDefinition()
{
    CAssayDefinition definition = ApsTestDefinitions::MandatorySeriesDefinition();
    definition.GetHeader().SetScriptName(kFixedDyes);
    definition.GetMasterMix().m_bCanOverrideDyes = false;
    definition.GetMasterMix().m_dyeList.SetDyes({CDye(QStringLiteral("FAM"))});
    return definition;
}

class CAssayOutputTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pFolder = new ApsTestDefinitions::CApsDefinitionFolder();
        ASSERT_TRUE(s_pFolder->IsReady());
        ASSERT_TRUE(s_pFolder->Files().Write(QStringLiteral("dyemix.xml"), DyeMixDefinition()));
        ASSERT_TRUE(s_pFolder->Files().Write(QStringLiteral("fixed.xml"), FixedDyesDefinition()));
    }
    static void TearDownTestSuite()
    {
        delete s_pFolder;
        s_pFolder = nullptr;
    }

    void SetUp() override
    {
        std::list<CProcEvent> findings;
        ASSERT_TRUE(s_pFolder->Install(findings));
        m_pManager = Manager::Instance();
        WriteRackFormats({QStringLiteral("X"), QStringLiteral("Y")});
    }
    void TearDown() override
    {
        m_pRig.reset();
        Manager::Shutdown();
    }

    // The support folder's output rack format list: the category "PCR" with these cycler file
    // formats, read by the manager.
    void WriteRackFormats(const QStringList& cyclerFileFormats)
    {
        COutputRackFormat pcr;
        pcr.SetOutputRackFormatName(QStringLiteral("PCR"));
        pcr.SetCyclerFileFormats(cyclerFileFormats);
        COutPutRackFormatList list;
        list.Append(pcr);
        CPersistenceLibraries libraries;
        ASSERT_TRUE(libraries.IsReady());
        QString text = libraries.Write(&list, "OutputRackFormatList");
        ASSERT_TRUE(libraries.LastWriteOk());
        CXMLChecksumSignature tool;
        CProcEvent event;
        ASSERT_TRUE(tool.Sign(event, text));
        const QString path = s_pFolder->Directory() + QLatin1Char('/')
                             + QLatin1String(COutPutRackFormatList::FILE_NAME);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        ASSERT_TRUE(m_pManager->LoadOutPutRackFormatList(path));
    }

    // The manager's set folder inside the temporary folder, so that its backup folder beside it
    // goes with it; the folder's path.
    QString UseSetFolder(const QTemporaryDir& root)
    {
        const QString sets = root.filePath(QStringLiteral("sets"));
        std::list<CProcEvent> events;
        EXPECT_TRUE(root.isValid() && QDir().mkpath(sets) && m_pManager->SetAssayParameterSetDir(sets, events));
        return sets;
    }

    // A new edited set of the definition, the definition selected; output and cycler file format
    // as given.
    CAssayParameterSetEDT& NewSet(const QString& definition, const QString& outputFormat = QStringLiteral("Rack96"),
                                  const QString& cyclerFileFormat = QString())
    {
        CAssayParameterSetEDT& set = *m_pManager->CreateNewAssayParameterSet();
        set.SetAssayParameterSetName(QStringLiteral("Output Test"));
        set.UpdateFileName();
        set.SetAssayDefinitionName(definition);
        m_pManager->ReleaseAssayDefinition();
        EXPECT_TRUE(m_pManager->SelectAssayDefinition(definition)) << qPrintable(definition);
        set.SetOutputFormat(outputFormat);
        set.SetCyclerFileFormat(cyclerFileFormat);
        return set;
    }

    // The edited set gets a custom pattern of that block length whose initial list holds every
    // mandatory liquid.
    void SetCompletePattern(unsigned int blockLength)
    {
        m_pManager->SetUseCustomPattern(true);
        // The set first holds its mandatory standards and controls, as the checks of the pages
        // before make it hold them.
        QString message;
        m_pManager->ValidateSelectedStandards(message);
        m_pManager->ValidateAssayControls(message);
        CPatternParameters pattern;
        pattern.SetEluatePatternSize(blockLength);
        std::map<std::pair<QString, int>, bool> positions;
        m_pManager->GetAssayPositions(positions);
        for (const auto& [key, mandatory] : positions) {
            if (mandatory)
                pattern.InitialPattern().AppendPosition(
                    CAssayPosition(key.first, CAssayPosition::EAssayPositionType(key.second)));
        }
        m_pManager->GetEditedAssayParameterSet()->SetPatternParameters(pattern);
    }

    // The main widget over the editor's own pages, showing the output page in the flow.
    AcsEditor::CAPSAssayOutput* Show(EFlow flow)
    {
        m_pRig = std::make_unique<SFrameRig>(false);
        m_pRig->Show(IControllerFrame::ProcessWizardAPS, flow, DialogAPSAssayOutput);
        // The step markers of the flow, as the controller sets them up when the work flow starts.
        m_pRig->widget->InitStepMarker();
        m_pPage = m_pRig->widget->findChild<AcsEditor::CAPSAssayOutput*>();
        EXPECT_NE(m_pPage, nullptr);
        return m_pPage;
    }

    template<class TWidget>
    TWidget* Child(const char* name) const
    {
        auto* pChild = m_pPage->findChild<TWidget*>(QLatin1String(name));
        EXPECT_NE(pChild, nullptr) << name;
        return pChild;
    }
    CZELComboBox* OutputCombo() const { return Child<CZELComboBox>("cmbOutRackFormat"); }
    CZELComboBox* CyclerCombo() const { return Child<CZELComboBox>("cmbCyclerFileFormat"); }
    static QStringList Items(const QComboBox* pCombo)
    {
        QStringList items;
        for (int i = 0; i < pCombo->count(); ++i)
            items << pCombo->itemText(i);
        return items;
    }
    // The user picks the entry of that text.
    static void Choose(QComboBox* pCombo, const QString& text)
    {
        const int index = pCombo->findText(text);
        ASSERT_GE(index, 0) << qPrintable(text);
        pCombo->setCurrentIndex(index);
        emit pCombo->activated(index);
        emit pCombo->textActivated(text);
    }
    // Shown as part of the page (the frame shows its pages offscreen or not at all).
    bool Shown(const char* name) const { return Child<QWidget>(name)->isVisibleTo(m_pPage); }
    // The box of the warning button: "<title>|<text>".
    QString BoxOf(const char* button)
    {
        CMessageBoxRecorder boxes;
        Child<QAbstractButton>(button)->click();
        return boxes.TitlesAndTexts().join(QStringLiteral("||"));
    }
    QString PageName() const { return Child<QStackedWidget>("DyeStackedWidget")->currentWidget()->objectName(); }

    static inline ApsTestDefinitions::CApsDefinitionFolder* s_pFolder = nullptr;
    Manager* m_pManager = nullptr;
    std::unique_ptr<SFrameRig> m_pRig;
    AcsEditor::CAPSAssayOutput* m_pPage = nullptr;
};
} // namespace AssayOutputRig
