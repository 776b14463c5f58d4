/*
 * Maps one standard to its XML elements, with one call sequence for loading and storing, and
 * compares standards field by field.
 */
#include "editor/model/assay/CStandard.h"

#include "core/xmlbinding/ISerializer.h"

bool CStandard::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeString("Name", &m_strName);
    serializer->SerializeDouble("Concentration", &m_dConcentration);
    serializer->SerializeString("Labware", &m_strLabware);
    serializer->SerializeBool("IsOptional", &m_bIsOptional);
    serializer->SerializeBool("IsDefault", &m_bIsDefault);
    serializer->SerializeBool("DistributeToAllOutputPlates", &m_bDistributeToAllOutputPlates);
    serializer->SerializeBool("SkipMiniInventoryScan", &m_bSkipMiniInventoryScan);
    return true;
}

bool CStandard::operator==(const CStandard& other) const
{
    // The skip-mini-inventory-scan flag counts here, unlike in the comparison of CReagent.
    // Concentrations must match to the last bit: a computed 0.1 + 0.2 differs from 0.3.
    return m_strName == other.m_strName && m_dConcentration == other.m_dConcentration
           && m_strLabware == other.m_strLabware && m_bIsOptional == other.m_bIsOptional
           && m_bIsDefault == other.m_bIsDefault
           && m_bDistributeToAllOutputPlates == other.m_bDistributeToAllOutputPlates
           && m_bSkipMiniInventoryScan == other.m_bSkipMiniInventoryScan;
}
