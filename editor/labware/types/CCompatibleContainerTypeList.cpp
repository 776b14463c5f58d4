/*
 * Loads, saves and looks up the container types a rack position may take, held in a map whose key
 * repeats the id stored in the entry. Saving writes the entries in key order, and loading adds at
 * most one per call.
 */
#include "CCompatibleContainerTypeList.h"

#include "core/xmlbinding/ISerializer.h"

bool CCompatibleContainerType::Serialize(ISerializer* serializer)
{
    serializer->SerializeString("ContainerTypeId", &m_strContainerTypeId);
    serializer->SerializeInt("DisplacementX", &m_iDisplacementX);
    serializer->SerializeInt("DisplacementY", &m_iDisplacementY);
    serializer->SerializeInt("DisplacementZ", &m_iDisplacementZ);
    return true;
}

bool CCompatibleContainerTypeList::Serialize(ISerializer* serializer)
{
    if (!serializer->IsLoading()) {
        for (auto& [id, entry] : m_entries)
            serializer->SerializeObject("CompatibleContainerType", &entry);
        return true;
    }
    CCompatibleContainerType entry;
    // The entry must be read before it is stored, because its id becomes the key; emplace leaves
    // an existing entry with that id alone.
    if (serializer->SerializeObject("CompatibleContainerType", &entry))
        m_entries.emplace(entry.GetContainerTypeId(), entry);
    return true;
}

bool CCompatibleContainerTypeList::GetDisplacement(const QString& containerTypeId, CDeckCoordinate& displacement) const
{
    const auto it = m_entries.find(containerTypeId);
    // The caller's displacement keeps its old value here.
    if (it == m_entries.end())
        return false;
    displacement = it->second.GetDisplacement();
    return true;
}

QStringList CCompatibleContainerTypeList::GetContainerTypeIds() const
{
    QStringList ids;
    for (const auto& [id, entry] : m_entries)
        ids << id;
    return ids;
}

bool CCompatibleContainerTypeList::Check(QString& /*errors*/) const
{
    return true;
}
