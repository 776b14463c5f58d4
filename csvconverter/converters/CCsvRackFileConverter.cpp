/*
 * Converts a rack file between CSV and the instrument's XML, with a table set as the middle form
 * and a rack object as the form that is checked and signed. From CSV the text becomes tables, then
 * a rack with a modification record, then signed XML; from XML the signature is judged first, then
 * the rack is loaded, turned into two tables and written as CSV. The step that names the XML
 * output needs the rack id and so already parses the CSV; it leaves the table set and its text in
 * members for the conversion that follows. Most steps collect their failure in a local event and
 * copy it to the caller's event when they end.
 */
#include "CCsvRackFileConverter.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "checksum/signature/SignatureCodes.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CVolume.h"
#include "csvconverter/CsvConverterCodes.h"
#include "csvconverter/csv/CCsvWriter.h"
#include "csvconverter/objects/CPlate.h"
#include "platform/klog/CKTracer.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <cmath>

using namespace SampleInformation;

namespace
{
const QLatin1StringView RackFileType("RackFile");
const QLatin1StringView RackFileVersion("1");
const QLatin1StringView RackInfoTable("RackInfo");
const QLatin1StringView RackPositionTable("RackPosition");
const QLatin1StringView DateTimeFormat("yyyyMMdd HH:mm:ss.zzz");

// The order of these names is the order of the values in the record that convertObjectToTableSet
// adds, so a column added or moved here needs the same change there, and a branch in
// SetRackInfoValue to be read back.
const QStringList RackInfoColumns{QStringLiteral("RackId"), QStringLiteral("RackLabware"), QStringLiteral("DateTime"),
                                  QStringLiteral("Usage")};
// The list serves twice: as the header of the written table, whose values follow in this same
// order, and as the set of known columns that decides whether a refused cell fails the conversion.
const QStringList RackPositionColumns{
    QStringLiteral("SampleID"), QStringLiteral("PositionName"), QStringLiteral("PositionIndex"),
    QStringLiteral("Labware"),  QStringLiteral("TotalVolume"),  QStringLiteral("InternalControlName"),
    QStringLiteral("State"),    QStringLiteral("SampleType"),   QStringLiteral("Concentration")};

// A finite number written with "." as decimal point, whatever the user's locale.
bool ParseNumber(const QString& text, double& value)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

// The first of the accepted forms that gives a valid local date and time.
bool ParseTimestamp(const QString& text, QDateTime& timestamp)
{
    // The form with milliseconds is the one this converter writes. A cell ending in "08:05:09.250"
    // matches it, while one ending in "08:05:09" fails there and is taken by the second form.
    for (const QString& format : {QString(DateTimeFormat), QStringLiteral("yyyyMMdd HH:mm:ss")}) {
        const QDateTime parsed = QDateTime::fromString(text, format);
        if (parsed.isValid()) {
            timestamp = parsed;
            return true;
        }
    }
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!iso.isValid())
        return false;
    // An ISO text can carry "Z" or an offset, while the two forms above are read as local time.
    // Converting here gives the rack local time in each case: 08:05:09Z becomes 09:05:09 where the
    // local time is one hour ahead of UTC.
    timestamp = iso.toLocalTime();
    return true;
}

// The text with every character an XML document cannot hold replaced by "?".
QString Writable(QString text)
{
    // Each pass replaces the one character found and searches again from the start. The loop ends
    // because "?" can itself be written and is not found again.
    for (qsizetype at = CCsvTable::FindUnwritableCharacter(text); at >= 0;
         at = CCsvTable::FindUnwritableCharacter(text))
        text[at] = QLatin1Char('?');
    return text;
}

// A concentration as the shortest text that reads back as the same double, in
// the shorter of plain and exponent notation with "." (123456789, 0.1, 1e-07,
// -1 for none), so that a rack keeps its values through CSV and back.
QString ConcentrationText(double concentration)
{
    return QString::number(concentration, 'g', QLocale::FloatingPointShortest);
}
}

// The comparison is exact, including case: "State" is a known column and "state" is not.
// convertTableSetToObject asks this after a refused cell to tell an unknown column from a bad
// value.
bool CCsvRackFileConverter::IsRackPositionColumn(const QString& key)
{
    return RackPositionColumns.contains(key);
}

