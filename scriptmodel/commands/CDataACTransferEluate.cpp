/*
 * Narrows a transfer to one that ends in the eluate drawer, by overwriting the settings that have
 * no choice there. The constructor imposes them silently on a new command; ApplyFixedParameters
 * imposes them again with warnings, since reading may have replaced them. Serialize hands its
 * context to SerializeTransfer and adds no items of its own.
 */
#include "CDataACTransferEluate.h"

#include "FixedParameters.h"
#include "scriptmodel/parameters/CommandContexts.h"

#include "core/xmlbinding/ISerializer.h"

namespace SCRIPTMODEL_NS
{
using namespace abstractcommands;

CDataACTransferEluate::CDataACTransferEluate()
{
    ImposeFixedValues(nullptr);
}

bool CDataACTransferEluate::Serialize(ISerializer* serializer)
{
    return SerializeTransfer(serializer, contexts::kTransferEluate);
}

void CDataACTransferEluate::ImposeFixedValues(const CKTracer* tracer)
{
    CPipetParameters& pipet = m_pipetParameters;
    // Source, Volume and TipUsageStrategy are not among the fixed values and keep what was read.
    ImposeFixedValue(pipet.m_ePipettingMode, EPipettingMode::OneToOne,
                     "Script parameter PipettingMode overwritten with default value '1:1'", tracer);
    // Cleared whatever was read: an ExpectedVolume of 50 becomes 0 and, with a tracer, is warned
    // about.
    ImposeFixedValue(pipet.m_volExpectedVolume, 0.0,
                     "Script parameter ExpectedVolume ignored; take value from eluate item list", tracer);
    ImposeFixedValue(pipet.m_strReagent, QStringLiteral("none"),
                     "Script parameter Reagent overwritten with default value 'none'", tracer);
    ImposeFixedValue(pipet.m_strDestination, QString::fromLatin1(kEluateDrawer),
                     "Script parameter Destination overwritten with default value 'EluateDrawer'", tracer);
    ImposeFixedValue(pipet.m_bSingleChannelUse, false,
                     "Script parameter SingleChanneluse overwritten with default value 'false'", tracer);
    ImposeFixedValue(pipet.m_eWasteDispenseMode, EWasteDispenseMode::WasteToLiquidWaste,
                     "Script parameter WasteDispenseMode overwritten with default value 'WasteToLiquidWaste'", tracer);

    CTipUsageParameters& tips = m_tipUsageParameters;
    ImposeFixedValue(tips.m_ePickTip, EPickTipStrategy::CleanTips,
                     "Script parameter PickTip overwritten with default value 'CleanTips'", tracer);
    ImposeFixedValue(tips.m_eDropTipLocation, EDropTipLocation::Waste,
                     "Script parameter DropTipLocation overwritten with default value 'Waste'", tracer);
    ImposeFixedValue(tips.m_eKeepTips, EKeepTips::No, "Script parameter KeepTips overwritten with default value 'No'",
                     tracer);

    CBioAspirateParameters& aspirate = m_aspirateParameters;
    // Both less-sample settings are forced off together, the flag as well as the handling mode, so
    // neither stays switched on by what was read.
    ImposeFixedValue(aspirate.m_bEnableLessSample, false,
                     "Script parameter EnableLessSample overwritten with default value 'false'", tracer);
    ImposeFixedValue(aspirate.m_eLessSampleHandling, ELessSampleHandling::No,
                     "Script parameter LessSampleHandling overwritten with default value 'No'", tracer);
    ImposeFixedValue(aspirate.m_bUpdateLL, false, "Script parameter UpdateLL overwritten with default value '0'",
                     tracer);
    ImposeFixedValue(aspirate.m_nNonCentricDx, 0, "Script parameter NonCentricDx overwritten with default value '0'",
                     tracer);
    ImposeFixedValue(aspirate.m_nNonCentricDy, 0, "Script parameter NonCentricDy overwritten with default value '0'",
                     tracer);
    ImposeFixedValue(aspirate.m_volSpitbackVolume, 0.0,
                     "Script parameter SpitbackVolume overwritten with default value '0'", tracer);
    ImposeFixedValue(aspirate.m_volWasteVolume, 0.0, "Script parameter WasteVolume overwritten with default value '0'",
                     tracer);

    // Turns post-mix off in the dispense set. This helper exists only in the calculator's build,
    // so this command can be built only there.
    ImposeNoPostMix(tracer);
}

bool CDataACTransferEluate::ApplyFixedParameters()
{
    ImposeFixedValues(&GetTracer());
    return true;
}

bool CDataACTransferEluate::IsEqual(const IScriptItem* other) const
{
    // Narrower than the base's IsEqual, which accepts any transfer command: the other entry has to
    // hold this command type. The same object passes through the identity test in IsEqualTransfer.
    const CDataACTransferEluate* command = SameCommandOf(other);
    return command && IsEqualTransfer(command);
}
} // namespace SCRIPTMODEL_NS
