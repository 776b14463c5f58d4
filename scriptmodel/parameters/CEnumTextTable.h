#pragma once

#include "scriptmodel/ScriptModelBuild.h"

#include "platform/klog/CKTracer.h"

#include <QLatin1String>
#include <QString>

#include <cstddef>
#include <span>

namespace SCRIPTMODEL_NS
{
// One value of an enumeration and the text a protocol writes for it.
template<typename E>
struct SEnumText
{
    E value;
    const char* text;
};

// The texts of one enumeration of the parameter sets: rows in the order in
// which texts are compared on reading, the text written for a value that has
// none, and the message traced when that happens.
template<typename E>
class CEnumTextTable
{
public:
    constexpr CEnumTextTable(std::span<const SEnumText<E>> rows, const char* fallBack, const char* message)
        : m_rows(rows), m_pszFallBack(fallBack), m_pszMessage(message)
    {}

    std::span<const SEnumText<E>> Rows() const { return m_rows; }
    const char* FallBack() const { return m_pszFallBack; }
    const char* Message() const { return m_pszMessage; }

    // The value's text, or null when the table has none.
    const char* Find(E value) const
    {
        for (const SEnumText<E>& row : m_rows)
            if (row.value == value)
                return row.text;
        return nullptr;
    }

    // The value's text; a value without one traces the table's message at error
    // level on the owner's tracer and gives the fall-back text.
    QString ToText(E value, const CKTracer& tracer) const
    {
        if (const char* text = Find(value))
            return QString::fromLatin1(text);
        tracer.Error("%s", m_pszMessage);
        return QString::fromLatin1(m_pszFallBack);
    }

    // Compares the text with the table texts regardless of letter case, in table
    // order; the first equal one gives its value. false leaves the value alone.
    bool FromText(const QString& text, E& value) const
    {
        for (const SEnumText<E>& row : m_rows) {
            if (text.compare(QLatin1String(row.text), Qt::CaseInsensitive) == 0) {
                value = row.value;
                return true;
            }
        }
        return false;
    }

private:
    std::span<const SEnumText<E>> m_rows;
    const char* m_pszFallBack;
    const char* m_pszMessage;
};
} // namespace SCRIPTMODEL_NS
