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
