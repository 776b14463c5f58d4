#pragma once

#include "editor/model/acs/CBioInternalControl.h"

#include <QString>
#include <QStringList>

#include <list>

namespace AcsEditor
{
// The internal controls known from the assay control set files, in the order they were found:
// pairs of name and ID, compared letter for letter.
class CBioInternalControlObjectList
{
public:
    CBioInternalControlObjectList() = default;
    virtual ~CBioInternalControlObjectList();

    // Some entry has both the name and the ID.
    bool Contains(const QString& name, const QString& id) const;
    // The position (from 0) of the first entry with both the name and the ID; -1 when none.
    int IndexOf(const QString& name, const QString& id) const;
    // The ID of the n-th entry counted from 1; empty for n below 1 or beyond the end.
    QString GetIDAt(int n) const;
    void Add(const CBioInternalControl& control);
    void Clear();
    // False for an empty ID; else some entry has it.
    bool IsIDKnown(const QString& id) const;
    bool IsNameKnown(const QString& name) const;

    // The entries in order.
    const std::list<CBioInternalControl>& GetItems() const { return m_items; }
    // Their names in order, repetitions kept.
    QStringList GetNames() const;

private:
    std::list<CBioInternalControl> m_items;
};
} // namespace AcsEditor
