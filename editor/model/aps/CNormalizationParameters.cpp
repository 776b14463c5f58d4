/*
 * Binds the normalization settings to their named elements and compares two sets of them.
 * Serialize registers the object as its own error handler before the first value, so a node
 * reported during the calls below it reaches HandleNode, which leaves the decision to
 * RefuseUnloadableNode.
 */
#include "CNormalizationParameters.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"
#include "editor/sampleinfo/NumericHelpers.h"

bool CNormalizationParameters::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeString("NormalizationDefinitionName", &m_strDefinitionName);
    serializer->SerializeString("NormalizationRackType", &m_strRackType);
    serializer->SerializeDouble("TargetConcentration", &m_dTargetConcentration);
    serializer->SerializeDouble("MinimumConcentration", &m_dMinimumConcentration);
    serializer->SerializeDouble("MaximumConcentration", &m_dMaximumConcentration);
    return true;
}

bool CNormalizationParameters::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}

bool CNormalizationParameters::operator==(const CNormalizationParameters& other) const
{
    // Near 1.0 neighbouring doubles lie about 2.2e-16 apart, so this forgives only a few steps of
    // rounding: 0.1 + 0.2 still equals 0.3.
    constexpr double tolerance = 1e-15;
    return m_strDefinitionName == other.m_strDefinitionName && m_strRackType == other.m_strRackType
           && IsAlmostEqual(m_dTargetConcentration, other.m_dTargetConcentration, tolerance)
           && IsAlmostEqual(m_dMinimumConcentration, other.m_dMinimumConcentration, tolerance)
           && IsAlmostEqual(m_dMaximumConcentration, other.m_dMaximumConcentration, tolerance);
}
