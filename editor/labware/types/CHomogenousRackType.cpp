/*
 * Reads and checks racks in which all positions share one container type. Serialize records in
 * m_eContainerKind which definition the file held, and GetContainerType and Check both branch on
 * that value. A rack has either a fixed container type or a list of compatible ones to choose
 * from, and Check rejects a fixed type combined with a list.
 */
#include "CHomogenousRackType.h"

#include "LabwareCheckTexts.h"
#include "core/xmlbinding/ISerializer.h"

#include <cmath>

bool CHomogenousRackType::Serialize(ISerializer* serializer)
{
    if (!serializer->IsLoading())
        return false;
    const bool result = CRackType::Serialize(serializer);
    serializer->SerializeInt("ContainerBaseHeight", &m_iContainerBaseHeight);
    if (serializer->SerializeObject("LiquidContainerType", &m_liquidContainerType))
        m_eContainerKind = eContainerKindLiquid;
    // Evaluated after the liquid type, so a tip definition wins if both are read. The capacity is
    // rounded first: -0.4 becomes 0 and counts as a normal tip, -0.5 becomes -1 and counts as
    // negative.
    if (serializer->SerializeObject("TipContainerType", &m_tipContainerType))
        m_eContainerKind = std::lround(m_tipContainerType.GetLiquidCapacity(1).GetValue()) < 0
                               ? eContainerKindTipNegativeCapacity
                               : eContainerKindTip;
    serializer->SerializeString("DefaultContainerTypeId", &m_strDefaultContainerTypeId);
    serializer->SerializeObject("CompatibleContainerTypeList", &m_compatibleContainerTypes);
    return result;
}

const CContainerType* CHomogenousRackType::GetContainerType() const
{
    switch (m_eContainerKind) {
    case eContainerKindLiquid: return &m_liquidContainerType;
    case eContainerKindTip: return &m_tipContainerType;
    // A tip with negative capacity also ends up here, so callers must expect null even though a
    // tip definition was read.
    default: return nullptr;
    }
}

bool CHomogenousRackType::Check(QString& errors)
{
    const bool result = CRackType::Check(errors);
    switch (m_eContainerKind) {
    // For this kind only the base check counts; neither the tip type nor the compatible list is
    // examined.
    case eContainerKindTipNegativeCapacity: return result;
    case eContainerKindNone:
        if (m_compatibleContainerTypes.IsEmpty()) {
            errors += QStringLiteral("ContainerType is missing - ");
            return false;
        }
        // The default is optional, but one that is given must be in the compatible list.
        if (m_strDefaultContainerTypeId.isEmpty())
            return result;
        if (!m_compatibleContainerTypes.Contains(m_strDefaultContainerTypeId)) {
            errors += LabwareCheckText::DefaultNotCompatible();
            return false;
        }
        return m_compatibleContainerTypes.Check(errors) && result;
    default:
        if (!m_compatibleContainerTypes.IsEmpty()) {
            errors += LabwareCheckText::Overdetermined();
            return false;
        }
        if (!result)
            return false;
        return m_eContainerKind == eContainerKindLiquid ? m_liquidContainerType.Check(errors)
                                                        : m_tipContainerType.Check(errors);
    }
}
