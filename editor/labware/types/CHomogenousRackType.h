#pragma once

#include "CCompatibleContainerTypeList.h"
#include "CLiquidContainerType.h"
#include "CRackType.h"
#include "CTipContainerType.h"

// A rack type whose positions all take one container type: a fixed liquid or
// tip container type, or a choice among compatible container types. Read
// from labware files only; writing is refused.
class CHomogenousRackType : public CRackType
{
public:
    // Which container type the file gave.
    enum EContainerKind : std::int32_t
    {
        eContainerKindNone = 0,
        eContainerKindLiquid = 1,
        eContainerKindTip = 2,
        eContainerKindTipNegativeCapacity = 3,
    };

    bool Serialize(ISerializer* serializer) override;

    bool IsHomogenous() const override { return true; }
    bool HasSelectableContainerTypes() const override { return !m_compatibleContainerTypes.IsEmpty(); }
    bool IsCompatibleContainerType(const QString& containerTypeId) const override
    {
        return m_compatibleContainerTypes.Contains(containerTypeId);
    }
    bool Check(QString& errors) override;

    // The liquid container type for kind 1, the tip container type for kind 2, else null.
    const CContainerType* GetContainerType() const;
    int GetContainerKind() const { return m_eContainerKind; }
    int GetContainerBaseHeight() const { return m_iContainerBaseHeight; }
    const QString& GetDefaultContainerTypeId() const { return m_strDefaultContainerTypeId; }
    const CCompatibleContainerTypeList& GetCompatibleContainerTypes() const { return m_compatibleContainerTypes; }

private:
    int m_iContainerBaseHeight = 0;
    CLiquidContainerType m_liquidContainerType;
    CTipContainerType m_tipContainerType;
    std::int32_t m_eContainerKind = eContainerKindNone;
    QString m_strDefaultContainerTypeId;
    CCompatibleContainerTypeList m_compatibleContainerTypes;
};
