/*
 * Feeds a text stream line by line through CCsvLineDecoder into a state machine that builds a
 * table set. The state goes from the file-type line to a "Table" line, its header and its records,
 * among which another "Table" line opens the next table. The table being filled sits in m_pTable
 * and moves to m_tableSet when the next one starts or the run ends. ReadFileType and ReadData both
 * run ReadCsvImpl, which resets this state but not the position of the stream, so a second run
 * goes on where the first one stopped unless the caller rewinds it.
 */
#include "CCsvReader.h"

#include "CCsvLineDecoder.h"
#include "core/procevent/IProcEvent.h"
#include "csvconverter/CsvConverterCodes.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/klog/KFileTrace.h"

#include <QTextStream>

// The static line checks have no object whose tracer they could use, so they trace through the
// file's category.
KLOG_FILE_CATEGORY("PluginCsvConverter")

namespace
{
const QLatin1StringView FileTypeMagic("FileType");
const QLatin1StringView TableMagic("Table");
}

CCsvReader::CCsvReader(QTextStream* stream, char delimiter)
    : m_pStream(stream), m_chDelimiter(delimiter), m_strDelimiter(QChar::fromLatin1(delimiter))
{}

CCsvReader::~CCsvReader() = default;

bool CCsvReader::ReadFileType(QString& fileType, QString& version, IProcEvent& event)
{
    CMethodTrace trace(*this, "CCsvReader::ReadFileType");
    if (!ReadCsvImpl(true, event))
        return trace.Result(false);
    fileType = m_tableSet.GetFileType();
    version = m_tableSet.GetVersion();
    GetTracer().Info("Successfully read CSV file with %s FileType and %s Version:",
                     CKTracer::Printable(fileType).constData(), CKTracer::Printable(version).constData());
    return trace.Result(true);
}

bool CCsvReader::ReadData(CCsvTableSet& tableSet, IProcEvent& event)
{
    CMethodTrace trace(*this, "CCsvReader::ReadData");
    if (!ReadCsvImpl(false, event))
        return trace.Result(false);
    const CKTracer& tracer = GetTracer();
    tracer.Info("Successfully parsed a '%s' CSV file with %d tables:",
                CKTracer::Printable(m_tableSet.GetFileType()).constData(), int(m_tableSet.Tables().size()));
    // The tables must be traced before the move below, which takes them out of the member.
    for (const CCsvTable& table : m_tableSet.Tables()) {
        tracer.Info(" - parsed table %s[%d] with fields '%s'", CKTracer::Printable(table.GetName()).constData(),
                    int(table.Records().size()),
                    CKTracer::Printable(table.GetHeader().join(QLatin1Char(','))).constData());
    }
    tableSet = std::move(m_tableSet);
    // A moved-from object has no defined content, so it is brought back to a known state.
    m_tableSet.Clear();
    return trace.Result(true);
}

bool CCsvReader::ReadCsvImpl(bool stopAfterFileType, IProcEvent& event)
{
    CMethodTrace trace(*this, "CCsvReader::ReadCsvImpl");
    m_nLineNumber = 0;
    m_tableSet.Clear();
    m_pTable.reset();
    m_eState = FileInfo;
    const CCsvLineDecoder decoder(QChar::fromLatin1(m_chDelimiter));
    const CKTracer& tracer = GetTracer();
    const bool debug = tracer.IsDebugEnabled();

    // Stays true if no line is handled: a null stream, or one with only empty lines, succeeds
    // without a file type having been set.
    bool result = true;
    QString line;
    QStringList fields;
    while (m_pStream && !m_pStream->atEnd()) {
        // One line is decoded at a time, so a quoted value cannot run over a line end; its quote
        // would count as not closed.
        m_pStream->readLineInto(&line);
        // Counted before decoding, so skipped lines count too and the number in an event matches
        // the line in the text.
        ++m_nLineNumber;
        if (debug)
            tracer.Debug("Parsing CSV line [%d]: %s", m_nLineNumber, CKTracer::Printable(line).constData());

        fields.clear();
        if (!decoder.DecodeLine(line, fields, event)) {
            // The decoder sees only the text of one line and leaves 0 here; the field number in
            // the next parameter stays.
            event.SetParameter(0, m_nLineNumber);
            result = false;
            break;
        }
        // An empty line is skipped everywhere. A line of empty fields is
        // skipped before the first table; inside a table it is the header or
        // a record like any other (a record may well hold only empty values).
        const bool outsideTables = m_eState == FileInfo || m_eState == BeginOfTable;
        if (fields.isEmpty() || (outsideTables && CCsvLineDecoder::IsEmptyLine(fields))) {
            if (debug)
                tracer.Debug("Ignore empty CSV line [%d]: %s", m_nLineNumber, CKTracer::Printable(line).constData());
            continue;
        }

        bool wasTableLine = false;
        switch (m_eState) {
        case FileInfo:
            result = HandleFileInfo(fields, event);
            m_eState = BeginOfTable;
            break;
        case BeginOfTable: result = HandleBeginOfTable(fields, true, wasTableLine, event); break;
        case TableHeader: result = HandleTableHeader(fields, event); break;
        case RecordOrNewTable:
            // Each line is first tried as the start of a table and becomes a record only if it is
            // none.
            result = HandleBeginOfTable(fields, false, wasTableLine, event);
            if (result && !wasTableLine)
                result = HandleRecord(fields, event);
            break;
        }
        // BeginOfTable is reached only through the file-type line, so a run for the type alone
        // ends right after it. Skipped lines never get here.
        if (!result || (stopAfterFileType && m_eState == BeginOfTable))
            break;
    }
    // Runs after a failure as well. What was collected then stays inside the reader, as ReadData
    // hands out the set only on success, and the next run clears it.
    FinilizeTableSet();
    return trace.Result(result);
}

