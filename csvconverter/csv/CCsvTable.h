#pragma once

#include "CCsvRecord.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QString>
#include <QStringList>

class IProcEvent;

// A named table of a table set: a header of unique field names and records
// that hold one element per header name.
class CCsvTable : public CKTracerSupport
{
public:
    CCsvTable() = default;
    explicit CCsvTable(const QString& name);
    CCsvTable(const CCsvTable&) = default;
    CCsvTable& operator=(const CCsvTable&) = default;
    ~CCsvTable() override = default;

    const QString& GetName() const { return m_strName; }
    const QStringList& GetHeader() const { return m_header; }

    // Appends the names to the header. Trailing empty names are dropped; a
    // name after an empty one (350201), a repeated name (350202) and a header
    // without any name (350203) fail. %1 is the table name.
    bool SetHeader(const QStringList& names, IProcEvent& event);

    // Pairs the fields with the header names by position and appends the
    // record; names without a field get an empty value. A non-empty field
    // beyond the header fails with 350205 (%1 table name), a field holding a
    // control character other than tab with 350206 (%1 table name, %3 its
    // header name); nothing is added then.
    bool AddRecord(const QStringList& fields, IProcEvent& event);

    // Replaces the list by a copy of the records; always true.
    bool GetRecords(QList<CCsvRecord>& records) const;
    const QList<CCsvRecord>& Records() const { return m_records; }

    // The first character a value must not hold (a control character other
    // than tab, a non-character or half a surrogate pair), or -1.
    static qsizetype FindUnwritableCharacter(const QString& value);

    bool operator==(const CCsvTable& other) const
    {
        return m_strName == other.m_strName && m_header == other.m_header && m_records == other.m_records;
    }

    const char* GetTracerCategory() const override { return "PluginCsvConverter"; }

private:
    QString m_strName;
    QStringList m_header;
    QList<CCsvRecord> m_records;
};
