#pragma once

#include "CContainerType.h"

// A pipetting tip. Its values do not depend on a data version.
class CTipContainerType : public CContainerType
{
public:
    const char* GetClassName() const override { return "TipContainerType"; }
    bool Serialize(ISerializer* serializer) override;

    int GetHeight(int /*version*/) const override { return m_iHeight; }
    CVolume GetLiquidCapacity(int /*version*/) const override { return CVolume(m_iLiquidCapacity); }
    CVolume GetStackableLiquidCapacity(int /*version*/) const override { return CVolume(m_iStackableLiquidCapacity); }
    int GetTravelHeight(int /*version*/) const override { return m_iTravelHeight; }
    bool IsLiquidContainerType() const override { return false; }
    const CTipContainerType* AsTipContainerType() const override { return this; }

    int GetAdapterOffset() const { return m_iAdapterOffset; }
    bool IsFilterTip() const { return m_bFilterTip; }
    int GetMaxLiquidCapacity() const { return m_iMaxLiquidCapacity; }
    int GetPickDepth() const { return m_iPickDepth; }

    bool Check(QString& errors) const;

protected:
    int m_iHeight = 0;
    int m_iLiquidCapacity = 0;
    int m_iStackableLiquidCapacity = 0;
    int m_iTravelHeight = 0;
    int m_iAdapterOffset = 0;
    bool m_bFilterTip = false;
    int m_iMaxLiquidCapacity = 0;
    int m_iPickDepth = 0;
};

// The values of a tip type as the catalog's tip look-ups hand them out.
class CTipTypeInfo : public CTipContainerType
{
public:
    // Takes the tip values of the type; its height, liquid capacity (rounded)
    // and travel height as those of data version 1.
    void Assign(const CTipContainerType& tipType);
};
