/*
 * Converts slot addresses between text and numbers, using the module table for the first piece
 * and, for named slots, the deck lookup for the second.
 */
#include "CSlotAddr.h"

#include "AddressNumber.h"
#include "DeckLookup.h"

#include <QStringList>

CSlotAddr::CSlotAddr(int moduleId, int slotNumber) : m_iModuleId(moduleId), m_iSlotNumber(slotNumber) {}

CSlotAddr::CSlotAddr(int moduleId, int slotNumber, const QString& slotName)
    : m_iModuleId(moduleId), m_iSlotNumber(slotNumber), m_strSlotName(slotName)
{}

CSlotAddr::CSlotAddr(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char('$'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (pieces.size() != 2)
        return;
    const EModuleId moduleId = ModuleIdFromName(pieces.at(0));
    // Covers unknown module names and the text "undefined" alike, since both give module 0.
    if (moduleId == eModuleUndefined)
        return;
    const QString& slot = pieces.at(1);
    // "lysis$#3" gives module 5 and slot 3 without a deck lookup, and prints as "Lysis$#3" because
    // module names are matched regardless of case.
    if (slot.startsWith(QLatin1Char('#'))) {
        int number = -1;
        if (ParseAddressNumber(slot.mid(1), number)) {
            m_iModuleId = moduleId;
            m_iSlotNumber = number;
        }
        return;
    }
    int number = -1;
    if (DeckLookup::FindSlotNumber(moduleId, slot, number)) {
        m_iModuleId = moduleId;
        m_iSlotNumber = number;
        m_strSlotName = slot;
    }
}

QString CSlotAddr::ToString() const
{
    // Module 0 prints as empty whatever the slot number is.
    if (m_iModuleId == eModuleUndefined)
        return QStringLiteral("--");
    const QString slot = m_strSlotName.isEmpty() ? QStringLiteral("#%1").arg(m_iSlotNumber) : m_strSlotName;
    return ModuleName(m_iModuleId) + QLatin1Char('$') + slot;
}
