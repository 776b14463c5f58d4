#pragma once

#include "CDataACTransferBase.h"
#include "TCommand.h"
#include "scriptmodel/ScriptModelBuild.h"

namespace SCRIPTMODEL_NS
{
// Takes liquid to the waste drawer; nearly all of its settings are fixed.
class CDataACLiquidToWaste : public TCommand<CDataACLiquidToWaste, CDataACTransferBase>
{
public:
    static constexpr const char* kElementName = "LiquidToWaste";

    CDataACLiquidToWaste();
    CDataACLiquidToWaste(const CDataACLiquidToWaste& other) = default;

    bool Serialize(ISerializer* serializer) override;
    bool ApplyFixedParameters() override;
    bool IsEqual(const IScriptItem* other) const override;
    // The other entry holds a LiquidToWaste of the same tracked settings.
    bool IsCompatible(const IScriptItem* other) const override;

private:
    void ImposeFixedValues(const CKTracer* tracer);
};
} // namespace SCRIPTMODEL_NS
