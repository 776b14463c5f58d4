/*
 * Builds a table from lists of strings: SetHeader collects the field names, then AddRecord pairs a
 * list of fields with them by position. The header has to be set first, because a record gets
 * exactly as many elements as the header has names at that moment. Failures are reported through
 * the event with the table name.
 */
#include "CCsvTable.h"

#include "core/procevent/IProcEvent.h"
#include "csvconverter/CsvConverterCodes.h"
#include "platform/klog/CMethodTrace.h"

CCsvTable::CCsvTable(const QString& name) : m_strName(name) {}

bool CCsvTable::SetHeader(const QStringList& names, IProcEvent& event)
{
    CMethodTrace trace(*this, "CCsvTable::SetHeader");
    bool emptySeen = false;
    for (const QString& name : names) {
        if (name.isEmpty()) {
            // An empty name is only remembered, as it may be a trailing one: A, B, "" gives the
            // header A, B, while A, "", B fails at B.
            emptySeen = true;
            continue;
        }
        if (emptySeen) {
            event.Set(CsvConverterCodes::HEADER_NAME_AFTER_EMPTY, ERROR, m_strName);
            return trace.Result(false);
        }
        // The comparison regards case, so ID and Id are two names.
        if (m_header.contains(name)) {
            event.Set(CsvConverterCodes::HEADER_NAME_REPEATED, ERROR, m_strName);
            return trace.Result(false);
        }
        m_header.append(name);
    }
    if (m_header.isEmpty()) {
        event.Set(CsvConverterCodes::HEADER_EMPTY, ERROR, m_strName);
        return trace.Result(false);
    }
    return trace.Result(true);
}

bool CCsvTable::AddRecord(const QStringList& fields, IProcEvent& event)
{
    CMethodTrace trace(*this, "CCsvTable::AddRecord");
    const qsizetype named = m_header.size();
    // Surplus fields pass while they are empty: with two names, 1, 2, "" is accepted and 1, 2, "",
    // x is refused.
    for (qsizetype i = named; i < fields.size(); ++i) {
        if (!fields.at(i).isEmpty()) {
            event.Set(CsvConverterCodes::RECORD_TOO_MANY_FIELDS, ERROR, m_strName);
            return trace.Result(false);
        }
    }
    CCsvRecord record;
    record.Reserve(named);
    for (qsizetype i = 0; i < named; ++i) {
        const QString value = i < fields.size() ? fields.at(i) : QString();
        if (FindUnwritableCharacter(value) >= 0) {
            event.Set(CsvConverterCodes::FIELD_HOLDS_CONTROL, ERROR, m_strName, 0, m_header.at(i));
            return trace.Result(false);
        }
        record.AddElement(m_header.at(i), value);
    }
    m_records.append(record);
    return trace.Result(true);
}

bool CCsvTable::GetRecords(QList<CCsvRecord>& records) const
{
    records = m_records;
    return true;
}

qsizetype CCsvTable::FindUnwritableCharacter(const QString& value)
{
    const qsizetype size = value.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = value.at(i);
        const char16_t code = c.unicode();
        if (code >= 0x20 && code < 0x7F)
            continue; // the common case first
        if (code == u'\t')
            continue;
        // Other_Control includes 0x7F to 0x9F, which is why the shortcut above ends before 0x7F.
        if (c.category() == QChar::Other_Control || code == 0xFFFE || code == 0xFFFF)
            return i;
        if (c.isHighSurrogate()) {
            if (i + 1 < size && value.at(i + 1).isLowSurrogate()) {
                // A valid pair takes two code units, so the low half is skipped here; otherwise
                // the next round would return it as a lone one.
                ++i;
                continue;
            }
            return i;
        }
        if (c.isLowSurrogate())
            return i;
    }
    return -1;
}
