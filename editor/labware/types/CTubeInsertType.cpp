/*
 * Loads, saves and merges tube inserts together with the containers they take and the racks they
 * are used in. The container list is a map keyed by type id, so duplicates are refused, while the
 * rack list is a plain string list. Both lists write all their entries in one Serialize call but
 * read at most one per call. Check and Merge work on the loaded data and are not called by
 * Serialize.
 */
#include "CTubeInsertType.h"

#include "core/xmlbinding/ISerializer.h"
#include "editor/labware/catalog/CatalogErrorHandler.h"

bool CTubeInsertType::CAssociatedContainerType::Serialize(ISerializer* serializer)
{
    serializer->SerializeString("ContainerTypeId", &m_strContainerTypeId);
    serializer->SerializeInt("DisplacementOffsetX", &m_iDisplacementOffsetX);
    serializer->SerializeInt("DisplacementOffsetY", &m_iDisplacementOffsetY);
    serializer->SerializeInt("DisplacementOffsetZ", &m_iDisplacementOffsetZ);
    return true;
}

bool CTubeInsertType::CAssociatedContainerTypeList::Serialize(ISerializer* serializer)
{
    if (!serializer->IsLoading()) {
        for (auto& [id, entry] : m_entries)
            serializer->SerializeObject("AssociatedContainerType", &entry);
        return true;
    }
    CAssociatedContainerType entry;
    // The key comes from the entry just read. For a repeated id emplace changes nothing, and the
    // later entry is dropped without an error.
    if (serializer->SerializeObject("AssociatedContainerType", &entry))
        m_entries.emplace(entry.GetContainerTypeId(), entry);
    return true;
}

bool CTubeInsertType::CAssociatedContainerTypeList::GetAssociatedContainerType(const QString& id,
                                                                               CAssociatedContainerType& entry) const
{
    // The caller gets a copy, so changes to it do not reach the list; for an unknown id entry
    // stays untouched.
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return false;
    entry = it->second;
    return true;
}

bool CTubeInsertType::CAssociatedContainerTypeList::AddAssociatedContainerType(const QString& id,
                                                                               const CAssociatedContainerType& entry)
{
    // The flag from emplace is false when the id is already there; Merge depends on this to notice
    // overlaps.
    return m_entries.emplace(id, entry).second;
}

QStringList CTubeInsertType::CAssociatedContainerTypeList::GetIds() const
{
    QStringList ids;
    for (const auto& [id, entry] : m_entries)
        ids << id;
    return ids;
}

bool CTubeInsertType::CAssociatedRackTypeList::Serialize(ISerializer* serializer)
{
    if (!serializer->IsLoading()) {
        for (QString& id : m_rackTypeIds)
            serializer->SerializeString("RackTypeId", &id);
        return true;
    }
    QString id;
    if (serializer->SerializeString("RackTypeId", &id))
        m_rackTypeIds << id;
    return true;
}

bool CTubeInsertType::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(CatalogErrorHandler());
    serializer->SerializeString("Identification", &m_strIdentification);
    serializer->SerializeString("Description", &m_strDescription);
    serializer->SerializeInt("Diameter", &m_iDiameter);
    serializer->SerializeString("DefaultContainerTypeId", &m_strDefaultContainerTypeId);
    serializer->SerializeObject("AssociatedContainerTypeList", &m_associatedContainerTypes);
    serializer->SerializeObject("AssociatedRackTypeList", &m_associatedRackTypes);
    return true;
}

bool CTubeInsertType::Check(QString& errors) const
{
    if (m_strDefaultContainerTypeId.isEmpty() || m_associatedContainerTypes.Contains(m_strDefaultContainerTypeId))
        return true;
    errors += QStringLiteral("The configured default container type does not belong to the list of associated "
                             "container types.");
    return false;
}

// Identification, description, diameter and rack types of this insert stay as they are.
bool CTubeInsertType::Merge(const CTubeInsertType& other)
{
    if (m_strDefaultContainerTypeId.isEmpty())
        m_strDefaultContainerTypeId = other.m_strDefaultContainerTypeId;
    // Ids come in ascending order, and the first one already present ends the merge. Merging A and
    // B into a list that holds B adds A, then returns false; A and a default taken over above
    // remain.
    for (const QString& id : other.GetAssociatedContainerTypeIds()) {
        CAssociatedContainerType entry;
        if (!other.m_associatedContainerTypes.GetAssociatedContainerType(id, entry)
            || !m_associatedContainerTypes.AddAssociatedContainerType(id, entry))
            return false;
    }
    return true;
}
