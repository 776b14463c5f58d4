#pragma once

#include "core/xmlbinding/ISerializedClass.h"

#include <QString>
#include <QStringList>

#include <map>

// An adapter placed into a rack position so that it takes tubes of another
// size: the tubes it carries (with their displacement in the insert), the
// rack types it is used in and the tube used when nothing else is said.
class CTubeInsertType : public ISerializedClass
{
public:
    class CAssociatedContainerType : public ISerializedClass
    {
    public:
        const char* GetClassName() const override { return "AssociatedContainerType"; }
        bool Serialize(ISerializer* serializer) override;

        const QString& GetContainerTypeId() const { return m_strContainerTypeId; }
        int GetDisplacementOffsetX() const { return m_iDisplacementOffsetX; }
        int GetDisplacementOffsetY() const { return m_iDisplacementOffsetY; }
        int GetDisplacementOffsetZ() const { return m_iDisplacementOffsetZ; }

    private:
        QString m_strContainerTypeId;
        int m_iDisplacementOffsetX = 0;
        int m_iDisplacementOffsetY = 0;
        int m_iDisplacementOffsetZ = 0;
    };

    // By container type id, ascending; the first entry of an id stays.
    class CAssociatedContainerTypeList : public ISerializedClass
    {
    public:
        const char* GetClassName() const override { return "AssociatedContainerTypeList"; }
        bool Serialize(ISerializer* serializer) override;

        bool GetAssociatedContainerType(const QString& id, CAssociatedContainerType& entry) const;
        bool AddAssociatedContainerType(const QString& id, const CAssociatedContainerType& entry);
        QStringList GetIds() const;
        bool Contains(const QString& id) const { return m_entries.count(id) != 0; }

    private:
        std::map<QString, CAssociatedContainerType> m_entries;
    };

    // Rack type ids in file order; a repeated id is kept again.
    class CAssociatedRackTypeList : public ISerializedClass
    {
    public:
        const char* GetClassName() const override { return "AssociatedRackTypeList"; }
        bool Serialize(ISerializer* serializer) override;

        QStringList m_rackTypeIds;
    };

    const char* GetClassName() const override { return "TubeInsertType"; }
    bool Serialize(ISerializer* serializer) override;

    const QString& GetIdentification() const { return m_strIdentification; }
    const QString& GetDescription() const { return m_strDescription; }
    int GetDiameter() const { return m_iDiameter; }
    const QString& GetDefaultContainerTypeId() const { return m_strDefaultContainerTypeId; }
    const CAssociatedContainerTypeList& GetAssociatedContainerTypes() const { return m_associatedContainerTypes; }
    QStringList GetAssociatedContainerTypeIds() const { return m_associatedContainerTypes.GetIds(); }
    bool IsAssociatedContainerType(const QString& id) const { return m_associatedContainerTypes.Contains(id); }
    QStringList GetAssociatedRackTypeIds() const { return m_associatedRackTypes.m_rackTypeIds; }

    // The default container type, when one is given, must be associated.
    bool Check(QString& errors) const;
    // Takes over the other type's default (when this has none) and its
    // associated container types.
    bool Merge(const CTubeInsertType& other);

private:
    QString m_strIdentification;
    QString m_strDescription;
    int m_iDiameter = 0;
    QString m_strDefaultContainerTypeId;
    CAssociatedContainerTypeList m_associatedContainerTypes;
    CAssociatedRackTypeList m_associatedRackTypes;
};
