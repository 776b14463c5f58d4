#pragma once

#include "tests/editor/pageshared/AssayControlModelsRig.h"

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
// "Series" has "Def"'s standards and controls and a dilution series named "Std", "SeriesIC" the
// same over "DefIC"; "OnlySeries"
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
        Add(DefinitionWithNTC());
        Add(DefinitionWithIC());
        Add(DefinitionWithoutNTC());
        CAssayDefinition series = Named(DefinitionWithNTC(), "Series");
        series.GetStandardList().SetDilutionParameters(Series());
        Add(series);
        CAssayDefinition seriesIC = Named(DefinitionWithIC(), "SeriesIC");
        seriesIC.GetStandardList().SetDilutionParameters(Series());
        Add(seriesIC);
        CAssayDefinition onlySeries = Named(CAssayDefinition(), "OnlySeries");
        onlySeries.GetStandardList().SetDilutionParameters(Series());
        Add(onlySeries);
        Add(Named(CAssayDefinition(), "Bare"));
        CAssayDefinition ivd = Named(DefinitionWithIC(), "IvD");
        ivd.GetHeader().SetIvD(true);
        Add(ivd);
    }
    IAssayDefinitionManager* GetAssayDefinitionManager() override { return &m_definitions; }
    bool SetSchemaDirectory(const QString&) override { return true; }
    bool SetAssayDefinitionDirectory(const QString&, std::list<CProcEvent>&) override { return true; }

private:
    // Every definition counts in "IU/ml".
    void Add(CAssayDefinition definition)
    {
        definition.GetOptions().SetConcentrationUnit(QStringLiteral("IU/ml"));
        m_definitions.Add(definition);
    }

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
