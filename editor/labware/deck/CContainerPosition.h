#pragma once

#include "CContainer.h"
#include "editor/labware/address/CContainerAddr.h"
#include "editor/labware/address/CDeckCoordinate.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QStringList>

#include <memory>

class CContainerType;
class CRack;

// One position of a rack on the deck, which may hold a container.
class CContainerPosition : public CKTracerSupport
{
public:
    CContainerPosition(const CDeckCoordinate& offset, const QString& name, CRack* rack, int index);
    // Copies hold their own deep copy of the container.
    CContainerPosition(const CContainerPosition& other);
    CContainerPosition& operator=(const CContainerPosition& other);
    ~CContainerPosition() override;

    const char* GetTracerCategory() const override { return "Inventory.ContainerPosition"; }

    // The rack's position plus this position's offset (z counted downward)
    // and extra offset; corrected by the slot's reference point when asked.
    CDeckCoordinate GetAbsolutePosition(bool applyModuleCorrection) const;
    // Replaces the container by a new empty one of the type (a liquid
    // container or a tip) and tells the rack; false without a type.
    bool SetContainerOfType(const CContainerType* containerType);
    CContainerAddr GetContainerAddr() const;
    bool Dump(QStringList& lines) const;

    CContainer* GetContainer() const { return m_pContainer.get(); }
    const CDeckCoordinate& GetOffset() const { return m_offset; }
    const CDeckCoordinate& GetExtraOffset() const { return m_extraOffset; }
    void SetExtraOffset(const CDeckCoordinate& offset) { m_extraOffset = offset; }
    const QString& GetName() const { return m_strName; }
    CRack* GetRack() const { return m_pRack; }
    int GetIndex() const { return m_iIndex; }

private:
    CDeckCoordinate m_offset;
    CDeckCoordinate m_extraOffset;
    QString m_strName;
    CRack* m_pRack;
    std::unique_ptr<CContainer> m_pContainer;
    int m_iIndex;
};
