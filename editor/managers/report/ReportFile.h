#pragma once

#include <QString>

class CReportPainter;
class CReportTable;

// Writing a report table as a PDF file.

// Forms "<directory>/<base>_<yyyy-MM-dd hh-mm-ss>.pdf" with the current local
// time; the base is the name after its last "/" and before its last ".".
QString MakeReportFileName(const QString& name, const QString& directory);

// Creates the directory when it is missing (one level), prints the table into
// the file named by MakeReportFileName and answers that name, also when
// printing failed: the caller checks the file.
QString WriteReportFile(const QString& name, const QString& directory, const CReportTable& table);

// Prints a copy of the table: header image, the table laid out 718 pixels
// wide from (10, 100), page breaks, footer image. The file appears under its
// name only when it was written completely; nothing is written for a table
// without rows. Answers whether the file was written.
bool PrintReportTableToPdf(const CReportTable& table, const QString& fileName);

// Opens the painter on a PDF file of that name; false for an empty name or a
// file that cannot be opened for writing.
bool OpenPdfPrinter(CReportPainter& painter, const QString& fileName);
