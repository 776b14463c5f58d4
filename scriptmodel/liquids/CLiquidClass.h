#pragma once

#include "CCorrectionPoint.h"
#include "CPMonitoringParameters.h"
#include "LiquidClassEnums.h"
#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializedEventClass.h"
#include "core/xmlbinding/ISerializerFactory.h"

#include <vector>

namespace SCRIPTMODEL_NS
{
// How the instrument pipettes one kind of liquid with one tip size in one
// pipetting and dispense mode: maximal volume, speeds, delays, air gap,
// blow-out, over-aspiration and stop-back volumes, arm speeds, volume
// correction points and optional pressure monitoring.
class CLiquidClass : public ISerializedClass,
                     public ISerializerFactory,
                     public ILoaderErrorHandler,
                     public ISerializedEventClass
{
public:
    static constexpr int kVersion = 3;
    static constexpr int kLowestVersion = 1;

    CLiquidClass();
    CLiquidClass(const CLiquidClass& other);
    CLiquidClass& operator=(const CLiquidClass& other);
    ~CLiquidClass() override;

    // ISerializedClass
    const char* GetClassName() const override { return "LiquidClass"; }
    // Always written as version 3; versions 1 to 3 are read.
    bool Serialize(ISerializer* serializer) override;
    ISerializedEventClass* GetEventHandler() override { return this; }

    // ISerializerFactory: TipSize, the six enumerations and the correction points.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    // ILoaderErrorHandler: refuses every node an item could not read.
    bool HandleNode(const char* name, const char* value) override;

    // ISerializedEventClass: a class read with pressure monitoring must pass the
    // check of its table.
    bool OnBeginReading() override { return true; }
    bool OnEndReading() override;

    unsigned int GetTipSize() const { return m_uTipSize; }
    double GetMaxVolume() const { return m_dMaxVolume; }
    ELiquidPipettingMode GetPipettingMode() const { return m_ePipettingMode; }
    ELiquidDispenseMode GetDispenseMode() const { return m_eDispenseMode; }
    // Of the pressure-monitoring parameters, whether present or not.
    int GetClotDetectionP() const { return m_pMonitoringParameters.m_nClotDetectionP; }
    bool HasPMonitoring() const { return m_bHasPMonitoring; }

    bool operator==(const CLiquidClass& other) const;
    bool operator!=(const CLiquidClass& other) const { return !(*this == other); }

    // The table must not be empty, its MaxAspVolume values must rise by more
    // than 0.1 from 0.0, and the last one must reach MaxVolume (within 0.1).
    bool CheckMinPDifferenceTable(const std::vector<CMinPDifferenceEntry>& table) const;

    static bool IsValidTipSize(unsigned int tipSize) { return tipSize == 50 || tipSize == 200 || tipSize == 1500; }

    int m_nLiquidClassVersion = kVersion;
    unsigned int m_uTipSize = 200; // 50, 200 or 1500
    double m_dMaxVolume = 0.0;
    ELiquidPipettingMode m_ePipettingMode = ELiquidPipettingMode::OneToOne;
    ELiquidDispenseMode m_eDispenseMode = ELiquidDispenseMode::FreeJet;
    int m_nMixSpeed = 0;
    double m_dBlowOutVolume = 0.0;
    double m_dAirgap = 0.0;
    unsigned int m_uRetractSpeed = 0;
    double m_dOverAspirationVolume = 0.0;
    unsigned int m_uClotRetract = 0;
    int m_nAspirationSpeed = 0;
    int m_nPipettingDelayAspiration = 0;
    double m_dStopBackVolume = 0.0;
    int m_nStopSpeed = 0;
    int m_nDispenseSpeed = 0;
    int m_nPipettingDelayDispense = 0;
    EMoveSpeed m_eXYSpeed = EMoveSpeed::Slow;
    EMoveAcceleration m_eXYAcceleration = EMoveAcceleration::Smoothly;
    EMoveSpeed m_eZSpeed = EMoveSpeed::Slow;
    EMoveAcceleration m_eZAcceleration = EMoveAcceleration::Smoothly;
    std::vector<CCorrectionPoint> m_correctionPoints;
    bool m_bHasPMonitoring = false; // a "PMonitoringParameters" element was read
    CPMonitoringParameters m_pMonitoringParameters;
};
} // namespace SCRIPTMODEL_NS
