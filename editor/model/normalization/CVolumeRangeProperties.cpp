/*
 * Reads and writes one volume range, an upper volume with the pipetting used up to it, through a
 * single Serialize for both directions. The pipetting parameters get the dilution buffer context
 * at construction and again before each write, so they are written under it whatever was set in
 * between.
 */
#include "editor/model/normalization/CVolumeRangeProperties.h"

#include "scriptmodel/parameters/CommandContexts.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"

CVolumeRangeProperties::CVolumeRangeProperties()
{
    m_pipettingInfo.SetContext(SCRIPTMODEL_NS::contexts::kDilutionBuffer);
}

CVolumeRangeProperties::CVolumeRangeProperties(const CVolumeRangeProperties& other)
    : ISerializedClass(other)
    , CKTracerSupport(other)
    , ILoaderErrorHandler(other)
    , m_dMaxVolume(other.m_dMaxVolume)
    , m_pipettingInfo(other.m_pipettingInfo)
{}

CVolumeRangeProperties& CVolumeRangeProperties::operator=(const CVolumeRangeProperties& other)
{
    // Only the two members are taken over; the base class parts of the target stay as they are.
    if (this != &other) {
        m_dMaxVolume = other.m_dMaxVolume;
        m_pipettingInfo = other.m_pipettingInfo;
    }
    return *this;
}

bool CVolumeRangeProperties::Serialize(ISerializer* serializer)
{
    // Set before the first item, so that a node MaxVolume cannot read already reaches HandleNode.
    serializer->SetErrorHandler(this);
    serializer->SerializeDouble("MaxVolume", &m_dMaxVolume);
    if (!serializer->IsLoading())
        m_pipettingInfo.SetContext(SCRIPTMODEL_NS::contexts::kDilutionBuffer);
    serializer->SerializeObject("PipettingInfo", &m_pipettingInfo);
    return true;
}

bool CVolumeRangeProperties::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}
