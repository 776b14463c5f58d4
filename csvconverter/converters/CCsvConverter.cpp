/*
 * Does the shared work of converting one file between CSV and XML. ConvertFile leads through it:
 * recognise the file, read its text, name the output, convert and write, where a failed step keeps
 * the later ones from running. The source format decides the direction, and Convert hands the text
 * to convertXmlToCsv or convertCsvToXml, which can use the helpers here for parsing tables and
 * storing objects as XML. The source path and text stay in members during a conversion and are
 * cleared at its end.
 */
#include "CCsvConverter.h"

#include "checksum/signature/ISignatureTool.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/IProcEvent.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/IStorageInterface.h"
#include "csvconverter/CsvConverterCodes.h"
#include "csvconverter/csv/CCsvReader.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/PlainFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QTextStream>

using platform::CSafeSaveFile;

namespace
{
// The encoding of a format's text.
QStringConverter::Encoding EncodingOf(int format)
{
    // Reading asks with the source format and writing with the output format, so a conversion also
    // changes the encoding: a CSV file in the system's encoding becomes UTF-8 XML, and the
    // reverse.
    return format == CCsvConverter::FormatOndrivo ? QStringConverter::Utf8 : QStringConverter::System;
}

// Characters that BuildRackFileName keeps as they are. The underscore is absent because it
// encloses an encoded character; path separators are absent and so get encoded.
const QLatin1StringView RackNameCharacters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.$%()=#-:");
}

bool CCsvConverter::SetFieldDelimiter(QChar delimiter)
{
    m_delimiter = delimiter;
    return true;
}

bool CCsvConverter::SetCsvFileExtension(const QString& extension)
{
    // Given without a dot, since GetOutputFilePath adds one: "csv" leads to "run.csv", ".csv"
    // would lead to "run..csv".
    m_strCsvExtension = extension;
    return true;
}

QString CCsvConverter::FormatText(int format)
{
    switch (format) {
    case FormatNone: return QStringLiteral("unrecognized");
    case FormatOndrivo: return QStringLiteral("Ondrivo");
    case FormatCsv: return QStringLiteral("CSV");
    default: return QStringLiteral("<unknown>");
    }
}

// Swaps the two file formats. Any other value comes back unchanged; FormatExtension has no
// extension for it and Convert refuses it.
int CCsvConverter::OutputFormat(int format)
{
    if (format == FormatOndrivo)
        return FormatCsv;
    if (format == FormatCsv)
        return FormatOndrivo;
    return format;
}

QString CCsvConverter::FormatExtension(int format) const
{
    if (format == FormatOndrivo)
        return QStringLiteral("xml");
    if (format == FormatCsv)
        return m_strCsvExtension;
    return QString();
}

bool CCsvConverter::GetOutputFilePath(const QString& sourcePath, int format, QString& outputPath, IProcEvent&)
{
    const QFileInfo source(sourcePath);
    // Only the last suffix is replaced: the CSV source "run.1.csv" gives "run.1.xml" in the same
    // folder.
    outputPath = source.dir().filePath(source.completeBaseName() + QLatin1Char('.')
                                       + FormatExtension(OutputFormat(format)));
    return true;
}

// Encodes each character outside the kept set as Base64 between underscores: "A/1" becomes
// "RackFile_A_Lw==_1". The URL alphabet is needed because the standard one contains a slash.
QString CCsvConverter::BuildRackFileName(const QString& rackId)
{
    QString name = QStringLiteral("RackFile_");
    for (const char32_t code : rackId.toUcs4()) {
        // The range test must come first: narrowed to a char, U+0141 would become 0x41 and pass as
        // "A".
        if (code < 0x80 && RackNameCharacters.contains(QLatin1Char(char(code)))) {
            name += QLatin1Char(char(code));
            continue;
        }
        // Code points up to 0xFF are encoded as their Latin-1 byte, higher ones as a question
        // mark, which gives "_Pw==_".
        const char byte = code <= 0xFF ? char(code) : '?';
        name += QLatin1Char('_');
        name += QLatin1StringView(QByteArray(1, byte).toBase64(QByteArray::Base64UrlEncoding));
        name += QLatin1Char('_');
    }
    return name;
}

