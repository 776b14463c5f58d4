#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QChar>
#include <QString>

class CCsvTableSet;
class IProcEvent;
class ISerializedClass;
class ISignatureTool;

// The base of the converters of rack files, work lists and concentration
// data. It converts one file: checks that the file is of its type, reads its
// text, works out the output file next to it, lets the subclass convert the
// text and writes the result under a temporary name that is then renamed.
class CCsvConverter : public CKTracerSupport
{
public:
    // Formats of a source file; the output is always in the other one.
    enum EFileFormat
    {
        FormatNone = 0,
        FormatOndrivo = 1, // the instrument's XML
        FormatCsv = 2,
    };

    // What a file holds.
    enum EFileType
    {
        FileTypeNone = 0,
        FileTypeRack = 1,
        FileTypeWorklist = 2,
        FileTypeConcentrationData = 3,
    };

    CCsvConverter() = default;
    ~CCsvConverter() override = default;                                            // slot 0
    const char* GetTracerCategory() const override { return "PluginCsvConverter"; } // slot 1

    // true and the converter's file type when the file, read in the format,
    // is of the converter's type and of the version it supports.
    virtual bool CheckFileType(const QString& path, int format, int& fileType, IProcEvent& event) = 0; // slot 2
    // The file a conversion of the source from the format writes: the source
    // folder, its complete base name and the extension of the other format.
    virtual bool GetOutputFilePath(const QString& sourcePath, int format, QString& outputPath,
                                   IProcEvent& event); // slot 3
    virtual bool convertCsvToXml(const QString& csvText, const QString& sourcePath, QString& xmlText,
                                 IProcEvent& event) = 0;                                           // slot 4
    virtual bool convertXmlToCsv(const QString& xmlText, QString& csvText, IProcEvent& event) = 0; // slot 5

    bool SetFieldDelimiter(QChar delimiter);
    bool SetCsvFileExtension(const QString& extension);
    QChar GetFieldDelimiter() const { return m_delimiter; }
    const QString& GetCsvFileExtension() const { return m_strCsvExtension; }

    // Converts the file into the other format next to it. An existing output
    // is replaced only when overwrite is true (350306 otherwise); an output
    // that would not lie in the source folder fails with 350307, and one whose
    // name is a symbolic link (or not a plain file) with 350303: the output is
    // written beside it under a temporary name and renamed over the name, never
    // through a link. Nothing is written when a step fails.
    bool ConvertFile(const QString& path, int format, bool overwrite, IProcEvent& event);
    // Format 1 converts XML into CSV, format 2 CSV into XML; others fail with 350301.
    bool Convert(const QString& sourceText, const QString& sourcePath, int format, QString& resultText,
                 IProcEvent& event);

    // "Ondrivo" for 1, "CSV" for 2, "unrecognized" for 0, "<unknown>" otherwise.
    static QString FormatText(int format);
    // 1 gives 2, 2 gives 1, every other format stays.
    static int OutputFormat(int format);
    // The extension of a format without the dot ("" for none).
    QString FormatExtension(int format) const;
    // "RackFile_" and the rack id: letters, digits and ".$%()=#-:" stay, every
    // other character becomes "_", the URL-safe Base64 of its Latin-1 byte
    // ("?" outside Latin-1) and "_". The name never holds a path separator.
    static QString BuildRackFileName(const QString& rackId);

    // The whole text of a file: UTF-8 for format 1, the locale's encoding
    // otherwise; a leading byte-order mark is dropped. 350302 when it cannot
    // be read.
    static bool ReadSourceText(const QString& path, int format, QString& text, IProcEvent& event);

protected:
    // What CheckCsvFileType looks for and how it reports.
    struct SCsvFileKind
    {
        const char* typeWord;  // the file type of the first line
        int fileType;          // answered for that type of version "1"
        int versionCode;       // raised for that type of another version
        const char* className; // of the traces
        const char* kindText;  // "worklist", "ConcentrationData"
    };
    // The check of the CSV converters of one table type: format 2 only, the
    // type and the version of the first line.
    bool CheckCsvFileType(const QString& path, int format, int& fileType, IProcEvent& event,
                          const SCsvFileKind& kind) const;

    // Reads a CSV text into the table set with the converter's delimiter.
    bool ReadTableSet(const QString& csvText, CCsvTableSet& tableSet, IProcEvent& event) const;

    enum EFileTypeReading
    {
        FileTypeRead,
        FileNotOpened,
        FileTypeNotRead, // the reader's event tells why
    };
    // The type and version of a CSV file's first line (the locale's encoding).
    EFileTypeReading ReadCsvFileType(const QString& path, QString& type, QString& version, IProcEvent& event) const;

    enum EStoreResult
    {
        Stored,
        WriterMissing, // the XML writer library cannot be bound
        StoreFailed,
        SignFailed, // the tool cannot sign here: signEvent tells why (its module or key missing)
    };
    // Writes the object as the XML document of the root element, signed by
    // the tool when there is one; the text stays empty unless it was stored.
    static EStoreResult StoreXml(ISerializedClass& object, const char* rootName, ISignatureTool* tool, QString& xmlText,
                                 IProcEvent& signEvent);
    // How a converter reports that its object could not be written.
    struct SXmlTarget
    {
        const char* rootName;
        ISignatureTool* tool;  // signs the text, or null
        int writerMissingCode; // no XML writer
        const char* writerMissingTrace;
        int storeFailedCode; // the writer failed
        const char* storeFailedTrace;
    };
    // StoreXml, tracing and setting the target's code on failure (the signature tool's event when
    // the text cannot be signed).
    bool StoreXmlOrReport(ISerializedClass& object, const SXmlTarget& target, QString& xmlText,
                          IProcEvent& event) const;

    // The delimiter as the readers and writers take it (Latin-1).
    char DelimiterByte() const { return m_delimiter.toLatin1(); }
    // The source of the conversion under way ("" outside ConvertFile).
    const QString& GetSourcePath() const { return m_strSourcePath; }
    // The text ConvertFile read from the source of the path, or null.
    const QString* GetReadSourceText(const QString& path) const
    {
        return !m_strSourcePath.isEmpty() && path == m_strSourcePath && m_bSourceTextRead ? &m_strSourceText : nullptr;
    }

private:
    bool WriteOutput(const QString& path, const QString& text, int outputFormat, bool overwrite, IProcEvent& event);

    QChar m_delimiter{u';'};
    QString m_strCsvExtension{QStringLiteral("csv")};
    QString m_strSourcePath;
    QString m_strSourceText;
    bool m_bSourceTextRead = false;
};
