#pragma once

#include "ApsEditFilesFixture.h"
#include "ApsEditTestSupport.h"

#include "editor/model/aps/COutputRackFormat.h"

#include <QMutexLocker>

#include <gtest/gtest.h>

// The definitions, the manager and the fixture of the tests of the editing manager's definition,
// defaults, output formats, panels and re-initialisation; the model double is the file side's.
namespace ApsDefaults
{
using ApsEditFiles::CFakeDefinitionModel;

// The manager of a test, which can put sets into the component's list as a read of the
// directory would.
class CDefaultsManager : public ApsEditTestSupport::CTestManager
{
public:
    // The set passes the component's checks and is listed valid.
    bool AddValidSet(const CAssayParameterSet& set)
    {
        QMutexLocker lock(&m_mutex);
        CProcEvent event;
        return AddObject(set, event) && event.GetCode() == 0;
    }
};

// "DefIC": ApsTestSupport's definition with an internal control reagent, the optional default
// standard "S3", a dilution series and its own defaults: standards 3, positive controls 2, NTC
// with IC 4, without IC 5, samples 2; the dye text "FAM, VIC" and the dyes "B" and "C".
inline CAssayDefinition DefinitionWithIC(const QString& name = QStringLiteral("DefIC"))
{
    CAssayDefinition definition = ApsTestSupport::Definition(name);
    CReagent ic;
    ic.m_bIsInternalControl = true;
    definition.GetMasterMix().m_reagentList.m_reagents << ic;
    definition.GetMasterMix().m_strDyes = QStringLiteral("FAM, VIC");
    definition.GetMasterMix().m_dyeList.SetDyes({CDye(QStringLiteral("B")), CDye(QStringLiteral("C"))});
    CStandard s3;
    s3.m_strName = QStringLiteral("S3");
    s3.m_bIsOptional = true;
    s3.m_bIsDefault = true;
    CStandardList& standards = definition.GetStandardList();
    standards.m_standards << s3;
    standards.m_nDefaultNumberOfReplicates = 3;
    standards.SetDilutionParameters(CDilutionParameters());
    CExternalControlList& controls = definition.GetExternalControlList();
    controls.m_nDefaultNumberOfReplicatesPositive = 2;
    controls.m_nDefaultNumberOfReplicatesNegativeWithIC = 4;
    controls.m_nDefaultNumberOfReplicatesNegativeWithoutIC = 5;
    definition.GetSampleOptions().SetDefaultNumberOfReplicates(2);
    return definition;
}

// A definition without standards, controls or series.
inline CAssayDefinition BareDefinition(const QString& name = QStringLiteral("Bare"))
{
    CAssayDefinition definition = ApsTestSupport::Definition(name);
    definition.GetStandardList().m_standards.clear();
    definition.GetExternalControlList().m_controls.clear();
    return definition;
}

inline COutputRackFormat RackFormat(const QString& category, const QStringList& cyclerFileFormats)
{
    COutputRackFormat format;
    format.SetOutputRackFormatName(category);
    format.SetCyclerFileFormats(cyclerFileFormats);
    return format;
}

inline QStringList Names(const QList<CAssayControl>& controls)
{
    QStringList names;
    for (const CAssayControl& control : controls)
        names << control.GetName();
    return names;
}

inline QStringList Names(const QList<CQuantificationStandard>& standards)
{
    QStringList names;
    for (const CQuantificationStandard& standard : standards)
        names << standard.GetName();
    return names;
}

// A manager of its own with the model double plugged in, knowing "Def" (ApsTestSupport's, no
// internal control), "DefIC" and "Bare"; the fixture catalog is read by the manager.
class CDefaultsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_folders = CatalogFixture::WriteCompleteFolder(QStringLiteral("apsedit-defaults"));
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_manager.InitLabwareCatalog(s_folders.labware, s_folders.versionTable));
        m_model.Definitions().Add(ApsTestSupport::Definition(QStringLiteral("Def")));
        m_model.Definitions().Add(DefinitionWithIC());
        m_model.Definitions().Add(BareDefinition());
        m_pPreviousModel = AcsEditor::GetAssayDefinitionModel();
        AcsEditor::SetAssayDefinitionModel(&m_model);
    }
    // The model of before (the process's own, once made) serves the tests that follow.
    void TearDown() override { AcsEditor::SetAssayDefinitionModel(m_pPreviousModel); }

    // A new edited set of the definition, the definition selected.
    CAssayParameterSetEDT& NewSetOf(const QString& definition)
    {
        CAssayParameterSetEDT& set = *m_manager.CreateNewAssayParameterSet();
        set.SetTextWidth(&m_width);
        set.SetAssayDefinitionName(definition);
        m_manager.ReleaseAssayDefinition();
        EXPECT_TRUE(m_manager.SelectAssayDefinition(definition)) << qPrintable(definition);
        return set;
    }

    // The fixture catalog: among others "Rack96" and "RackTubes" of the output category "PCR".
    static inline CatalogFixture::SFolders s_folders;
    CFakeDefinitionModel m_model;
    AcsEditor::IAssayDefinitionModel* m_pPreviousModel = nullptr;
    CDefaultsManager m_manager;
    ApsEditTestSupport::CTenPixels m_width;
};
} // namespace ApsDefaults
