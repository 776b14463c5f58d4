/*
 * Holds one control of an assay and moves it between members and elements. The version is handled
 * first and its check decides the answer of Serialize, yet the remaining fields are processed even
 * when that check fails. The pipetting member gets its context at construction and again before
 * each write. Comparison covers the stored fields but leaves the version out.
 */
#include "editor/model/assay/CExternalControl.h"

#include "scriptmodel/parameters/CommandContexts.h"

#include "core/xmlbinding/ISerializer.h"

CExternalControl::CExternalControl()
{
    m_pipettingInfo.SetContext(SCRIPTMODEL_NS::contexts::kExternalControl);
}

CExternalControl& CExternalControl::operator=(const CExternalControl& other)
{
    if (this == &other)
        return *this;
    // Fields are assigned one by one, whereas the copy constructor is defaulted. A new field is
    // therefore copied by construction at once, but must be added here and in operator== by hand.
    m_nVersion = other.m_nVersion;
    m_strName = other.m_strName;
    m_dConcentration = other.m_dConcentration;
    m_bIsOptional = other.m_bIsOptional;
    m_bIsPositive = other.m_bIsPositive;
    m_strLabware = other.m_strLabware;
    m_bDistributeToAllOutputPlates = other.m_bDistributeToAllOutputPlates;
    m_bSkipMiniInventoryScan = other.m_bSkipMiniInventoryScan;
    m_pipettingInfo = other.m_pipettingInfo;
    return *this;
}

bool CExternalControl::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    const bool result = SerializeVersion(serializer, "ExternalControlVersion", "ExternalControl");
    // The public pipetting member may have been replaced since construction, so its context is
    // renewed before it is written.
    if (!serializer->IsLoading())
        m_pipettingInfo.SetContext(SCRIPTMODEL_NS::contexts::kExternalControl);
    serializer->SerializeString("Name", &m_strName);
    serializer->SerializeString("Labware", &m_strLabware);
    serializer->SerializeBool("IsPositive", &m_bIsPositive);
    serializer->SerializeBool("IsOptional", &m_bIsOptional);
    serializer->SerializeDouble("Concentration", &m_dConcentration);
    serializer->SerializeBool("DistributeToAllOutputPlates", &m_bDistributeToAllOutputPlates);
    serializer->SerializeBool("SkipMiniInventoryScan", &m_bSkipMiniInventoryScan);
    serializer->SerializeObject("PipettingInfo", &m_pipettingInfo);
    return result;
}

bool CExternalControl::operator==(const CExternalControl& other) const
{
    return m_strName == other.m_strName && m_dConcentration == other.m_dConcentration
           && m_bIsOptional == other.m_bIsOptional && m_bIsPositive == other.m_bIsPositive
           && m_strLabware == other.m_strLabware
           && m_bDistributeToAllOutputPlates == other.m_bDistributeToAllOutputPlates
           && m_pipettingInfo == other.m_pipettingInfo && m_bSkipMiniInventoryScan == other.m_bSkipMiniInventoryScan;
}
