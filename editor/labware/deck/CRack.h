#pragma once

#include "CContainerPosition.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "editor/labware/address/CDeckCoordinate.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CRackType;
class CReagentBoxRack;
class CSlot;
class CTipContainerType;
class CTipRack;

// A rack standing in a slot of the deck: the run-time instance of a rack
// type of the catalog, with one container position per position of the type.
class CRack : public CKTracerSupport
{
public:
    CRack() = default;
    CRack(const CRack&) = delete;
    CRack& operator=(const CRack&) = delete;

    const char* GetTracerCategory() const override { return "Inventory.Rack"; } // slot 1
    // Makes the positions of the catalog's rack type and places the
    // containers its positions name.
    virtual bool Init(const QString& rackTypeId); // slot 2
    // The identifications of the liquids on the rack; answers the type's position count.
    virtual int GetLiquidNames(QStringList& names) const;                       // slot 3
    virtual void SetSlot(CSlot* slot) { m_pSlot = slot; }                       // slot 4
    virtual void OnContainerAdded(const CContainerPosition& position);          // slot 5
    virtual void OnContainerRemoved(const CContainerPosition& position);        // slot 6
    virtual const CTipRack* AsTipRack() const { return nullptr; }               // slot 7
    virtual CTipRack* AsTipRack() { return nullptr; }                           // slot 8
    virtual const CReagentBoxRack* AsReagentBoxRack() const { return nullptr; } // slot 9
    virtual CReagentBoxRack* AsReagentBoxRack() { return nullptr; }             // slot 10
    virtual bool Dump(QStringList& lines) const;                                // slot 11

    // (0, 0, 0) without a slot; else the slot's position with z at the stack
    // top plus the rack type's height, corrected by the slot when asked.
    CDeckCoordinate GetPosition(bool applyModuleCorrection) const;
    // The position of the index, or null.
    CContainerPosition* GetContainerPosition(int index) const;
    int GetPositionIndex(const QString& name) const { return m_positionIndexByName.value(name, -1); }
    int GetPositionCount() const { return static_cast<int>(m_positions.size()); }
    QString GetTypeId() const;
    const CRackType* GetRackType() const { return m_pRackType; }
    CSlot* GetSlot() const { return m_pSlot; }
    int GetContainerCount() const { return m_iContainerCount; }

    // The smallest and largest volume and the lowest and highest liquid level
    // of the rack's liquid containers; false when none holds liquid.
    bool GetMaxMinVolume(double& minVolume, double& maxVolume, int& lowestLevel, int& highestLevel) const;
    bool HasLiquid() const;
    bool IsStackable() const;

protected:
    // Appends a position made from the type's position of the index; false for a name met before.
    bool AddPosition(int index, bool placeContainers);
    void SetRackType(const CRackType* rackType) { m_pRackType = rackType; }

private:
    QMap<QString, int> m_positionIndexByName;
    std::vector<std::unique_ptr<CContainerPosition>> m_positions;
    const CRackType* m_pRackType = nullptr;
    CSlot* m_pSlot = nullptr;
    QString m_strText;
    bool m_bFlag = false;
    int m_iContainerCount = 0;
};

// A reagent box: a rack that also loads the kit description table.
class CReagentBoxRack : public CRack
{
public:
    // One entry of the kit description table.
    class CZunPackIdentNrAndDescription : public ISerializedClass, public CKTracerSupport
    {
    public:
        const char* GetClassName() const override { return "ZunPackIdentNrAndDescription"; }
        bool Serialize(ISerializer* serializer) override;
        const char* GetTracerCategory() const override { return "Inventory.ReagentBoxRack"; }

        QString m_strIdentNr;
        QString m_strKitDescription;
    };

    // "ZunPackIdentNrToKitDescriptionTable.xml" (signed): kit descriptions by
    // ident number; an ident number read again is not added.
    class CZunPackIdentNrToDescriptionList : public ISerializedClass, public CKTracerSupport
    {
    public:
        const char* GetClassName() const override { return "ZunPackIdentNrToDescriptionList"; }
        bool Serialize(ISerializer* serializer) override;
        bool IsSigned() const override { return true; }
        const char* GetTracerCategory() const override { return "Inventory.ReagentBoxRack"; }

        // Up to the first invalid entry; an empty description becomes a placeholder.
        bool Validate();

        std::map<QString, CZunPackIdentNrAndDescription> m_entries;
    };

    const char* GetTracerCategory() const override { return "Inventory.ReagentBoxRack"; }
    bool Init(const QString& rackTypeId) override;
    const CReagentBoxRack* AsReagentBoxRack() const override { return this; }
    CReagentBoxRack* AsReagentBoxRack() override { return this; }
    bool Dump(QStringList& lines) const override;

    bool IsPierced() const { return m_bPierced; }
    void SetPiercingStatus(bool pierced) { m_bPierced = pierced; }
    const CZunPackIdentNrToDescriptionList& GetKitDescriptions() const { return m_kitDescriptions; }

private:
    bool LoadKitDescriptions(const QString& path);

    std::map<QString, QString> m_map;
    bool m_bPierced = false;
    QString m_strText1;
    QString m_strText2;
    int m_iValue1 = -1;
    int m_iValue2 = 0;
    CZunPackIdentNrToDescriptionList m_kitDescriptions;
};

// A rack of pipetting tips: keeps which tips are present and which rows the
// four pipetting channels reach.
class CTipRack : public CRack
{
public:
    // Tip racks have at most this many rows: one bit per row in a word per column.
    static constexpr int MaxRows = 32;

    const char* GetTracerCategory() const override { return "Inventory.TipRack"; }
    bool Init(const QString& rackTypeId) override;
    void SetSlot(CSlot* slot) override;
    void OnContainerAdded(const CContainerPosition& position) override;
    void OnContainerRemoved(const CContainerPosition& position) override;
    const CTipRack* AsTipRack() const override { return this; }
    CTipRack* AsTipRack() override { return this; }
    bool Dump(QStringList& lines) const override;
    // Places a tip on every position of the indexes.
    virtual bool Init(const QString& rackTypeId, const QList<int>& tipIndexes); // slot 12

    bool HasTip(int row, int column) const;
    int GetLastReachableRow() const { return m_iLastReachableRow; }
    int GetChannelsReachingFirstRow() const { return m_iChannelsReachingFirstRow; }
    const QString& GetTipTypeId() const { return m_strTipTypeId; }
    const CTipContainerType* GetTipType() const { return m_pTipType; }

private:
    void SetTipBit(const CContainerPosition& position, bool present);

    int m_iLastReachableRow = -1;
    int m_iChannelsReachingFirstRow = 0;
    std::vector<std::uint32_t> m_tipMap;
    QString m_strTipTypeId;
    const CTipContainerType* m_pTipType = nullptr;
    int m_iChannelCount = 0;
};
