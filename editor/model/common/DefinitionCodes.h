#pragma once

// Process-event codes of the definition documents.
namespace DefinitionCodes
{
// Consistency of an assay definition: ERROR, p1 the definition's script name
inline constexpr int NEGATIVE_REPLICATES_WITHOUT_NEGATIVE_CONTROL = 120009; // p2 the replicate count's element name
inline constexpr int NO_NEGATIVE_REPLICATES_WITH_IC = 120010;
inline constexpr int NO_NEGATIVE_REPLICATES_WITHOUT_IC = 120011;
inline constexpr int NEGATIVE_REPLICATES_WITH_IC_WITHOUT_IC = 120012; // p2 the replicate count's element name
inline constexpr int NO_SAMPLE_REPLICATES = 120017;
// More replicates than allowed: p2 the count, p3 the limit
inline constexpr int TOO_MANY_SAMPLE_REPLICATES = 120018;
inline constexpr int TOO_MANY_POSITIVE_REPLICATES = 120019;
inline constexpr int TOO_MANY_NEGATIVE_REPLICATES_WITH_IC = 120020;
inline constexpr int TOO_MANY_NEGATIVE_REPLICATES_WITHOUT_IC = 120021;
inline constexpr int TOO_MANY_STANDARD_REPLICATES = 120022;

// A duration refused: no whole number of minutes when written, or more
// seconds than an int holds when read. ERROR: p1 the element name, p2 the seconds.
inline constexpr int DURATION_OUT_OF_RANGE = 120025;

// Dye lists
inline constexpr int DYE_NAME_EMPTY = 120023;     // a dye without a name
inline constexpr int DYE_NAME_DUPLICATE = 120024; // p1 the dye name met twice

// Controls and standards of batch assay records
inline constexpr int INFO_NAME_EMPTY = 32100;   // WARNING: an entry without a name
inline constexpr int INFO_NAME_PRESENT = 32101; // ERROR: p1 the name already listed
inline constexpr int INFO_NOT_FOUND = 32102;    // WARNING: p1 the name not listed

// Assay parameter sets
inline constexpr int PARAMETER_SET_INVALID = 320019;         // p1 the finding's text
inline constexpr int DILUTION_FACTOR_NOT_ABOVE_ONE = 320060; // p1 the dilution factor, p2 the set's name
}
