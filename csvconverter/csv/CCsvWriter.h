#pragma once

#include "CCsvLineEncoder.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QStringList>

class CCsvRecord;
class CCsvTable;
class CCsvTableSet;
class IProcEvent;
class QTextStream;

// Writes a table set as CSV text: the file-type line, then per table an
// empty line, the "Table" line, the header line and one line per record.
// Every field is quoted and every line ends with LF. A value holding a line
// break is refused (it could not be read back). The stream is not owned.
class CCsvWriter : public CKTracerSupport
{
public:
    CCsvWriter(QTextStream* stream, char delimiter);

    // Fails with 350014 for a table without a name and 350013 (%1 table, %2
    // field name) for a value holding a line break; what was written before
    // stays in the stream.
    bool WriteFile(const CCsvTableSet& tableSet, IProcEvent& event);
    bool WriteTable(const CCsvTable& table, IProcEvent& event);
    bool WriteTableHeader(const CCsvTable& table, IProcEvent& event);
    bool WriteRecord(const CCsvTable& table, const CCsvRecord& record, IProcEvent& event);
    bool WriteFileType(const QString& type, const QString& version, IProcEvent& event);
    bool WriteLine(const QStringList& fields);

    const char* GetTracerCategory() const override { return "PluginCsvConverter"; }

private:
    // false with 350013 when a value holds CR or LF; names[i] names values[i].
    static bool CheckValues(const QString& table, const QStringList& names, const QStringList& values,
                            IProcEvent& event);

    QTextStream* m_pStream;
    CCsvLineEncoder m_encoder;
};
