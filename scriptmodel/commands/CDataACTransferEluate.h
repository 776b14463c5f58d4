#pragma once

#include "CDataACTransferBase.h"
#include "TCommand.h"
#include "scriptmodel/ScriptModelBuild.h"

namespace SCRIPTMODEL_NS
{
// Transfers the eluates to the eluate drawer; the volume comes from the
// script's eluate item list.
class CDataACTransferEluate : public TCommand<CDataACTransferEluate, CDataACTransferBase>
{
public:
    static constexpr const char* kElementName = "TransferEluate";

    CDataACTransferEluate();
    CDataACTransferEluate(const CDataACTransferEluate& other) = default;

    bool Serialize(ISerializer* serializer) override;
    bool ApplyFixedParameters() override;
    bool IsEqual(const IScriptItem* other) const override;

private:
    void ImposeFixedValues(const CKTracer* tracer);
};
} // namespace SCRIPTMODEL_NS
