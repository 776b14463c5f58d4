#pragma once

#include "tests/editor/managers/aps/ApsTestSupport.h"

#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/managers/apsedit/IAssayDefinitionModel.h"
#include "editor/model/assay/CExternalControl.h"
#include "editor/pageshared/CAvailableAssayControlSet.h"
#include "editor/pageshared/CSelectedAssayControlSet.h"

#include <memory>

// An editing manager of its own over in-memory assay definitions, and the assay control models
// made from it as the controls page makes them.
namespace AssayControlModelsRig
{
using namespace AcsEditor;

// "Def" of the component's tests: the mandatory positive control "PC" (5.0), the optional "PC2"
// (0.0) and the negative control "NC", no internal control reagent.
inline CAssayDefinition DefinitionWithNTC()
{
    CAssayDefinition definition = ApsTestSupport::Definition(QStringLiteral("Def"));
    definition.GetExternalControlList().m_controls.last().m_dConcentration = 1.5;
    return definition;
}

// "Def" with an internal control reagent in its master mix, named "DefIC".
inline CAssayDefinition DefinitionWithIC()
{
    CAssayDefinition definition = DefinitionWithNTC();
    definition.GetHeader().SetScriptName(QStringLiteral("DefIC"));
    CReagent ic;
    ic.m_bIsInternalControl = true;
    definition.GetMasterMix().m_reagentList.m_reagents << ic;
    return definition;
}

// "Def" without its negative control, named "NoNTC".
inline CAssayDefinition DefinitionWithoutNTC()
{
    CAssayDefinition definition = DefinitionWithNTC();
    definition.GetHeader().SetScriptName(QStringLiteral("NoNTC"));
    definition.GetExternalControlList().m_controls.removeLast();
    return definition;
}

class CFakeDefinitionModel : public IAssayDefinitionModel
{
public:
    CFakeDefinitionModel()
    {
        m_definitions.Add(DefinitionWithNTC());
        m_definitions.Add(DefinitionWithIC());
        m_definitions.Add(DefinitionWithoutNTC());
    }
    IAssayDefinitionManager* GetAssayDefinitionManager() override { return &m_definitions; }
    bool SetSchemaDirectory(const QString&) override { return true; }
    bool SetAssayDefinitionDirectory(const QString&, std::list<CProcEvent>&) override { return true; }

private:
    ApsTestSupport::CFakeAssayDefinitionManager m_definitions;
};

class CManager : public CAssayParameterSetManagerEDT
{
public:
    CManager() = default;
    ~CManager() override = default;
};

// A manager with a new edited set of the definition, which is selected; the definition model is
// plugged in for the rig's life, and the one of before again at its end.
class CRig
{
public:
    explicit CRig(const QString& definition) : m_pPreviousModel(GetAssayDefinitionModel())
    {
        SetAssayDefinitionModel(&m_model);
        CAssayParameterSetEDT* pSet = m_manager.CreateNewAssayParameterSet();
        pSet->SetAssayDefinitionName(definition);
        m_bSelected = m_manager.SelectAssayDefinition(definition);
    }
    ~CRig() { SetAssayDefinitionModel(m_pPreviousModel); }

    bool IsSelected() const { return m_bSelected; }
    CManager& Manager() { return m_manager; }

    // The selected model as the page makes it: the definition controls first, since they tell the
    // manager the NTC name.
    std::unique_ptr<CSelectedAssayControlSet> MakeSelected(bool distributionChangeable,
                                                           const QString& unit = QStringLiteral("IU/ml"))
    {
        const QList<CExternalControl> controls = m_manager.GetDefinitionControls();
        return std::make_unique<CSelectedAssayControlSet>(m_manager.GetSelectedAssayControlList(), controls,
                                                          m_manager.GetAdditionalAssayControlList(), unit,
                                                          distributionChangeable, &m_manager);
    }
    std::unique_ptr<CAvailableAssayControlSet> MakeAvailable(const QString& unit = QStringLiteral("IU/ml"))
    {
        m_manager.GetDefinitionControls();
        return std::make_unique<CAvailableAssayControlSet>(m_manager.GetAvailableAssayControls(), unit);
    }

private:
    IAssayDefinitionModel* m_pPreviousModel;
    CFakeDefinitionModel m_model;
    CManager m_manager;
    bool m_bSelected = false;
};
} // namespace AssayControlModelsRig
