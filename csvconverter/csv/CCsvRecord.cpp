/*
 * Keeps the elements of one record in the order they were added; nothing here checks for repeated
 * names or for a matching header.
 */
#include "CCsvRecord.h"

#include <algorithm>

bool CCsvRecord::AddElement(const QString& name, const QString& value)
{
    m_elements.append(CCsvElement(name, value));
    return true;
}

bool CCsvRecord::GetElementList(QList<CCsvElement>& elements) const
{
    elements = m_elements;
    return true;
}

bool CCsvRecord::HasOnlyEmptyValues() const
{
    return std::all_of(m_elements.cbegin(), m_elements.cend(),
                       [](const CCsvElement& element) { return element.GetValue().isEmpty(); });
}
