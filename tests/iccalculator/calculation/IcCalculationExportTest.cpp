// The calculator module offers the calculation record and the calculation to
// other modules, and nothing else of its calculation code.

#include "tests/support/CLoadedModule.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace IcCalculationExportTests
{
TEST(IcCalculationExport, TheModuleOffersTheRecordAndTheCalculationOnly)
{
    const CLoadedModule module("iccalculation_export_probe");
    ASSERT_TRUE(module.IsLoaded()) << ::dlerror();

    const char* const offered[] = {
        "_ZN13CIcCalculatorC1Ev",                                      // CIcCalculator::CIcCalculator()
        "_ZN13CIcCalculatorD1Ev",                                      // CIcCalculator::~CIcCalculator()
        "_ZN13CIcCalculator9CalculateEP11CIcCalcDataR7QString",        // CIcCalculator::Calculate
        "_ZN11CIcCalcDataC1Ev",                                        // CIcCalcData::CIcCalcData()
        "_ZN11CIcCalcDataD1Ev",                                        // CIcCalcData::~CIcCalcData()
        "_ZN11CIcCalcData16staticMetaObjectE",                         // CIcCalcData::staticMetaObject
        "_ZNK11CIcCalcData25IsDataReadyForCalculationEv",              // CIcCalcData::IsDataReadyForCalculation
        "_ZN11CIcCalcData19ResetCalculatedDataEv",                     // CIcCalcData::ResetCalculatedData
        "_ZN11CIcCalcData8ResetAllEv",                                 // CIcCalcData::ResetAll
        "_ZNK11CIcCalcData38HasRemainingDispensedVolumePerTube1toNEv", // HasRemainingDispensedVolumePerTube1toN
    };
    for (const char* symbol : offered)
        EXPECT_NE(module.Symbol(symbol), nullptr) << symbol;

    const char* const kept[] = {
        "_ZN11CIcCalcData26SetDisclaimerMessegeForPDFE7QString", // the report text is set inside the plug-in
        "_ZN13CIcCalculator42CalculateMaxVolumeInternalControlPerSampleEP11CIcCalcData",
        "_ZN13CIcCalculator36CalculateMaxInternalControlPerEluateEP11CIcCalcData",
        "_ZN16CIcCalcDataModel11RefreshDataEv",
    };
    for (const char* symbol : kept)
        EXPECT_EQ(module.Symbol(symbol), nullptr) << symbol;
}
} // namespace IcCalculationExportTests
