#pragma once

#include "CCsvTableSet.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QStringList>

#include <memory>

class IProcEvent;
class QTextStream;

// Reads the lines of a CSV text into a table set: the file-type line, then
// tables, each a "Table" line, a header line and record lines. Empty lines
// are skipped; lines of empty fields too, but only before the first table:
// inside a table they are its header or records. Works on any text stream (a
// file or a string); the stream is not owned.
class CCsvReader : public CKTracerSupport
{
public:
    CCsvReader(QTextStream* stream, char delimiter);
    ~CCsvReader() override;

    CCsvReader(const CCsvReader&) = delete;
    CCsvReader& operator=(const CCsvReader&) = delete;

    // Reads only up to the file-type line.
    bool ReadFileType(QString& fileType, QString& version, IProcEvent& event);
    // Reads the whole stream; on failure the table set is left as it was.
    bool ReadData(CCsvTableSet& tableSet, IProcEvent& event);
    // The line machine; each run starts from an empty table set at line 0.
    bool ReadCsvImpl(bool stopAfterFileType, IProcEvent& event);

    // The number of the last line read (the first line is 1).
    int GetLineNumber() const { return m_nLineNumber; }

    const char* GetTracerCategory() const override { return "PluginCsvConverter"; }

private:
    enum EState
    {
        FileInfo,
        BeginOfTable,
        TableHeader,
        RecordOrNewTable,
    };

    bool HandleFileInfo(const QStringList& fields, IProcEvent& event);
    bool HandleBeginOfTable(const QStringList& fields, bool tableLineRequired, bool& wasTableLine, IProcEvent& event);
    bool HandleTableHeader(const QStringList& fields, IProcEvent& event);
    bool HandleRecord(const QStringList& fields, IProcEvent& event);
    void FinilizeTableSet();
    // Puts the table name into %1 and the line number into %2 and traces the event.
    void ReportTableFailure(IProcEvent& event) const;

    static bool IsFileTypeMagic(const QStringList& fields, QString& type, QString& version);
    static bool IsTableMagic(const QStringList& fields, QString& name);
    static bool IgnoreRemainingFields(const QStringList& fields, qsizetype used);

    QTextStream* m_pStream;
    char m_chDelimiter;
    QString m_strDelimiter;
    int m_nLineNumber = 0;
    CCsvTableSet m_tableSet;
    std::unique_ptr<CCsvTable> m_pTable;
    EState m_eState = FileInfo;
};
