/*
 * Reads and writes the map through one Serialize, where the serializer tells the direction.
 * Serialize registers the map as error handler and passes it to SerializeList, for which
 * LoadElement and StoreElements handle the entries. An entry passes through a temporary
 * CConcentrationMapEntry, since the map holds plain pairs of id and value.
 */
#include "CConcentrationMap.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"
#include "platform/klog/CKTracer.h"

#include <cstring>

namespace
{
const char* const EntryElement = "ConcentrationMapEntry";
}

bool CConcentrationMap::CConcentrationMapEntry::Serialize(ISerializer* serializer)
{
    const bool id = serializer->SerializeString("SampleId", &m_strSampleId);
    const bool concentration = serializer->SerializeDouble("Concentration", &m_dConcentration);
    // A loading call may match just one of the two elements, so one success is enough; on storing
    // both have to be written.
    return serializer->IsLoading() ? id || concentration : id && concentration;
}

bool CConcentrationMap::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    bool version = false;
    if (serializer->IsLoading()) {
        version = serializer->SerializeInt("SerializeVersion", &m_nLoadedVersion);
    } else {
        // The software version is written, not the loaded one: a map loaded with version 0 is
        // stored with 1.
        int written = m_nSoftwareVersion;
        version = serializer->SerializeInt("SerializeVersion", &written);
    }
    const bool entries = serializer->SerializeList(EntryElement, this);
    return version || entries;
}

bool CConcentrationMap::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}

bool CConcentrationMap::LoadElement(ISerializer* serializer, const char*)
{
    CConcentrationMapEntry entry;
    if (!serializer->SerializeObject(EntryElement, &entry))
        return false;
    // Ids that differ only in case count as double: after S1, an entry s1 fails and the value of
    // S1 stays.
    if (Contains(entry.m_strSampleId)) {
        GetTracer().Error("In concentration data file found double SampleId '%s'",
                          CKTracer::Printable(entry.m_strSampleId).constData());
        return false;
    }
    m_concentrations.emplace(entry.m_strSampleId, entry.m_dConcentration);
    return true;
}

bool CConcentrationMap::StoreElements(ISerializer* serializer, const char* name)
{
    if (std::strcmp(name, EntryElement) != 0)
        return true;
    bool result = true;
    for (const auto& [sampleId, concentration] : m_concentrations) {
        CConcentrationMapEntry entry;
        entry.m_strSampleId = sampleId;
        entry.m_dConcentration = concentration;
        // The call stands before && result, so entries after a failed one are still written.
        result = serializer->SerializeObject(EntryElement, &entry) && result;
    }
    return result;
}

void CConcentrationMap::SetConcentration(const QString& sampleId, double value)
{
    if (sampleId.isEmpty())
        return;
    m_concentrations.insert_or_assign(sampleId, value);
}

double CConcentrationMap::GetConcentration(const QString& sampleId) const
{
    const auto it = m_concentrations.find(sampleId);
    return it == m_concentrations.end() ? NO_CONCENTRATION : it->second;
}
