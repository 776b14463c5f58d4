#pragma once

// Process-event codes of the definition documents. Every code has its text in the English catalogue
// (translations/en/JOV_en.ts, context "ErrorCodes").
namespace DefinitionCodes
{
// Consistency of an assay definition: ERROR, p1 the definition's script name.

// No negative control, yet negative replicates; p2 the replicate count's element name.
inline constexpr int NEGATIVE_REPLICATES_WITHOUT_NEGATIVE_CONTROL = 120009;
// A negative control and an internal control in the master mix, but no replicates with internal control.
inline constexpr int NO_NEGATIVE_REPLICATES_WITH_IC = 120010;
// A negative control without internal control in the master mix, but no replicates without it.
inline constexpr int NO_NEGATIVE_REPLICATES_WITHOUT_IC = 120011;
// No internal control in the master mix, yet replicates with it; p2 the replicate count's element name.
inline constexpr int NEGATIVE_REPLICATES_WITH_IC_WITHOUT_IC = 120012;

// Checks of the assay definition manager, ERROR.

// The consistency check of a definition failed; p1 the findings' texts joined with ", ".
inline constexpr int ASSAY_DEFINITION_INCONSISTENT = 120013;
// A reagent of the master mix is the internal control, but the master mix has no split-volume pipetting.
inline constexpr int INTERNAL_CONTROL_WITHOUT_SPLIT_VOLUME = 120015;
// The master mix has split-volume pipetting, but no reagent is the internal control.
inline constexpr int SPLIT_VOLUME_WITHOUT_INTERNAL_CONTROL = 120016;
// No replicates of a sample.
inline constexpr int NO_SAMPLE_REPLICATES = 120017;
// More sample replicates than allowed; p2 the count, p3 the limit.
inline constexpr int TOO_MANY_SAMPLE_REPLICATES = 120018;
// More positive control replicates than allowed; p2 the count, p3 the limit.
inline constexpr int TOO_MANY_POSITIVE_REPLICATES = 120019;
// More negative control replicates with internal control than allowed; p2 the count, p3 the limit.
inline constexpr int TOO_MANY_NEGATIVE_REPLICATES_WITH_IC = 120020;
// More negative control replicates without internal control than allowed; p2 the count, p3 the limit.
inline constexpr int TOO_MANY_NEGATIVE_REPLICATES_WITHOUT_IC = 120021;
// More standard replicates than allowed; p2 the count, p3 the limit.
inline constexpr int TOO_MANY_STANDARD_REPLICATES = 120022;

// ERROR: a duration refused (no whole number of minutes when written, or more seconds than an int holds
// when read); p1 the element name, p2 the seconds.
inline constexpr int DURATION_OUT_OF_RANGE = 120025;

// Dye lists: a dye without a name.
inline constexpr int DYE_NAME_EMPTY = 120023;
// Dye lists: a dye name met twice; p1 the dye name.
inline constexpr int DYE_NAME_DUPLICATE = 120024;

// Controls and standards of batch assay records, WARNING: an entry without a name.
inline constexpr int INFO_NAME_EMPTY = 32100;
// Controls and standards, ERROR: the name is listed already; p1 the name.
inline constexpr int INFO_NAME_PRESENT = 32101;
// Controls and standards, WARNING: the name is not listed; p1 the name.
inline constexpr int INFO_NOT_FOUND = 32102;

// Assay parameter sets: the set is not valid; p1 the finding's text.
inline constexpr int PARAMETER_SET_INVALID = 320019;
// Assay parameter sets: a dilution factor not above 1; p1 the dilution factor, p2 the set's name.
inline constexpr int DILUTION_FACTOR_NOT_ABOVE_ONE = 320060;
} // namespace DefinitionCodes