// For CSV only the type and version of the first line count, so damaged tables further down show
// up only in the conversion. For XML the whole rack is loaded as proof. A missing or invalid
// signature does not fail the check, because loadPlateFromString still loads such a rack;
// convertXmlToCsv decides about it later.
bool CCsvRackFileConverter::CheckFileType(const QString& path, int format, int& fileType, IProcEvent& event)
{
    const char* const method = "CCsvRackFileConverter::CheckFileType";
    CProcEvent own;
    const CKTracer& tracer = GetTracer();
    tracer.Debug("%s entered for: '%s'", method, CKTracer::Printable(path).constData());
    fileType = FileTypeNone;
    bool result = false;
    if (format == FormatCsv) {
        QString type;
        QString version;
        switch (ReadCsvFileType(path, type, version, own)) {
        case FileNotOpened: tracer.Debug("Failed to open '%s'", CKTracer::Printable(path).constData()); break;
        case FileTypeNotRead:
            tracer.Debug("Can not determine filetype of file '%s': %s ", CKTracer::Printable(path).constData(),
                         CKTracer::Printable(own.GetMessageText(0)).constData());
            break;
        case FileTypeRead:
            // Both are compared as text, so a version "1.0" is not version "1". A file of another
            // type is simply not a rack file and gets no event code here, while a rack file of
            // another version is reported with both versions.
            if (type == RackFileType && version == RackFileVersion) {
                fileType = FileTypeRack;
                result = true;
            } else if (type == RackFileType) {
                tracer.Debug("Rack file '%s' has the version '%s' but required is version '%s'",
                             CKTracer::Printable(path).constData(), CKTracer::Printable(version).constData(),
                             RackFileVersion.data());
                own.Set(CsvConverterCodes::RACK_VERSION, ERROR, path, version, QString(RackFileVersion));
            }
            break;
        }
    } else if (format == FormatOndrivo) {
        QString text;
        // A reading failure stays in this separate event and the trace; the caller then sees only
        // the false result and no code from it.
        CProcEvent readEvent;
        if (ReadSourceText(path, format, text, readEvent)) {
            CPlate rack(false);
            if (!loadPlateFromString(text, rack, own)) {
                tracer.Debug("Failed to convert XML to Rack object: %s",
                             CKTracer::Printable(own.GetMessageText(0)).constData());
            } else if (own.GetCode() != 0) {
                tracer.Debug("Failed to convert XML to Rack object. %s",
                             CKTracer::Printable(own.GetMessageText(0)).constData());
            } else {
                fileType = FileTypeRack;
                result = true;
            }
        } else {
            tracer.Debug("Failed to open '%s'", CKTracer::Printable(path).constData());
        }
    } else {
        tracer.Debug("Unsupported file extension of file '%s'", CKTracer::Printable(path).constData());
    }
    event.CopyFrom(own);
    tracer.Debug("%s finished", method);
    return result;
}

bool CCsvRackFileConverter::GetOutputFilePath(const QString& sourcePath, int format, QString& outputPath,
                                              IProcEvent& event)
{
    GetTracer().Debug("Begin method: CCsvRackFileConverter::GetOutputFilePath.");
    // XML made from CSV is named after the rack id inside the file, not after the source file. The
    // CSV made from XML keeps the base class's naming.
    if (format == FormatCsv)
        return CalculateXMLOutputFilePath(sourcePath, outputPath);
    return CCsvConverter::GetOutputFilePath(sourcePath, format, outputPath, event);
}