bool CCsvConverter::ReadSourceText(const QString& path, int format, QString& text, IProcEvent& event)
{
    QFile file;
    QString error;
    if (platform::OpenPlainFile(file, path, &error, platform::ELinks::Followed) != platform::EPlainOpen::Opened) {
        event.Set(CsvConverterCodes::SOURCE_NOT_OPENED, ERROR, path, error);
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns what it got before a failure, so only the file's error state tells a cut
    // text from a complete one.
    if (file.error() != QFileDevice::NoError) {
        event.Set(CsvConverterCodes::SOURCE_NOT_OPENED, ERROR, path, file.errorString());
        return false;
    }
    QStringDecoder decoder(EncodingOf(format));
    text = decoder(bytes);
    // A byte order mark that survives decoding would otherwise be the first character of the text
    // handed to the parser.
    if (text.startsWith(QChar(QChar::ByteOrderMark)))
        text.remove(0, 1);
    return true;
}

bool CCsvConverter::Convert(const QString& sourceText, const QString& sourcePath, int format, QString& resultText,
                            IProcEvent& event)
{
    // Ondrivo is the XML side. Only the CSV direction is given the source path.
    if (format == FormatOndrivo)
        return convertXmlToCsv(sourceText, resultText, event);
    if (format == FormatCsv)
        return convertCsvToXml(sourceText, sourcePath, resultText, event);
    event.Set(CsvConverterCodes::FORMAT_UNSUPPORTED, ERROR, FormatText(format));
    return false;
}

// The steps pass their outcome on in one flag instead of returning early, so the clearing at the
// end is reached after a failure as well. A new step should do the same, or the path and text of
// this file would remain for the next one.
bool CCsvConverter::ConvertFile(const QString& path, int format, bool overwrite, IProcEvent& event)
{
    CMethodTrace trace(*this, "CCsvConverter::ConvertFile");
    m_strSourcePath = path;
    int fileType = FileTypeNone;
    QString sourceText;
    QString outputPath;
    QString result;
    bool converted = CheckFileType(path, format, fileType, event) && ReadSourceText(path, format, sourceText, event);
    if (converted) {
        // Set before the output is named, so that GetOutputFilePath and the conversion can both
        // rely on the text being there.
        m_strSourceText = sourceText;
        m_bSourceTextRead = true;
        converted = GetOutputFilePath(path, format, outputPath, event);
    }
    if (converted) {
        // The output goes next to the source, never elsewhere.
        const QString sourceFolder = QFileInfo(path).absolutePath();
        // The folders are compared as text without resolving links, so the output path has to keep
        // the spelling of the source's folder.
        if (QFileInfo(outputPath).absolutePath() != sourceFolder) {
            event.Set(CsvConverterCodes::OUTPUT_OUTSIDE_FOLDER, ERROR, outputPath, sourceFolder);
            converted = false;
        }
    }
    // The whole result exists before WriteOutput opens anything, so a failed conversion does not
    // touch an existing output.
    converted = converted && Convert(sourceText, path, format, result, event)
                && WriteOutput(outputPath, result, OutputFormat(format), overwrite, event);
    m_strSourcePath.clear();
    m_strSourceText.clear();
    m_bSourceTextRead = false;
    return trace.Result(converted);
}

bool CCsvConverter::WriteOutput(const QString& path, const QString& text, int outputFormat, bool overwrite,
                                IProcEvent& event)
{
    // Encoded piece by piece as it is written: a large text is never held twice.
    const auto write = [&](QFileDevice& file) {
        QTextStream stream(&file);
        stream.setEncoding(EncodingOf(outputFormat));
        stream.setGenerateByteOrderMark(false);
        constexpr qsizetype Piece = 64 * 1024;
        // Counted in UTF-16 units: a text of 150000 is written as 65536, 65536 and 18928, as mid()
        // shortens the last piece. An empty text writes nothing and still counts as written.
        for (qsizetype at = 0; at < text.size(); at += Piece)
            stream << QStringView(text).mid(at, Piece);
        // Flushed before the status is read; otherwise an error in writing the buffered rest would
        // go unnoticed.
        stream.flush();
        return stream.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    };

    // Written under a temporary name beside the output and renamed over it: a failure leaves
    // the output as it was, and a name that is a link is refused, never written through.
    // Without overwrite a file that appeared meanwhile is not replaced either.
    CSafeSaveFile file(path, overwrite ? CSafeSaveFile::EMode::Replace : CSafeSaveFile::EMode::KeepExisting);
    if (!file.Open()) {
        if (file.Error() == CSafeSaveFile::EError::NameTaken)
            event.Set(CsvConverterCodes::OUTPUT_EXISTS, ERROR, path);
        else
            event.Set(CsvConverterCodes::OUTPUT_NOT_OPENED, ERROR, path, file.ErrorString());
        return false;
    }
    if (!write(file.Device())) {
        event.Set(CsvConverterCodes::OUTPUT_NOT_WRITTEN, ERROR, path, file.Device().errorString());
        return false;
    }
    if (!file.Commit()) {
        if (file.Error() == CSafeSaveFile::EError::NameTaken)
            event.Set(CsvConverterCodes::OUTPUT_EXISTS, ERROR, path);
        else if (file.Error() == CSafeSaveFile::EError::NameIsLink)
            event.Set(CsvConverterCodes::OUTPUT_NOT_OPENED, ERROR, path, file.ErrorString());
        else
            event.Set(CsvConverterCodes::OUTPUT_NOT_WRITTEN, ERROR, path, file.ErrorString());
        return false;
    }
    return true;
}

// Reads no further than the file type needs and keeps two failures apart: a file that does not
// open sets no event here, while the reader is given the event for a type it cannot read.
CCsvConverter::EFileTypeReading CCsvConverter::ReadCsvFileType(const QString& path, QString& type, QString& version,
                                                               IProcEvent& event) const
{
    QFile file;
    if (platform::OpenPlainFile(file, path, nullptr, platform::ELinks::Followed) != platform::EPlainOpen::Opened)
        return FileNotOpened;
    QTextStream stream(&file);
    // Has to match what EncodingOf gives for CSV, or the type would be read differently from the
    // text converted later.
    stream.setEncoding(QStringConverter::System);
    CCsvReader reader(&stream, DelimiterByte());
    return reader.ReadFileType(type, version, event) ? FileTypeRead : FileTypeNotRead;
}

bool CCsvConverter::CheckCsvFileType(const QString& path, int format, int& fileType, IProcEvent& event,
                                     const SCsvFileKind& kind) const
{
    const CKTracer& tracer = GetTracer();
    tracer.Debug("Begin method %s::CheckFileType", kind.className);
    // Stays at none on every false return; the kind's own number is set only after type and
    // version both fit.
    fileType = FileTypeNone;
    if (format != FormatCsv) {
        tracer.Error("%s::CheckFileType unsupported file extension of file %s ", kind.className,
                     CKTracer::Printable(path).constData());
        return false;
    }
    QString type;
    QString version;
    switch (ReadCsvFileType(path, type, version, event)) {
    case FileNotOpened:
        tracer.Error("%s::CheckFileType reading of file %s failed.", kind.className,
                     CKTracer::Printable(path).constData());
        return false;
    case FileTypeNotRead:
        tracer.Error("%s::CheckFileType can not determine filetype of file %s ", kind.className,
                     CKTracer::Printable(path).constData());
        return false;
    case FileTypeRead: break;
    }
    // Another type word is a plain no, without trace or event; only a fitting type with a wrong
    // version is reported.
    if (type != QLatin1String(kind.typeWord))
        return false;
    if (version != QLatin1String("1")) {
        tracer.Error("%s::CheckFileType %s file %s has the version %s but required is version: %s.", kind.className,
                     kind.kindText, CKTracer::Printable(path).constData(), CKTracer::Printable(version).constData(),
                     "1");
        // The version is passed twice because the event's text takes it as both its second and
        // third parameter.
        event.Set(kind.versionCode, ERROR, path, version, version, QStringLiteral("1"));
        return false;
    }
    fileType = kind.fileType;
    return true;
}

bool CCsvConverter::ReadTableSet(const QString& csvText, CCsvTableSet& tableSet, IProcEvent& event) const
{
    // The stream wants a pointer to a string that is not const. The copy shares its data with the
    // original, so it costs little.
    QString text = csvText;
    QTextStream stream(&text, QIODevice::ReadOnly);
    CCsvReader reader(&stream, DelimiterByte());
    return reader.ReadData(tableSet, event);
}

// Leaves text in xmlText only when the answer is Stored; each failure clears it, so a caller
// cannot pick up half a document or an unsigned one whose signing failed.
CCsvConverter::EStoreResult CCsvConverter::StoreXml(ISerializedClass& object, const char* rootName,
                                                    ISignatureTool* tool, QString& xmlText, IProcEvent& signEvent)
{
    xmlText.clear();
    CStoragePlugIn storage;
    if (!storage.CreateWriter(false))
        return WriterMissing;
    QTextStream out(&xmlText, QIODevice::WriteOnly);
    const bool stored = storage.GetStorage()->Store(&out, rootName, &object, nullptr);
    out.flush();
    if (!stored) {
        xmlText.clear();
        return StoreFailed;
    }
    // Signed here rather than by the writer: the same text, without a second copy of it.
    if (tool && object.IsSigned() && !tool->Sign(signEvent, xmlText, -1)) {
        xmlText.clear();
        return SignFailed;
    }
    return Stored;
}

bool CCsvConverter::StoreXmlOrReport(ISerializedClass& object, const SXmlTarget& target, QString& xmlText,
                                     IProcEvent& event) const
{
    // Signing reports into an event of its own, whose text goes into the trace before it is copied
    // to the caller. The other two failures have no event yet and take their code from the target.
    CProcEvent signEvent;
    switch (StoreXml(object, target.rootName, target.tool, xmlText, signEvent)) {
    case WriterMissing:
        GetTracer().Error("%s", target.writerMissingTrace);
        event.Set(target.writerMissingCode, ERROR);
        return false;
    case StoreFailed:
        GetTracer().Error("%s", target.storeFailedTrace);
        event.Set(target.storeFailedCode, ERROR);
        return false;
    case SignFailed:
        GetTracer().Error("%s %s", target.storeFailedTrace,
                          CKTracer::Printable(signEvent.GetMessageText(0)).constData());
        event.CopyFrom(signEvent);
        return false;
    case Stored: break;
    }
    GetTracer().Debug("XML Storage created!");
    return true;
}
