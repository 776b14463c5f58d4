/*
 * Parses and prints container addresses, leaving the slot part to CSlotAddr. Members are assigned
 * only once every part has parsed, so a failure leaves the empty address.
 */
#include "CContainerAddr.h"

#include "AddressNumber.h"

#include <QStringList>

CContainerAddr::CContainerAddr(int moduleId, int slotNumber, int positionNumber)
    : m_slotAddr(moduleId, slotNumber), m_iPositionNumber(positionNumber)
{}

CContainerAddr::CContainerAddr(const CSlotAddr& slot, int positionNumber)
    : m_slotAddr(slot), m_iPositionNumber(positionNumber)
{}

CContainerAddr::CContainerAddr(const CSlotAddr& slot, int positionNumber, const QString& positionName)
    : m_slotAddr(slot), m_iPositionNumber(positionNumber), m_strPositionName(positionName)
{}

CContainerAddr::CContainerAddr(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char('$'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (pieces.size() != 3)
        return;
    // The first two pieces are joined again for the slot parser: "Lysis$#2$#5" gives the slot
    // "Lysis$#2" and position 5.
    const CSlotAddr slot(pieces.at(0) + QLatin1Char('$') + pieces.at(1));
    if (slot.IsEmpty())
        return;
    const QString& position = pieces.at(2);
    // A leading "#" settles the form: if the number is bad, the text is not tried as a position
    // name.
    if (position.startsWith(QLatin1Char('#'))) {
        int number = -1;
        if (ParseAddressNumber(position.mid(1), number)) {
            m_slotAddr = slot;
            m_iPositionNumber = number;
        }
        return;
    }
    const int index = FindPositionIndex(slot, position);
    if (index >= 0) {
        m_slotAddr = slot;
        m_iPositionNumber = index;
        m_strPositionName = position;
    }
}

QString CContainerAddr::ToString() const
{
    // Only the slot decides this, so a position number set beside an empty slot is not printed.
    if (m_slotAddr.IsEmpty())
        return QStringLiteral("---");
    const QString position = m_strPositionName.isEmpty() ? QStringLiteral("#%1").arg(m_iPositionNumber)
                                                         : m_strPositionName;
    return m_slotAddr.ToString() + QLatin1Char('$') + position;
}
