#pragma once

#include "core/xmlbinding/ISerializedClass.h"

#include <QString>
#include <QStringList>

#include <map>

class CSlotAddr;

// A custom assignment file (signed): the further slots a rack type may stand
// in, each with its own mounting.
class CCustomRackToSlotAssignments : public ISerializedClass
{
public:
    class CAssignedSlot : public ISerializedClass
    {
    public:
        const char* GetClassName() const override { return "AssignedSlot"; }
        bool Serialize(ISerializer* serializer) override;

        const QString& GetSlotAddr() const { return m_strSlotAddr; }
        bool IsHanging() const { return m_bIsHanging; }
        int GetOffsetZ() const { return m_iOffsetZ; }

    private:
        QString m_strSlotAddr;
        // A slot that lacks them stands on the slot without offset.
        bool m_bIsHanging = false;
        int m_iOffsetZ = 0;
    };

    // By slot address text, ascending; the first entry of a slot stays.
    class CAssignedSlotsList : public ISerializedClass
    {
    public:
        const char* GetClassName() const override { return "AssignedSlotsList"; }
        bool Serialize(ISerializer* serializer) override;

        std::map<QString, CAssignedSlot> m_slots;
    };

    const char* GetClassName() const override { return "CustomRackToSlotAssignments"; }
    bool Serialize(ISerializer* serializer) override;
    bool IsSigned() const override { return true; }

    const QString& GetRackTypeId() const { return m_strRackTypeId; }
    QStringList GetAssignedSlotAddrs() const;
    // The mounting in the slot; false (outputs untouched) for a slot not assigned.
    bool GetAssignedSlot(const CSlotAddr& slot, bool& isHanging, int& offsetZ) const;

private:
    QString m_strRackTypeId;
    CAssignedSlotsList m_assignedSlots;
};
