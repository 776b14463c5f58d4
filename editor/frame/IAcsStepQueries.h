#pragma once

namespace AcsEditor
{
// What the work-flow controller asks of the assay control set manager to decide the Next and Back
// steps of the assay control set guided tour and the availability of its internal control step.
class IAcsStepQueries
{
public:
    virtual ~IAcsStepQueries() = default;

    // The protocol of the edited assay control set contains an internal-control step.
    virtual bool ProtocolHasInternalControl() const = 0;
    // The number of elution volumes the protocol of the edited assay control set offers.
    virtual int GetElutionVolumeCount() const = 0;
};
} // namespace AcsEditor
