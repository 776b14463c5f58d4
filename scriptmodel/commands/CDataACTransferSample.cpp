/*
 * Takes samples from the sample drawer with a transfer whose settings are partly fixed, and adds
 * two tube-insert settings of its own. Both are registered as item meta data in each constructor
 * and serialized after the transfer's items. RepairOlderVersion translates the older less-sample
 * flag into LessSampleHandling, and ImposeFixedValues leaves that result alone. Fixed values are
 * imposed silently on construction and with warnings through ApplyFixedParameters.
 */
#include "CDataACTransferSample.h"

#include "FixedParameters.h"
#include "scriptmodel/parameters/CommandContexts.h"

#include "core/serialize/CSerializeItemMetaData.h"
#include "core/xmlbinding/ISerializer.h"

namespace SCRIPTMODEL_NS
{
using namespace abstractcommands;

CDataACTransferSample::CDataACTransferSample()
{
    RegisterItems();
    ImposeFixedValues(nullptr);
}

CDataACTransferSample::CDataACTransferSample(const CDataACTransferSample& other)
    : TCommand(other)
    , m_bValidateTubeInsertsAndPositions(other.m_bValidateTubeInsertsAndPositions)
    , m_bSplitPipetTaskOnTubeInsertsAndPositionsFailure(other.m_bSplitPipetTaskOnTubeInsertsAndPositionsFailure)
{
    // The new entries point at this object's own flags, and the states are copied once the entries
    // exist. A further setting needs a place in the initializers above as well as in RegisterItems
    // and Serialize.
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
}

void CDataACTransferSample::RegisterItems()
{
    GetItemMetaDataList().Add(new CSerializeItemMetaData<bool>(QStringLiteral("ValidateTubeInsertsAndPositions"),
                                                               &m_bValidateTubeInsertsAndPositions));
    GetItemMetaDataList().Add(
        new CSerializeItemMetaData<bool>(QStringLiteral("SplitPipetTaskOnTubeInsertsAndPositionsFailure"),
                                         &m_bSplitPipetTaskOnTubeInsertsAndPositionsFailure));
}

bool CDataACTransferSample::Serialize(ISerializer* serializer)
{
    // A failed transfer part, a version that is too low included, leaves both flags unread.
    if (!SerializeTransfer(serializer, contexts::kTransferSample))
        return false;
    serializer->SerializeBool("ValidateTubeInsertsAndPositions", &m_bValidateTubeInsertsAndPositions, this);
    serializer->SerializeBool("SplitPipetTaskOnTubeInsertsAndPositionsFailure",
                              &m_bSplitPipetTaskOnTubeInsertsAndPositionsFailure, this);
    return true;
}

void CDataACTransferSample::RepairOlderVersion()
{
    // For version 2 both repairs apply: the base sets NewLLD and the branch below derives
    // LessSampleHandling.
    CDataACTransferBase::RepairOlderVersion();
    CBioAspirateParameters& aspirate = m_aspirateParameters;
    // Before version 4 the flag alone decides and LessSampleHandling is overwritten: version 3
    // with EnableLessSample true gives AcceptWithUnclear, with false it gives No. A warning is
    // traced in both cases.
    if (m_nScriptItemVersion < 4) {
        if (aspirate.m_bEnableLessSample) {
            aspirate.m_eLessSampleHandling = ELessSampleHandling::AcceptWithUnclear;
            GetTracer().Warn("Script aspirate parameter EnableLessSample=true transferred to value 'AcceptWithUnclear' "
                             "of parameter LessSampleHandling");
        } else {
            aspirate.m_eLessSampleHandling = ELessSampleHandling::No;
            GetTracer().Warn("Script aspirate parameter EnableLessSample=no transferred to value 'No' of parameter "
                             "LessSampleHandling");
        }
    } else if (aspirate.m_bEnableLessSample) {
        // From version 4 on LessSampleHandling keeps its read value, even when the flag says
        // otherwise; the flag is just cleared.
        aspirate.m_bEnableLessSample = false;
        GetTracer().Warn(
            "Setting deprecated script parameter EnableLessSample to false; use LessSampleHandling instead");
    }
}

void CDataACTransferSample::ImposeFixedValues(const CKTracer* tracer)
{
    CPipetParameters& pipet = m_pipetParameters;
    // Destination, Volume and the post-mix settings are not fixed here and stay as read, unlike in
    // the eluate transfer, which fixes its Destination and turns post-mix off.
    ImposeFixedValue(pipet.m_ePipettingMode, EPipettingMode::OneToOne,
                     "Script parameter PipettingMode overwritten with default value '1:1'", tracer);
    ImposeFixedValue(pipet.m_strSource, QString::fromLatin1(kSampleDrawer),
                     "Script parameter Source overwritten with default value 'SampleDrawer'", tracer);
    ImposeFixedValue(pipet.m_strReagent, QStringLiteral("none"),
                     "Script parameter Reagent overwritten with default value 'none'", tracer);
    ImposeFixedValue(pipet.m_volExpectedVolume, 0.0,
                     "Script parameter ExpectedVolume overwritten with default value '0'", tracer);
    ImposeFixedValue(pipet.m_bSingleChannelUse, false,
                     "Script parameter SingleChannelUse overwritten with default value 'false'", tracer);
    ImposeFixedValue(pipet.m_eWasteDispenseMode, EWasteDispenseMode::WasteToLiquidWaste,
                     "Script parameter WasteDispenseMode overwritten with default value 'WasteToLiquidWaste'", tracer);
    CTipUsageParameters& tips = m_tipUsageParameters;
    ImposeFixedValue(tips.m_ePickTip, EPickTipStrategy::CleanTips,
                     "Script parameter PickTip overwritten with default value 'CleanTips'", tracer);
    ImposeFixedValue(tips.m_eDropTipLocation, EDropTipLocation::Waste,
                     "Script parameter DropTipLocation overwritten with default value 'Waste'", tracer);
    ImposeFixedValue(tips.m_eTipUsageStrategy, ETipUsageStrategy::AfterEachSourceWell,
                     "Script parameter TipUsageStrategy overwritten with default value 'AfterEachSourceWell'", tracer);
    ImposeFixedValue(tips.m_eKeepTips, EKeepTips::No, "Script parameter KeepTips overwritten with default value 'No'",
                     tracer);
    CBioAspirateParameters& aspirate = m_aspirateParameters;
    // Of the aspirate set only the spitback and waste volumes are fixed; imposing
    // LessSampleHandling here after a repair would discard the value that RepairOlderVersion
    // derived.
    ImposeFixedValue(aspirate.m_volSpitbackVolume, 0.0,
                     "Script parameter SpitbackVolume overwritten with default value '0'", tracer);
    ImposeFixedValue(aspirate.m_volWasteVolume, 0.0, "Script parameter WasteVolume overwritten with default value '0'",
                     tracer);
}

bool CDataACTransferSample::ApplyFixedParameters()
{
    // CheckParameters of the pipetting base also leads here and drops the result, which is true in
    // every case.
    ImposeFixedValues(&GetTracer());
    return true;
}

bool CDataACTransferSample::IsEqual(const IScriptItem* other) const
{
    const CDataACTransferSample* command = SameCommandOf(other);
    return command && IsEqualTransfer(command);
}
} // namespace SCRIPTMODEL_NS
