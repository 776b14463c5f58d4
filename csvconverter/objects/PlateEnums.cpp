/*
 * Ties the lock, usage and system numbers of a rack to their texts, with one converter class per
 * enum that hands its pairs to the CEnumConverter base.
 */
#include "PlateEnums.h"

CPlateLockTypeConverter::CPlateLockTypeConverter()
    : CEnumConverter<EPlateLockType>({
        {PlateLockNone, "NoLock"},
        {PlateLockAssaySetup, "AssaySetup"},
        {PlateLockSamplePreparation, "SamplePreparation"},
        {PlateLockOndrivo, "Ondrivo"},
    })
{}

// Built on the first call and shared from then on; the language makes this first construction
// thread-safe.
const CPlateLockTypeConverter& CPlateLockTypeConverter::Instance()
{
    static const CPlateLockTypeConverter converter;
    return converter;
}

CPlateUsageTypeConverter::CPlateUsageTypeConverter()
    : CEnumConverter<EPlateUsageType>({
        {PlateUsageSample, "Sample"},
        {PlateUsageEluate, "Eluate"},
        {PlateUsageAssay, "Assay"},
    })
{}

const CPlateUsageTypeConverter& CPlateUsageTypeConverter::Instance()
{
    static const CPlateUsageTypeConverter converter;
    return converter;
}

// Pairs are needed because position and number differ: the third entry has the value 3, not 2.
CPlateSystemTypeConverter::CPlateSystemTypeConverter()
    : CEnumConverter<EPlateSystemType>({
        {PlateSystemAssaySetup, "AssaySetup"},
        {PlateSystemSamplePreparation, "SamplePreparation"},
        {PlateSystemCsvConversion, "DRX CSV Conversion"},
        {PlateSystemOndrivo, "Ondrivo"},
    })
{}

const CPlateSystemTypeConverter& CPlateSystemTypeConverter::Instance()
{
    static const CPlateSystemTypeConverter converter;
    return converter;
}
