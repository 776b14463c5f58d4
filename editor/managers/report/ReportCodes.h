#pragma once

// Process-event codes of the PDF reports that the editor and the internal control calculator
// write. Every code has its text in the English catalogue (translations/en/JOV_en.ts, context
// "ErrorCodes").
namespace ReportCodes
{
// WARNING: the report was written, but no application to show PDF files was found; p1 the report's path.
inline constexpr int ReportNotShown = 410012;
} // namespace ReportCodes
