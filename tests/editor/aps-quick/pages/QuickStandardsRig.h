#pragma once

#include "tests/editor/aps-guided/shared/AssayControlModelsRig.h"

#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/managers/apsedit/IAssayDefinitionModel.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"

#include <gtest/gtest.h>

// The standards and controls page's world: the process's editing manager over in-memory assay
// definitions, with a new edited set of the chosen definition. The definition model the process
// had before comes back at the end.
namespace QuickStandardsRig
{
using namespace AcsEditor;

// The definitions of the tests (AssayControlModelsRig's "Def", "DefIC" and "NoNTC" among them):
// "Series" has "Def"'s standards and controls and a dilution series named "Std"; "OnlySeries"
// only the series; "Bare" neither standards nor controls; "IvD" is "DefIC" as an IvD definition.
inline CAssayDefinition Named(CAssayDefinition definition, const char* name)
{
    definition.GetHeader().SetScriptName(QLatin1String(name));
    return definition;
}

inline CDilutionParameters Series()
{
    CDilutionParameters parameters;
    parameters.m_strNameOfStandardSeries = QStringLiteral("Std");
    return parameters;
}

class CDefinitionModel : public IAssayDefinitionModel
{
public:
    CDefinitionModel()
    {
        using namespace AssayControlModelsRig;
        m_definitions.Add(DefinitionWithNTC());
        m_definitions.Add(DefinitionWithIC());
        m_definitions.Add(DefinitionWithoutNTC());
        CAssayDefinition series = Named(DefinitionWithNTC(), "Series");
        series.GetStandardList().SetDilutionParameters(Series());
        m_definitions.Add(series);
        CAssayDefinition onlySeries = Named(CAssayDefinition(), "OnlySeries");
        onlySeries.GetStandardList().SetDilutionParameters(Series());
        m_definitions.Add(onlySeries);
        m_definitions.Add(Named(CAssayDefinition(), "Bare"));
        CAssayDefinition ivd = Named(DefinitionWithIC(), "IvD");
        ivd.GetHeader().SetIvD(true);
        m_definitions.Add(ivd);
    }
    IAssayDefinitionManager* GetAssayDefinitionManager() override { return &m_definitions; }
    bool SetSchemaDirectory(const QString&) override { return true; }
    bool SetAssayDefinitionDirectory(const QString&, std::list<CProcEvent>&) override { return true; }

private:
    ApsTestSupport::CFakeAssayDefinitionManager m_definitions;
};

class CQuickStandardsTest : public ::testing::Test
{
protected:
    using Manager = CAssayParameterSetManagerEDT;

    void SetUp() override
    {
        m_pPreviousModel = GetAssayDefinitionModel();
        SetAssayDefinitionModel(&m_model);
        m_manager = Manager::Instance();
    }
    void TearDown() override
    {
        Manager::Shutdown();
        SetAssayDefinitionModel(m_pPreviousModel);
    }

    // A new manager with a new edited set of the definition; false when the definition cannot
    // be selected.
    bool Select(const QString& definition)
    {
        Manager::Shutdown();
        m_manager = Manager::Instance();
        CAssayParameterSetEDT* pSet = m_manager->CreateNewAssayParameterSet();
        pSet->SetAssayDefinitionName(definition);
        if (!m_manager->SelectAssayDefinition(definition))
            return false;
        // The definition controls tell the manager the NTC name.
        m_manager->GetDefinitionControls();
        return true;
    }

    CDefinitionModel m_model;
    IAssayDefinitionModel* m_pPreviousModel = nullptr;
    Manager* m_manager = nullptr;
};
} // namespace QuickStandardsRig
