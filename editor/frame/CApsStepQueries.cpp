/*
 * Forwards the controller's questions and its two non-const calls to the three faces of the
 * parameter set editing manager. Each method tests the pointer it is about to use and asks again
 * on every call, so a changed definition shows in the next answer.
 */
#include "CApsStepQueries.h"

#include "editor/managers/apsedit/IApsDefinition.h"
#include "editor/managers/apsedit/IApsDocument.h"
#include "editor/managers/apsedit/IApsFlags.h"
#include "editor/model/assay/CStandardList.h"

namespace AcsEditor
{
CApsStepQueries::CApsStepQueries(IApsDocument& document, IApsDefinition& definition, IApsFlags& flags)
    : m_pDocument(&document), m_pDefinition(&definition), m_pFlags(&flags)
{}

bool CApsStepQueries::ManagerExists() const
{
    // The document pointer stands for all three, since the constructors set either all or none.
    return m_pDocument != nullptr;
}

bool CApsStepQueries::HasAssayDefinitionName() const
{
    return m_pDocument && m_pDocument->HasAssayDefinitionName();
}

bool CApsStepQueries::AssayDefinitionHasStandards() const
{
    return m_pDefinition && m_pDefinition->AssayDefinitionHasStandards();
}

bool CApsStepQueries::IsStandardDilutionSeriesUsed() const
{
    return m_pFlags && m_pFlags->IsStandardDilutionSeriesUsed();
}

bool CApsStepQueries::HasAssayControls() const
{
    return m_pDefinition && m_pDefinition->HasAssayControls();
}

bool CApsStepQueries::IsNormalizationUsed() const
{
    return m_pFlags && m_pFlags->IsNormalizationUsed();
}

bool CApsStepQueries::StandardListHasDilutionParameters() const
{
    return m_pDefinition && m_pDefinition->GetStandardList().HasDilutionParameters();
}

bool CApsStepQueries::SelectAssayDefinitionOfEditedSet()
{
    // Without a manager the answer is false, which keeps the controller from overwriting the set.
    return m_pDefinition && m_pDefinition->SelectAssayDefinitionOfEditedSet();
}

void CApsStepQueries::OverWriteAssayParameterSet()
{
    if (m_pDefinition)
        m_pDefinition->OverWriteAssayParameterSet();
}
} // namespace AcsEditor
