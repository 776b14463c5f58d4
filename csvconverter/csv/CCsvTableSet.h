#pragma once

#include "CCsvTable.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QStringList>

#include <vector>

class IProcEvent;

// The in-memory form of a CSV file: its file type, its version and its
// tables in the order they were added. Table names need not be unique; a
// lookup by name finds the first table of that name.
class CCsvTableSet : public CKTracerSupport
{
public:
    CCsvTableSet() = default;
    CCsvTableSet(const CCsvTableSet&) = default;
    CCsvTableSet& operator=(const CCsvTableSet&) = default;
    ~CCsvTableSet() override = default;

    const QString& GetFileType() const { return m_strFileType; }
    void SetFileType(const QString& fileType) { m_strFileType = fileType; }
    const QString& GetVersion() const { return m_strVersion; }
    void SetVersion(const QString& version) { m_strVersion = version; }

    // Appends a copy of the table; always true.
    bool AddTable(const CCsvTable& table);
    // Copies the first table of the name; false with 350101 (WARNING, %1 the
    // name) when there is none.
    bool GetTable(const QString& name, CCsvTable& table, IProcEvent& event) const;
    // The first table of the name, or an empty table after reporting 350101.
    const CCsvTable& GetTable(const QString& name, IProcEvent& event) const;
    // The first table of the name, or null; reports nothing.
    const CCsvTable* FindTable(const QString& name) const;
    // Every table name, in order, duplicates included.
    QStringList GetTableNames() const;
    const std::vector<CCsvTable>& Tables() const { return m_tables; }
    void Clear();

    bool operator==(const CCsvTableSet& other) const
    {
        return m_strFileType == other.m_strFileType && m_strVersion == other.m_strVersion && m_tables == other.m_tables;
    }

    const char* GetTracerCategory() const override { return "PluginCsvConverter"; }

private:
    QString m_strFileType;
    QString m_strVersion;
    std::vector<CCsvTable> m_tables;
    CCsvTable m_emptyTable;
};
