#pragma once

#include "CSlotAddr.h"

#include <QString>

// The address of one container position on the deck: the slot address and
// the position on the rack standing in that slot, by number and, when it is
// addressed by name, by name. Text form "<slot address>$<position name>" or
// "<slot address>$#<position number>"; "---" for the empty address.
class CContainerAddr
{
public:
    CContainerAddr() = default;
    CContainerAddr(int moduleId, int slotNumber, int positionNumber);
    CContainerAddr(const CSlotAddr& slot, int positionNumber);
    CContainerAddr(const CSlotAddr& slot, int positionNumber, const QString& positionName);
    // Parses the text form. The "#" forms need nothing else (their numbers
    // as written: an optional "-" and digits, no blank or "+"); slot and
    // position names resolve on the deck model. Anything that does not parse
    // gives the empty address, without a message.
    explicit CContainerAddr(const QString& text);
    CContainerAddr(const CContainerAddr&) = default;
    CContainerAddr& operator=(const CContainerAddr&) = default;
    virtual ~CContainerAddr() = default;

    const CSlotAddr& GetSlotAddr() const { return m_slotAddr; }
    int GetModuleId() const { return m_slotAddr.GetModuleId(); }
    int GetSlotNumber() const { return m_slotAddr.GetSlotNumber(); }
    int GetPositionNumber() const { return m_iPositionNumber; }
    const QString& GetPositionName() const { return m_strPositionName; }
    bool IsEmpty() const { return m_slotAddr.IsEmpty(); }

    QString ToString() const;

    // Slot addresses (module and slot number) and position numbers decide;
    // names are not compared.
    bool operator==(const CContainerAddr& other) const
    {
        return m_slotAddr == other.m_slotAddr && m_iPositionNumber == other.m_iPositionNumber;
    }
    bool operator!=(const CContainerAddr& other) const { return !(*this == other); }

    // The index of the position named so on the rack type given by its
    // identifier, or, without one, on the topmost rack standing in the slot;
    // -1 when the slot, the rack (type) or the name is unknown.
    static int FindPositionIndex(const CSlotAddr& slot, const QString& positionName,
                                 const QString& rackTypeId = QString());

private:
    CSlotAddr m_slotAddr;
    int m_iPositionNumber = -1;
    QString m_strPositionName;
};
