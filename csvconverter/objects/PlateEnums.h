#pragma once

#include "core/serialize/CEnumConverter.h"

// Who may change a rack.
enum EPlateLockType
{
    PlateLockNone = 0,
    PlateLockAssaySetup = 1,
    PlateLockSamplePreparation = 2,
    PlateLockOndrivo = 3,
};

// What a rack holds.
enum EPlateUsageType
{
    PlateUsageSample = 0,
    PlateUsageEluate = 1,
    PlateUsageAssay = 2,
};

// The system that changed a rack; 2 has no text.
enum EPlateSystemType
{
    PlateSystemAssaySetup = 0,
    PlateSystemSamplePreparation = 1,
    PlateSystemCsvConversion = 3,
    PlateSystemOndrivo = 4,
};

// "NoLock", "AssaySetup", "SamplePreparation", "Ondrivo".
class CPlateLockTypeConverter : public CEnumConverter<EPlateLockType>
{
public:
    CPlateLockTypeConverter();
    static const CPlateLockTypeConverter& Instance();
};

// "Sample", "Eluate", "Assay".
class CPlateUsageTypeConverter : public CEnumConverter<EPlateUsageType>
{
public:
    CPlateUsageTypeConverter();
    static const CPlateUsageTypeConverter& Instance();
};

// "AssaySetup", "SamplePreparation", "DRX CSV Conversion", "Ondrivo".
class CPlateSystemTypeConverter : public CEnumConverter<EPlateSystemType>
{
public:
    CPlateSystemTypeConverter();
    static const CPlateSystemTypeConverter& Instance();
};
