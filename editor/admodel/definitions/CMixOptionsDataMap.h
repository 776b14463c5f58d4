#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "scriptmodel/parameters/CBioMixingParameters.h"

#include <QList>
#include <QString>

#include <map>

namespace AcsEditor
{
// The mixing parameter sets of one liquid group in one mix options context (element
// "MixOptionsDataMapEntry"), one set per container volume, in the order they were read. Versions
// 1 and 2 are read, 2 is written. A set whose MaxContainerVolume lies within 0.1 of one read
// before refuses the entry.
class CMixOptionsDataMapEntry : public ISerializedClass, public ISerializerFactory, public ILoaderErrorHandler
{
public:
    // Two sets whose container volumes differ by this or less are one volume twice.
    static constexpr double kVolumeTolerance = 0.1;

    CMixOptionsDataMapEntry() = default;
    CMixOptionsDataMapEntry(const CMixOptionsDataMapEntry& other) = default;
    CMixOptionsDataMapEntry& operator=(const CMixOptionsDataMapEntry& other) = default;
    ~CMixOptionsDataMapEntry() override = default;

    // ISerializedClass
    const char* GetClassName() const override { return "MixOptionsDataMapEntry"; }
    bool Serialize(ISerializer* serializer) override;
    // ISerializerFactory: the entry reads its sets itself.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;
    // ILoaderErrorHandler: a node that cannot be read fails, without a trace.
    bool HandleNode(const char* name, const char* value) override;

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

// The mixing parameters per liquid group (root element "MixOptionsDataMap", signed): entries
// ordered by liquid group name (ordinal, case-sensitive), entries of one name all kept in the
// order they were read. The entries change only by reading.
class CMixOptionsDataMap : public ISerializedClass, public ISerializerFactory, public ILoaderErrorHandler
{
public:
    using CEntries = std::multimap<QString, CMixOptionsDataMapEntry>;

    // ISerializedClass
    const char* GetClassName() const override { return "MixOptionsDataMap"; }
    bool Serialize(ISerializer* serializer) override;
    bool IsSigned() const override { return true; }
    // ISerializerFactory: one entry per "MixOptionsDataMapEntry" element.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;
    // ILoaderErrorHandler: a node that cannot be read fails, without a trace.
    bool HandleNode(const char* name, const char* value) override;

    int GetVersion() const { return m_nVersion; }
    const CEntries& GetEntries() const { return m_entries; }

private:
    int m_nVersion = 2;
    CEntries m_entries;
};
} // namespace AcsEditor
