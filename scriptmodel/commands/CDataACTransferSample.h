#pragma once

#include "CDataACTransferBase.h"
#include "TCommand.h"
#include "scriptmodel/ScriptModelBuild.h"

namespace SCRIPTMODEL_NS
{
// Transfers the samples from the sample drawer. Versions below 4 lack the
// aspirate set's LessSampleHandling, which is converted from the deprecated
// EnableLessSample switch.
class CDataACTransferSample : public TCommand<CDataACTransferSample, CDataACTransferBase>
{
public:
    static constexpr const char* kElementName = "TransferSample";

    CDataACTransferSample();
    CDataACTransferSample(const CDataACTransferSample& other);

    bool Serialize(ISerializer* serializer) override;
    bool ApplyFixedParameters() override;
    // IsEqualTransfer; the two flags take no part.
    bool IsEqual(const IScriptItem* other) const override;

    bool m_bValidateTubeInsertsAndPositions = false;
    bool m_bSplitPipetTaskOnTubeInsertsAndPositionsFailure = false;

protected:
    void RepairOlderVersion() override;

private:
    void RegisterItems();
    void ImposeFixedValues(const CKTracer* tracer);
};
} // namespace SCRIPTMODEL_NS
