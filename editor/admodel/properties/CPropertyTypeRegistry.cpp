/*
 * Keeps a nested list of owner types, each with its properties. Register searches for the owner's
 * entry, creates it if absent, and leaves the duplicate check to the entry itself. Lookup and full
 * listing read the same static list, which has no lock, so all calls have to come from one thread.
 */
#include "editor/admodel/properties/CPropertyTypeRegistry.h"

#include <algorithm>

namespace AcsEditor
{
namespace
{
// Lives until the process ends.
QList<CPropertyOwnerTypeEntry>& Entries()
{
    // Built on the first call, so a registration made during static initialisation still finds a
    // constructed list.
    static QList<CPropertyOwnerTypeEntry> entries;
    return entries;
}
}

CPropertyTypeDetails::CPropertyTypeDetails(const QString& propertyName, const QString& valueTypeName)
    : m_strPropertyName(propertyName), m_strValueTypeName(valueTypeName)
{}

CPropertyTypeDetails::~CPropertyTypeDetails() = default;

CPropertyOwnerTypeEntry::CPropertyOwnerTypeEntry(const QString& ownerTypeName) : m_strOwnerTypeName(ownerTypeName) {}

bool CPropertyOwnerTypeEntry::HasProperty(const QString& propertyName) const
{
    return std::any_of(m_properties.cbegin(), m_properties.cend(),
                       [&propertyName](const CPropertyTypeDetails& d) { return d.GetPropertyName() == propertyName; });
}

bool CPropertyOwnerTypeEntry::AddProperty(const QString& propertyName, const QString& valueTypeName)
{
    // Only the name is compared: a second registration of a name with another value type keeps the
    // first type.
    if (HasProperty(propertyName))
        return false;
    m_properties.append(CPropertyTypeDetails(propertyName, valueTypeName));
    return true;
}

void CPropertyTypeRegistry::Register(const QString& ownerTypeName, const QString& propertyName,
                                     const QString& valueTypeName)
{
    QList<CPropertyOwnerTypeEntry>& entries = Entries();
    auto entry = std::find_if(entries.begin(), entries.end(), [&ownerTypeName](const CPropertyOwnerTypeEntry& e) {
        return e.GetOwnerTypeName() == ownerTypeName;
    });
    if (entry == entries.end()) {
        entries.append(CPropertyOwnerTypeEntry(ownerTypeName));
        // Appending can invalidate iterators, so the entry is fetched again from the end of the
        // list.
        entry = std::prev(entries.end());
    }
    entry->AddProperty(propertyName, valueTypeName);
}

const CPropertyOwnerTypeEntry* CPropertyTypeRegistry::FindOwnerType(const QString& ownerTypeName)
{
    const QList<CPropertyOwnerTypeEntry>& entries = Entries();
    const auto entry = std::find_if(
        entries.cbegin(), entries.cend(),
        [&ownerTypeName](const CPropertyOwnerTypeEntry& e) { return e.GetOwnerTypeName() == ownerTypeName; });
    // Points into the list itself; a later registration of a new owner type may move the entries,
    // so use the pointer at once and do not keep it.
    return entry == entries.cend() ? nullptr : &*entry;
}

const QList<CPropertyOwnerTypeEntry>& CPropertyTypeRegistry::GetOwnerTypes()
{
    return Entries();
}
}
