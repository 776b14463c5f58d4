#pragma once

#include "CDataMap.h"

#include "scriptmodel/parameters/CBioAspirateParameters.h"
#include "scriptmodel/parameters/CBioDispenseParameters.h"
#include "scriptmodel/parameters/CPipetParameters.h"
#include "scriptmodel/parameters/CTipUsageParameters.h"

#include <QString>

namespace AcsEditor
{
// The pipetting parameters of one liquid group in one pipetting context (element
// "PipettingDataMapEntry"): pipetting, tip usage, aspiration and dispensing. Versions 1 and 2
// are read, 2 is written.
class CPipettingDataMapEntry : public CDataMapEntryBase
{
public:
    // ISerializedClass
    const char* GetClassName() const override { return "PipettingDataMapEntry"; }
    bool Serialize(ISerializer* serializer) override;

    int GetVersion() const { return m_nVersion; }
    const QString& GetLiquidGroupName() const { return m_strLiquidGroupName; }
    const QString& GetPipettingContext() const { return m_strPipettingContext; }
    const SCRIPTMODEL_NS::CPipetParameters& GetPipetParameters() const { return m_pipetParameters; }
    const SCRIPTMODEL_NS::CTipUsageParameters& GetTipUsageParameters() const { return m_tipUsageParameters; }
    const SCRIPTMODEL_NS::CBioAspirateParameters& GetAspirateParameters() const { return m_aspirateParameters; }
    const SCRIPTMODEL_NS::CBioDispenseParameters& GetDispenseParameters() const { return m_dispenseParameters; }

private:
    int m_nVersion = 0;
    QString m_strLiquidGroupName;
    QString m_strPipettingContext;
    SCRIPTMODEL_NS::CPipetParameters m_pipetParameters;
    SCRIPTMODEL_NS::CTipUsageParameters m_tipUsageParameters;
    SCRIPTMODEL_NS::CBioAspirateParameters m_aspirateParameters;
    SCRIPTMODEL_NS::CBioDispenseParameters m_dispenseParameters;
};

// The element names of the pipetting data map.
struct SPipettingDataMapNames
{
    static constexpr const char* kElement = "PipettingDataMap";
    static constexpr const char* kVersionElement = "PipettingDataMapVersion";
    static constexpr const char* kEntryElement = "PipettingDataMapEntry";
};

// The pipetting parameters per liquid group (root element "PipettingDataMap", signed).
class CPipettingDataMap : public CDataMap<CPipettingDataMapEntry, SPipettingDataMapNames>
{};
} // namespace AcsEditor
