#pragma once

#include <QList>
#include <QString>

namespace AcsEditor
{
// One property of an owner type in the type registry.
class CPropertyTypeDetails
{
public:
    CPropertyTypeDetails(const QString& propertyName, const QString& valueTypeName);
    CPropertyTypeDetails(const CPropertyTypeDetails& other) = default;
    CPropertyTypeDetails& operator=(const CPropertyTypeDetails& other) = default;
    virtual ~CPropertyTypeDetails();

    const QString& GetPropertyName() const { return m_strPropertyName; }
    const QString& GetValueTypeName() const { return m_strValueTypeName; }

private:
    QString m_strPropertyName;
    QString m_strValueTypeName;
};

// The properties of one owner type, in the order of registration, each name once.
class CPropertyOwnerTypeEntry
{
public:
    explicit CPropertyOwnerTypeEntry(const QString& ownerTypeName);

    const QString& GetOwnerTypeName() const { return m_strOwnerTypeName; }
    const QList<CPropertyTypeDetails>& GetProperties() const { return m_properties; }
    // Exact comparison of the names.
    bool HasProperty(const QString& propertyName) const;
    // false, and nothing added, when the name is present.
    bool AddProperty(const QString& propertyName, const QString& valueTypeName);

private:
    QString m_strOwnerTypeName;
    QList<CPropertyTypeDetails> m_properties;
};

// The process-wide record of the property types: one entry per owner type, in
// the order in which the owner types were first registered. Every owner-bound
// property registers itself when it is constructed (GUI thread only).
class CPropertyTypeRegistry
{
public:
    CPropertyTypeRegistry() = delete;

    // Adds the property to the entry of its owner type (made on first use);
    // a second registration of a name under the same owner type changes nothing.
    static void Register(const QString& ownerTypeName, const QString& propertyName, const QString& valueTypeName);
    // The entry of the owner type (exact comparison), or none.
    static const CPropertyOwnerTypeEntry* FindOwnerType(const QString& ownerTypeName);
    static const QList<CPropertyOwnerTypeEntry>& GetOwnerTypes();
};
}