// Finds the name and, as a side effect, fills m_tableSet for convertCsvToXml. It answers true even
// when the text cannot be read or parsed: the name then falls back to that of the source, and the
// problem is only traced, since its event is local. The conversion parses such a text again and
// reports the failure itself.
bool CCsvRackFileConverter::CalculateXMLOutputFilePath(const QString& sourcePath, QString& outputPath)
{
    const CKTracer& tracer = GetTracer();
    tracer.Debug("Begin method: CCsvRackFileConverter::CalculateXMLOutputFilePath.");
    QString text;
    CProcEvent event;
    bool found = false;
    QString rackId;
    // Within a conversion the text is at hand already.
    const QString* read = GetReadSourceText(sourcePath);
    if (read)
        text = *read;
    if (read || ReadSourceText(sourcePath, FormatCsv, text, event)) {
        m_tableSet.Clear();
        m_bTableSetOfText = ReadTableSet(text, m_tableSet, event);
        // The text is kept only with a table set that was read from it completely. The flag is
        // needed beside it because an empty text would otherwise look the same as no text at all.
        m_strTableSetText = m_bTableSetOfText ? text : QString();
        if (!m_bTableSetOfText) {
            tracer.Debug("Can not determine filetype of file '%s': %s", CKTracer::Printable(sourcePath).constData(),
                         CKTracer::Printable(event.GetMessageText(0)).constData());
        } else if (const CCsvTable* info = m_tableSet.FindTable(RackInfoTable)) {
            // The first "RackId" cell found in record order gives the name, even when it is empty;
            // the search then leaves both loops.
            for (const CCsvRecord& record : info->Records()) {
                for (const CCsvElement& element : record.GetElements()) {
                    if (element.GetName() == QLatin1String("RackId")) {
                        rackId = element.GetValue();
                        found = true;
                        break;
                    }
                }
                if (found)
                    break;
            }
        }
    }
    const QFileInfo source(sourcePath);
    // A rack id "R-17" gives "RackFile_R-17.xml". Without one, "run.1.csv" gives "run.1.xml",
    // because the complete base name drops only the last extension.
    const QString baseName = found ? BuildRackFileName(rackId) : source.completeBaseName();
    outputPath = source.dir().filePath(baseName + QStringLiteral(".xml"));
    tracer.Debug("End method: CCsvRackFileConverter::CalculateXMLOutputFilePath.");
    return true;
}

// Maps the outcome of the tool to a state of the rack. Only the two codes named here say something
// about the signature; any other code means that the check itself came to no result, so it must
// not be taken for an invalid signature. The event keeps the code for the caller.
int CCsvRackFileConverter::GetSignatureState(ISignatureTool& tool, const QString& text, IProcEvent& event)
{
    // Verify gets a copy, so the text of the caller stays as it was read.
    QString checked = text;
    if (tool.Verify(event, checked, -1))
        return CPlate::SignatureValid;
    switch (event.GetCode()) {
    case SignatureCodes::SIGNATURE_MISSING: return CPlate::SignatureMissing;
    case SignatureCodes::SIGNATURE_MISMATCH: return CPlate::SignatureInvalid;
    default: return CPlate::SignatureCheckFailed;
    }
}

int CCsvRackFileConverter::GetFileSignatureState(const QString& path)
{
    QString text;
    CProcEvent event;
    // A file that cannot be read counts as a failed check, not as a missing signature. The event
    // is dropped, so the caller learns the state but not the reason.
    if (!ReadSourceText(path, FormatOndrivo, text, event))
        return CPlate::SignatureCheckFailed;
    CXMLChecksumSignature tool;
    return GetSignatureState(tool, text, event);
}

// Checks the signature first and then loads the rack, leaving the state in the rack for the caller
// to judge. True means only that the rack was loaded: a rack with a missing or invalid signature
// is loaded too. Only a failed check prevents the loading.
bool CCsvRackFileConverter::loadPlateFromString(const QString& xmlText, CPlate& rack, IProcEvent& event)
{
    const char* const method = "CCsvRackFileConverter::loadPlateFromString";
    const CKTracer& tracer = GetTracer();
    tracer.Debug("%s entered", method);
    // Declared before the binder, which is given its address, so that the tool outlives it: locals
    // are destroyed in reverse order.
    CXMLChecksumSignature tool;
    CProcEvent signatureEvent;
    const int state = GetSignatureState(tool, xmlText, signatureEvent);
    // The signed flag is changed below only to steer the loader and is put back at the end. What
    // the check found stays in the signature state instead.
    const bool wasSigned = rack.IsSigned();
    rack.SetSignatureState(state);
    switch (state) {
    case CPlate::SignatureValid:
        tracer.Info("Signature of rack is valid.");
        rack.SetSigned(true); // verified once more while reading
        break;
    case CPlate::SignatureInvalid:
        tracer.Warn("Signature of rack is invalid.");
        // With the flag off the loader does not insist on a signature already known to be bad or
        // absent, so the content can still be read.
        rack.SetSigned(false);
        break;
    case CPlate::SignatureMissing:
        tracer.Warn("Signature of rack not found.");
        rack.SetSigned(false);
        break;
    default:
        tracer.Error("Signature check of rack failed.");
        event.CopyFrom(signatureEvent); // the rack is not read: the check tells why
        break;
    }

    CLoaderPlugIn binder;
    bool loaded = false;
    // The library is tried whatever the state is. When it is missing, its code replaces that of a
    // failed signature check.
    if (!binder.CreateLoader(false)) {
        tracer.Error("Failed to create XML reader!");
        event.Set(CsvConverterCodes::XML_LIBRARY_MISSING, ERROR);
    } else {
        tracer.Debug("XML reader created!");
        binder.SetSignatureTool(&tool);
        if (state != CPlate::SignatureCheckFailed) {
            // The stream takes a pointer to a string that it could change, so it works on a copy
            // of the constant text.
            QString text = xmlText;
            QTextStream stream(&text, QIODevice::ReadOnly);
            loaded = binder.GetLoader()->Load(&stream, "Rack", &rack, event, nullptr);
        }
        if (loaded)
            tracer.Info("Rack object loaded successfully.");
        else
            tracer.Error("Failed to load Rack object.");
    }
    rack.SetSigned(wasSigned);
    tracer.Debug("%s finished", method);
    return loaded;
}

