/*
 * Adds the aspirate and dispense sets to the pipetting state and gives transfer commands their
 * shared serialization, version repair and comparison. A command's Serialize can go through
 * SerializeTransfer, which hands out the context when writing, runs the base part and then directs
 * errors to the command. In the calculator's build both sets are also registered as item meta data
 * by each constructor, and IsEqual and IsCompatible offer a strict and a looser comparison.
 */
#include "CDataACTransferBase.h"

#include "CTrackedObjectMetaData.h"
#include "FixedParameters.h"

#include "core/xmlbinding/ISerializer.h"
#include "platform/klog/CKTracer.h"

namespace SCRIPTMODEL_NS
{
CDataACTransferBase::CDataACTransferBase()
{
    RegisterItems();
}

CDataACTransferBase::CDataACTransferBase(const CDataACTransferBase& other)
    : CDataACPipetBase(other)
    , m_aspirateParameters(other.m_aspirateParameters)
    , m_dispenseParameters(other.m_dispenseParameters)
{
    // The entries hold pointers to members, so a copy registers its own sets; only then are there
    // entries for the states to go to.
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
}

void CDataACTransferBase::RegisterItems()
{
#if !SCRIPTMODEL_EDITOR_BUILD
    GetItemMetaDataList().Add(
        new CTrackedObjectMetaData<CBioAspirateParameters>(QStringLiteral("AspirateParamSet"), &m_aspirateParameters));
    GetItemMetaDataList().Add(
        new CTrackedObjectMetaData<CBioDispenseParameters>(QStringLiteral("DispenseParamSet"), &m_dispenseParameters));
#endif
}

void CDataACTransferBase::SetParameterContexts(const char* context)
{
    m_pipetParameters.SetContext(context);
    m_tipUsageParameters.SetContext(context);
    m_aspirateParameters.SetContext(context);
    m_dispenseParameters.SetContext(context);
}

bool CDataACTransferBase::SerializeTransfer(ISerializer* serializer, const char* context)
{
    if (context && !serializer->IsLoading())
        SetParameterContexts(context);
    // The qualified name bypasses the virtual call; a plain Serialize would reach the command's
    // override, which calls this method again without end.
    if (!CDataACTransferBase::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    return true;
}

bool CDataACTransferBase::Serialize(ISerializer* serializer)
{
    if (!CDataACPipetBase::Serialize(serializer))
        return false;
    // A failed version check does not stop the call: both sets are still serialized and the
    // failure is returned at the end. The name given here is replaced by "ScriptItem" in
    // CDataACPipetBase::CheckVersion.
    const bool result = CheckVersion(QStringLiteral("transfer base"), kLowestVersion);
    serializer->SetErrorHandler(this);
    // Only the calculator's build registers the sets as items of the command, so only there is an
    // owner passed.
    ISerializedClass* const owner = kEditorBuild ? nullptr : this;
    serializer->SerializeObject("AspirateParamSet", &m_aspirateParameters, owner);
    serializer->SerializeObject("DispenseParamSet", &m_dispenseParameters, owner);
    return result;
}

void CDataACTransferBase::RepairOlderVersion()
{
    CDataACPipetBase::RepairOlderVersion();
    // Version 2 alone gets the default; in other versions NewLLD stays as read.
    if (m_nScriptItemVersion != 2)
        return;
    GetTracer().Warn("(Missing) aspirate parameter NewLLD in ScriptItem %s is set to default value "
                     "'BeforeEachAspiration'",
                     GetClassName());
    m_aspirateParameters.m_eNewLLD = abstractcommands::ENewLLDMode::BeforeEachAspiration;
}

bool CDataACTransferBase::IsEqualTransfer(const CDataACTransferBase* other) const
{
    if (other == this)
        return true;
    return other && IsEqualPipetting(other) && m_aspirateParameters == other->m_aspirateParameters
           && m_dispenseParameters == other->m_dispenseParameters;
}

#if SCRIPTMODEL_EDITOR_BUILD

bool CDataACTransferBase::IsTrackedEqualTransfer(const CDataACTransferBase* other) const
{
    if (other == this)
        return true;
    return other && m_aspirateParameters.IsTrackedEqual(other->m_aspirateParameters)
           && m_dispenseParameters.IsTrackedEqual(other->m_dispenseParameters);
}

#else

bool CDataACTransferBase::IsEqual(const IScriptItem* other) const
{
    const CDataACTransferBase* command = CommandOf<CDataACTransferBase>(other);
    return command && IsEqualTransfer(command);
}

bool CDataACTransferBase::IsCompatible(const IScriptItem* other) const
{
    const CDataACTransferBase* command = CommandOf<CDataACTransferBase>(other);
    if (!command)
        return false;
    // The pipetting and tip-usage sets are left out: commands that differ only there are
    // compatible though not equal.
    return command == this
           || (m_aspirateParameters.IsTrackedEqual(command->m_aspirateParameters)
               && m_dispenseParameters.IsTrackedEqual(command->m_dispenseParameters));
}

#endif
#if !SCRIPTMODEL_EDITOR_BUILD
void CDataACTransferBase::ImposeNoPostMix(const CKTracer* tracer)
{
    // PostMix being false already does not spare the data below: a MixVolume of 20 is still set to
    // 0 and, with a tracer, warned about.
    ImposeFixedValue(m_dispenseParameters.m_bPostMix, false,
                     "Script parameter PostMix overwritten with default value 'false'", tracer);
    CBioMixData& postMix = m_dispenseParameters.m_postMixData;
    ImposeFixedValue(postMix.m_volMixVolume, 0.0, "Script parameter MixVolume overwritten with default value '0'",
                     tracer);
    ImposeFixedValue(postMix.m_nMixCycles, 0, "Script parameter MixCycles overwritten with default value '0'", tracer);
    ImposeFixedValue(postMix.m_nMixPosition, 0, "Script parameter MixPosition overwritten with default value '0'",
                     tracer);
    ImposeFixedValue(postMix.m_bMixTracking, true,
                     "Script parameter UseMixTracking overwritten with default value 'true'", tracer);
}
#endif
} // namespace SCRIPTMODEL_NS
