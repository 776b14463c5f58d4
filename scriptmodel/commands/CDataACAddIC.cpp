/*
 * Runs a transfer whose source is bound to the internal control, with pipetting, tip and
 * less-sample settings that a file cannot change for good. One list of fixed values serves both
 * the constructor, which passes no tracer, and ApplyFixedParameters, which passes the command's
 * own. Serialize imposes nothing itself, so after a load ApplyFixedParameters has to run before
 * the fixed values can be relied on.
 */
#include "CDataACAddIC.h"

#include "FixedParameters.h"
#include "scriptmodel/parameters/CommandContexts.h"

#include "core/xmlbinding/ISerializer.h"

namespace SCRIPTMODEL_NS
{
using namespace abstractcommands;

CDataACAddIC::CDataACAddIC()
{
    // The base and its parameter sets are already built here, so the fixed values replace their
    // defaults.
    ImposeFixedValues(nullptr);
}

bool CDataACAddIC::Serialize(ISerializer* serializer)
{
    return SerializeTransfer(serializer, contexts::kAddIC);
}

void CDataACAddIC::ImposeFixedValues(const CKTracer* tracer)
{
    CPipetParameters& pipet = m_pipetParameters;
    // One source serves many samples, which goes with the single source fixed next. The
    // destination is not fixed here and stays as set or loaded.
    ImposeFixedValue(pipet.m_ePipettingMode, EPipettingMode::OneToN,
                     "Script parameter PipettingMode overwritten with default value '1:n'", tracer);
    ImposeFixedValue(pipet.m_strSource, QString::fromLatin1(kInternalControl),
                     "Script parameter Source overwritten with default value 'InternalControl'", tracer);
    ImposeFixedValue(pipet.m_strReagent, QStringLiteral("none"),
                     "Script parameter Reagent overwritten with default value 'none'", tracer);
    ImposeFixedValue(pipet.m_volExpectedVolume, 0.0,
                     "Script parameter ExpectedVolume overwritten with default value '0'", tracer);
    ImposeFixedValue(pipet.m_bSingleChannelUse, false,
                     "Script parameter SingleChanneluse overwritten with default value 'false'", tracer);
    ImposeFixedValue(m_tipUsageParameters.m_ePickTip, EPickTipStrategy::CleanTips,
                     "Script parameter PickTip overwritten with default value 'CleanTips'", tracer);
    ImposeFixedValue(m_tipUsageParameters.m_eDropTipLocation, EDropTipLocation::Waste,
                     "Script parameter DropTipLocation overwritten with default value 'Waste'", tracer);
    // Both less-sample settings are imposed together, so that the switch and the handling cannot
    // contradict each other.
    ImposeFixedValue(m_aspirateParameters.m_bEnableLessSample, false,
                     "Script parameter EnableLessSample overwritten with default value 'false'", tracer);
    ImposeFixedValue(m_aspirateParameters.m_eLessSampleHandling, ELessSampleHandling::No,
                     "Script parameter LessSampleHandling overwritten with default value 'No'", tracer);
}

bool CDataACAddIC::ApplyFixedParameters()
{
    ImposeFixedValues(&GetTracer());
    return true;
}

bool CDataACAddIC::IsEqual(const IScriptItem* other) const
{
    const CDataACAddIC* command = SameCommandOf(other);
    // A null from SameCommandOf ends the comparison as unequal before the transfer parts are
    // looked at.
    return command && IsEqualTransfer(command);
}
} // namespace SCRIPTMODEL_NS
