/*
 * Turns a table set into lines of text on a stream, working down from file to table to record
 * until WriteLine, where the encoder builds the line. Values are checked for line breaks before
 * their line is written, so a refused value does not leave half a line behind. The first failure
 * ends the run with false.
 */
#include "CCsvWriter.h"

#include "CCsvTableSet.h"
#include "core/procevent/IProcEvent.h"
#include "csvconverter/CsvConverterCodes.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/klog/KSoftCheck.h"

#include <QTextStream>

CCsvWriter::CCsvWriter(QTextStream* stream, char delimiter) : m_pStream(stream), m_encoder(QChar::fromLatin1(delimiter))
{}

bool CCsvWriter::WriteFile(const CCsvTableSet& tableSet, IProcEvent& event)
{
    CMethodTrace trace(*this, "CCsvWriter::WriteFile");
    if (!WriteFileType(tableSet.GetFileType(), tableSet.GetVersion(), event))
        return trace.Result(false);
    // Every table in order; two tables of one name are both written.
    for (const CCsvTable& table : tableSet.Tables()) {
        if (!WriteTable(table, event))
            return trace.Result(false);
    }
    return trace.Result(true);
}

bool CCsvWriter::WriteTable(const CCsvTable& table, IProcEvent& event)
{
    if (!WriteTableHeader(table, event))
        return false;
    for (const CCsvRecord& record : table.Records()) {
        if (!WriteRecord(table, record, event))
            return false;
    }
    return true;
}

bool CCsvWriter::WriteTableHeader(const CCsvTable& table, IProcEvent& event)
{
    // Goes out before the checks, so the empty line is in the stream even when the table is then
    // refused.
    WriteLine(QStringList());
    if (table.GetName().isEmpty()) {
        event.Set(CsvConverterCodes::TABLE_WITHOUT_NAME, ERROR);
        return false;
    }
    const QStringList tableLine{QStringLiteral("Table"), table.GetName()};
    // Both lines are checked before either is written, so a bad field name does not leave a
    // "Table" line without its header.
    if (!CheckValues(table.GetName(), tableLine, tableLine, event)
        || !CheckValues(table.GetName(), table.GetHeader(), table.GetHeader(), event))
        return false;
    return WriteLine(tableLine) && WriteLine(table.GetHeader());
}

bool CCsvWriter::WriteRecord(const CCsvTable& table, const CCsvRecord& record, IProcEvent& event)
{
    QStringList names;
    QStringList values;
    names.reserve(record.GetElements().size());
    values.reserve(record.GetElements().size());
    for (const CCsvElement& element : record.GetElements()) {
        names.append(element.GetName());
        values.append(element.GetValue());
    }
    // The names serve only the event: a line break in the value of element Volume is reported with
    // the name Volume.
    return CheckValues(table.GetName(), names, values, event) && WriteLine(values);
}

bool CCsvWriter::WriteFileType(const QString& type, const QString& version, IProcEvent& event)
{
    const QStringList line{QStringLiteral("FileType"), type, version};
    // The values double as their own names in the event, and the table name is empty because this
    // line belongs to no table.
    return CheckValues(QString(), line, line, event) && WriteLine(line);
}

bool CCsvWriter::WriteLine(const QStringList& fields)
{
    if (!KSOFT_CHECK(m_pStream))
        return false;
    *m_pStream << m_encoder.EncodeLine(fields) << '\n';
    // QTextStream keeps an error status until it is reset, so one failed write makes later lines
    // fail too.
    return m_pStream->status() == QTextStream::Ok;
}

bool CCsvWriter::CheckValues(const QString& table, const QStringList& names, const QStringList& values,
                             IProcEvent& event)
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString& value = values.at(i);
        if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'))) {
            event.Set(CsvConverterCodes::VALUE_HOLDS_LINE_BREAK, ERROR, table, names.value(i));
            return false;
        }
    }
    return true;
}
