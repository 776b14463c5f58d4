/*
 * Reads and writes the internal-control settings as nested XML elements: CICItemList holds a
 * CICTubeList, which holds the tubes. Each Serialize registers its own object as error handler and
 * then passes its fields by element name, so the same code serves loading and storing. List
 * elements go through LoadElement when reading and StoreElements when writing. Unreadable nodes
 * end up in one shared rule that refuses just the record's own element.
 */
#include "CICItemList.h"

#include "scriptmodel/BlankText.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"
#include "platform/klog/CKTracer.h"

#include <cstring>

namespace SCRIPTMODEL_NS
{
namespace
{
// The internal-control records refuse a node of their own element name and
// accept any other unreadable node silently.
bool HandleICNode(const CKTracer& tracer, const char* ownName, const char* name)
{
    // For a tube, an unreadable LabwareID gives true and the tube is kept, while ICTube itself is
    // traced and gives false.
    if (std::strcmp(name, ownName) != 0)
        return true;
    NodeTrace::CannotHandle(tracer, name);
    return false;
}
} // namespace

bool CICTube::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeString("LabwareID", &m_strLabwareID);
    serializer->SerializeInt("TotalVolumeCapacity", &m_nTotalVolumeCapacity);
    serializer->SerializeInt("AdditionalTubeDependingVolume", &m_nAdditionalTubeDependingVolume);
    return true;
}

bool CICTube::HandleNode(const char* name, const char* /*value*/)
{
    return HandleICNode(GetTracer(), "ICTube", name);
}

bool CICTubeList::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    ClaimBlankText(serializer);
    serializer->SerializeList("ICTube", this);
    return true;
}

bool CICTubeList::LoadElement(ISerializer* serializer, const char* className)
{
    if (!className || std::strcmp(className, "ICTube") != 0)
        return false;
    // The tube is filled as a local and appended only after it was read, so a failed read leaves
    // the list as it was.
    CICTube tube;
    if (!serializer->SerializeObject("ICTube", &tube))
        return false;
    m_tubes.push_back(tube);
    return true;
}

bool CICTubeList::StoreElements(ISerializer* serializer, const char* name)
{
    if (std::strcmp(name, "ICTube") != 0)
        return true;
    bool result = true;
    // The call stands before && result so that later tubes are still written after one has failed.
    for (CICTube& tube : m_tubes)
        result = serializer->SerializeObject("ICTube", &tube) && result;
    return result;
}

bool CICTubeList::HandleNode(const char* name, const char* /*value*/)
{
    return HandleICNode(GetTracer(), "ICTubeList", name);
}

bool CICItemList::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeObject("ICTubeList", &m_tubeList);
    serializer->SerializeDouble("CarrierRNAVolumePerSample", &m_dCarrierRNAVolumePerSample);
    serializer->SerializeDouble("AdditionalDispenseVolumePerTube", &m_dAdditionalDispenseVolumePerTube);
    return true;
}

bool CICItemList::HandleNode(const char* name, const char* /*value*/)
{
    return HandleICNode(GetTracer(), "ICItemList", name);
}

bool CICItemList::IsSet() const
{
    // Exact comparison works because 99999999.0 has an exact double representation. A volume of
    // 0.0 counts as set.
    return m_dCarrierRNAVolumePerSample != kUnset && m_dAdditionalDispenseVolumePerTube != kUnset
           && !m_tubeList.IsEmpty();
}
} // namespace SCRIPTMODEL_NS
