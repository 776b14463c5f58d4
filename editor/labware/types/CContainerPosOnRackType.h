/*
 * Describes one position on a rack type, as read from the labware data and completed by the rack.
 * The ids, offset and compatible list are serialized, while the container type pointer is set at
 * run time; Check then tests whether the two sides fit together.
 */
#pragma once

#include "CCompatibleContainerTypeList.h"
#include "LabwareEnums.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "editor/labware/address/CDeckCoordinate.h"

#include <QString>
#include <QStringList>

// A forward declaration is enough, since this header only stores and passes on a pointer.
class CContainerType;

// One container position of a rack type: its offset from the rack, its name
// and either a fixed container type or the container types it may take.
class CContainerPosOnRackType : public ISerializedClass
{
public:
    const char* GetClassName() const override { return "ContainerPosOnRackType"; }
    bool Serialize(ISerializer* serializer) override;

    CDeckCoordinate GetOffset() const { return CDeckCoordinate(m_iOffsetX, m_iOffsetY, m_iOffsetZ); }
    void SetOffset(const CDeckCoordinate& offset);
    const QString& GetPositionName() const { return m_strPositionName; }
    void SetPositionName(const QString& name) { m_strPositionName = name; }
    const QString& GetContainerTypeId() const { return m_strContainerTypeId; }
    const QString& GetDefaultContainerTypeId() const { return m_strDefaultContainerTypeId; }
    void SetDefaultContainerTypeId(const QString& id) { m_strDefaultContainerTypeId = id; }
    int GetBarcodeStructureTypeId() const { return m_eBarcodeStructureTypeId; }
    // The container type the rack gives this position (not owned), or null.
    const CContainerType* GetContainerType() const { return m_pContainerType; }
    // Leaves the container type id as it is. The object must outlive this position and its copies,
    // which share the pointer.
    void SetContainerType(const CContainerType* containerType) { m_pContainerType = containerType; }
    const CCompatibleContainerTypeList& GetCompatibleContainerTypes() const { return m_compatibleContainerTypes; }
    // Replaces the whole list with a copy, so later changes to the argument have no effect here.
    void SetCompatibleContainerTypes(const CCompatibleContainerTypeList& list) { m_compatibleContainerTypes = list; }
    QStringList GetCompatibleContainerTypeIds() const { return m_compatibleContainerTypes.GetContainerTypeIds(); }

    // Appends its messages to errors without clearing it, so one string can gather the results of
    // several checks.
    bool Check(QString& errors) const;

private:
    std::int32_t m_eBarcodeStructureTypeId = eBarcodeStructureUndefined;
    int m_iOffsetX = 0;
    int m_iOffsetY = 0;
    int m_iOffsetZ = 0;
    QString m_strPositionName;
    // Kept apart from the pointer below: after loading, the id may be set while the pointer is
    // still null.
    QString m_strContainerTypeId;
    QString m_strDefaultContainerTypeId;
    const CContainerType* m_pContainerType = nullptr;
    CCompatibleContainerTypeList m_compatibleContainerTypes;
};
