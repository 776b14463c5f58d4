#pragma once

#include "editor/admodel/properties/CListProperty.h"
#include "editor/admodel/properties/CProperty.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace AcsEditor
{
// How one validator of a property was registered.
struct SValidatorDescription
{
    QString m_strName;
    QString m_strCaption;
    bool m_bEnabled = false;

    bool operator==(const SValidatorDescription& other) const = default;
};

// The properties of an owner in the order of their registration. It owns them; each keeps a way
// to describe its validators, whatever its owner and value type.
class CModelProperties
{
public:
    CModelProperties() = default;
    CModelProperties(const CModelProperties&) = delete;
    CModelProperties& operator=(const CModelProperties&) = delete;

    // Takes the property; the one that it returns stays valid as long as this list.
    template<typename Property>
    Property* Add(std::unique_ptr<Property> property)
    {
        Property* added = property.get();
        auto describe = [added] {
            QList<SValidatorDescription> descriptions;
            for (const auto& entry : added->GetValidators().GetEntries())
                descriptions.append({entry.GetName(), entry.GetCaption(), entry.IsEnabled()});
            return descriptions;
        };
        m_entries.push_back({std::move(property), std::move(describe)});
        return added;
    }

    int Count() const { return static_cast<int>(m_entries.size()); }
    const IPropertyChangedNotification* At(int index) const { return m_entries.at(index).m_pProperty.get(); }
    QList<SValidatorDescription> GetValidators(int index) const { return m_entries.at(index).m_describe(); }

    // The first property of that key with that owner and value type, or none.
    template<typename Owner, typename T>
    CProperty<Owner, T>* Find(const QString& key) const
    {
        return FindAs<CProperty<Owner, T>>(key);
    }
    template<typename Owner, typename Item>
    CListProperty<Owner, Item>* FindList(const QString& key) const
    {
        return FindAs<CListProperty<Owner, Item>>(key);
    }

private:
    struct SEntry
    {
        std::unique_ptr<IPropertyChangedNotification> m_pProperty;
        std::function<QList<SValidatorDescription>()> m_describe;
    };

    template<typename Property>
    Property* FindAs(const QString& key) const
    {
        for (const SEntry& entry : m_entries) {
            if (entry.m_pProperty->GetName() != key)
                continue;
            if (auto* property = dynamic_cast<Property*>(entry.m_pProperty.get()))
                return property;
        }
        return nullptr;
    }

    std::vector<SEntry> m_entries;
};
} // namespace AcsEditor
