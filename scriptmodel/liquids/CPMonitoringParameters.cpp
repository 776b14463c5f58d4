/*
 * Serializes the pressure monitoring settings and compares them. A local CContainerSerialize wraps
 * the address of the table, so its rows go directly into or out of the member. Serialize returns
 * true whatever the three calls report, so a caller learns nothing from its result about single
 * items.
 */
#include "CPMonitoringParameters.h"

#include "core/serialize/CContainerSerialize.h"
#include "core/xmlbinding/ISerializer.h"

namespace SCRIPTMODEL_NS
{
bool CPMonitoringParameters::Serialize(ISerializer* serializer)
{
    CContainerSerialize<std::vector<CMinPDifferenceEntry>> table("MinPDifferenceTable", &m_minPDifferenceTable,
                                                                 "MinPDifferenceEntry");
    serializer->SerializeObject("MinPDifferenceTable", &table);
    serializer->SerializeInt("MaxPDerivative", &m_nMaxPDerivative);
    serializer->SerializeInt("ClotDetectionP", &m_nClotDetectionP);
    return true;
}

bool CPMonitoringParameters::operator!=(const CPMonitoringParameters& other) const
{
    if (this == &other)
        return false;
    return !(m_minPDifferenceTable == other.m_minPDifferenceTable && m_nMaxPDerivative == other.m_nMaxPDerivative
             && m_nClotDetectionP == other.m_nClotDetectionP);
}
} // namespace SCRIPTMODEL_NS
