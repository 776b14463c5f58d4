#pragma once

#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace SCRIPTMODEL_NS
{
// A kit (reagent pack) with which a protocol may run, and how many samples it supports.
class CZUNPack : public ISerializedClass, public ILoaderErrorHandler, public CKTracerSupport
{
public:
    CZUNPack() = default;
    CZUNPack(const QString& identNr, int maxSampleCount) : m_strIdentNr(identNr), m_nMaxSampleCount(maxSampleCount) {}
    CZUNPack(const CZUNPack& other) = default;
    CZUNPack& operator=(const CZUNPack& other) = default;
    ~CZUNPack() override = default;

    const char* GetClassName() const override { return "ZUNPack"; }
    // IdentNr, MaxSampleCount.
    bool Serialize(ISerializer* serializer) override;
    // Traces and refuses a node an item could not read.
    bool HandleNode(const char* name, const char* value) override;
    const char* GetTracerCategory() const override { return "BioScript"; }

    bool operator==(const CZUNPack& other) const
    {
        return m_strIdentNr == other.m_strIdentNr && m_nMaxSampleCount == other.m_nMaxSampleCount;
    }
    bool operator!=(const CZUNPack& other) const { return !(*this == other); }

    const QString& GetIdentNr() const { return m_strIdentNr; }
    int GetMaxSampleCount() const { return m_nMaxSampleCount; }

private:
    QString m_strIdentNr;
    int m_nMaxSampleCount = 0;
};

// The kits a protocol accepts. Older files name them by IdentNr elements only;
// such a list is written back as packs of the current version.
class CZUNPackList : public ISerializedClass,
                     public ISerializerFactory,
                     public ILoaderErrorHandler,
                     public CKTracerSupport
{
public:
    static constexpr int kVersion = 3;
    static constexpr int kLowestVersion = 1;

    CZUNPackList() = default;
    CZUNPackList(const CZUNPackList& other) = default;
    CZUNPackList& operator=(const CZUNPackList& other) = default;
    ~CZUNPackList() override = default;

    const char* GetClassName() const override { return "ZUNPackList"; }
    // ZUNPackListVersion (1 to 3), then IdentNr (older files) or ZUNPack elements.
    bool Serialize(ISerializer* serializer) override;
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;
    // Accepts every node but the list itself.
    bool HandleNode(const char* name, const char* value) override;
    const char* GetTracerCategory() const override { return "BioScript"; }

    int GetVersion() const { return m_nVersion; }
    const std::vector<CZUNPack>& GetPacks() const { return m_packs; }
    const QStringList& GetIdentNrs() const { return m_identNrs; }
    void AddPack(const CZUNPack& pack);

private:
    int m_nVersion = kVersion;
    bool m_bLoadedAsPacks = false; // read from ZUNPack elements: keeps its version
    QStringList m_identNrs;        // in file order
    std::vector<CZUNPack> m_packs; // in file order
};
} // namespace SCRIPTMODEL_NS
