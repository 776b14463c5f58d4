#pragma once

// Process-event codes of the definition documents.
namespace DefinitionCodes
{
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