bool CCsvRackFileConverter::convertXmlToCsv(const QString& xmlText, QString& csvText, IProcEvent& event)
{
    const char* const method = "CCsvRackFileConverter::convertXmlToCsv";
    const CKTracer& tracer = GetTracer();
    tracer.Debug("%s entered", method);
    csvText.clear();
    CPlate rack(false);
    CProcEvent own;
    bool converted = loadPlateFromString(xmlText, rack, own);
    const int state = rack.GetSignatureState();
    // A failed check is not listed here because such a rack is never loaded and ends in the
    // general failure branch below.
    const bool unverified = state == CPlate::SignatureInvalid || state == CPlate::SignatureMissing;
    if (converted && unverified && !m_bConvertUnverified) {
        // Nothing is converted silently that no signature vouches for.
        tracer.Error("Rack '%s' is not converted: its signature is %s.",
                     CKTracer::Printable(GetSourcePath()).constData(),
                     state == CPlate::SignatureInvalid ? "invalid" : "missing");
        own.Set(CsvConverterCodes::RACK_SIGNATURE_NOT_VALID, ERROR, GetSourcePath(), state);
        event.CopyFrom(own);
        tracer.Debug("%s finished", method);
        return false;
    }
    if (converted) {
        m_tableSet.Clear();
        // The table set now comes from an XML rack. Without this reset a later convertCsvToXml
        // with the remembered text would take these tables for those of its CSV.
        m_bTableSetOfText = false;
        converted = convertObjectToTableSet(rack, m_tableSet, own);
    }
    if (converted) {
        QTextStream stream(&csvText, QIODevice::WriteOnly);
        if (!CCsvWriter(&stream, DelimiterByte()).WriteFile(m_tableSet, own)) {
            tracer.Error("Failed to write intermediate table set into the CSV file. '%s'",
                         CKTracer::Printable(own.GetMessageText(0)).constData());
            csvText.clear();
            event.CopyFrom(own);
            tracer.Debug("%s finished", method);
            return false;
        }
        // Makes sure that everything written has reached csvText before the stream goes away.
        stream.flush();
    } else {
        tracer.Error("Failed to convert XML to Rack object");
        event.CopyFrom(own);
        tracer.Debug("%s finished", method);
        return false;
    }
    // Set on the caller's event directly, as the local one is not copied on success. The result is
    // true with a warning, so a caller that looks only at the result does not notice the missing
    // proof.
    if (unverified) // converted with consent: the event tells what was converted
        event.Set(CsvConverterCodes::RACK_SIGNATURE_NOT_VALID, WARNING, GetSourcePath(), state);
    tracer.Debug("%s finished", method);
    return true;
}

