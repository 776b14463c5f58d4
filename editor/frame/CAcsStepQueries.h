#pragma once

#include "IAcsStepQueries.h"

namespace AcsEditor
{
class CAssayControlSetManager;

// The step queries over the assay control set manager (the process's one, as
// CAssayControlSetManager::GetInstance gives it). A null manager answers no internal-control step
// and no elution volume. The manager is not owned.
class CAcsStepQueries : public IAcsStepQueries
{
public:
    explicit CAcsStepQueries(CAssayControlSetManager* pManager);

    bool ProtocolHasInternalControl() const override;
    int GetElutionVolumeCount() const override;

private:
    CAssayControlSetManager* m_pManager;
};
} // namespace AcsEditor
