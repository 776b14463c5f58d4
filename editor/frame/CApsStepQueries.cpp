#include "CApsStepQueries.h"

#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/model/assay/CStandardList.h"

namespace AcsEditor
{
CApsStepQueries::CApsStepQueries(CAssayParameterSetManagerEDT* pManager) : m_pManager(pManager) {}

bool CApsStepQueries::ManagerExists() const
{
    return m_pManager != nullptr;
}

bool CApsStepQueries::HasAssayDefinitionName() const
{
    return m_pManager && m_pManager->HasAssayDefinitionName();
}

bool CApsStepQueries::AssayDefinitionHasStandards() const
{
    return m_pManager && m_pManager->AssayDefinitionHasStandards();
}

bool CApsStepQueries::IsStandardDilutionSeriesUsed() const
{
    return m_pManager && m_pManager->IsStandardDilutionSeriesUsed();
}

bool CApsStepQueries::HasAssayControls() const
{
    return m_pManager && m_pManager->HasAssayControls();
}

bool CApsStepQueries::IsNormalizationUsed() const
{
    return m_pManager && m_pManager->IsNormalizationUsed();
}

bool CApsStepQueries::StandardListHasDilutionParameters() const
{
    return m_pManager && m_pManager->GetStandardList().HasDilutionParameters();
}

bool CApsStepQueries::SelectAssayDefinitionOfEditedSet()
{
    return m_pManager && m_pManager->SelectAssayDefinitionOfEditedSet();
}

void CApsStepQueries::OverWriteAssayParameterSet()
{
    if (m_pManager)
        m_pManager->OverWriteAssayParameterSet();
}
} // namespace AcsEditor
