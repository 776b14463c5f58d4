/*
 * Holds the tables that pair enum values with their short texts; each constructor hands its table
 * to the CEnumConverter base. The texts also go into files, so they are a stored format and not
 * mere labels.
 */
#include "SampleInformation.h"

namespace SampleInformation
{
CSampleStateConverter::CSampleStateConverter()
    : CEnumConverter<ESampleState>({
        {SampleStateValid, "valid"},
        {SampleStateUnclear, "unclear"},
        {SampleStateInvalid, "invalid"},
        {SampleStateEmpty, "empty"},
    })
{}

CProcessingStateConverter::CProcessingStateConverter()
    : CEnumConverter<EProcessingState>({
        {ProcessingStateNotApplicable, "n/a"},
        {ProcessingStateUnprocessed, "unprocessed"},
        {ProcessingStateInProcess, "in process"},
        {ProcessingStateProcessed, "processed"},
    })
{}

// Value and text are paired explicitly, not by position, so the gaps at 3 and 5 need no filler
// rows; a new type needs its own row.
CSampleTypeConverter::CSampleTypeConverter()
    : CEnumConverter<ESampleType>({
        {SampleTypeNone, "?"},
        {SampleTypeSample, "S"},
        {SampleTypeInternalControl, "IC"},
        {SampleTypeQuantificationStandard, "Std"},
        {SampleTypeExtractionControlPositive, "EC+"},
        {SampleTypeExtractionControlNegative, "EC-"},
        {SampleTypeAssayControl, "AC"},
        {SampleTypeNoTemplateControl, "NTC"},
        {SampleTypeReagent, "R"},
        {SampleTypeMasterMixWithInternalControl, "MM+IC"},
        {SampleTypeMasterMixWithoutInternalControl, "MM-IC"},
        {SampleTypeReserved, "RES"},
    })
{}

const CSampleStateConverter& SampleStateConverter()
{
    // Built on the first call, which C++ makes thread-safe; later calls return the same object.
    static const CSampleStateConverter converter;
    return converter;
}
}

// The first four texts equal those of the sample states, so a text alone does not tell which of
// the two enums it belongs to.
CAssayPointStateConverter::CAssayPointStateConverter()
    : CEnumConverter<EAssayPointState>({
        {AssayPointStateValid, "valid"},
        {AssayPointStateUnclear, "unclear"},
        {AssayPointStateInvalid, "invalid"},
        {AssayPointStateEmpty, "empty"},
        {AssayPointStateRemoved, "removed"},
    })
{}