bool CCsvRackFileConverter::convertObjectToTableSet(const CPlate& rack, CCsvTableSet& tableSet, IProcEvent& event)
{
    const char* const method = "CCsvRackFileConverter::convertObjectToTableSet";
    GetTracer().Debug("%s entered", method);
    tableSet.SetFileType(RackFileType);
    tableSet.SetVersion(RackFileVersion);

    CProcEvent own;
    CCsvTable info(RackInfoTable);
    // The chain of "built" stops at the first step that fails, so the event holds that step's
    // code. The values must stand in the order of RackInfoColumns. A rack without a time stamp
    // gives an empty cell, which is read back as no time stamp.
    bool built = info.SetHeader(RackInfoColumns, own)
                 && info.AddRecord(
                     {rack.GetRackId(), rack.GetRackLabware(), rack.GetCreationTimestamp().toString(DateTimeFormat),
                      QString::fromLatin1(CPlateUsageTypeConverter::Instance().ToText(rack.GetUsageType()))},
                     own);
    CCsvTable positions(RackPositionTable);
    built = built && positions.SetHeader(RackPositionColumns, own);
    for (qsizetype i = 0; built && i < rack.GetPositions().size(); ++i) {
        const CPlatePosition& position = rack.GetPositions().at(i);
        // One record for each position, in the order of the rack, with the values in the order of
        // RackPositionColumns. The state and sample type are written as the texts that
        // SetRackPositionValue accepts.
        built = positions.AddRecord({position.GetSampleId(), position.GetPositionName(),
                                     QString::number(position.GetPositionIndex()), position.GetLabware(),
                                     CVolume(position.GetTotalVolume()).ToString(), position.GetInternalControlName(),
                                     QString::fromLatin1(SampleStateConverter().ToText(position.GetSampleState())),
                                     CPlatePosition::SampleTypeToText(position.GetSampleType()),
                                     ConcentrationText(position.GetConcentration())},
                                    own);
    }
    // Both tables are added together or not at all, so a failure never leaves a set with only one
    // of them.
    if (built) {
        tableSet.AddTable(info);
        tableSet.AddTable(positions);
    }
    event.CopyFrom(own);
    GetTracer().Debug("%s finished", method);
    return built;
}

// Builds the rack, adds the record of this conversion and stores the signed XML. xmlText is
// emptied first and stays so when a step fails. The local event is copied to the caller only on
// failure; on success the caller's event is left alone.
bool CCsvRackFileConverter::convertCsvToXml(const QString& csvText, const QString& sourcePath, QString& xmlText,
                                            IProcEvent& event)
{
    const char* const method = "CCsvRackFileConverter::convertCsvToXml";
    const CKTracer& tracer = GetTracer();
    CPlate rack(false);
    rack.SetCsvConverted(true);
    CProcEvent own;
    tracer.Debug("%s entered", method);
    xmlText.clear();

    // The text read for the output name need not be read again.
    const bool sameText = csvText.size() == m_strTableSetText.size()
                          && (csvText.constData() == m_strTableSetText.constData() || csvText == m_strTableSetText);
    const bool alreadyRead = m_bTableSetOfText && sameText;
    // The remembered tables serve one conversion. Dropping the mark and the text before anything
    // can fail keeps a later call from relying on them, and frees the text.
    m_bTableSetOfText = false;
    m_strTableSetText.clear();
    if (!alreadyRead && !ReadTableSet(csvText, m_tableSet, own)) {
        tracer.Error("Failed to convert CSV to table set: %s", CKTracer::Printable(own.GetMessageText(0)).constData());
        event.CopyFrom(own);
        return false;
    }
    if (!convertTableSetToObject(m_tableSet, rack, own)) {
        tracer.Error("Failed to convert intermediate table set into Plate object: %s",
                     CKTracer::Printable(own.GetMessageText(0)).constData());
        event.CopyFrom(own);
        return false;
    }

    CModificationRecord record;
    record.m_timestamp = QDateTime::currentDateTime();
    // A file name may hold a control character such as U+0001 that XML cannot, and this would
    // spoil the whole document. In the comment it becomes "?"; the source path itself is not
    // changed.
    record.m_strComment = QStringLiteral("DRX CSV Conversion source file: ") + Writable(sourcePath);
    record.m_eInstrumentType = PlateSystemCsvConversion;
    // Must come before the storing below, so that the record is part of the text that is signed.
    rack.AppendModificationRecord(record);

    CXMLChecksumSignature tool;
    const SXmlTarget target{"Rack",
                            &tool,
                            CsvConverterCodes::XML_LIBRARY_MISSING,
                            "Failed to create XML Storage!",
                            CsvConverterCodes::RACK_NOT_STORED,
                            "Failed to store Rack object."};
    if (!StoreXmlOrReport(rack, target, xmlText, own)) {
        event.CopyFrom(own);
        return false;
    }
    tracer.Debug("%s finished", method);
    return true;
}

