#pragma once

#include "CDataACPipetBase.h"
#include "scriptmodel/ScriptModelBuild.h"
#include "scriptmodel/parameters/CBioAspirateParameters.h"
#include "scriptmodel/parameters/CBioDispenseParameters.h"

class CKTracer;

namespace SCRIPTMODEL_NS
{
// Base of the transfer commands: adds the aspirate set ("AspirateParamSet")
// and the dispense set ("DispenseParamSet"). In the calculator's build both are
// item meta data of the command, changed when their tracked items change.
class CDataACTransferBase : public CDataACPipetBase
{
public:
    CDataACTransferBase();
    CDataACTransferBase(const CDataACTransferBase& other);

#if SCRIPTMODEL_EDITOR_BUILD
    // Pipetting equality and equal aspirate and dispense sets.
    bool IsEqualTransfer(const CDataACTransferBase* other) const;
    // Compares the tracked items of the aspirate and dispense sets only.
    bool IsTrackedEqualTransfer(const CDataACTransferBase* other) const;
#else
    // Pipetting equality and equal aspirate and dispense sets.
    virtual bool IsEqualTransfer(const CDataACTransferBase* other) const;
    // The other entry holds a transfer command of the same tracked settings.
    bool IsCompatible(const IScriptItem* other) const override;
    // The other entry holds a transfer command, IsEqualTransfer.
    bool IsEqual(const IScriptItem* other) const override;
#endif

    // The dispense mode of the dispense set.
    int GetDispenseMode() const override
    {
        return static_cast<int>(m_dispenseParameters.m_eDispenseMode);
    }

    bool Serialize(ISerializer* serializer) override;

    CBioAspirateParameters m_aspirateParameters;
    CBioDispenseParameters m_dispenseParameters;

protected:
    // Version 2 lacks the aspirate set's NewLLD: it becomes BeforeEachAspiration.
    void RepairOlderVersion() override;
    // Hands the command's element name to the four parameter sets before they
    // are written; they write the items of that context.
    void SetParameterContexts(const char* context);
    // The serialize of a transfer command: when writing with a context, the
    // context goes to the four sets first; then the transfer base's items, and
    // the command's node handler for the command's own items.
    bool SerializeTransfer(ISerializer* serializer, const char* context);
#if !SCRIPTMODEL_EDITOR_BUILD
    // The fixed values of a transfer without post-mix: PostMix false, the
    // post-mix data's volume, cycles and position 0 and its tracking on; with a
    // tracer each changed value is warned (see ImposeFixedValue).
    void ImposeNoPostMix(const CKTracer* tracer);
#endif

private:
    void RegisterItems();
};
} // namespace SCRIPTMODEL_NS
