#pragma once

#include "InstrumentConfigRecords.h"
#include "core/xmlbinding/CVolume.h"
#include "editor/labware/address/CContainerAddr.h"
#include "editor/labware/address/CDeckCoordinate.h"
#include "editor/labware/address/CSlotAddr.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class CLiquidContainerType;

// Value records the deck model answers with. They own what they hold (deep
// copies), so a caller may keep them after the deck changes.

// One liquid.
class CLiquidInfo
{
public:
    CLiquidInfo() = default;
    CLiquidInfo(const QString& identification, bool isSample, const CVolume& volume, const QDateTime& dateTime,
                const QString& text, int number, const QString& text2)
        : m_strIdentification(identification)
        , m_bIsSample(isSample)
        , m_volume(volume)
        , m_dateTime(dateTime)
        , m_strText(text)
        , m_iNumber(number)
        , m_strText2(text2)
    {}
    virtual ~CLiquidInfo() = default;
    CLiquidInfo(const CLiquidInfo&) = default;
    CLiquidInfo& operator=(const CLiquidInfo&) = default;

    QString m_strIdentification;
    bool m_bIsSample = false;
    CVolume m_volume = 0.0;
    QDateTime m_dateTime;
    QString m_strText;
    int m_iNumber = 0;
    QString m_strText2;
};

// Extra parameters of liquid level detection the deck only carries.
class CLiquidLLDParameters
{
public:
    virtual ~CLiquidLLDParameters() = default;

    QString m_strText;
    int m_values[6] = {0, 0, 0, 0, 0, 0};
};

// One liquid container.
class CContainerInfo
{
public:
    CContainerInfo() = default;
    CContainerInfo(const CDeckCoordinate& position, double liquidLevel, const CVolume& volume,
                   const std::vector<CLiquidInfo>& liquidInfos, const CLiquidContainerType* containerType,
                   bool volumeFromLevel, int typeVersion, const CLiquidLLDParameters* lldParameters, bool containerFlag,
                   double toleranceVolume);
    CContainerInfo(const CContainerInfo& other);
    CContainerInfo& operator=(const CContainerInfo& other);
    virtual ~CContainerInfo();

    CDeckCoordinate m_position;
    double m_dLiquidLevel = 0.0;
    CVolume m_volume = 0.0;
    std::vector<CLiquidInfo> m_liquidInfos;
    std::unique_ptr<CLiquidContainerType> m_pContainerType;
    bool m_bVolumeFromLevel = false;
    int m_iTypeVersion = 1;
    std::unique_ptr<CLiquidLLDParameters> m_pLldParameters;
    bool m_bContainerFlag = false;
    double m_dToleranceVolume = 0.0;
};

// One container position.
class CContainerPosInfo
{
public:
    virtual ~CContainerPosInfo() = default;

    bool m_bHasContainer = false;
    CDeckCoordinate m_position;
    CContainerAddr m_address;
};

// One tip position.
class CTipInfo
{
public:
    CTipInfo() = default;
    // The record of a position without a tip container.
    explicit CTipInfo(const CContainerAddr& address) : m_address(address) {}

    CContainerAddr m_address;
    bool m_bHasTipContainer = false;
    QString m_strTipTypeId;
    double m_dVolume = 0.0;
    double m_dLiquidCapacity = 0.0;
    double m_dMaxLiquidCapacity = 0.0;
    int m_iHeight = 0;
    int m_iAdapterOffset = 0;
    bool m_bFilterTip = false;
    std::vector<CLiquidInfo> m_liquidInfos;
};

// The arm as the deck hands it out: a copy of its arm type.
class CArmInfo
{
public:
    CArmInfo() = default;
    explicit CArmInfo(const CArmType& armType) : m_armType(armType) {}

    int GetNumberOfChannels() const { return m_armType.m_iNumberOfChannels; }
    int GetToolOffsetP2Y() const { return m_armType.m_toolOffsetP2.y(); }
    const CArmType& GetArmType() const { return m_armType; }

private:
    CArmType m_armType;
};

