/*
 * Serializes one rack position and checks that its container type settings agree. Loading fills in
 * ids and the compatible list but not the container type pointer, so Check sees a fixed type only
 * after SetContainerType was called.
 */
#include "CContainerPosOnRackType.h"

#include "CContainerType.h"
#include "LabwareCheckTexts.h"
#include "core/xmlbinding/ISerializer.h"

bool CContainerPosOnRackType::Serialize(ISerializer* serializer)
{
    SerializeLabwareEnumText(serializer, "BarcodeStructureTypeId", m_eBarcodeStructureTypeId,
                             BarcodeStructureTypeTexts(), eBarcodeStructureUndefined);
    serializer->SerializeInt("OffsetX", &m_iOffsetX);
    serializer->SerializeInt("OffsetY", &m_iOffsetY);
    serializer->SerializeInt("OffsetZ", &m_iOffsetZ);
    serializer->SerializeString("PositionName", &m_strPositionName);
    serializer->SerializeString("ContainerTypeId", &m_strContainerTypeId);
    serializer->SerializeString("DefaultContainerTypeId", &m_strDefaultContainerTypeId);
    serializer->SerializeObject("CompatibleContainerTypeList", &m_compatibleContainerTypes);
    return true;
}

void CContainerPosOnRackType::SetOffset(const CDeckCoordinate& offset)
{
    m_iOffsetX = offset.GetX();
    m_iOffsetY = offset.GetY();
    m_iOffsetZ = offset.GetZ();
}

bool CContainerPosOnRackType::Check(QString& errors) const
{
    bool valid = true;
    // A fixed type excludes a compatible list; having both is reported even if the type's own
    // check passed.
    if (m_pContainerType) {
        valid = m_pContainerType->CheckIdentification(errors);
        if (!m_compatibleContainerTypes.IsEmpty()) {
            errors += LabwareCheckText::Overdetermined();
            valid = false;
        }
    } else if (!m_strDefaultContainerTypeId.isEmpty()) {
        // Without a fixed type, a default must be one of the compatible types. An empty default
        // skips this test, even if the list has entries.
        if (m_compatibleContainerTypes.Contains(m_strDefaultContainerTypeId)) {
            valid = m_compatibleContainerTypes.Check(errors);
        } else {
            errors += LabwareCheckText::DefaultNotCompatible();
            valid = false;
        }
    }
    // Runs whatever the result so far, so a name such as "A#1" adds its message to those already
    // collected.
    if (m_strPositionName.contains(QLatin1Char('#')) || m_strPositionName.contains(QLatin1Char('$'))) {
        errors += QStringLiteral("invalid position name '%1' containing $ or # - ").arg(m_strPositionName);
        return false;
    }
    return valid;
}
