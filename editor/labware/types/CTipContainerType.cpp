/*
 * Loads the values of a pipetting tip, checks them and copies them into the record for look-ups.
 * CTipTypeInfo::Assign reads the source through its getters and keeps no pointer to it, so a later
 * change to the source does not show in the record. Check is a separate step that neither
 * Serialize nor Assign runs.
 */
#include "CTipContainerType.h"

#include "core/xmlbinding/ISerializer.h"
#include "editor/labware/catalog/CatalogErrorHandler.h"

#include <cmath>

bool CTipContainerType::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(CatalogErrorHandler());
    CContainerType::Serialize(serializer);
    serializer->SerializeInt("Height", &m_iHeight);
    serializer->SerializeInt("LiquidCapacity", &m_iLiquidCapacity);
    serializer->SerializeInt("StackableLiquidCapacity", &m_iStackableLiquidCapacity);
    serializer->SerializeInt("TravelHeight", &m_iTravelHeight);
    serializer->SerializeInt("AdapterOffset", &m_iAdapterOffset);
    serializer->SerializeBool("FilterTip", &m_bFilterTip);
    serializer->SerializeInt("MaxLiquidCapacity", &m_iMaxLiquidCapacity);
    serializer->SerializeInt("PickDepth", &m_iPickDepth);
    return true;
}

bool CTipContainerType::Check(QString& errors) const
{
    bool valid = CheckIdentification(errors);
    // Equal capacities pass. The nominal value is rounded to a whole number first: 300.5 would
    // become 301, so a maximum of 300 is reported.
    if (m_iMaxLiquidCapacity < std::lround(GetLiquidCapacity(1).GetValue())) {
        errors += QStringLiteral("max. liquid capacity is less than nominal capacity - ");
        valid = false;
    }
    if (m_iTravelHeight > 0) {
        errors += QStringLiteral("TravelHeight must be less or equal 0 - ");
        return false;
    }
    return valid;
}

void CTipTypeInfo::Assign(const CTipContainerType& tipType)
{
    m_iAdapterOffset = tipType.GetAdapterOffset();
    m_bFilterTip = tipType.IsFilterTip();
    m_iMaxLiquidCapacity = tipType.GetMaxLiquidCapacity();
    m_iPickDepth = tipType.GetPickDepth();
    SetIdentification(tipType.GetIdentification());
    SetDescription(tipType.GetDescription());
    // The version argument is required by the interface; CTipContainerType itself ignores it.
    m_iHeight = tipType.GetHeight(1);
    m_iLiquidCapacity = static_cast<int>(std::lround(tipType.GetLiquidCapacity(1).GetValue()));
    m_iTravelHeight = tipType.GetTravelHeight(1);
}
