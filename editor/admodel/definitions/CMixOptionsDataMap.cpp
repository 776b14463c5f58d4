/*
 * Reads and writes one mix options entry: its version, its two strings and its mixing sets. Every
 * set that is read passes through AddMixingParameters, which keeps the container volumes distinct.
 */
#include "CMixOptionsDataMap.h"

#include "platform/klog/KFileTrace.h"

#include <cmath>

KLOG_FILE_CATEGORY("MixOptionsDataMapEntry")

namespace AcsEditor
{

bool CMixOptionsDataMapEntry::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    if (!DataMaps::SerializeVersion(serializer, KLOG_FILE_TRACER(), "MixOptionsDataMapEntryVersion", GetClassName(),
                                    m_nVersion))
        return false;
    serializer->SerializeString("LiquidGroupName", &m_strLiquidGroupName);
    serializer->SerializeString("MixOptionsContext", &m_strMixOptionsContext);
    // Loading takes in at most one set per call, so an entry with several sets is built up over
    // repeated calls; writing sends them all in one call.
    if (serializer->IsLoading()) {
        SCRIPTMODEL_NS::CBioMixingParameters parameters;
        // A set that cannot be read is dropped; the reader reports its node.
        if (serializer->SerializeObject("MixParameters", &parameters))
            return AddMixingParameters(parameters);
        return true;
    }
    for (SCRIPTMODEL_NS::CBioMixingParameters& parameters : m_mixingParameters)
        serializer->SerializeObject("MixParameters", &parameters);
    return true;
}

bool CMixOptionsDataMapEntry::AddMixingParameters(const SCRIPTMODEL_NS::CBioMixingParameters& parameters)
{
    const double volume = parameters.m_dMaxContainerVolume;
    for (const SCRIPTMODEL_NS::CBioMixingParameters& known : std::as_const(m_mixingParameters)) {
        // With 50.0 already kept, 50.05 is refused and 50.5 is appended. The refusal becomes the
        // result of Serialize.
        if (std::abs(known.m_dMaxContainerVolume - volume) <= kVolumeTolerance) {
            KLOG_FILE_TRACER().Error("Duplicate volume %f in MixingParameters found", volume);
            return false;
        }
    }
    m_mixingParameters.append(parameters);
    return true;
}
} // namespace AcsEditor
