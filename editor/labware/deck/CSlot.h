#pragma once

#include "editor/labware/address/CDeckCoordinate.h"
#include "editor/labware/address/CSlotAddr.h"
#include "platform/klog/CKTracerSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class CModule;
class CProcEvent;
class CRack;
class CRackType;

// What the step that fills the deck says about a slot.
struct SSlotDescription
{
    int number = -1;
    QString name;
    QString displayName;
    int group = 0;
    int kind = 1;
    bool hanging = false;
    bool stackDump = false;
    QString referencePointName;
    CDeckCoordinate offset;
    QStringList expectedRackTypeIds;
    bool transportFrameInstalled = false;
    // The tracer category of the slot.
    QByteArray tracerCategory = "Inventory.Slot";
};

// Where the cartridge handler grips on a slot.
class CCartridgeHandlerPosInfo
{
public:
    virtual ~CCartridgeHandlerPosInfo() = default;

    CDeckCoordinate m_position;
    int m_iGrip = 0;
    bool m_bShape = false;
};

// One place of a deck module that holds a stack of racks, bottom first.
class CSlot : public CKTracerSupport
{
public:
    // Kinds of slot with a meaning of their own.
    enum EKind
    {
        eKindReagentBox = 3,
        eKindGroupSixRacks = 4,
        eKindGroupSixTipRacks = 5,
        eKindRackStack = 7,
        eKindTransportFrame = 9,
    };
    // The group of slots that take tip racks as well as other racks.
    static constexpr int TipRackGroup = 6;

    CSlot(CModule* module, const SSlotDescription& description);
    ~CSlot() override;
    CSlot(const CSlot&) = delete;
    CSlot& operator=(const CSlot&) = delete;

    const char* GetTracerCategory() const override { return m_description.tracerCategory.constData(); }

    // The display name on a group 6 slot of kind 4 that has one, else the name.
    QString GetName() const;
    CSlotAddr GetSlotAddr() const;
    CRack* GetTopRack() const;
    const CRackType* GetTopRackType() const;
    int GetRackCount() const { return static_cast<int>(m_racks.size()); }
    CRack* GetRack(int index) const;
    QString GetTopRackTypeId() const;
    QString GetBottomRackTypeId() const;
    bool HasMixedRackTypes() const;

    CDeckCoordinate GetPosition(bool applyModuleCorrection) const;
    int GetStackHeight() const;
    int GetStackTopZ(bool applyModuleCorrection) const;
    // The module's correction of an absolute point by the slot's reference point.
    CDeckCoordinate AdjustPosition(const CDeckCoordinate& point) const;

    // Places a rack of the type on the slot; false, with the event set
    // (80009 unknown type, 80006 not expected), when it cannot.
    bool SetRack(const QString& rackTypeId, CProcEvent& event);
    QStringList GetExpectedRackTypes() const;
    void RemoveAllRacks();
    // Empties the slot and places its default rack, if it has one.
    bool ResetSlot();
    bool Dump(QStringList& lines) const;

    // Where the handler grips to pick count racks from the slot, or to put
    // count racks it carries onto the slot.
    bool GetCartridgeHandlerPosInfo(int count, bool fromHandler, CCartridgeHandlerPosInfo& info) const;
    // The grip depth for count racks from the top of the stack, or from its bottom.
    int GetGripDepthFromTop(int count) const;
    int GetGripDepthFromBottom(int count) const;

    CModule* GetModule() const { return m_pModule; }
    int GetNumber() const { return m_description.number; }
    int GetGroup() const { return m_description.group; }
    int GetKind() const { return m_iKind; }
    bool IsHanging() const { return m_description.hanging; }
    const QString& GetReferencePointName() const { return m_description.referencePointName; }
    const CDeckCoordinate& GetOffset() const { return m_description.offset; }
    bool IsTransportFrameInstalled() const { return m_description.transportFrameInstalled; }

private:
    friend class CDeckBuilder;

    // The height a rack adds on the rack below it.
    static int StackingHeight(const CRack& rack, const CRack* below);
    // A rack of the kind this slot takes, initialised from the rack type; null when that fails.
    std::unique_ptr<CRack> MakeRack(const QString& rackTypeId) const;
    // Puts an initialised rack on top of the stack.
    void PutOnTop(std::unique_ptr<CRack> rack);

    std::vector<std::unique_ptr<CRack>> m_racks;
    CModule* m_pModule;
    SSlotDescription m_description;
    int m_iKind;
    int m_iReagentBoxValue = 0;
    QString m_strReagentBoxText1;
    QString m_strReagentBoxText2;
};

// Default liquid identifications by key, used when racks are placed.
class CBarcodeManager : public CKTracerSupport
{
public:
    static CBarcodeManager& Instance();

    const char* GetTracerCategory() const override { return "Inventory.BarcodeManager"; }

    void AddEntry(const QString& key, const QString& liquidId) { m_entries.insert_or_assign(key, liquidId); }
    // The liquid identification of the key; false when it has none.
    bool FindLiquidId(const QString& key, QString& liquidId) const;
    void Clear() { m_entries.clear(); }

private:
    CBarcodeManager() = default;

    int m_iCounter = 0;
    std::map<QString, QString> m_entries;
};
