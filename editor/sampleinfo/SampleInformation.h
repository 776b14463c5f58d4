#pragma once

#include "core/serialize/CEnumConverter.h"

// The states and types that describe the samples of a batch, and the short
// texts under which they are written to files and shown to users.
namespace SampleInformation
{
// The state of a sample.
enum ESampleState
{
    SampleStateValid = 0,
    SampleStateUnclear = 1,
    SampleStateInvalid = 2,
    SampleStateEmpty = 3,
};

// How far a sample has been processed.
enum EProcessingState
{
    ProcessingStateNotApplicable = 0,
    ProcessingStateUnprocessed = 1,
    ProcessingStateInProcess = 2,
    ProcessingStateProcessed = 3,
};

// What a position holds. 3 and 5 are not used and have no text.
enum ESampleType
{
    SampleTypeNone = 0,
    SampleTypeSample = 1,
    SampleTypeInternalControl = 2,
    SampleTypeQuantificationStandard = 4,
    SampleTypeExtractionControlPositive = 6,
    SampleTypeExtractionControlNegative = 7,
    SampleTypeAssayControl = 8,
    SampleTypeNoTemplateControl = 9,
    SampleTypeReagent = 10,
    SampleTypeMasterMixWithInternalControl = 11,
    SampleTypeMasterMixWithoutInternalControl = 12,
    SampleTypeReserved = 13,
};

// "valid", "unclear", "invalid", "empty".
class CSampleStateConverter : public CEnumConverter<ESampleState>
{
public:
    CSampleStateConverter();
};

// "n/a", "unprocessed", "in process", "processed".
class CProcessingStateConverter : public CEnumConverter<EProcessingState>
{
public:
    CProcessingStateConverter();
};

// "?", "S", "IC", "Std", "EC+", "EC-", "AC", "NTC", "R", "MM+IC", "MM-IC", "RES".
class CSampleTypeConverter : public CEnumConverter<ESampleType>
{
public:
    CSampleTypeConverter();
};

// The process-wide converter of sample states, made on first use.
const CSampleStateConverter& SampleStateConverter();
}

// The state of one point of an assay.
enum EAssayPointState
{
    AssayPointStateValid = 0,
    AssayPointStateUnclear = 1,
    AssayPointStateInvalid = 2,
    AssayPointStateEmpty = 3,
    AssayPointStateRemoved = 4,
};

// "valid", "unclear", "invalid", "empty", "removed".
class CAssayPointStateConverter : public CEnumConverter<EAssayPointState>
{
public:
    CAssayPointStateConverter();
};
