#pragma once

// Process-event codes of the assay parameter set pages and the widgets they share. Every code has
// its text in the English catalogue (translations/en/JOV_en.ts, context "ErrorCodes").
namespace GuidedPagesCodes
{
// ERROR: p1 the messages of the output plate calculation joined by ",\n": the rack preview failed.
inline constexpr int OUTPUT_RACK_CALCULATION_FAILED = 440000;
// ERROR: p1 the rack type name that the labware catalog does not know.
inline constexpr int OUTPUT_RACK_TYPE_UNKNOWN = 440001;
} // namespace GuidedPagesCodes
