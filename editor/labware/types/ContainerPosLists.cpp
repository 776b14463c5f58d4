/*
 * Reads, writes and checks the lists of a rack type: container positions, groups of positions and
 * liquid container types. Loading takes one element per call into a fresh local object and appends
 * it, while writing passes out the whole list. The checks go down from list to element and end at
 * the first failure.
 */
#include "ContainerPosLists.h"

#include "core/xmlbinding/ISerializer.h"
#include "editor/labware/catalog/CatalogErrorHandler.h"

#include <QSet>

bool CContainerPosOnRackTypeList::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(CatalogErrorHandler());
    if (!serializer->IsLoading()) {
        for (CContainerPosOnRackType& position : m_positions)
            serializer->SerializeObject("ContainerPosOnRackType", &position);
        return true;
    }
    CContainerPosOnRackType position;
    // The result tells whether a position was read, unlike the group list below, which answers
    // true either way.
    if (!serializer->SerializeObject("ContainerPosOnRackType", &position))
        return false;
    m_positions.append(position);
    return true;
}

bool CContainerPosOnRackTypeList::Check(QString& errors) const
{
    // The set belongs to this one call, so names must be unique within a list, and two groups may
    // use the same name. The comparison is exact: "A1" and "a1" are different names.
    QSet<QString> names;
    for (const CContainerPosOnRackType& position : m_positions) {
        if (!position.Check(errors))
            return false;
        if (names.contains(position.GetPositionName())) {
            errors = QStringLiteral("The following container position name is not unique: ")
                     + position.GetPositionName();
            return false;
        }
        names.insert(position.GetPositionName());
    }
    return true;
}

bool CContainerPosGroupOnRackType::Serialize(ISerializer* serializer)
{
    // An unrecognized barcode text that was read becomes eBarcodeStructureUndefined and does not
    // stop the remaining values from being processed.
    SerializeLabwareEnumText(serializer, "BarcodeStructureTypeId", m_eBarcodeStructureTypeId,
                             BarcodeStructureTypeTexts(), eBarcodeStructureUndefined);
    serializer->SerializeInt("IdRegionDimensionX", &m_iIdRegionDimensionX);
    serializer->SerializeInt("IdRegionDimensionY", &m_iIdRegionDimensionY);
    serializer->SerializeInt("IdRegionOffsetX", &m_iIdRegionOffsetX);
    serializer->SerializeInt("IdRegionOffsetY", &m_iIdRegionOffsetY);
    serializer->SerializeObject("ContainerPosOnRackTypeList", &m_positions);
    return true;
}

bool CContainerPosGroupOnRackTypeList::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(CatalogErrorHandler());
    if (!serializer->IsLoading()) {
        for (CContainerPosGroupOnRackType& group : m_groups)
            serializer->SerializeObject("ContainerPosGroupOnRackType", &group);
        return true;
    }
    CContainerPosGroupOnRackType group;
    if (serializer->SerializeObject("ContainerPosGroupOnRackType", &group))
        m_groups.append(group);
    return true;
}

bool CContainerPosGroupOnRackTypeList::Check(QString& errors) const
{
    // Checks the positions of each group separately; an empty list passes.
    for (const CContainerPosGroupOnRackType& group : m_groups)
        if (!group.m_positions.Check(errors))
            return false;
    return true;
}

bool CLiquidContainerTypeList::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(CatalogErrorHandler());
    if (!serializer->IsLoading()) {
        for (CLiquidContainerType& type : m_types)
            serializer->SerializeObject("LiquidContainerType", &type);
        return true;
    }
    CLiquidContainerType type;
    if (!serializer->SerializeObject("LiquidContainerType", &type))
        return false;
    // Appending to the vector can move its elements, so pointers obtained from Find must be taken
    // after loading has finished.
    m_types.push_back(type);
    return true;
}

const CLiquidContainerType* CLiquidContainerTypeList::Find(const QString& identification) const
{
    // A linear search in list order: if an identification occurs twice, the earlier type is
    // returned. The pointer refers to the element inside m_types and lives no longer than the
    // list.
    for (const CLiquidContainerType& type : m_types)
        if (type.GetIdentification() == identification)
            return &type;
    return nullptr;
}

bool CLiquidContainerTypeList::Check(QString& errors)
{
    for (CLiquidContainerType& type : m_types)
        if (!type.Check(errors))
            return false;
    return true;
}
