/*
 * Keeps name and ID pairs in a linked list that Add fills and the lookups scan from the front, so
 * each lookup costs time linear in the list's length.
 */
#include "CBioInternalControlObjectList.h"

#include <algorithm>

namespace AcsEditor
{
CBioInternalControlObjectList::~CBioInternalControlObjectList() = default;

bool CBioInternalControlObjectList::Contains(const QString& name, const QString& id) const
{
    return IndexOf(name, id) >= 0;
}

int CBioInternalControlObjectList::IndexOf(const QString& name, const QString& id) const
{
    int index = 0;
    for (const CBioInternalControl& control : m_items) {
        if (control.GetName() == name && control.GetInternalControlID() == id)
            return index;
        ++index;
    }
    return -1;
}

QString CBioInternalControlObjectList::GetIDAt(int n) const
{
    // Must precede std::next, which may not step past the end. With three entries, n = 3 steps
    // twice to the last; n = 4 gives a null string. A position from IndexOf needs 1 added here.
    if (n < 1 || n > int(m_items.size()))
        return QString();
    return std::next(m_items.begin(), n - 1)->GetInternalControlID();
}

void CBioInternalControlObjectList::Add(const CBioInternalControl& control)
{
    // Duplicates are kept; IndexOf then finds the earliest.
    m_items.push_back(control);
}

void CBioInternalControlObjectList::Clear()
{
    m_items.clear();
}

bool CBioInternalControlObjectList::IsIDKnown(const QString& id) const
{
    // Without the empty check, an entry lacking an ID would match. IsNameKnown has no such check.
    return !id.isEmpty() && std::any_of(m_items.begin(), m_items.end(), [&id](const CBioInternalControl& control) {
        return control.GetInternalControlID() == id;
    });
}

bool CBioInternalControlObjectList::IsNameKnown(const QString& name) const
{
    return std::any_of(m_items.begin(), m_items.end(),
                       [&name](const CBioInternalControl& control) { return control.GetName() == name; });
}

QStringList CBioInternalControlObjectList::GetNames() const
{
    QStringList names;
    for (const CBioInternalControl& control : m_items)
        names.append(control.GetName());
    return names;
}
} // namespace AcsEditor
