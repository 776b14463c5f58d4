#pragma once

#include "editor/labware/catalog/ILabwareCatalog.h"
#include "editor/labware/types/CContainerType.h"
#include "editor/labware/types/CRackType.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

// A labware catalog of the test's own making, for whatever is handed the catalog's page face: it
// knows the rack and container types the test adds, offers the adapters and dilution racks the
// test lists, and counts the rack types asked for. Empty, it knows nothing.
class CLabwareCatalogDouble : public ILabwareCatalog
{
public:
    const CRackType* FindRackType(const QString& rackTypeId) const override
    {
        m_rackTypesAskedFor << rackTypeId;
        const auto found = m_rackTypes.find(rackTypeId);
        return found == m_rackTypes.end() ? nullptr : found->second.get();
    }
    const CContainerType* FindContainerType(const QString& containerTypeId) const override
    {
        const auto found = m_containerTypes.find(containerTypeId);
        return found == m_containerTypes.end() ? nullptr : found->second.get();
    }
    QStringList GetAdapterNamesByOutputCategory(const QString& category) const override
    {
        const auto found = m_adapters.find(category);
        return found == m_adapters.end() ? QStringList() : found->second;
    }
    const QStringList& GetDilutionLabwareList() const override { return m_dilutionRacks; }

    void AddRackType(const QString& id, std::unique_ptr<CRackType> rackType) { m_rackTypes[id] = std::move(rackType); }
    void AddContainerType(const QString& id, std::unique_ptr<CContainerType> containerType)
    {
        m_containerTypes[id] = std::move(containerType);
    }

    std::map<QString, QStringList> m_adapters; // by output category
    QStringList m_dilutionRacks;
    mutable QStringList m_rackTypesAskedFor;

private:
    std::map<QString, std::unique_ptr<CRackType>> m_rackTypes;
    std::map<QString, std::unique_ptr<CContainerType>> m_containerTypes;
};
