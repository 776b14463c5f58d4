#pragma once

#include "IAcsStepQueries.h"

namespace AcsEditor
{
class IAssayControlSetManager;

// The step queries over the assay control set manager (the process's one, or a test's double).
// A null manager answers no internal-control step and no elution volume. The manager is not owned.
class CAcsStepQueries : public IAcsStepQueries
{
public:
    explicit CAcsStepQueries(IAssayControlSetManager* pManager);

    bool ProtocolHasInternalControl() const override;
    int GetElutionVolumeCount() const override;

private:
    IAssayControlSetManager* m_pManager;
};
} // namespace AcsEditor
