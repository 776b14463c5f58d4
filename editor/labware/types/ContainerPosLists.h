#pragma once

#include "CContainerPosOnRackType.h"
#include "CLiquidContainerType.h"
#include "LabwareEnums.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QString>

#include <vector>

// The listed positions of a heterogeneous rack type, in file order.
class CContainerPosOnRackTypeList : public ISerializedClass, public CKTracerSupport
{
public:
    const char* GetClassName() const override { return "ContainerPosOnRackTypeList"; }
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "Inventory.LabwareManager"; }

    // Each position's check, up to the first that fails; names must be unique.
    bool Check(QString& errors) const;

    QList<CContainerPosOnRackType> m_positions;
};

// Positions that share a barcode structure and an identification region.
class CContainerPosGroupOnRackType : public ISerializedClass, public CKTracerSupport
{
public:
    const char* GetClassName() const override { return "ContainerPosGroupOnRackType"; }
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "Inventory.LabwareManager"; }

    int GetBarcodeStructureTypeId() const { return m_eBarcodeStructureTypeId; }
    int GetIdRegionDimensionX() const { return m_iIdRegionDimensionX; }
    int GetIdRegionDimensionY() const { return m_iIdRegionDimensionY; }
    int GetIdRegionOffsetX() const { return m_iIdRegionOffsetX; }
    int GetIdRegionOffsetY() const { return m_iIdRegionOffsetY; }

    CContainerPosOnRackTypeList m_positions;

private:
    std::int32_t m_eBarcodeStructureTypeId = eBarcodeStructureUndefined;
    int m_iIdRegionDimensionX = -1;
    int m_iIdRegionDimensionY = -1;
    int m_iIdRegionOffsetX = -1;
    int m_iIdRegionOffsetY = -1;
};

class CContainerPosGroupOnRackTypeList : public ISerializedClass, public CKTracerSupport
{
public:
    const char* GetClassName() const override { return "ContainerPosGroupRackTypeList"; }
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "Inventory.LabwareManager"; }

    bool Check(QString& errors) const;

    QList<CContainerPosGroupOnRackType> m_groups;
};

// The liquid container types a heterogeneous rack type defines for its positions.
class CLiquidContainerTypeList : public ISerializedClass
{
public:
    const char* GetClassName() const override { return "ContainerTypeList"; }
    bool Serialize(ISerializer* serializer) override;

    // The first type of that identification, or null.
    const CLiquidContainerType* Find(const QString& identification) const;
    bool Check(QString& errors);

    // A vector: positions of the rack point at its elements, which must not move
    // when a copy of the list is changed.
    std::vector<CLiquidContainerType> m_types;
};