// Both tables must be present. After that a refused cell does not stop the loops: the remaining
// cells are still tried, so the trace names each bad one, while the event keeps the first that
// failed the conversion. The rack is filled even when the result is false and is then not to be
// used.
bool CCsvRackFileConverter::convertTableSetToObject(const CCsvTableSet& tableSet, CPlate& rack, IProcEvent& event)
{
    const char* const method = "CCsvRackFileConverter::convertTableSetToObject";
    const CKTracer& tracer = GetTracer();
    tracer.Debug("%s entered", method);
    CProcEvent own;
    CCsvTable info;
    CCsvTable positionTable;
    if (!tableSet.GetTable(RackInfoTable, info, own)) {
        tracer.Error("Failed to read Rack Info Table");
        event.CopyFrom(own);
        return false;
    }
    if (!tableSet.GetTable(RackPositionTable, positionTable, own)) {
        tracer.Error("Failed to read Rack Position Table");
        event.CopyFrom(own);
        return false;
    }

    // Each cell of "RackInfo" sets its field, so the last value of a column wins;
    // a record without any value sets nothing.
    // One event serves every cell: a cell sets it only when it refuses its value.
    CProcEvent cell;
    bool converted = true;
    for (const CCsvRecord& record : info.Records()) {
        if (record.HasOnlyEmptyValues())
            continue;
        for (const CCsvElement& element : record.GetElements()) {
            if (SetRackInfoValue(element.GetName(), element.GetValue(), rack, cell))
                continue;
            // Only the first refusal is kept. In this table an unknown column fails the conversion
            // as well, unlike in the position table.
            if (converted) {
                converted = false;
                own.CopyFrom(cell);
            }
            // Clears the refusal so that the shared event starts empty for the next cell.
            cell.Reset();
        }
    }

    // A column that is not known is reported and left out; a value that
    // cannot be taken fails the conversion.
    QList<CPlatePosition> positions;
    // Room for all records at once, so the list does not have to move its large elements while it
    // grows. Each record adds a position, even one with only empty cells.
    positions.reserve(positionTable.Records().size());
    for (const CCsvRecord& record : positionTable.Records()) {
        // Filled in place: a position is too large to be copied into the list.
        CPlatePosition& position = positions.emplaceBack();
        for (const CCsvElement& element : record.GetElements()) {
            if (SetRackPositionValue(element.GetName(), element.GetValue(), position, cell))
                continue;
            if (converted) {
                // While nothing has failed, a later refusal replaces an earlier one. With an
                // unknown column "Foo" and then a bad "State", the event first tells of "Foo",
                // then of "State"; the latter makes converted false and so stays.
                own.CopyFrom(cell);
                converted = !IsRackPositionColumn(element.GetName());
            }
            cell.Reset();
        }
    }
    rack.SetPositions(positions);

    event.CopyFrom(own);
    tracer.Debug("%s finished", method);
    return converted;
}

// Keys are matched exactly. A refused value leaves the rack's field as it was, since each setter
// is reached only after its value was parsed.
bool CCsvRackFileConverter::SetRackInfoValue(const QString& key, const QString& value, CPlate& rack, IProcEvent& event)
{
    if (key == QLatin1String("RackId")) {
        rack.SetRackId(value);
    } else if (key == QLatin1String("RackLabware")) {
        rack.SetRackLabware(value);
    } else if (key == QLatin1String("DateTime")) {
        QDateTime timestamp; // an empty cell: no time stamp
        if (!value.isEmpty() && !ParseTimestamp(value, timestamp)) {
            GetTracer().Error("Can't load Timestamp with unsupported format: '%s'",
                              CKTracer::Printable(value).constData());
            event.Set(CsvConverterCodes::RACK_INFO_VALUE, ERROR, key, value);
            return false;
        }
        rack.SetCreationTimestamp(timestamp);
    } else if (key == QLatin1String("Usage")) {
        // An empty cell means a sample rack; a text that is not empty must be one the usage
        // converter knows.
        EPlateUsageType usage = PlateUsageSample;
        if (!value.isEmpty() && !CPlateUsageTypeConverter::Instance().FromText(value.toLatin1().constData(), &usage)) {
            GetTracer().Error("Rack usage not available: '%s'", CKTracer::Printable(value).constData());
            event.Set(CsvConverterCodes::RACK_POSITION_VALUE, ERROR, key, value);
            return false;
        }
        rack.SetUsageType(usage);
    } else {
        GetTracer().Error("Rack info key not available: Key = '%s'", CKTracer::Printable(key).constData());
        event.Set(CsvConverterCodes::RACK_INFO_VALUE, ERROR, key, value);
        return false;
    }
    return true;
}

