#pragma once

#include "CDataMap.h"

#include "scriptmodel/parameters/CBioMixingParameters.h"

#include <QList>
#include <QString>

namespace AcsEditor
{
// The mixing parameter sets of one liquid group in one mix options context (element
// "MixOptionsDataMapEntry"), one set per container volume, in the order they were read. Versions
// 1 and 2 are read, 2 is written. A set whose MaxContainerVolume lies within 0.1 of one read
// before refuses the entry.
class CMixOptionsDataMapEntry : public CDataMapEntryBase
{
public:
    // Two sets whose container volumes differ by this or less are one volume twice.
    static constexpr double kVolumeTolerance = 0.1;

    // ISerializedClass
    const char* GetClassName() const override { return "MixOptionsDataMapEntry"; }
    bool Serialize(ISerializer* serializer) override;

    int GetVersion() const { return m_nVersion; }
    const QString& GetLiquidGroupName() const { return m_strLiquidGroupName; }
    const QString& GetMixOptionsContext() const { return m_strMixOptionsContext; }
    const QList<SCRIPTMODEL_NS::CBioMixingParameters>& GetMixingParameters() const { return m_mixingParameters; }

private:
    // Appends a set that was read unless its container volume is taken already (traced, false).
    bool AddMixingParameters(const SCRIPTMODEL_NS::CBioMixingParameters& parameters);

    int m_nVersion = 0;
    QString m_strLiquidGroupName;
    QString m_strMixOptionsContext;
    QList<SCRIPTMODEL_NS::CBioMixingParameters> m_mixingParameters;
};

// The element names of the mix options data map.
struct SMixOptionsDataMapNames
{
    static constexpr const char* kElement = "MixOptionsDataMap";
    static constexpr const char* kVersionElement = "MixOptionsDataMapVersion";
    static constexpr const char* kEntryElement = "MixOptionsDataMapEntry";
};

// The mixing parameters per liquid group (root element "MixOptionsDataMap", signed).
class CMixOptionsDataMap : public CDataMap<CMixOptionsDataMapEntry, SMixOptionsDataMapNames>
{};
} // namespace AcsEditor
