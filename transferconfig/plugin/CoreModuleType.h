#pragma once

#include "transferconfig/model/CFileTransferAgentConfiguration.h"

#include <map>
#include <utility>

// The single instrument type "CoreModule" that the configuration page manages: its directory
// rows are always rebuilt from a fixed table and five settings (rack files PC to instrument and
// instrument to PC, printing of result files and of loading information with their
// orientations), and FixConfiguration sets the values the page does not let the user edit.
namespace CoreModuleType
{
inline constexpr const char* TYPE_NAME = "CoreModule";
inline constexpr const char* USER_NAME = "FileTransfer";
inline constexpr const char* PRINTED_SUB_DIRECTORY = "printed";

// File type -> (PC to instrument, instrument to PC); built for {PLATEFILE}.
using TransferSettings = std::map<EFileType, std::pair<bool, bool>>;
// File type -> (print, orientation); built for {SAMPLETRACK, RESULT_AS, LOADING_INFORMATION_AS}.
using PrinterSettings = std::map<EFileType, std::pair<bool, int>>;

// The directories of "CoreModule" with the file type, in list order.
std::vector<CDirectoryConfiguration> GetDirectoryConfigurations(const CFileTransferAgentConfiguration& configuration,
                                                                EFileType type);
// The first of them, or a default-constructed one.
CDirectoryConfiguration GetDirectoryConfiguration(const CFileTransferAgentConfiguration& configuration, EFileType type);
bool IsTransferToInstrumentEnabled(const CFileTransferAgentConfiguration& configuration, EFileType type);
bool IsTransferToPCEnabled(const CFileTransferAgentConfiguration& configuration, EFileType type);
TransferSettings GetCurrentTransferSettings(const CFileTransferAgentConfiguration& configuration);
PrinterSettings GetCurrentHTMLPrinterSettings(const CFileTransferAgentConfiguration& configuration);
// "CoreModule" with the rows of the default table.
CInstrumentTypeConfiguration MakeInstrumentTypeConfiguration(PrinterSettings printer, TransferSettings transfer);

// Each changes one setting and rebuilds "CoreModule".
void SetTransferFromPCToInstrumentEnabled(CFileTransferAgentConfiguration& configuration, EFileType type, bool enabled);
void SetTransferFromInstrumentToPCEnabled(CFileTransferAgentConfiguration& configuration, EFileType type, bool enabled);
void SetPrintingEnabled(CFileTransferAgentConfiguration& configuration, EFileType type, bool enabled);
void SetPrinterOrientation(CFileTransferAgentConfiguration& configuration, EFileType type, int orientation);

// PrintedSubDirectoryName of every directory of every instrument's type (a type name without
// entry gets an empty type).
void SetPrintedSubDirectoryNames(CFileTransferAgentConfiguration& configuration, const QString& name);
// sent, failed, 3 retries, the read time-out, 102400 bytes per chunk, "CoreModule" rebuilt,
// "printed" everywhere, and the base directory <data directory>/instruments. Printer name,
// polling interval, instruments and credentials stay as they are.
void FixConfiguration(CFileTransferAgentConfiguration& configuration, unsigned int readTimeoutMs,
                      const QString& dataDirectory);
}
