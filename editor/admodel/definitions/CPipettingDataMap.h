#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "scriptmodel/parameters/CBioAspirateParameters.h"
#include "scriptmodel/parameters/CBioDispenseParameters.h"
#include "scriptmodel/parameters/CPipetParameters.h"
#include "scriptmodel/parameters/CTipUsageParameters.h"

#include <QString>

#include <map>

namespace AcsEditor
{
// The pipetting parameters of one liquid group in one pipetting context (element
// "PipettingDataMapEntry"): pipetting, tip usage, aspiration and dispensing. Versions 1 and 2
// are read, 2 is written.
class CPipettingDataMapEntry : public ISerializedClass, public ISerializerFactory, public ILoaderErrorHandler
{
public:
    CPipettingDataMapEntry() = default;
    CPipettingDataMapEntry(const CPipettingDataMapEntry& other) = default;
    CPipettingDataMapEntry& operator=(const CPipettingDataMapEntry& other) = default;
    ~CPipettingDataMapEntry() override = default;

    // ISerializedClass
    const char* GetClassName() const override { return "PipettingDataMapEntry"; }
    bool Serialize(ISerializer* serializer) override;
    // ISerializerFactory: the entry has no list of its own.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;
    // ILoaderErrorHandler: a node that cannot be read fails, without a trace.
    bool HandleNode(const char* name, const char* value) override;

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

// The pipetting parameters per liquid group (root element "PipettingDataMap", signed): entries
// ordered by liquid group name (ordinal, case-sensitive), entries of one name all kept in the
// order they were read. The entries change only by reading.
class CPipettingDataMap : public ISerializedClass, public ISerializerFactory, public ILoaderErrorHandler
{
public:
    using CEntries = std::multimap<QString, CPipettingDataMapEntry>;

    // ISerializedClass
    const char* GetClassName() const override { return "PipettingDataMap"; }
    bool Serialize(ISerializer* serializer) override;
    bool IsSigned() const override { return true; }
    // ISerializerFactory: one entry per "PipettingDataMapEntry" element.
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