bool CCsvReader::HandleFileInfo(const QStringList& fields, IProcEvent& event)
{
    QString type;
    QString version;
    if (!IsFileTypeMagic(fields, type, version)) {
        event.Set(CsvConverterCodes::FILE_TYPE_LINE_INVALID, ERROR, m_nLineNumber);
        return false;
    }
    m_tableSet.SetFileType(type);
    m_tableSet.SetVersion(version);
    return true;
}

// With tableLineRequired any line other than a "Table" line is an error. Without it such a line
// returns true with wasTableLine false, which tells the caller to take it as a record.
bool CCsvReader::HandleBeginOfTable(const QStringList& fields, bool tableLineRequired, bool& wasTableLine,
                                    IProcEvent& event)
{
    QString name;
    wasTableLine = IsTableMagic(fields, name);
    // Among records, only a line naming a table starts one.
    if (wasTableLine && !tableLineRequired && name.isEmpty())
        wasTableLine = false;
    if (!wasTableLine) {
        if (!tableLineRequired)
            return true;
        event.Set(CsvConverterCodes::TABLE_LINE_EXPECTED, ERROR, m_nLineNumber);
        return false;
    }
    // A table is present only when coming from the records state, so its header has already been
    // set.
    if (m_pTable) {
        GetTracer().Info("CSV file format convertion [line %d]: add existing CsvTable '%s' to CsvTableSet",
                         m_nLineNumber, CKTracer::Printable(m_pTable->GetName()).constData());
        m_tableSet.AddTable(*m_pTable);
    }
    m_pTable = std::make_unique<CCsvTable>(name);
    GetTracer().Info("CSV file format convertion [line %d]: starting new CsvTable '%s'", m_nLineNumber,
                     CKTracer::Printable(name).constData());
    m_eState = TableHeader;
    return true;
}

bool CCsvReader::HandleTableHeader(const QStringList& fields, IProcEvent& event)
{
    if (!m_pTable->SetHeader(fields, event)) {
        ReportTableFailure(event);
        return false;
    }
    GetTracer().Info("CSV file format convertion [line %d]: Specify field names for CsvTable '%s': %s", m_nLineNumber,
                     CKTracer::Printable(m_pTable->GetName()).constData(),
                     CKTracer::Printable(fields.join(m_strDelimiter)).constData());
    m_eState = RecordOrNewTable;
    return true;
}

bool CCsvReader::HandleRecord(const QStringList& fields, IProcEvent& event)
{
    if (!m_pTable->AddRecord(fields, event)) {
        ReportTableFailure(event);
        return false;
    }
    GetTracer().Info("CSV file format convertion [line %d]: Add record for CsvTable '%s': %s", m_nLineNumber,
                     CKTracer::Printable(m_pTable->GetName()).constData(),
                     CKTracer::Printable(fields.join(m_strDelimiter)).constData());
    return true;
}

// Call this only while m_pTable is set and after the event was set: it overwrites the first two
// parameters and then traces the completed message.
void CCsvReader::ReportTableFailure(IProcEvent& event) const
{
    event.SetParameter(0, m_pTable->GetName());
    event.SetParameter(1, m_nLineNumber);
    GetTracer().Error("%s", CKTracer::Printable(event.GetMessageText(0)).constData());
}

void CCsvReader::FinilizeTableSet()
{
    // The text may end right after a "Table" line; a table without a header is dropped here.
    if (m_pTable && !m_pTable->GetHeader().isEmpty()) {
        GetTracer().Info("CSV file format convertion: add existing CsvTable '%s' to CsvTableSet at the end of file",
                         CKTracer::Printable(m_pTable->GetName()).constData());
        m_tableSet.AddTable(*m_pTable);
    }
    m_pTable.reset();
}

// The outputs are written only on a match. "FileType,Worklist,1,," is accepted because the extra
// fields are empty, "FileType,Worklist" is too short, and a blank before an unquoted FileType
// prevents the match, since plain fields keep their blanks.
bool CCsvReader::IsFileTypeMagic(const QStringList& fields, QString& type, QString& version)
{
    if (fields.size() < 3 || fields.at(0) != FileTypeMagic)
        return false;
    if (!IgnoreRemainingFields(fields, 3)) {
        KLOG_FILE_TRACER().Error("Found unexpected field in FileTypeMagic line");
        return false;
    }
    type = fields.at(1);
    version = fields.at(2);
    return true;
}

bool CCsvReader::IsTableMagic(const QStringList& fields, QString& name)
{
    if (fields.size() < 2 || fields.at(0) != TableMagic)
        return false;
    // "Table,a,b" is no table line because of its third value; among records it is therefore read
    // as a record.
    if (!IgnoreRemainingFields(fields, 2)) {
        KLOG_FILE_TRACER().Error("Found unexpected field in TableMagic line");
        return false;
    }
    name = fields.at(1);
    return true;
}

bool CCsvReader::IgnoreRemainingFields(const QStringList& fields, qsizetype used)
{
    for (qsizetype i = used; i < fields.size(); ++i) {
        // Only a field without any character passes; a single blank counts as content.
        if (!fields.at(i).isEmpty())
            return false;
    }
    return true;
}
