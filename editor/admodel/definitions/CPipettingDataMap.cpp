/*
 * Reads and writes one pipetting entry through a single sequence of calls that serves both
 * directions, with the version checked before the rest.
 */
#include "CPipettingDataMap.h"

#include "platform/klog/KFileTrace.h"

KLOG_FILE_CATEGORY("PipettingDataMapEntry")

namespace AcsEditor
{
bool CPipettingDataMapEntry::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    if (!DataMaps::SerializeVersion(serializer, KLOG_FILE_TRACER(), "PipettingDataMapEntryVersion", GetClassName(),
                                    m_nVersion))
        return false;
    serializer->SerializeString("LiquidGroupName", &m_strLiquidGroupName);
    serializer->SerializeString("PipettingContext", &m_strPipettingContext);
    // The results of these calls are not looked at, so an element that does not match leaves the
    // entry valid; only the version can make Serialize fail.
    serializer->SerializeObject("PipetParameters", &m_pipetParameters);
    serializer->SerializeObject("TipUsageParameters", &m_tipUsageParameters);
    serializer->SerializeObject("AspirateParameters", &m_aspirateParameters);
    serializer->SerializeObject("DispenseParameters", &m_dispenseParameters);
    return true;
}
} // namespace AcsEditor
