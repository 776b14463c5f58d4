#pragma once

#include "CDataACTransferBase.h"
#include "TCommand.h"
#include "scriptmodel/ScriptModelBuild.h"

namespace SCRIPTMODEL_NS
{
// Adds the internal control to the samples. The internal control calculator
// takes the volume of a protocol's first AddIC as its internal-control volume.
class CDataACAddIC : public TCommand<CDataACAddIC, CDataACTransferBase>
{
public:
    static constexpr const char* kElementName = "AddIC";

    CDataACAddIC();
    CDataACAddIC(const CDataACAddIC& other) = default;

    bool Serialize(ISerializer* serializer) override;
    bool ApplyFixedParameters() override;
    bool IsEqual(const IScriptItem* other) const override;

private:
    void ImposeFixedValues(const CKTracer* tracer);
};
} // namespace SCRIPTMODEL_NS
