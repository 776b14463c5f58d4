/*
 * Answers the step machine's two questions about the assay control set by asking the manager
 * afresh each time, so nothing is cached here.
 */
#include "CAcsStepQueries.h"

#include "editor/acs/core/IAssayControlSetManager.h"

namespace AcsEditor
{
CAcsStepQueries::CAcsStepQueries(IAssayControlSetManager* pManager) : m_pManager(pManager) {}

bool CAcsStepQueries::ProtocolHasInternalControl() const
{
    return m_pManager && m_pManager->ProtocolHasInternalControl();
}

int CAcsStepQueries::GetElutionVolumeCount() const
{
    return m_pManager ? int(m_pManager->GetElutionVolumes().size()) : 0;
}
} // namespace AcsEditor
