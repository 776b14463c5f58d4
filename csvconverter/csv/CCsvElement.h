#pragma once

#include <QString>

// One field of a record: the name from the table's header and its value.
class CCsvElement
{
public:
    CCsvElement(const QString& name, const QString& value) : m_strName(name), m_strValue(value) {}
    CCsvElement(const CCsvElement&) = default;
    CCsvElement& operator=(const CCsvElement&) = default;
    virtual ~CCsvElement() = default;

    const QString& GetName() const { return m_strName; }
    const QString& GetValue() const { return m_strValue; }

    bool operator==(const CCsvElement& other) const
    {
        return m_strName == other.m_strName && m_strValue == other.m_strValue;
    }

private:
    QString m_strName;
    QString m_strValue;
};
