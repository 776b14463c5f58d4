#pragma once

#include "EModuleId.h"

#include <QString>

// The address of one slot of the deck: module, slot number and, when the slot
// is addressed by name, the slot name. Text form "<module>$<slot name>" or
// "<module>$#<slot number>"; "--" for the empty address (module 0).
class CSlotAddr
{
public:
    CSlotAddr() = default;
    CSlotAddr(int moduleId, int slotNumber);
    CSlotAddr(int moduleId, int slotNumber, const QString& slotName);
    // Parses the text form. A "#" form (its number as written: an optional "-"
    // and digits, no blank or "+") needs nothing else; a named form
    // resolves the name on the deck model. Anything that does not parse gives
    // the empty address, without a message.
    explicit CSlotAddr(const QString& text);

    int GetModuleId() const { return m_iModuleId; }
    int GetSlotNumber() const { return m_iSlotNumber; }
    const QString& GetSlotName() const { return m_strSlotName; }
    bool IsEmpty() const { return m_iModuleId == eModuleUndefined; }

    QString ToString() const;

    // Module and slot number decide; names are not compared.
    bool operator==(const CSlotAddr& other) const
    {
        return m_iModuleId == other.m_iModuleId && m_iSlotNumber == other.m_iSlotNumber;
    }
    bool operator!=(const CSlotAddr& other) const { return !(*this == other); }
    // Key order of maps keyed by slot address: module, then slot number.
    bool operator<(const CSlotAddr& other) const
    {
        return m_iModuleId != other.m_iModuleId ? m_iModuleId < other.m_iModuleId : m_iSlotNumber < other.m_iSlotNumber;
    }

private:
    int m_iModuleId = eModuleUndefined;
    int m_iSlotNumber = -1;
    QString m_strSlotName;
};
