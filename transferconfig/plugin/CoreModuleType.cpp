/*
 * Builds the directory rows of one instrument type from a fixed table and reads its few settings
 * back out of those rows. The rows are the only store of the settings: a setter collects the
 * current ones into two maps, changes one entry and has the whole type made anew. A setting that
 * is not in the maps therefore falls back to the table at each change. FixConfiguration takes the
 * same path and adds the fixed values of the whole configuration.
 */
#include "CoreModuleType.h"

namespace CoreModuleType
{
namespace
{
const QString kTypeName = QString::fromLatin1(TYPE_NAME);

// Makes one row of the table; the sub-directory for printed files is the same for all, and a row
// that names no printing gets none, in landscape.
CDirectoryConfiguration Row(const char* name, EFileType type, bool fromPc, bool unzip, const char* pattern, bool keep,
                            bool print = false, int orientation = ORIENTATION_LANDSCAPE)
{
    return CDirectoryConfiguration(QString::fromLatin1(name), type, fromPc, unzip, QString::fromLatin1(pattern), keep,
                                   print, EPrinterOrientation(orientation), QString::fromLatin1(PRINTED_SUB_DIRECTORY));
}

// A type missing from the map counts as not printed, in landscape, so the table can be built from
// an empty map as well.
std::pair<bool, int> PrinterEntry(const PrinterSettings& printer, EFileType type)
{
    const auto found = printer.find(type);
    return found == printer.end() ? std::pair<bool, int>(false, ORIENTATION_LANDSCAPE) : found->second;
}

// Sets the complete type, not single rows, so both maps must hold every setting that is to
// survive.
void Rebuild(CFileTransferAgentConfiguration& configuration, const PrinterSettings& printer,
             const TransferSettings& transfer)
{
    configuration.SetInstrumentTypeConfiguration(MakeInstrumentTypeConfiguration(printer, transfer));
}
} // namespace

std::vector<CDirectoryConfiguration> GetDirectoryConfigurations(const CFileTransferAgentConfiguration& configuration,
                                                                EFileType type)
{
    return configuration.GetDirectoryConfigurations(kTypeName, type);
}

CDirectoryConfiguration GetDirectoryConfiguration(const CFileTransferAgentConfiguration& configuration, EFileType type)
{
    CDirectoryConfiguration directory;
    configuration.GetDirectoryConfiguration(kTypeName, type, directory);
    return directory;
}

// The setting is not stored as a flag: it is on when at least one row of the type goes from the PC
// to the instrument.
bool IsTransferToInstrumentEnabled(const CFileTransferAgentConfiguration& configuration, EFileType type)
{
    for (const CDirectoryConfiguration& directory : GetDirectoryConfigurations(configuration, type)) {
        if (directory.IsFromPcToInstrument())
            return true;
    }
    return false;
}

bool IsTransferToPCEnabled(const CFileTransferAgentConfiguration& configuration, EFileType type)
{
    for (const CDirectoryConfiguration& directory : GetDirectoryConfigurations(configuration, type)) {
        if (!directory.IsFromPcToInstrument())
            return true;
    }
    return false;
}

// Both directions are read from the presence of rows, the reverse of what
// MakeInstrumentTypeConfiguration does with them.
TransferSettings GetCurrentTransferSettings(const CFileTransferAgentConfiguration& configuration)
{
    TransferSettings settings;
    for (EFileType type : {FT_PLATEFILE})
        settings[type] = {IsTransferToInstrumentEnabled(configuration, type),
                          IsTransferToPCEnabled(configuration, type)};
    return settings;
}

// Reads the first row of each printable type. A type without a row yields the values of a
// default-constructed directory.
PrinterSettings GetCurrentHTMLPrinterSettings(const CFileTransferAgentConfiguration& configuration)
{
    PrinterSettings settings;
    for (EFileType type : {FT_SAMPLETRACK, FT_RESULT_AS, FT_LOADING_INFORMATION_AS}) {
        const CDirectoryConfiguration directory = GetDirectoryConfiguration(configuration, type);
        settings[type] = {directory.GetPrintHtmlFiles(), int(directory.GetPrinterOrientation())};
    }
    return settings;
}

// Only the rack files depend on the transfer map: {true, false} gives the export row alone, {true,
// true} both rows, and a map without FT_PLATEFILE neither. The printer map changes just the print
// flag and the orientation of three rows that are always there.
CInstrumentTypeConfiguration MakeInstrumentTypeConfiguration(PrinterSettings printer, TransferSettings transfer)
{
    CInstrumentTypeConfiguration type(kTypeName);
    type.AddDirectoryConfiguration(Row("export/Worklists", FT_WORKLIST, true, false, "*", false));
    const auto rackFiles = transfer.find(FT_PLATEFILE);
    if (rackFiles != transfer.end()) {
        if (rackFiles->second.first)
            type.AddDirectoryConfiguration(Row("export/RackFiles", FT_PLATEFILE, true, false, "*.xml", false));
        if (rackFiles->second.second)
            type.AddDirectoryConfiguration(Row("import/RackFiles", FT_PLATEFILE, false, false, "*.xml", true));
    }
    type.AddDirectoryConfiguration(Row("import/Logfiles", FT_LOG, false, false, "*.gz", true));
    type.AddDirectoryConfiguration(
        Row("import/StartBatchConfirmation/SP", FT_STARTBATCHCONFIRMATION, false, false, "*.xml", false));
    const auto results = PrinterEntry(printer, FT_SAMPLETRACK);
    type.AddDirectoryConfiguration(
        Row("import/Results/SP", FT_SAMPLETRACK, false, true, "*.zip", false, results.first, results.second));
    const auto resultsAs = PrinterEntry(printer, FT_RESULT_AS);
    type.AddDirectoryConfiguration(
        Row("import/Results/AS", FT_RESULT_AS, false, true, "*.zip", false, resultsAs.first, resultsAs.second));
    type.AddDirectoryConfiguration(Row("import/CyclerExport", FT_CYCLER_AS, false, false, "*.*", true));
    const auto loading = PrinterEntry(printer, FT_LOADING_INFORMATION_AS);
    type.AddDirectoryConfiguration(Row("import/LoadingInformation", FT_LOADING_INFORMATION_AS, false, true, "*.zip",
                                       false, loading.first, loading.second));
    return type;
}

// Both maps are read before the rebuild, because it replaces the rows they come from. The table
// looks up FT_PLATEFILE only, so an entry for another type adds no row.
void SetTransferFromPCToInstrumentEnabled(CFileTransferAgentConfiguration& configuration, EFileType type, bool enabled)
{
    const PrinterSettings printer = GetCurrentHTMLPrinterSettings(configuration);
    TransferSettings transfer = GetCurrentTransferSettings(configuration);
    transfer[type].first = enabled;
    Rebuild(configuration, printer, transfer);
}

// The counterpart for the import direction; the export setting of the same type is carried over
// unchanged.
void SetTransferFromInstrumentToPCEnabled(CFileTransferAgentConfiguration& configuration, EFileType type, bool enabled)
{
    const PrinterSettings printer = GetCurrentHTMLPrinterSettings(configuration);
    TransferSettings transfer = GetCurrentTransferSettings(configuration);
    transfer[type].second = enabled;
    Rebuild(configuration, printer, transfer);
}

// Keeps the orientation when printing is switched off, so switching it on again brings back the
// same one. Only the three types that the table looks up have an effect.
void SetPrintingEnabled(CFileTransferAgentConfiguration& configuration, EFileType type, bool enabled)
{
    PrinterSettings printer = GetCurrentHTMLPrinterSettings(configuration);
    if (printer.find(type) == printer.end())
        printer[type] = {false, ORIENTATION_LANDSCAPE};
    printer[type].first = enabled;
    Rebuild(configuration, printer, GetCurrentTransferSettings(configuration));
}

void SetPrinterOrientation(CFileTransferAgentConfiguration& configuration, EFileType type, int orientation)
{
    PrinterSettings printer = GetCurrentHTMLPrinterSettings(configuration);
    // operator[] alone would make a missing entry with a zeroed orientation; landscape is named
    // explicitly instead.
    if (printer.find(type) == printer.end())
        printer[type] = {false, ORIENTATION_LANDSCAPE};
    printer[type].second = orientation;
    Rebuild(configuration, printer, GetCurrentTransferSettings(configuration));
}

// Goes through the instruments, not the types: a type that no instrument uses is not touched, and
// one shared by two instruments is written twice with the same name.
void SetPrintedSubDirectoryNames(CFileTransferAgentConfiguration& configuration, const QString& name)
{
    for (const CInstrumentConfiguration& instrument : configuration.GetInstruments()) {
        CInstrumentTypeConfiguration* type = configuration.GetInstrumentTypeConfiguration(instrument);
        // The pointer is null for a type without an entry, so it is asked for again once the empty
        // one is set. That new type has no rows yet, and the loop below then changes nothing.
        if (!type) {
            configuration.SetInstrumentTypeConfiguration(
                CInstrumentTypeConfiguration(instrument.GetInstrumentTypeName()));
            type = configuration.GetInstrumentTypeConfiguration(instrument);
        }
        for (CDirectoryConfiguration& directory : type->GetDirectoryConfigurations())
            directory.SetPrintedSubDirectoryName(name);
    }
}

void FixConfiguration(CFileTransferAgentConfiguration& configuration, unsigned int readTimeoutMs,
                      const QString& dataDirectory)
{
    configuration.SetSentDirectory(QStringLiteral("sent"));
    configuration.SetFailedDirectory(QStringLiteral("failed"));
    configuration.SetNumberOfRetries(3);
    configuration.SetReadTimeoutMs(readTimeoutMs);
    configuration.SetMaxTransferSize(102400);
    // Both arguments are evaluated before the call, so the user's printing and transfer settings
    // are taken from the old rows and live on in the new ones.
    Rebuild(configuration, GetCurrentHTMLPrinterSettings(configuration), GetCurrentTransferSettings(configuration));
    // Comes after the rebuild and also reaches the types of other instruments, which the table
    // does not cover.
    SetPrintedSubDirectoryNames(configuration, QString::fromLatin1(PRINTED_SUB_DIRECTORY));
    // A data directory "D:/data" gives "D:/data/instruments".
    configuration.SetBaseDirectory(dataDirectory + QStringLiteral("/instruments"));
}
}
