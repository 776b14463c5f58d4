#pragma once

#include <QString>
#include <QStringList>

class CContainerType;
class CRackType;

// The labware catalog as the editor's pages and their shared widgets see it: exactly the
// queries they make, so that a test can hand them a double. The process's catalog
// (CLabwareManager) implements it and says what each query answers; the pointers handed out are
// the catalog's and stay valid until it is cleared.
class ILabwareCatalog
{
public:
    virtual const CRackType* FindRackType(const QString& rackTypeId) const = 0;
    virtual const CContainerType* FindContainerType(const QString& containerTypeId) const = 0;
    virtual QStringList GetAdapterNamesByOutputCategory(const QString& category) const = 0;
    virtual const QStringList& GetDilutionLabwareList() const = 0;

    virtual ~ILabwareCatalog() = default;
};
