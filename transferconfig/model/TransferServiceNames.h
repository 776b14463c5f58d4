#pragma once

// What the transfer service and the transfer configuration plug-in share besides the
// configuration file: the service's name, its system-scope settings and its program.
namespace TransferServiceNames
{
// The service name, also the application name of the system-scope settings.
inline constexpr const char* SERVICE_NAME = "KELMORA FileTransfer Service";
inline constexpr const char* ORGANISATION = "KELMORA GmbH";
// The data root of the service (system scope).
inline constexpr const char* ROOT_DIR_KEY = "RootDir";
// Optional (system scope): a folder into which the service writes what it prints as PDF files
// instead of sending it to a printer.
inline constexpr const char* PDF_OUTPUT_DIR_KEY = "PdfOutputDirectory";
// Optional (system scope): the budget of printing one HTML file, in milliseconds of laying it
// out and printing it, and in octets of its text; a file beyond it is not printed.
inline constexpr const char* PRINT_TIME_LIMIT_KEY = "PrintTimeLimitMs";
inline constexpr const char* PRINT_SIZE_LIMIT_KEY = "PrintSizeLimit";
// Optional (system scope): the bound of the data memory of the child that lays out and prints one
// HTML file, in octets; a file whose layout takes more is not printed.
inline constexpr const char* PRINT_MEMORY_LIMIT_KEY = "PrintMemoryLimit";
// The service program in the program folder.
inline constexpr const char* PROGRAM_NAME = "XferService";
inline constexpr const char* DESCRIPTION = "Service for automatic file transfer to Ondrivo instruments";
}