// Takes one cell into the position. False stands for both a bad value and an unknown column; the
// caller tells them apart with IsRackPositionColumn.
bool CCsvRackFileConverter::SetRackPositionValue(const QString& key, const QString& value, CPlatePosition& position,
                                                 IProcEvent& event)
{
    // An empty cell leaves the field as a new position has it.
    const auto refuse = [&]() {
        GetTracer().Error("Rack position value not valid: Key = '%s', Value = '%s'",
                          CKTracer::Printable(key).constData(), CKTracer::Printable(value).constData());
        event.Set(CsvConverterCodes::RACK_POSITION_VALUE, ERROR, key, value);
        return false;
    };
    if (key == QLatin1String("SampleID")) {
        position.SetSampleId(value);
    } else if (key == QLatin1String("PositionName")) {
        position.SetPositionName(value);
    } else if (key == QLatin1String("PositionIndex")) {
        bool ok = true;
        // ok starts as true because an empty cell skips the parsing and gives index 0. "-1", "1.5"
        // and "4294967296" are refused, the last being one more than 32 bits hold.
        const uint index = value.isEmpty() ? 0 : value.toUInt(&ok);
        if (!ok)
            return refuse();
        position.SetPositionIndex(index);
    } else if (key == QLatin1String("Labware")) {
        position.SetLabware(value);
    } else if (key == QLatin1String("TotalVolume")) {
        double volume = 0.0;
        if (value == QLatin1String("unknown"))
            volume = CPlatePosition::UNKNOWN_VOLUME;
        else if (!value.isEmpty() && !ParseNumber(value, volume))
            return refuse();
        // The limit is tried on a scratch position, so a volume that is refused never reaches the
        // real one. Being finite is not enough: the number must also fit the whole microlitres of
        // the XML.
        CPlatePosition check;
        check.SetTotalVolume(volume);
        int microlitres = 0;
        if (!check.GetWrittenVolume(microlitres))
            return refuse(); // beyond what the XML rack can hold
        position.SetTotalVolume(volume);
    } else if (key == QLatin1String("InternalControlName")) {
        position.SetInternalControlName(value);
    } else if (key == QLatin1String("State")) {
        ESampleState state = SampleStateEmpty;
        if (!value.isEmpty() && !SampleStateConverter().FromText(value.toLatin1().constData(), &state))
            return refuse();
        position.SetSampleState(state);
    } else if (key == QLatin1String("SampleType")) {
        // The check comes first because SampleTypeFromText returns a type and no sign of failure.
        // An empty cell passes and gets whatever type that function gives for an empty text.
        if (!value.isEmpty() && !CPlatePosition::IsSampleTypeText(value))
            return refuse();
        position.SetSampleType(CPlatePosition::SampleTypeFromText(value));
    } else if (key == QLatin1String("Concentration")) {
        double concentration = CPlatePosition::NO_CONCENTRATION;
        // An empty cell keeps the value for no concentration. "0" is different: it is a real
        // concentration of zero.
        if (!value.isEmpty() && !ParseNumber(value, concentration))
            return refuse();
        position.SetConcentration(concentration);
    } else {
        // This is reached for an empty cell too, so an unknown column is reported once for each
        // record that has it.
        GetTracer().Error("Rack position key not available: Key = '%s'", CKTracer::Printable(key).constData());
        event.Set(CsvConverterCodes::RACK_POSITION_VALUE, ERROR, key, value);
        return false;
    }
    return true;
}
