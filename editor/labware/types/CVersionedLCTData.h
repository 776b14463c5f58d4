#pragma once

#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QString>

#include <cstdint>

// The data of one version of a liquid container type: geometry, pipetting
// limits, the volume-height curve and the aspiration modes and tip types.
class CVersionedLCTData : public ISerializedClass, public CKTracerSupport
{
public:
    // One point of the volume-height curve: the volume held when the surface
    // stands at the height (heights grow downward).
    class CPointVZ : public ISerializedClass
    {
    public:
        CPointVZ() = default;
        CPointVZ(int heightZ, int volumeV) : m_iHeightZ(heightZ), m_iVolumeV(volumeV) {}
        const char* GetClassName() const override { return "PointVZ"; }
        bool Serialize(ISerializer* serializer) override;

        int GetHeightZ() const { return m_iHeightZ; }
        int GetVolumeV() const { return m_iVolumeV; }

    private:
        int m_iHeightZ = 0;
        int m_iVolumeV = 0;
    };

    // The volume-height curve, points in file order (never sorted). A valid
    // curve has strictly rising heights, strictly falling volumes, nothing
    // negative and ends with volume 0.
    class CVolumeAtZ : public ISerializedClass, public CKTracerSupport
    {
    public:
        const char* GetClassName() const override { return "VolumeAtZ"; }
        bool Serialize(ISerializer* serializer) override;
        const char* GetTracerCategory() const override { return "Inventory.LabwareManager"; }

        const QList<CPointVZ>& GetPoints() const { return m_points; }
        void AddPoint(const CPointVZ& point) { m_points.append(point); }
        bool IsEmpty() const { return m_points.isEmpty(); }

        // The first and the last point; a default point (0, 0) for an empty curve.
        CPointVZ GetFirstPoint() const;
        CPointVZ GetLastPoint() const;
        // The last point's height; -1 for an empty curve, so that no height
        // lies within an empty curve.
        int GetMaxHeightZ() const;

        bool Validate(QString& errors) const;
        bool GetInterpolationParameters(double heightZ, double& slope, double& intercept, int& lower, int& upper) const;
        // The volume at a height; -1.0 (undefined) when it cannot be computed.
        CVolume GetVolumeAtHeight(double heightZ) const;
        // How far the surface standing at startLevel rises when the volume is added.
        double GetHeightForVolume(double volume, double startLevel) const;

    private:
        QList<CPointVZ> m_points;
    };

    // The "AspirationMode" texts as EAspirationMode values, 0 for unknown texts.
    class CAspirationModes : public ISerializedClass
    {
    public:
        const char* GetClassName() const override { return "AspirationModes"; }
        bool Serialize(ISerializer* serializer) override;
        QList<std::int32_t> m_modes;
    };

    // Tip types given by number ("TipType").
    class CTipTypeList : public ISerializedClass
    {
    public:
        bool Serialize(ISerializer* serializer) override;
        QList<std::int32_t> m_tipTypes;
    };

    class CApplicableTipTypes : public CTipTypeList
    {
    public:
        const char* GetClassName() const override { return "ApplicableTipTypes"; }
    };

    class CAllowedTipTypesForCLLD : public CTipTypeList
    {
    public:
        const char* GetClassName() const override { return "AllowedTipTypesForCLLD"; }
    };

    CVersionedLCTData() = default;

    const char* GetClassName() const override { return "VersionedLCTData"; }
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "Inventory.Labwaremanager"; }

    virtual int GetHeight() const { return m_iHeight; }
    virtual CVolume GetLiquidCapacity() const { return CVolume(m_iLiquidCapacity); }
    virtual CVolume GetStackableLiquidCapacity() const { return CVolume(m_iStackableLiquidCapacity); }
    virtual int GetTravelHeight() const { return m_iTravelHeight; }

    int GetVersionNumber() const { return m_iVersionNumber; }
    void SetVersionNumber(int version) { m_iVersionNumber = version; }
    int GetFixedDispenseHeightZ() const { return m_iFixedDispenseHeightZ; }
    int GetLldStartZ() const { return m_iLldStartZ; }
    int GetMaxImmersionZ() const { return m_iMaxImmersionZ; }
    CVolume GetResidualVolume() const { return m_residualVolume; }
    int GetCLLDzShift() const { return m_iCLLDzShift; }
    CVolume GetMinVolForCLLD() const { return m_minVolForCLLD; }
    int GetNofTipsAccess() const { return m_iNofTipsAccess; }
    int GetMaxDx() const { return m_iMaxDx; }
    int GetMaxDy() const { return m_iMaxDy; }
    const CVolumeAtZ& GetVolumeAtZ() const { return m_volumeAtZ; }
    const QList<std::int32_t>& GetAspirationModes() const { return m_aspirationModes.m_modes; }
    const QList<std::int32_t>& GetApplicableTipTypes() const { return m_applicableTipTypes.m_tipTypes; }
    // The tip types allowed for capacitive level detection; the applicable
    // ones when the file names none.
    QList<std::int32_t> GetAllowedTipTypesForCLLD() const;

    // The surface height of the volume filled into the empty container; the
    // "MaxImmersionZ" when the version has no curve.
    double GetLevelForVolume(double volume) const;

    bool Check(QString& errors) const;

private:
    int m_iVersionNumber = 1;
    int m_iHeight = 0;
    int m_iLiquidCapacity = 0;
    int m_iStackableLiquidCapacity = 0;
    int m_iTravelHeight = 0;
    int m_iFixedDispenseHeightZ = 0;
    int m_iIdRegionDimensionX = 0;
    int m_iIdRegionDimensionY = 0;
    int m_iIdRegionOffsetX = 0;
    int m_iIdRegionOffsetY = 0;
    int m_iLldStartZ = 0;
    int m_iMaxImmersionZ = 0;
    CVolume m_residualVolume = 0.0;
    int m_iCLLDzShift = 0;
    CVolume m_minVolForCLLD = 0.0;
    int m_iNofTipsAccess = 0;
    int m_iMaxDx = 0;
    int m_iMaxDy = 0;
    CVolumeAtZ m_volumeAtZ;
    CAspirationModes m_aspirationModes;
    CApplicableTipTypes m_applicableTipTypes;
    CAllowedTipTypesForCLLD m_allowedTipTypesForCLLD;
};
