/*
 * Holds tables in a vector and finds them by a linear search; both GetTable forms build on
 * FindTable and add the event when nothing matches. Pointers and references handed out refer into
 * the set, so a later AddTable or Clear can invalidate them.
 */
#include "CCsvTableSet.h"

#include "core/procevent/IProcEvent.h"
#include "csvconverter/CsvConverterCodes.h"

bool CCsvTableSet::AddTable(const CCsvTable& table)
{
    m_tables.push_back(table);
    return true;
}

const CCsvTable* CCsvTableSet::FindTable(const QString& name) const
{
    for (const CCsvTable& table : m_tables) {
        if (table.GetName() == name)
            return &table;
    }
    return nullptr;
}

bool CCsvTableSet::GetTable(const QString& name, CCsvTable& table, IProcEvent& event) const
{
    const CCsvTable* found = FindTable(name);
    if (!found) {
        event.Set(CsvConverterCodes::TABLE_NOT_FOUND, WARNING, name);
        return false;
    }
    table = *found;
    return true;
}

const CCsvTable& CCsvTableSet::GetTable(const QString& name, IProcEvent& event) const
{
    const CCsvTable* found = FindTable(name);
    if (!found) {
        event.Set(CsvConverterCodes::TABLE_NOT_FOUND, WARNING, name);
        // A member rather than a local, so the returned reference stays valid as long as the set
        // exists.
        return m_emptyTable;
    }
    return *found;
}

QStringList CCsvTableSet::GetTableNames() const
{
    QStringList names;
    names.reserve(qsizetype(m_tables.size()));
    for (const CCsvTable& table : m_tables)
        names.append(table.GetName());
    return names;
}

void CCsvTableSet::Clear()
{
    m_strFileType.clear();
    m_strVersion.clear();
    m_tables.clear();
}
