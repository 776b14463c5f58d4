/*
 * Serializes a dilution series and computes the concentration of its members. The concentrations
 * are not stored but worked out on request from the initial concentration and the factor.
 */
#include "CStandardsSeriesInfo.h"

#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"
#include "editor/model/common/DefinitionCodes.h"
#include "editor/sampleinfo/NumericHelpers.h"

#include <cmath>

bool CStandardsSeriesInfo::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeDouble("DilutionFactor", &m_dDilutionFactor);
    serializer->SerializeDouble("InitialConcentration", &m_dInitialConcentration);
    serializer->SerializeUInt("NumberOfStandards", &m_nNumberOfStandards);
    serializer->SerializeBool("DistributeToAllOutputPlates", &m_bDistributeToAllOutputPlates);
    return true;
}

bool CStandardsSeriesInfo::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}

bool CStandardsSeriesInfo::GetStandardConcentration(int index, double& concentration, CProcEvent& event) const
{
    // With a factor of 0, pow gives 0 for a positive index and the division below would yield
    // infinity or NaN.
    if (m_dDilutionFactor == 0.0) {
        event.Set(DefinitionCodes::DILUTION_FACTOR_NOT_ABOVE_ONE, 0, m_dDilutionFactor);
        return false;
    }
    // With an initial concentration of 1000 and a factor of 10, index 0 gives 1000, index 2 gives
    // 10 and index -1 gives 10000. The index is not checked against the number of standards.
    concentration = m_dInitialConcentration / std::pow(m_dDilutionFactor, index);
    return true;
}

bool CStandardsSeriesInfo::operator==(const CStandardsSeriesInfo& other) const
{
    // Factors 2.0 and 2.00005 count as equal, while the count and the flag must match exactly.
    return IsAlmostEqual(m_dDilutionFactor, other.m_dDilutionFactor, 0.0001)
           && IsAlmostEqual(m_dInitialConcentration, other.m_dInitialConcentration, 0.0001)
           && m_nNumberOfStandards == other.m_nNumberOfStandards
           && m_bDistributeToAllOutputPlates == other.m_bDistributeToAllOutputPlates;
}
