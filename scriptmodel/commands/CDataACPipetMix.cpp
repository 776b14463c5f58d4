/*
 * Holds a mixing command to its fixed settings and moves them to and from the serializer together
 * with the mixing parameters. The editor's build keeps a list of mixing sets, filled by Serialize
 * through AddMixingParameters and sorted in ApplyFixedParameters; the calculator's build keeps a
 * single set and can compare commands. In both, one private routine imposes the fixed values,
 * silently from the constructor and with warnings from ApplyFixedParameters, which has to run
 * after reading because a read can replace them.
 */
#include "CDataACPipetMix.h"

#include "FixedParameters.h"
#include "scriptmodel/parameters/CommandContexts.h"

#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializer.h"

#include <cmath>
#include <utility>

namespace SCRIPTMODEL_NS
{
using namespace abstractcommands;

CDataACPipetMix::CDataACPipetMix()
{
    // Without a tracer the values are set without a warning, as a new command has no protocol
    // values to report.
    ImposeFixedValues(nullptr);
}

int CDataACPipetMix::GetDispenseMode() const
{
    // Constant, since this command has no dispense set to take a mode from.
    return static_cast<int>(EDispenseMode::SurfaceAbsoluteLL);
}

#if SCRIPTMODEL_EDITOR_BUILD

bool CDataACPipetMix::Serialize(ISerializer* serializer)
{
    // The version check waits until the items are through; a failed SerializeMixing returns before
    // it.
    if (!SerializeMixing(serializer, contexts::kPipetMix))
        return false;
    // A pipet-mix command holds its mixing sets since version 3.
    return CheckLowestVersion(kElementName, 3);
}

bool CDataACPipetMix::SerializeMixing(ISerializer* serializer, const char* context)
{
    // The contexts are set on reading as well as on writing, and before the base call, which
    // already serializes the first two sets.
    m_pipetParameters.SetContext(context);
    m_tipUsageParameters.SetContext(context);
    for (CBioMixingParameters& parameters : m_mixingParameters)
        parameters.SetContext(context);
    if (!CDataACPipetBase::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    if (serializer->IsLoading()) {
        // One call reads at most one set, into a local. It joins the list only if the read
        // succeeds, and a duplicate is dropped without making the call fail, because the result of
        // AddMixingParameters is not used.
        CBioMixingParameters parameters;
        parameters.SetContext(context);
        if (serializer->SerializeObject("MixParameters", &parameters))
            AddMixingParameters(parameters);
    } else {
        for (CBioMixingParameters& parameters : m_mixingParameters)
            serializer->SerializeObject("MixParameters", &parameters);
    }
    return true;
}

bool CDataACPipetMix::AddMixingParameters(const CBioMixingParameters& parameters)
{
    for (const CBioMixingParameters& listed : m_mixingParameters) {
        // Volumes are compared as CVolume, not as raw doubles. The set listed first stays: with 50
        // and 200 in the list, a second 200 is refused and the list keeps two entries.
        if (CVolume(listed.m_dMaxContainerVolume) == CVolume(parameters.m_dMaxContainerVolume)) {
            GetTracer().Error("Duplicate volume %f in MixingParameters found", parameters.m_dMaxContainerVolume);
            return false;
        }
    }
    // Appending does not keep the list in order; ApplyFixedParameters sorts it later.
    m_mixingParameters.push_back(parameters);
    return true;
}

void CDataACPipetMix::SortMixingParameters()
{
    // Neighbouring pairs, each pass one pair shorter, until a pass swaps nothing.
    const std::size_t count = m_mixingParameters.size();
    for (std::size_t pass = 1; pass < count; ++pass) {
        bool swapped = false;
        for (std::size_t index = 0; index + pass < count; ++index) {
            CBioMixingParameters& earlier = m_mixingParameters[index];
            CBioMixingParameters& later = m_mixingParameters[index + 1];
            if (CVolume(later.m_dMaxContainerVolume).IsGreater(CVolume(earlier.m_dMaxContainerVolume))) {
                std::swap(earlier, later);
                swapped = true;
            }
        }
        if (!swapped)
            break;
    }
}

void CDataACPipetMix::ImposeFixedValues(const CKTracer* tracer)
{
    ImposeFixedValue(m_pipetParameters.m_ePipettingMode, EPipettingMode::OneToOne,
                     "Script parameter PipettingMode overwritten with default value '1:1'", tracer);
    ImposeFixedValue(m_pipetParameters.m_volVolume, 0.0, "Script parameter Volume overwritten with default value '0'",
                     tracer);
    ImposeFixedValue(m_pipetParameters.m_eWasteDispenseMode, EWasteDispenseMode::WasteDiscardWithTip,
                     "Script parameter WasteDispenseMode overwritten with default value 'WasteDiscardWithTip'", tracer);
    ImposeFixedValue(m_pipetParameters.m_bSingleChannelUse, false,
                     "Script parameter SingleChannelUse overwritten with default value 'false'", tracer);
    ImposeFixedValue(m_tipUsageParameters.m_eTipUsageStrategy, ETipUsageStrategy::AfterEachSourceWell,
                     "Script parameter TipUsageStrategy overwritten with default value 'AfterEachSourceWell'", tracer);
    ImposeFixedValue(m_tipUsageParameters.m_bSplitEqualForTipSize, false,
                     "Script parameter SplitEqualForTipSize overwritten with default value false", tracer);
}

bool CDataACPipetMix::ApplyFixedParameters()
{
    ImposeFixedValues(&GetTracer());
    SortMixingParameters();
    return true;
}

#else

bool CDataACPipetMix::Serialize(ISerializer* serializer)
{
    // Here the contexts are handed over only for writing; a read leaves them as they are.
    if (!serializer->IsLoading()) {
        m_pipetParameters.SetContext(contexts::kPipetMix);
        m_tipUsageParameters.SetContext(contexts::kPipetMix);
        m_mixingParameters.SetContext(contexts::kPipetMix);
    }
    if (!CDataACPipetBase::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    serializer->SerializeObject("MixParameters", &m_mixingParameters);
    return true;
}

void CDataACPipetMix::ImposeFixedValues(const CKTracer* tracer)
{
    CPipetParameters& pipet = m_pipetParameters;
    ImposeFixedValue(pipet.m_ePipettingMode, EPipettingMode::OneToOne,
                     "Script parameter PipettingMode overwritten with default value '1:1'", tracer);
    // Destination follows whatever Source holds at this moment, so Source has to be read before:
    // Source 'A' with Destination 'B' ends as 'A' for both, with a warning if a tracer is given.
    const QString source = pipet.m_strSource;
    ImposeFixedValue(pipet.m_strDestination, source, "Script parameter Destination overwritten with value of Source",
                     tracer);
    ImposeFixedValue(pipet.m_volVolume, 0.0, "Script parameter Volume overwritten with default value '0'", tracer);
    ImposeFixedValue(pipet.m_volExpectedVolume, 0.0,
                     "Script parameter ExpectedVolume overwritten with default value '0'", tracer);
    ImposeFixedValue(pipet.m_eWasteDispenseMode, EWasteDispenseMode::WasteDiscardWithTip,
                     "Script parameter WasteDispenseMode overwritten with default value 'WasteDiscardWithTip'", tracer);
    ImposeFixedValue(pipet.m_bSingleChannelUse, false,
                     "Script parameter SingleChannelUse overwritten with default value 'false'", tracer);
    ImposeFixedValue(m_tipUsageParameters.m_eTipUsageStrategy, ETipUsageStrategy::AfterEachSourceWell,
                     "Script parameter TipUsageStrategy overwritten with default value 'AfterEachSourceWell'", tracer);
    ImposeFixedValue(m_tipUsageParameters.m_bSplitEqualForTipSize, false,
                     "Script parameter SplitEqualForTipSize overwritten with default value false", tracer);
}

bool CDataACPipetMix::ApplyFixedParameters()
{
    ImposeFixedValues(&GetTracer());
    return true;
}

bool CDataACPipetMix::IsEqual(const IScriptItem* other) const
{
    const CDataACPipetMix* command = SameCommandOf(other);
    if (!command)
        return false;
    // The identity test spares the comparison of the sets; otherwise the mixing set has to match
    // too, which IsEqualPipetting does not look at.
    return command == this || (IsEqualPipetting(command) && m_mixingParameters == command->m_mixingParameters);
}

#endif
} // namespace SCRIPTMODEL_NS
