/*
 * Turns the CSV text of a work list into XML in three steps. ReadTableSet parses the text into
 * tables, convertTableSetToObject checks the file type, version and table and copies the records
 * into entries, and StoreXmlOrReport writes the finished object as XML. The first step that fails
 * ends the conversion with false. The table set and the work list are locals of one call, so
 * nothing read for one text reaches the next. The way back from XML is refused with an event.
 */
#include "CCsvWorklistConverter.h"

#include "core/procevent/IProcEvent.h"
#include "csvconverter/CsvConverterCodes.h"
#include "csvconverter/csv/CCsvTableSet.h"
#include "csvconverter/objects/CWorklist.h"
#include "platform/klog/CKTracer.h"

bool CCsvWorklistConverter::CheckFileType(const QString& path, int format, int& fileType, IProcEvent& event)
{
    // Built on the first call and shared by later ones, so it may hold only fixed values and
    // nothing taken from the arguments.
    static const SCsvFileKind kind{"Worklist", FileTypeWorklist, CsvConverterCodes::WORKLIST_VERSION,
                                   "CCsvWorklistConverter", "worklist"};
    return CheckCsvFileType(path, format, fileType, event, kind);
}

bool CCsvWorklistConverter::convertCsvToXml(const QString& csvText, const QString&, QString& xmlText, IProcEvent& event)
{
    const CKTracer& tracer = GetTracer();
    tracer.Debug("Begin Method CCsvWorklistConverter::convertCsvToXml");
    CWorklist worklist;
    CCsvTableSet tableSet;
    if (!ReadTableSet(csvText, tableSet, event)) {
        tracer.Error("CCsvWorklistConverter::convertCsvToXml conversion of csv-stream to intermediate format failed.");
        return false;
    }
    if (!convertTableSetToObject(tableSet, worklist, event)) {
        tracer.Error("CCsvWorklistConverter::convertCsvToXml csv conversion to xml of worklist failed.");
        return false;
    }
    // Both failures carry the same code, so only the two texts tell a storage that could not be
    // created from a work list that could not be written.
    const SXmlTarget target{"Worklist",
                            nullptr,
                            CsvConverterCodes::WORKLIST_NOT_STORED,
                            "Failed to create XML storage!",
                            CsvConverterCodes::WORKLIST_NOT_STORED,
                            "Storing worklist object to XML stream failed."};
    if (!StoreXmlOrReport(worklist, target, xmlText, event))
        return false;
    tracer.Debug("End Method CCsvWorklistConverter::convertCsvToXml");
    return true;
}

bool CCsvWorklistConverter::convertXmlToCsv(const QString&, QString&, IProcEvent& event)
{
    // Refused before either text is looked at; the output text stays as the caller passed it.
    GetTracer().Error("CCsvWorklistConverter::convertXmlToCsv Worklist conversion from xml to csv is not supported.");
    event.Set(CsvConverterCodes::WORKLIST_TO_CSV, ERROR);
    return false;
}

bool CCsvWorklistConverter::convertTableSetToObject(const CCsvTableSet& tableSet, CWorklist& worklist,
                                                    IProcEvent& event)
{
    const CKTracer& tracer = GetTracer();
    tracer.Debug("Begin method CCsvWorklistConverter::convertTableSetToObject");
    // Type and version are compared as exact text: "worklist" fails here, and "1.0" or "01" fails
    // the version check below. Both checks come before the table lookup, so a file of another kind
    // is reported as such and not as one lacking a table.
    if (tableSet.GetFileType() != QLatin1String("Worklist")) {
        tracer.Error("CCsvWorklistConverter::convertTableSetToObject invalid file type for csv worklist conversion. "
                     "Convertion for worklist will be stopped.");
        event.Set(CsvConverterCodes::WORKLIST_FILE_TYPE, ERROR);
        return false;
    }
    if (tableSet.GetVersion() != QLatin1String("1")) {
        tracer.Error("CCsvWorklistConverter::convertTableSetToObject invalid worklist file version. Convertion for "
                     "worklist will be stopped.");
        event.Set(CsvConverterCodes::WORKLIST_VERSION_OF_SET, ERROR);
        return false;
    }
    const CCsvTable* table = tableSet.FindTable(QStringLiteral("Worklist"));
    if (!table) {
        tableSet.GetTable(QStringLiteral("Worklist"), event); // reports 350101
        tracer.Error("CCsvWorklistConverter::convertTableSetToObject worklist table not found. Convertion for "
                     "worklist will be stopped.");
        return false;
    }
    // CCsvReader keeps a table that has a header but no records, so an existing table can still be
    // empty here.
    if (table->Records().isEmpty()) {
        tracer.Error("CCsvWorklistConverter::convertTableSetToObject no worklist items found. Convertion for "
                     "worklist will be stopped.");
        event.Set(CsvConverterCodes::WORKLIST_NO_ITEMS, ERROR);
        return false;
    }
    // The loop appends and never clears, so entries already present count too: with 2 entries and
    // 5 records, room for 7 is reserved.
    worklist.m_entries.reserve(worklist.m_entries.size() + std::size_t(table->Records().size()));
    for (const CCsvRecord& record : table->Records()) {
        // A fresh entry for each record keeps values from leaking: a column the header lacks stays
        // at its default instead of repeating the previous record's value.
        CWorklistEntry entry;
        for (const CCsvElement& element : record.GetElements()) {
            // One bad element stops the whole conversion. Entries of earlier records remain in the
            // work list, so a caller must drop it on failure, as convertCsvToXml does with its
            // local one.
            if (!FillWorklistItem(element.GetName(), element.GetValue(), entry, event)) {
                tracer.Error("CCsvWorklistConverter::convertTableSetToObject transformation of worklist item key: %s "
                             "value: %s failed.",
                             CKTracer::Printable(element.GetName()).constData(),
                             CKTracer::Printable(element.GetValue()).constData());
                return false;
            }
        }
        worklist.m_entries.push_back(entry);
    }
    tracer.Debug("End method CCsvWorklistConverter::convertTableSetToObject");
    return true;
}

// Picks the member by an exact, case-sensitive match of the column name. Empty values are accepted
// as they are, and if a name comes twice in a record the later value wins. An unknown column is an
// error rather than ignored, so a misspelt header cannot silently lose data.
bool CCsvWorklistConverter::FillWorklistItem(const QString& key, const QString& value, CWorklistEntry& entry,
                                             IProcEvent& event)
{
    GetTracer().Debug("Begin method CCsvWorklistConverter::FillWorklistItem");
    if (key == QLatin1String("SampleID"))
        entry.m_strSampleId = value;
    else if (key == QLatin1String("AssayControlSetName"))
        entry.m_strAssayControlSetName = value;
    else if (key == QLatin1String("RequiredSPSampleTubeType"))
        entry.m_strRequiredSpSampleTubeType = value;
    else if (key == QLatin1String("RequiredSPElutionRackID"))
        entry.m_strRequiredSpElutionRackId = value;
    else if (key == QLatin1String("AssayParameterSetName"))
        entry.m_strAssayParameterSetName = value;
    else {
        GetTracer().Error("CCsvWorklistConverter::FillWorklistItem unsupported key >%s< value >%s< pair.",
                          CKTracer::Printable(key).constData(), CKTracer::Printable(value).constData());
        event.Set(CsvConverterCodes::WORKLIST_COLUMN, ERROR, key, value);
        return false;
    }
    return true;
}
