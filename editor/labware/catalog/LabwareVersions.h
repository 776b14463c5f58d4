#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <set>

// One entry of the labware version table: which data version applies to a
// labware article (identification, ident number, counter).
class CVersionedLabware : public ISerializedClass, public CKTracerSupport
{
public:
    const char* GetClassName() const override { return "LabwareVersion"; }
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "Inventory.LabwareManager"; }

    // Warns of every broken rule; false when any applies.
    bool Check() const;

    const QString& GetIdentification() const { return m_strIdentification; }
    const QString& GetIdentNumber() const { return m_strIdentNumber; }
    std::int64_t GetCounter() const { return m_iCounter; }
    int GetVersionNumber() const { return m_iVersionNumber; }

    // The order of the table: identification, ident number, counter.
    bool operator<(const CVersionedLabware& other) const;

private:
    QString m_strIdentification;
    QString m_strIdentNumber;
    std::int64_t m_iCounter = 0;
    int m_iVersionNumber = 0;
};

// "LabwareVersionTable.xml" (signed): the set of versioned labware entries;
// an entry equal in identification, ident number and counter to one read
// before is dropped.
class CLabwareVersionTable : public ISerializedClass, public CKTracerSupport
{
public:
    const char* GetClassName() const override { return "LabwareVersionTable"; }
    bool Serialize(ISerializer* serializer) override;
    bool IsSigned() const override { return true; }
    const char* GetTracerCategory() const override { return "Inventory.LabwareManager"; }

    // The entries' checks in set order, up to the first that fails.
    bool Check() const;
    const std::set<CVersionedLabware>& GetEntries() const { return m_entries; }

private:
    std::set<CVersionedLabware> m_entries;
};

// The file version of one labware type the catalog took over.
class CLabwareVersion : public CKTracerSupport, public ISerializedClass, public ILoaderErrorHandler
{
public:
    CLabwareVersion() = default;
    CLabwareVersion(const QString& identification, int labwareVersion)
        : m_strIdentification(identification), m_iLabwareVersion(labwareVersion)
    {}

    const char* GetTracerCategory() const override { return "LabwareManager.LabwareVersion"; }
    const char* GetClassName() const override { return "LabwareVersion"; }
    bool Serialize(ISerializer* serializer) override;
    bool HandleNode(const char* name, const char* value) override;

    const QString& GetIdentification() const { return m_strIdentification; }
    int GetLabwareVersion() const { return m_iLabwareVersion; }

private:
    QString m_strIdentification;
    int m_iLabwareVersion = 0;
};

// The file versions of the labware types taken over, in loading order.
class CLabwareVersionVector : public CKTracerSupport,
                              public ISerializedClass,
                              public ISerializerFactory,
                              public ILoaderErrorHandler
{
public:
    const char* GetTracerCategory() const override { return "LabwareVersionVector"; }
    const char* GetClassName() const override { return "LabwareVersionVector"; }
    bool Serialize(ISerializer* serializer) override;
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;
    bool HandleNode(const char* name, const char* value) override;

    void Append(const CLabwareVersion& version) { m_versions.append(version); }
    const QList<CLabwareVersion>& GetVersions() const { return m_versions; }

private:
    QList<CLabwareVersion> m_versions;
};
