#pragma once

#include "tests/editor/managers/aps/ApsTestSupport.h"

#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/managers/apsedit/IAssayDefinitionModel.h"
#include "editor/model/assay/CReagent.h"
#include "editor/pageshared/CPatternParameterEditorWidget.h"

#include <QVBoxLayout>
#include <QWidget>

// The output pattern editor as a host page holds it: the host keeps a copy of the edited set's
// pattern, binds the editor to it and offers the editing manager's assay positions of the set.
// The set: the definition "DefIC" (the standards "S1" and "S2", the controls "PC", "PC2" and the
// negative control "NC", a master mix with an internal control), selecting "S1" and "PC", with a
// custom pattern.
namespace PatternEditorHost
{
class CDefinitionModel : public AcsEditor::IAssayDefinitionModel
{
public:
    ApsTestSupport::CFakeAssayDefinitionManager& Definitions() { return m_definitions; }
    AcsEditor::IAssayDefinitionManager* GetAssayDefinitionManager() override { return &m_definitions; }
    bool SetSchemaDirectory(const QString&) override { return true; }
    bool SetAssayDefinitionDirectory(const QString&, std::list<CProcEvent>&) override { return true; }

private:
    ApsTestSupport::CFakeAssayDefinitionManager m_definitions;
};

inline CAssayDefinition DefinitionWithIC()
{
    CAssayDefinition definition = ApsTestSupport::Definition(QStringLiteral("DefIC"));
    CReagent ic;
    ic.m_bIsInternalControl = true;
    definition.GetMasterMix().m_reagentList.m_reagents << ic;
    return definition;
}

// Plugs the definition model in and makes the edited set; undone by the destructor, which ends
// the editing manager and plugs the model of before in again.
class CEditedSet
{
public:
    CEditedSet() : m_pPrevious(AcsEditor::GetAssayDefinitionModel())
    {
        m_model.Definitions().Add(DefinitionWithIC());
        AcsEditor::SetAssayDefinitionModel(&m_model);
        Manager* pManager = Manager::Instance();
        CAssayParameterSetEDT& set = *pManager->CreateNewAssayParameterSet();
        static_cast<CAssayParameterSet&>(set) = ApsTestSupport::Set(QStringLiteral("Pattern"), QStringLiteral("DefIC"));
        pManager->ReleaseAssayDefinition();
        pManager->SelectAssayDefinition(QStringLiteral("DefIC"));
        pManager->SetUseCustomPattern(true);
    }
    ~CEditedSet()
    {
        Manager::Shutdown();
        AcsEditor::SetAssayDefinitionModel(m_pPrevious);
    }
    CEditedSet(const CEditedSet&) = delete;
    CEditedSet& operator=(const CEditedSet&) = delete;

    using Manager = AcsEditor::CAssayParameterSetManagerEDT;

private:
    AcsEditor::IAssayDefinitionModel* m_pPrevious;
    CDefinitionModel m_model;
};

class CHost : public QWidget
{
public:
    CHost() : m_pEditor(new AcsEditor::CPatternParameterEditorWidget(this))
    {
        auto* pLayout = new QVBoxLayout(this);
        pLayout->addWidget(m_pEditor);
        AcsEditor::CAssayParameterSetManagerEDT* pManager = AcsEditor::CAssayParameterSetManagerEDT::Instance();
        m_pEditor->SetPatternCheck(*pManager);
        m_pattern = pManager->GetEditedAssayParameterSet()->GetPatternParameters();
        pManager->GetAssayPositions(m_liquids);
        m_pEditor->SetNumberOfPositions(96);
        m_pEditor->SetPatternParameters(&m_pattern);
        m_pEditor->SetLiquidNames(m_liquids);
    }

    AcsEditor::CPatternParameterEditorWidget* Editor() const { return m_pEditor; }
    CPatternParameters& Pattern() { return m_pattern; }
    const AcsEditor::CPatternParameterEditorWidget::LiquidList& Liquids() const { return m_liquids; }

private:
    AcsEditor::CPatternParameterEditorWidget* m_pEditor;
    CPatternParameters m_pattern;
    AcsEditor::CPatternParameterEditorWidget::LiquidList m_liquids;
};
} // namespace PatternEditorHost
