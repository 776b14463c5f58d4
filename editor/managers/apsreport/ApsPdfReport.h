#pragma once

#include "CAPSPDFWriter.h"

#include <QString>

namespace AcsEditor
{
// Writes the summary report of the set into the report folder of the facts, named after the
// set's file and the current time, and hands the written file to the desktop's PDF viewer as
// one argument (no shell; nothing waits for the viewer). False, and nothing is opened, when no
// report was written: no report folder, the root of the file system as the folder, a folder
// that cannot be made, or a file that is missing or empty afterwards. A viewer that cannot be
// started is traced and does not change the answer. writtenPath, when given, receives the
// report's path once one was written; notShownPath, when given, receives it when the report was
// written but no application could show it (so that the user can be told where it is).
bool WriteAndOpenApsReport(const CAssayParameterSetEDT& set, const SApsReportFacts& facts,
                           QString* writtenPath = nullptr, QString* notShownPath = nullptr);
} // namespace AcsEditor
