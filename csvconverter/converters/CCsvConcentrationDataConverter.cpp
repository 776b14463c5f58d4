/*
 * Turns CSV concentration text into XML in three steps: the base class parses the text into a
 * table set, convertTableSetToObject fills a map of sample id to concentration from it, and the
 * base class stores that map as XML. A step runs only if the one before it succeeded.
 * CheckFileType recognises a fitting file beforehand by its type word and version, and the way
 * back from XML is answered with an event alone.
 */
#include "CCsvConcentrationDataConverter.h"

#include "core/procevent/IProcEvent.h"
#include "csvconverter/CsvConverterCodes.h"
#include "csvconverter/csv/CCsvTableSet.h"
#include "csvconverter/objects/CConcentrationMap.h"
#include "platform/klog/CKTracer.h"

#include <cmath>

bool CCsvConcentrationDataConverter::CheckFileType(const QString& path, int format, int& fileType, IProcEvent& event)
{
    // The type word is compared with the one in the file; the version code is the event for a file
    // whose word fits but whose version is not "1".
    static const SCsvFileKind kind{"ConcentrationData", FileTypeConcentrationData,
                                   CsvConverterCodes::CONCENTRATION_VERSION, "CCsvConcentrationDataConverter",
                                   "ConcentrationData"};
    return CheckCsvFileType(path, format, fileType, event, kind);
}

bool CCsvConcentrationDataConverter::convertCsvToXml(const QString& csvText, const QString&, QString& xmlText,
                                                     IProcEvent& event)
{
    const CKTracer& tracer = GetTracer();
    tracer.Debug("Begin Method CCsvConcentrationDataConverter::convertCsvToXml");
    CConcentrationMap map;
    CCsvTableSet tableSet;
    // A text that cannot be read is reported with the reader's own event.
    if (!ReadTableSet(csvText, tableSet, event)) {
        tracer.Error("CCsvConcentrationDataConverter::convertCsvToXml conversion of csv-stream to intermediate format "
                     "failed.");
        return false;
    }
    if (!convertTableSetToObject(tableSet, map, event)) {
        tracer.Error("CCsvConcentrationDataConverter::convertCsvToXml csv conversion to xml of ConcentrationData "
                     "failed.");
        return false;
    }
    // No signature tool is given, so the map is stored unsigned. A missing writer and a failed
    // store share one event code and differ only in the trace.
    const SXmlTarget target{"ConcentrationMap",
                            nullptr,
                            CsvConverterCodes::CONCENTRATION_NOT_STORED,
                            "Failed to create XML storage!",
                            CsvConverterCodes::CONCENTRATION_NOT_STORED,
                            "Storing ConcentrationData object to XML stream failed."};
    if (!StoreXmlOrReport(map, target, xmlText, event))
        return false;
    tracer.Debug("End Method CCsvConcentrationDataConverter::convertCsvToXml");
    return true;
}

bool CCsvConcentrationDataConverter::convertXmlToCsv(const QString&, QString&, IProcEvent& event)
{
    GetTracer().Error("CCsvConcentrationDataConverter::convertXmlToCsv ConcentrationData conversion from xml to csv is "
                      "not supported.");
    event.Set(CsvConverterCodes::CONCENTRATION_TO_CSV, ERROR);
    return false;
}

// Adds one map entry per record that names a sample. A refused record ends the loop at once with
// the earlier records already in the map, so after false the map must be dropped, as
// convertCsvToXml does with its local one.
bool CCsvConcentrationDataConverter::convertTableSetToObject(const CCsvTableSet& tableSet, CConcentrationMap& map,
                                                             IProcEvent& event)
{
    const CKTracer& tracer = GetTracer();
    if (tableSet.GetFileType() != QLatin1String("ConcentrationData")) {
        tracer.Error("CCsvConcentrationDataConverter::convertTableSetToObject invalid file type for csv "
                     "ConcentrationData conversion. Convertion for ConcentrationData will be stopped.");
        event.Set(CsvConverterCodes::CONCENTRATION_FILE_TYPE, ERROR);
        return false;
    }
    // Compared as text, so "1.0" or "01" is refused too.
    if (tableSet.GetVersion() != QLatin1String("1")) {
        tracer.Error("CCsvConcentrationDataConverter::convertTableSetToObject invalid ConcentrationData file version. "
                     "Convertion for ConcentrationData will be stopped.");
        event.Set(CsvConverterCodes::CONCENTRATION_VERSION_OF_SET, ERROR);
        return false;
    }
    const CCsvTable* table = tableSet.FindTable(QStringLiteral("ConcentrationData"));
    if (!table) {
        tableSet.GetTable(QStringLiteral("ConcentrationData"), event); // reports 350101
        tracer.Error("CCsvConcentrationDataConverter::convertTableSetToObject ConcentrationData table not found. "
                     "Convertion for ConcentrationData will be stopped.");
        return false;
    }
    for (const CCsvRecord& record : table->Records()) {
        // Both values start afresh for each record, so a record that lacks a column does not
        // inherit the value of the record before.
        QString sampleId;
        QString concentrationText = QStringLiteral("0"); // a file without the column gives 0
        for (const CCsvElement& element : record.GetElements()) {
            if (element.GetName() == QLatin1String("SampleID")) {
                sampleId = element.GetValue();
            } else if (element.GetName() == QLatin1String("Concentration")) {
                concentrationText = element.GetValue();
            } else {
                tracer.Error("CCsvConcentrationDataConverter::convertTableSetToObject unsupported key >%s< value >%s< "
                             "pair.",
                             CKTracer::Printable(element.GetName()).constData(),
                             CKTracer::Printable(element.GetValue()).constData());
                // An unknown column does not stop the conversion: the event is set, the other
                // columns are still used and the method can return true. An event alone is
                // therefore no sign of failure.
                event.Set(CsvConverterCodes::CONCENTRATION_COLUMN, ERROR, element.GetName(), element.GetValue());
            }
        }
        // Tested before the number, so a record with an empty sample id is skipped even when its
        // concentration is "abc".
        if (sampleId.isEmpty())
            continue; // a record without sample names nothing
        bool number = false;
        const double concentration = concentrationText.toDouble(&number);
        if (!number || !std::isfinite(concentration)) {
            tracer.Error("CCsvConcentrationDataConverter::convertTableSetToObject concentration >%s< of sample %s is "
                         "no number.",
                         CKTracer::Printable(concentrationText).constData(), CKTracer::Printable(sampleId).constData());
            event.Set(CsvConverterCodes::CONCENTRATION_NOT_A_NUMBER, ERROR, sampleId, concentrationText);
            return false;
        }
        // Found by key, in any case: a sample whose concentration is -1 is listed all the same.
        if (map.Contains(sampleId)) {
            tracer.Error("CCsvConcentrationDataConverter::convertTableSetToObject Duplicate entry found for sample %s.",
                         CKTracer::Printable(sampleId).constData());
            event.Set(CsvConverterCodes::CONCENTRATION_DUPLICATE, ERROR, sampleId);
            return false;
        }
        map.SetConcentration(sampleId, concentration);
    }
    return true;
}