// The instrument: its modules, the arm's working area and arm type and the further rectangles.
class CInstrumentInfo
{
public:
    // The working area moved by the tool's offset.
    QRect GetToolWorkingArea(int tool) const;

    std::vector<int> m_moduleIds;
    QRect m_workingArea;
    CArmType m_armType;
    QList<QRect> m_furtherRectangles;
};

// A zone of the arm's travel where a tool must be parked.
class CCriticalZone
{
public:
    CCriticalZone() = default;
    CCriticalZone(int x, int y, int width, int height, int parkingX, int parkingY)
        : m_iX(x), m_iY(y), m_iWidth(width), m_iHeight(height), m_iParkingX(parkingX), m_iParkingY(parkingY)
    {}

    QRect GetRect() const { return QRect(m_iX, m_iY, m_iWidth, m_iHeight); }
    QPoint GetParkingPosition() const { return QPoint(m_iParkingX, m_iParkingY); }

private:
    int m_iX = 0;
    int m_iY = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iParkingX = 0;
    int m_iParkingY = 0;
};

// What a drawer holds, for the log of drawer contents.
class CContentLogInfo
{
public:
    using TipsByCapacity = std::map<int, int>;
    using LiquidsByIdentification = std::map<QString, QPair<CContainerAddr, CLiquidInfo>>;

    CContentLogInfo() = default;
    CContentLogInfo(int firstCount, int secondCount, const TipsByCapacity& tips, const LiquidsByIdentification& liquids)
        : m_iFirstCount(firstCount), m_iSecondCount(secondCount), m_tipsByCapacity(tips), m_liquids(liquids)
    {}
    virtual ~CContentLogInfo() = default;

    int m_iFirstCount = -1;
    int m_iSecondCount = -1;
    TipsByCapacity m_tipsByCapacity;
    LiquidsByIdentification m_liquids;
};

// One slot of a cartridge move: how many cartridges, where and how deep the handler grips.
class CCartridgeClusterNode
{
public:
    CCartridgeClusterNode(const CSlotAddr& slot, int count, const CDeckCoordinate& position, int grip, int shape)
        : m_pSlotAddr(std::make_unique<CSlotAddr>(slot))
        , m_iCount(count)
        , m_position(position)
        , m_iGrip(grip)
        , m_iShape(shape)
    {}
    CCartridgeClusterNode(const CCartridgeClusterNode& other)
        : CCartridgeClusterNode(*other.m_pSlotAddr, other.m_iCount, other.m_position, other.m_iGrip, other.m_iShape)
    {}
    CCartridgeClusterNode& operator=(const CCartridgeClusterNode& other)
    {
        if (this != &other) {
            m_pSlotAddr = std::make_unique<CSlotAddr>(*other.m_pSlotAddr);
            m_iCount = other.m_iCount;
            m_position = other.m_position;
            m_iGrip = other.m_iGrip;
            m_iShape = other.m_iShape;
        }
        return *this;
    }
    virtual ~CCartridgeClusterNode() = default;

    const CSlotAddr& GetSlotAddr() const { return *m_pSlotAddr; }
    int GetCount() const { return m_iCount; }
    const CDeckCoordinate& GetPosition() const { return m_position; }
    int GetGrip() const { return m_iGrip; }
    int GetShape() const { return m_iShape; }

private:
    std::unique_ptr<CSlotAddr> m_pSlotAddr;
    int m_iCount;
    CDeckCoordinate m_position;
    int m_iGrip;
    int m_iShape;
};

// The cartridges the handler is to pick or put.
class CCartridgeCluster
{
public:
    void Clear() { m_nodes.clear(); }
    void Append(const CSlotAddr& slot, int count, const CDeckCoordinate& position, int grip, int shape)
    {
        m_nodes.emplace_back(slot, count, position, grip, shape);
    }

    bool m_bHasLiquid = false;
    bool m_bStackable = false;
    std::vector<CCartridgeClusterNode> m_nodes;
};

// "[0]<address> [1] ---  [2]<address>": the addresses with their indexes; "-empty-" for none.
QString AddressListText(const QList<CContainerAddr>& addresses);
