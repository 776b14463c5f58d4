/*
 * Runs a transfer that ends in the waste drawer, with fixed settings in all four parameter sets:
 * pipetting, tips, aspiration and dispensing. The constructor and ApplyFixedParameters go through
 * the same list, the first without a tracer and the second with the command's own. Serialize
 * passes the items to the transfer base with the context of this command and imposes nothing
 * itself, so values from a file stand until ApplyFixedParameters runs. Both comparisons ask for
 * the same command first and leave the rest to the transfer base.
 */
#include "CDataACLiquidToWaste.h"

#include "FixedParameters.h"
#include "scriptmodel/parameters/CommandContexts.h"

#include "core/xmlbinding/ISerializer.h"

namespace SCRIPTMODEL_NS
{
using namespace abstractcommands;

CDataACLiquidToWaste::CDataACLiquidToWaste()
{
    // A new command thus starts with the fixed values in place of the defaults of its parameter
    // sets, and no tracer is given because nothing from a file is being replaced.
    ImposeFixedValues(nullptr);
}

bool CDataACLiquidToWaste::Serialize(ISerializer* serializer)
{
    return SerializeTransfer(serializer, contexts::kLiquidToWaste);
}

// A value added here takes effect both in new commands and after a load. The source, the pipetting
// volume and the choice of tip to pick are not in the list, so these stay as set or loaded.
void CDataACLiquidToWaste::ImposeFixedValues(const CKTracer* tracer)
{
    CPipetParameters& pipet = m_pipetParameters;
    // Many sources go to one destination, which fits the single waste drawer fixed below.
    ImposeFixedValue(pipet.m_ePipettingMode, EPipettingMode::NToOne,
                     "Script parameter PipettingMode overwritten with default value 'N:1'", tracer);
    ImposeFixedValue(pipet.m_strReagent, QStringLiteral("none"),
                     "Script parameter Reagent overwritten with default value 'none'", tracer);
    ImposeFixedValue(pipet.m_strDestination, QString::fromLatin1(kWasteDrawer),
                     "Script parameter Destination overwritten with default value 'WasteDrawer'", tracer);
    ImposeFixedValue(pipet.m_bSingleChannelUse, false,
                     "Script parameter SingleChanneluse overwritten with default value 'false'", tracer);
    ImposeFixedValue(pipet.m_eWasteDispenseMode, EWasteDispenseMode::WasteToLiquidWaste,
                     "Script parameter WasteDispenseMode overwritten with default value 'WasteToLiquidWaste'", tracer);

    CTipUsageParameters& tips = m_tipUsageParameters;
    // The tip rules belong together: one tip type is used for every volume, so no split by tip
    // size is wanted either.
    ImposeFixedValue(tips.m_eKeepTips, EKeepTips::No, "Script parameter KeepTips overwritten with default value 'No'",
                     tracer);
    ImposeFixedValue(tips.m_eTipType, ETipType::Tip1500,
                     "Script parameter TipType overwritten with default value '1500'", tracer);
    ImposeFixedValue(tips.m_bSplitEqualForTipSize, false,
                     "Script parameter SplitEqualForTipSize overwritten with default value 'false'", tracer);

    CBioAspirateParameters& aspirate = m_aspirateParameters;
    // Unlike AddLiquid, where the mode is free and only decides about the detection setting, the
    // mode itself is fixed here.
    ImposeFixedValue(aspirate.m_eAspirationMode, EAspirationMode::AbsoluteLL,
                     "Script parameter AspirationMode overwritten with default value 'AbsoluteLL'", tracer);
    ImposeFixedValue(aspirate.m_bEnableLessSample, false,
                     "Script parameter EnableLessSample overwritten with default value 'false'", tracer);
    ImposeFixedValue(aspirate.m_eLessSampleHandling, ELessSampleHandling::No,
                     "Script parameter LessSampleHandling overwritten with default value 'No'", tracer);
    // Both sensitivities, CLLD and PLLD, are set for aspiration; the dispensing side below sets
    // only CLLD, and to another level.
    ImposeFixedValue(aspirate.m_eAspirationCLLDSensitivity, ELLDSensitivity::Low,
                     "Script parameter CLLDSensitivity overwritten with default value 'Low'", tracer);
    ImposeFixedValue(aspirate.m_eAspirationPLLDSensitivity, ELLDSensitivity::Low,
                     "Script parameter PLLDSensitivity overwritten with default value 'Low'", tracer);
    ImposeFixedValue(aspirate.m_nMaxDeltaLLD, 0, "Script parameter MaxDelta overwritten with default value '0'",
                     tracer);
    ImposeFixedValue(aspirate.m_nAspirationHeight, 0,
                     "Script parameter AspirationHeight overwritten with default value '0'", tracer);
    ImposeFixedValue(aspirate.m_bCLLDMonitoring, false,
                     "Script parameter CLLDMonitoring overwritten with default value 'false'", tracer);
    ImposeFixedValue(aspirate.m_bUpdateLL, false, "Script parameter UpdateLL overwritten with default value 'false'",
                     tracer);
    ImposeFixedValue(aspirate.m_nNonCentricDx, 0, "Script parameter NonCentricDx overwritten with default value '0'",
                     tracer);
    ImposeFixedValue(aspirate.m_nNonCentricDy, 0, "Script parameter NonCentricDy overwritten with default value '0'",
                     tracer);
    ImposeFixedValue(aspirate.m_volSpitbackVolume, 0.0,
                     "Script parameter SpitbackVolume overwritten with default value '0'", tracer);
    ImposeFixedValue(aspirate.m_volWasteVolume, 0.0, "Script parameter WasteVolume overwritten with default value '0'",
                     tracer);

    CBioDispenseParameters& dispense = m_dispenseParameters;
    ImposeFixedValue(dispense.m_eDispenseMode, EDispenseMode::FreeJet,
                     "Script parameter DispenseMode overwritten with default value 'FreeJet'", tracer);
    // The message names the same parameter as the one for aspiration; only the value tells them
    // apart in a trace, 'Medium' here and 'Low' there.
    ImposeFixedValue(dispense.m_eDispenseCLLDSensitivity, ELLDSensitivity::Medium,
                     "Script parameter CLLDSensitivity overwritten with default value 'Medium'", tracer);
    // The one negative value in the list; the aspiration height above is 0.
    ImposeFixedValue(dispense.m_nDispenseHeight, -30,
                     "Script parameter DispenseHeight overwritten with default value '-30'", tracer);
    ImposeFixedValue(dispense.m_bDispenseTracking, false,
                     "Script parameter UseTracking overwritten with default value 'false'", tracer);
    // Assigned directly, so no message goes with it; the end of the track has no use while
    // tracking is off.
    dispense.m_nDispenseTrackEnd = 0;
    ImposeFixedValue(dispense.m_eDVCMode, EDVCMode::NoDVC,
                     "Script parameter DVCMode overwritten with default value 'false'", tracer);
    // This is the expected volume of the dispense set; the one of the pipetting set is a separate
    // field that this command does not fix.
    ImposeFixedValue(dispense.m_volExpectedVolume, 0.0,
                     "Script parameter ExpectedVolume overwritten with default value '0'", tracer);
    ImposeFixedValue(dispense.m_volUpperVolume, 0.0, "Script parameter UpperVolume overwritten with default value '0'",
                     tracer);
    ImposeFixedValue(dispense.m_volLowerVolume, 0.0, "Script parameter LowerVolume overwritten with default value '0'",
                     tracer);
    // The messages for both offsets read the same as those for aspiration, so a trace does not
    // show which of the two sets was meant.
    ImposeFixedValue(dispense.m_nNonCentricDx, 0, "Script parameter NonCentricDx overwritten with default value '0'",
                     tracer);
    ImposeFixedValue(dispense.m_nNonCentricDy, 0, "Script parameter NonCentricDy overwritten with default value '0'",
                     tracer);
    ImposeNoPostMix(tracer);
}

bool CDataACLiquidToWaste::ApplyFixedParameters()
{
    ImposeFixedValues(&GetTracer());
    return true;
}

bool CDataACLiquidToWaste::IsEqual(const IScriptItem* other) const
{
    const CDataACLiquidToWaste* command = SameCommandOf(other);
    // Short-circuits on null, so the transfer comparison only gets a command of this same kind.
    return command && IsEqualTransfer(command);
}

bool CDataACLiquidToWaste::IsCompatible(const IScriptItem* other) const
{
    // The base is named explicitly so that its own test runs instead of this override calling
    // itself; another kind of command is refused before that.
    return SameCommandOf(other) && CDataACTransferBase::IsCompatible(other);
}
} // namespace SCRIPTMODEL_NS
