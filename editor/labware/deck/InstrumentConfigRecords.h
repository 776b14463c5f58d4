#pragma once

#include "core/xmlbinding/ISerializedClass.h"
#include "editor/labware/address/CDeckCoordinate.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

// Which deck slots make up a named place ("PlaceToSlotAddrMap" of the
// instrument configuration file).
class CPlaceToSlotAddrMap : public ISerializedClass, public CKTracerSupport
{
public:
    class CPlace : public ISerializedClass, public CKTracerSupport
    {
    public:
        // The slot addresses of the place, in their text form.
        class CSlotAddrList : public ISerializedClass, public CKTracerSupport
        {
        public:
            const char* GetClassName() const override { return "SlotAddrList"; }
            bool Serialize(ISerializer* serializer) override;
            const char* GetTracerCategory() const override { return "Inventory.PlaceToSlotAddrMap"; }

            QStringList m_slotAddrs;
        };

        const char* GetClassName() const override { return "Place"; }
        bool Serialize(ISerializer* serializer) override;
        const char* GetTracerCategory() const override { return "Inventory.PlaceToSlotAddrMap"; }

        QString m_strName;
        CSlotAddrList m_slotAddrList;
    };

    const char* GetClassName() const override { return "PlaceToSlotAddrMap"; }
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "Inventory.PlaceToSlotAddrMap"; }

    // The first maxCount addresses of every place of that name (all of them
    // for 0); false, with an error trace, when no place has the name.
    bool GetSlotAddresses(const QString& placeName, QStringList& slotAddrs, int maxCount) const;

    std::vector<CPlace> m_places;
};

// The portal arm: its pipetting channels and tools with their offsets.
// Tools: 0 to 3 the channels, 4 the cartridge handler, 5 the laser, 6 the
// barcode camera.
class CArmType : public ISerializedClass
{
public:
    enum ETool
    {
        eChannel1 = 0,
        eChannel2 = 1,
        eChannel3 = 2,
        eChannel4 = 3,
        eCartridgeHandler = 4,
        eLaser = 5,
        eBarcodeCam = 6,
    };

    const char* GetClassName() const override { return "ArmType"; }
    bool Serialize(ISerializer* serializer) override;

    bool HasTool(int tool) const;
    // (0, 0) for a tool that is not in the table.
    QPoint GetToolOffset(int tool) const;

    int m_iSyringeSize = 0;
    int m_iNumberOfChannels = 0;
    bool m_bCartridgeHandler = false;
    bool m_bLaser = false;
    bool m_bBarcodeCam = false;
    QPoint m_toolOffsetP2;
    QPoint m_toolOffsetP3;
    QPoint m_toolOffsetP4;
    QPoint m_toolOffsetCartridgeHandler;
    QPoint m_toolOffsetLaser;
    QPoint m_toolOffsetBarcodeCam;
    int m_iPipetterChannelMinZ = 0;
    int m_iPipetterChannelMaxZ = 0;
    int m_iPipetterLldMeasuringTolerance = 0;
    int m_iCartridgeHandlerMinZ = 0;
    int m_iCartridgeHandlerMaxZ = 0;
};

// A reference point of a deck module: its CAD position and, once calibrated,
// its measured position and the small rotation of the module plane.
class CReferencePoint : public ISerializedClass, public CKTracerSupport
{
public:
    enum EMeasuringMethod
    {
        eLaser = 0,
        eCLLD = 1,
        eLaserCLLD = 2,
        eNonAutomatic = 3,
        eUndefined = 4,
    };

    const char* GetClassName() const override { return "ReferencePoint"; }
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "Inventory.ReferencePoint"; }

    // The method number of a text (ignoring case); false and 4 for any other text.
    static bool ParseMeasuringMethod(const QString& text, int& method);
    // The measured position minus the CAD position, per calibrated component.
    CDeckCoordinate GetDeltaToCad() const;
    // The target corrected by the rotation of the module plane.
    CDeckCoordinate AdjustWithPlaneInformation(const CDeckCoordinate& target) const;

    int m_iCadOffsetX = 0;
    int m_iCadOffsetY = 0;
    int m_iCadOffsetZ = 0;
    int m_iRefPointDeltaX = 0;
    int m_iRefPointDeltaY = 0;
    int m_iCadOffsetLldPointX = 0;
    int m_iCadOffsetLldPointY = 0;
    int m_iCadOffsetLldPointZ = 0;
    QString m_strMeasuringMethod;
    int m_iMeasuringMethod = eUndefined;
    bool m_bLinked = false;
    QString m_strLinkedRP;
    QString m_strId;
    CDeckCoordinate m_measuredPosition;
    QString m_strModuleName;
    double m_dPlaneAngleYZ = 0.0;
    double m_dPlaneAngleXZ = 0.0;
    double m_dPlaneAngleXY = 0.0;
};

// The reference points of one module.
class CReferencePointList
{
public:
    void Append(const CReferencePoint& point) { m_points.push_back(point); }
    // The index of the point of that name, or -1.
    int IndexOf(const QString& name) const;
    const CReferencePoint* Find(const QString& name) const;
    // The point's delta to CAD, plus that of the point it is linked to.
    CDeckCoordinate GetReferencePointDelta(const QString& name) const;
    // The position corrected by the point of that index; unchanged for an index outside the list.
    CDeckCoordinate AdjustPosition(int index, const CDeckCoordinate& position) const;

    const std::vector<CReferencePoint>& GetPoints() const { return m_points; }

private:
    std::vector<CReferencePoint> m_points;
};
