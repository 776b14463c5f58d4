#pragma once

#include "editor/admodel/properties/CValidationResult.h"

#include <QList>
#include <QString>

#include <vector>

namespace AcsEditor
{
// One validator of a property: a member function of the owner that takes the
// value (or list) and a message text, empty on entry, and answers true for a
// valid value; its name, by which it is switched, its caption and its flag.
template<typename Owner, typename V>
class CValidatorEntry
{
public:
    using Method = bool (Owner::*)(const V&, QString&);

    CValidatorEntry(Method method, const QString& name, const QString& caption, bool enabled)
        : m_method(method), m_strName(name), m_bEnabled(enabled), m_strCaption(caption)
    {}

    Method GetMethod() const { return m_method; }
    const QString& GetName() const { return m_strName; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    const QString& GetCaption() const { return m_strCaption; }

private:
    Method m_method;
    QString m_strName;
    bool m_bEnabled;
    QString m_strCaption;
};

// The validators of a property in the order of addition: the duplicate rule,
// the switch by name and the validation, shared by single-value and list
// properties.
template<typename Owner, typename V>
class CValidatorList
{
public:
    using Entry = CValidatorEntry<Owner, V>;
    using Method = typename Entry::Method;

    // Appends the validator unless one with the same method, or with the same
    // name in upper case (blanks kept), is there; true when appended.
    bool Add(Method method, const QString& name, const QString& caption, bool enabled)
    {
        const QString upperName = name.toUpper();
        for (const Entry& entry : m_entries) {
            if (entry.GetMethod() == method || entry.GetName().toUpper() == upperName)
                return false;
        }
        m_entries.emplace_back(method, name, caption, enabled);
        return true;
    }

    // Gives the flag to every validator whose trimmed, upper-case name equals
    // the given one treated alike and whose flag differs; afterChange runs
    // after each such change.
    template<typename Callback>
    void SetEnabled(const QString& name, bool enabled, Callback afterChange)
    {
        const QString key = name.trimmed().toUpper();
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            Entry& entry = m_entries[i];
            if (entry.GetName().trimmed().toUpper() != key || entry.IsEnabled() == enabled)
                continue;
            entry.SetEnabled(enabled);
            afterChange();
        }
    }

    // The enabled validators in order; the first that refuses gives the only
    // result and later ones do not run. Empty without an owner.
    QList<CValidationResult> Validate(Owner* owner, const V& value, const QString& propertyName,
                                      const QString& ownerTypeName) const
    {
        QList<CValidationResult> results;
        if (!owner)
            return results;
        for (const Entry& entry : m_entries) {
            if (!entry.IsEnabled() || !entry.GetMethod())
                continue;
            QString message;
            if (!(owner->*entry.GetMethod())(value, message)) {
                results.append(CValidationResult(propertyName, ownerTypeName, message, entry.GetCaption()));
                break;
            }
        }
        return results;
    }

    const std::vector<Entry>& GetEntries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};
}
