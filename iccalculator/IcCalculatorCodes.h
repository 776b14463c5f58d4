#pragma once

// Process-event codes of the internal control calculator. Every code has its text in the English
// catalogue (translations/en/JOV_en.ts, context "ErrorCodes").
namespace IcCalculatorCodes
{
// WARNING: the number of samples is not a whole number from 1 to 200.
inline constexpr int NumberOfSamplesInvalid = 410003;
// WARNING: no assay control set is chosen.
inline constexpr int AcsNotChosen = 410005;
// WARNING: no elution volume is chosen.
inline constexpr int EluateVolumeNotChosen = 410006;
// WARNING: no IC tube labware is chosen.
inline constexpr int LabwareNotChosen = 410007;
// ERROR: the calculation failed; p1 the calculation's message.
inline constexpr int CalculationFailed = 410008;
// WARNING: the amount of internal control is missing or beyond its limit.
inline constexpr int InternalControlInvalid = 410009;
// ERROR: the chosen assay control set's protocol cannot be used; p1 the reason.
inline constexpr int AcsNotUsable = 410010;
// WARNING: the internal control per sample exceeds its limit; p1 the limit (µl).
inline constexpr int InternalControlPerSampleTooLarge = 410011;
// 410012, a report written but not shown, is shared with the editor's reports (ReportCodes).
// ERROR: the report could not be written; p1 the reason.
inline constexpr int ReportNotWritten = 410014;
} // namespace IcCalculatorCodes
