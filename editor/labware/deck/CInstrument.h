#pragma once

#include "DeckRecords.h"
#include "InstrumentConfigRecords.h"
#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "editor/labware/address/CContainerAddr.h"
#include "editor/labware/address/CSlotAddr.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class CContainer;
class CContainerType;
class CContainerPosition;
class CLiquidContainer;
class CModule;
class CProcEvent;
class CRackType;
class CSlot;

// The model of the instrument deck: its modules and their slots, the racks
// in the slots, the containers on the racks and the liquids in them, and the
// pipetting arm with its working area and critical zones. One per process,
// made on first use; used on one thread. Nothing in the suite fills it but
// the deck builder; on an unfilled deck every look-up answers through its
// failure path.
class CInstrument : public CKTracerSupport, public ILoaderErrorHandler
{
public:
    static CInstrument& GetInstance();

    const char* GetTracerCategory() const override { return "Inventory.Instrument"; }                    // 1
    virtual bool GetSlotAddresses(const QString& placeName, QStringList& slotAddrs, int maxCount) const; // 2
    virtual bool GetPickCartridges(const QList<CSlotAddr>& sourceSlots, bool allowStackable,
                                   CCartridgeCluster& cluster) const;                                          // 3
    virtual bool GetPutCartridges(const QList<CSlotAddr>& destinationSlots, CCartridgeCluster& cluster) const; // 4
    virtual bool GetContainerPosInfo(const CContainerAddr& address, CContainerPosInfo& info) const;            // 5
    virtual bool GetMinExtractorVolume(double& volume) const;                                                  // 6
    virtual bool GetContainerInfo(const CContainerAddr& address, CContainerInfo& info) const;                  // 7
    virtual bool GetTipInfo(const CContainerAddr& address, CTipInfo& info) const;                              // 8
    virtual bool GetCriticalZoneParkingPosition(int tool, const QPoint& position, bool& inZone,
                                                QPoint& parking) const; // 9
    virtual bool SetLiquid(const CContainerAddr& address, const QString& identification, const CVolume& volume,
                           bool isSample); // 10
    virtual bool SetReagentLiquid(const CContainerAddr& address, const QString& identification, const CVolume& volume,
                                  const CLiquidLLDParameters* parameters); // 11
    virtual bool AddLiquid(const CContainerAddr& address, const QString& identification, bool replace,
                           const CVolume& volume);                                                      // 12
    virtual bool SetLiquidLevel(const CContainerAddr& address, int level);                              // 13
    virtual bool SetLiquidVolume(const CContainerAddr& address, const CVolume& volume, bool fromLevel); // 14
    virtual bool SetReagentBoxPiercingStatus(const CSlotAddr& slot, bool set, bool pierced);            // 15
    virtual bool EvaluateContainerPosAccessibility(const std::map<CSlotAddr, QString>& rackTypeBySlot,
                                                   const QList<CContainerAddr>& in,
                                                   QList<CContainerAddr>& out) const; // 16
    virtual bool EvaluateContainerPosAccessibility(const QString& rackTypeId, const QList<CContainerAddr>& in,
                                                   QList<CContainerAddr>& out) const; // 17
    virtual bool EvaluateContainerPosAccessibility(const QList<CContainerAddr>& in,
                                                   QList<CContainerAddr>& out) const; // 18
    virtual bool CheckPipettingAccess(const CContainerAddr& address, int tipSize, int dx, int dy,
                                      CProcEvent& event) const; // 19
    virtual bool DetermineAspMode(const CContainerAddr& address, int requestedMode, int& mode,
                                  CProcEvent& event) const;        // 20
    virtual bool DumpInventory(QStringList& lines) const;          // 21
    virtual CContentLogInfo GetContentLogInfo(int moduleId) const; // 22

    // A read error of the instrument configuration file: fatal trace, refused.
    bool HandleNode(const char* name, const char* value) override;

    CModule* FindModule(int moduleId) const;
    CSlot* FindSlot(const CSlotAddr& address) const;
    CContainerPosition* GetContainerPosition(const CContainerAddr& address) const;
    CContainer* GetContainer(const CContainerAddr& address) const;
    CLiquidContainer* GetLiquidContainer(const CContainerAddr& address) const;
    // false unless the deck is configured and has an arm.
    bool GetInstrumentInfo(CInstrumentInfo& info) const;
    // The arm's type; an empty one without an arm.
    CArmInfo GetArmInfo() const;
    int GetStackOffset() const { return m_iStackOffset; }
    const QString& GetInstrumentConfigName() const { return m_strInstrumentConfigName; }
    const CPlaceToSlotAddrMap& GetPlaceMap() const { return m_placeMap; }

private:
    friend class CDeckBuilder;

    CInstrument();
    ~CInstrument() override;
    CInstrument(const CInstrument&) = delete;
    CInstrument& operator=(const CInstrument&) = delete;

    // The channel assignment over the points of the in list (empty points are not asked for).
    struct SChannelTarget
    {
        bool valid = false;
        QPoint point;
        int tipsAccess = 1;
    };
    void AssignChannels(const QList<CContainerAddr>& in, const QList<SChannelTarget>& targets,
                        const CInstrumentInfo& info, QList<CContainerAddr>& out) const;
    // The point of the rack type's position for the address on the slot.
    SChannelTarget TargetOnRackType(const CContainerAddr& address, const CRackType& rackType, const QString& rackTypeId,
                                    const CSlot& slot) const;
    // Empties the out list of a failed evaluation and traces both lists.
    bool FinishAccessibility(const QList<CContainerAddr>& in, QList<CContainerAddr>& out, bool result) const;
    // How many tips may enter the container standing at the address (1 but for liquid containers).
    int TipsAccessAt(const CContainerAddr& address, const CContainerType* typeOnRack) const;

    std::map<int, std::unique_ptr<CModule>> m_modules;
    std::unique_ptr<CArmType> m_pArmType;
    QRect m_workingArea = QRect(0, 0, 0, 0);
    QList<QRect> m_furtherRectangles;
    QList<CCriticalZone> m_criticalZones;
    int m_iStackOffset = 0;
    CPlaceToSlotAddrMap m_placeMap;
    bool m_bConfigured = false;
    QString m_strText;
    QString m_strInstrumentConfigName;
};
