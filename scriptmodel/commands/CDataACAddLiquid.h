/*
 * Extends the shared transfer with one record that is serialized and compared along with it. The
 * copy constructor is written out because the record is registered by address and each command
 * must register its own.
 */
#pragma once

#include "CAddLiquidParameters.h"
#include "CDataACTransferBase.h"
#include "TCommand.h"
#include "scriptmodel/ScriptModelBuild.h"

namespace SCRIPTMODEL_NS
{
// Adds a reagent liquid, with the extra record "AddLiquidParameters".
class CDataACAddLiquid : public TCommand<CDataACAddLiquid, CDataACTransferBase>
{
public:
    static constexpr const char* kElementName = "AddLiquid";

    CDataACAddLiquid();
    CDataACAddLiquid(const CDataACAddLiquid& other);

    bool Serialize(ISerializer* serializer) override;
    bool ApplyFixedParameters() override;
    bool IsEqual(const IScriptItem* other) const override;
    // IsEqualTransfer and equal records.
    virtual bool IsEqualAddLiquid(const CDataACAddLiquid* other) const;

    // Held by value: each command has its own record.
    CAddLiquidParameters m_addLiquidParameters;

private:
    void RegisterItems();
    void ImposeFixedValues(const CKTracer* tracer);
};
} // namespace SCRIPTMODEL_NS
