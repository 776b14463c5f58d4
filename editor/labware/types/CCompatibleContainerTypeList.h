#pragma once

#include "core/xmlbinding/ISerializedClass.h"
#include "editor/labware/address/CDeckCoordinate.h"

#include <QString>
#include <QStringList>

#include <map>

// A container type that a rack position may take, with the displacement the
// container has there.
class CCompatibleContainerType : public ISerializedClass
{
public:
    const char* GetClassName() const override { return "CompatibleContainerType"; }
    bool Serialize(ISerializer* serializer) override;

    const QString& GetContainerTypeId() const { return m_strContainerTypeId; }
    CDeckCoordinate GetDisplacement() const
    {
        return CDeckCoordinate(m_iDisplacementX, m_iDisplacementY, m_iDisplacementZ);
    }

private:
    QString m_strContainerTypeId;
    int m_iDisplacementX = 0;
    int m_iDisplacementY = 0;
    int m_iDisplacementZ = 0;
};

// The compatible container types by id, ascending; an id read twice keeps
// its first entry.
class CCompatibleContainerTypeList : public ISerializedClass
{
public:
    const char* GetClassName() const override { return "CompatibleContainerTypeList"; }
    bool Serialize(ISerializer* serializer) override;

    bool Contains(const QString& containerTypeId) const { return m_entries.count(containerTypeId) != 0; }
    bool IsEmpty() const { return m_entries.empty(); }
    // false for an id that is not in the list.
    bool GetDisplacement(const QString& containerTypeId, CDeckCoordinate& displacement) const;
    QStringList GetContainerTypeIds() const;
    // A compatible entry has no rule of its own.
    bool Check(QString& errors) const;

private:
    std::map<QString, CCompatibleContainerType> m_entries;
};
