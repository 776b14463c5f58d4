/*
 * Reads, writes and compares one row of the pressure table, a volume limit with its pressure
 * difference. The volume passes through the unsigned volume helpers, chosen by the serializer's
 * direction, while the difference is a plain integer.
 */
#include "CMinPDifferenceEntry.h"

#include "scriptmodel/parameters/VolumeItems.h"

#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializer.h"
#include "platform/klog/KFileTrace.h"

KLOG_FILE_CATEGORY("LiquidGroup.LiquidClass.PMonitoringParameters")

namespace SCRIPTMODEL_NS
{
bool CMinPDifferenceEntry::Serialize(ISerializer* serializer)
{
    const CKTracer& tracer = KLOG_FILE_TRACER();
    const bool volumeTaken = serializer->IsLoading()
                                 ? ReadUnsignedVolume(serializer, "MaxAspVolume", m_dMaxAspVolume, tracer)
                                 : WriteUnsignedVolume(serializer, "MaxAspVolume", m_dMaxAspVolume, tracer);
    // Stored before the two results are combined, so MinPDifference is handled even if the volume
    // failed.
    const bool result = serializer->SerializeInt("MinPDifference", &m_nMinPDifference);
    return volumeTaken && result;
}

bool CMinPDifferenceEntry::operator==(const CMinPDifferenceEntry& other) const
{
    return CVolume(m_dMaxAspVolume) == CVolume(other.m_dMaxAspVolume) && m_nMinPDifference == other.m_nMinPDifference;
}
} // namespace SCRIPTMODEL_NS
