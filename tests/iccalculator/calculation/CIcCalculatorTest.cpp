// The calculation: worked examples, every failure with the record left as it
// was, whole samples per tube, the pipetting scheme always fitting the tube,
// and the two limits.

#include "tests/support/TraceCapture.h"

#include "iccalculator/calculation/CIcCalcData.h"
#include "iccalculator/calculation/CIcCalculator.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <optional>
#include <vector>

namespace CIcCalculatorTests
{
// The inputs of a calculation; the defaults are the worked example: a 1200 µl
// tube with 120 µl dead volume, 60 µl mix per sample, 10 µl IC and 1 µl
// carrier RNA per sample, 20 µl additional dispense volume per tube.
struct SInputs
{
    // With these defaults (1200 - 120) / 60 = 18 samples fit one tube, so the 30 samples need two
    // tubes; cases change single fields and keep the rest.
    quint32 m_uCapacity = 1200;
    quint32 m_uAddIc = 60;
    // Held back once for each tube. The calculation counts it in samples' worth of mix, here 120 /
    // 60 = 2 extra samples per tube.
    quint32 m_uDead = 120;
    quint32 m_uSamples = 30;
    double m_dCarrierRna = 1;
    double m_dAdditionalDispense = 20;
    // Chooses which of the two IC inputs below counts. In per-eluate mode the IC per sample is
    // derived as IC per eluate times initial elution volume.
    bool m_bPerSample = true;
    double m_dIcPerSample = 10; // per-sample mode
    double m_dIcPerEluate = CIcCalcData::kUnsetDouble;
    quint32 m_uInitialElutionVolume = CIcCalcData::kUnsetUnsigned;
};

// Copies the inputs into a fresh record and leaves the result fields alone, so a test can tell a
// value written by the calculation from one it supplied.
void Fill(CIcCalcData& data, const SInputs& in)
{
    data.SetAcsName(QStringLiteral("ACS"));
    data.SetLabware(QStringLiteral("Tube"));
    data.SetTotalVolumeCapacity(in.m_uCapacity);
    data.SetAddIcVolume(in.m_uAddIc);
    data.SetAdditionalTubeDependingVolume(in.m_uDead);
    data.SetNumberOfSamples(in.m_uSamples);
    data.SetCarrierRnaPerSample(in.m_dCarrierRna);
    data.SetAdditionalDispenseVolumePerTube(in.m_dAdditionalDispense);
    data.SetSpecifyIcPerSample(in.m_bPerSample);
    data.SetIcPerEluate(in.m_dIcPerEluate);
    data.SetInitialElutionVolume(in.m_uInitialElutionVolume);
    // In per-eluate mode the IC per sample stays unset, although the inputs still carry their
    // default of 10. A result of 10 µl in that mode must therefore come from the calculation
    // itself.
    if (in.m_bPerSample)
        data.SetIcPerSample(in.m_dIcPerSample);
}

// Starts from the worked example each time, so a case states just what differs from it and no
// change leaks into another case.
SInputs With(std::function<void(SInputs&)> change)
{
    SInputs inputs;
    change(inputs);
    return inputs;
}

// What a successful calculation writes; the remaining volume only with a remaining tube.
struct SExpected
{
    quint32 m_uTubes;
    // The individual preparation covers the samples and the dead volume of each tube: 10 µl for 30
    // + 2 × 2 = 34 samples' worth is 340 µl.
    double m_dIcIndividual;
    // The large tube has the same proportions, scaled by total with additional dispense volume
    // over total without: 340 × 2080 / 2040 = 346.67 µl.
    double m_dIcLarge;
    double m_dCarrierRnaIndividual;
    double m_dCarrierRnaLarge;
    // Buffer fills whatever IC and carrier RNA leave of the mix: 2040 - 340 - 34 = 1666 µl.
    double m_dBufferIndividual;
    double m_dBufferLarge;
    // The plain average over the tubes. It equals the dispensed volume only when the samples
    // divide evenly; 31 samples average 1050 µl, while the tubes really get 1080 and 1020 µl.
    double m_dVolumePerTube;
    // Tubes that receive the same, larger volume. Together with the remaining tube, if there is
    // one, they make up the number of tubes.
    quint32 m_uGrouped;
    quint32 m_uRemaining;
    double m_dDispensed;
    // Empty means that the record must report no such volume, which differs from a volume of zero.
    std::optional<double> m_remainingDispensed;
    // The additional dispense volume counts once per tube, 2040 + 2 × 20 = 2080 µl, but not for a
    // single tube: 10 samples stay at 720 µl.
    double m_dTotalWithAdd;
    double m_dIcPerSample;
};

struct SCalculationCase
{
    const char* m_pszCase;
    SInputs m_inputs;
    SExpected m_expected;
};

class CIcCalculatorResults : public ::testing::TestWithParam<SCalculationCase>
{};

// Checks the written values one by one and then against each other, so an expected row that
// contradicts itself fails too.
TEST_P(CIcCalculatorResults, WriteEveryResult)
{
    const SCalculationCase& test = GetParam();
    CIcCalcData data;
    Fill(data, test.m_inputs);
    QString error;
    // Stops here on a refusal, because comparing results that were not calculated would only bury
    // the error message.
    ASSERT_TRUE(CIcCalculator().Calculate(&data, error)) << test.m_pszCase << ": " << error.toStdString();
    const SExpected& e = test.m_expected;
    EXPECT_EQ(data.GetNumberOfTubes(), e.m_uTubes);
    EXPECT_DOUBLE_EQ(data.GetInternalControlForIndividualTube(), e.m_dIcIndividual);
    EXPECT_DOUBLE_EQ(data.GetInternalControlForLargeTube(), e.m_dIcLarge);
    EXPECT_DOUBLE_EQ(data.GetCarrierRNAForIndividualTube(), e.m_dCarrierRnaIndividual);
    EXPECT_DOUBLE_EQ(data.GetCarrierRNAForLargeTube(), e.m_dCarrierRnaLarge);
    EXPECT_DOUBLE_EQ(data.GetBufferAVEForIndividualTube(), e.m_dBufferIndividual);
    EXPECT_DOUBLE_EQ(data.GetBufferAVEForLargeTube(), e.m_dBufferLarge);
    EXPECT_DOUBLE_EQ(data.GetTotalVolumePerTube(), e.m_dVolumePerTube);
    EXPECT_EQ(data.GetNumberOfGroupedTubes(), e.m_uGrouped);
    EXPECT_EQ(data.GetNumberOfRemainingTubes(), e.m_uRemaining);
    EXPECT_DOUBLE_EQ(data.GetDispensedVolumePerTube1toN(), e.m_dDispensed);
    // Checked in both directions: a remaining volume reported when the tubes divide evenly is as
    // wrong as a missing one.
    EXPECT_EQ(data.HasRemainingDispensedVolumePerTube1toN(), e.m_remainingDispensed.has_value());
    if (e.m_remainingDispensed) {
        EXPECT_DOUBLE_EQ(data.GetRemainingDispensedVolumePerTube1toN(), *e.m_remainingDispensed);
    }
    EXPECT_DOUBLE_EQ(data.GetTotalVolumeWithAdd(), e.m_dTotalWithAdd);
    EXPECT_DOUBLE_EQ(data.GetIcPerSample(), e.m_dIcPerSample);
    // The tubes together hold the mix of the individual preparation, and no tube more than it can.
    const double scheme = e.m_uGrouped * data.GetDispensedVolumePerTube1toN()
                          + (e.m_remainingDispensed ? *e.m_remainingDispensed : 0.0);
    // The additional dispense volume belongs to the large tube alone, so the sum is compared with
    // the individual preparation. For 31 samples, 1080 + 1020 = 350 + 35 + 1715 = 2100 µl.
    EXPECT_DOUBLE_EQ(scheme, e.m_dIcIndividual + e.m_dCarrierRnaIndividual + e.m_dBufferIndividual);
    EXPECT_LE(data.GetDispensedVolumePerTube1toN(), test.m_inputs.m_uCapacity);
}

// In the first case two dead volumes of 2 samples' worth bring 30 samples to 34, and 34 × 60 =
// 2040 µl gives 1020 µl per tube. With 31 samples the split is 16 and 15, each plus 2 for dead
// volume: 18 × 60 = 1080 µl and 17 × 60 = 1020 µl. The first tube is then filled to its usable
// limit.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CIcCalculatorResults,
    ::testing::Values(
        // 18 samples fit a tube beside its dead volume: two tubes of 17 samples' mix each
        SCalculationCase{"30 samples per sample",
                         SInputs{},
                         {2, 340, 346.6666666666667, 34, 34.66666666666667, 1666, 1698.6666666666665, 1020, 2, 0, 1020,
                          std::nullopt, 2080, 10}},
        SCalculationCase{"31 samples: tube 2 takes the rest",
                         With([](SInputs& in) { in.m_uSamples = 31; }),
                         {2, 350, 350 * 2140.0 / 2100, 35, 35 * 2140.0 / 2100, 1715,
                          2140 - 350 * 2140.0 / 2100 - 35 * 2140.0 / 2100, 1050, 1, 1, 1080, 1020, 2140, 10}},
        SCalculationCase{"10 samples: one tube, no additional dispense volume",
                         With([](SInputs& in) { in.m_uSamples = 10; }),
                         {1, 120, 120, 12, 12, 588, 588, 720, 1, 0, 720, std::nullopt, 720, 10}},
        SCalculationCase{"no dead volume",
                         With([](SInputs& in) {
                             // 1200 / 60 = 20 samples fit, so 24 samples need two tubes of 12,
                             // each 720 µl. With no dead volume and no additional volume, both
                             // preparations are the same 1440 µl.
                             in.m_uDead = 0;
                             in.m_uSamples = 24;
                             in.m_dAdditionalDispense = 0;
                         }),
                         {2, 240, 240, 24, 24, 1176, 1176, 720, 2, 0, 720, std::nullopt, 1440, 10}},
        SCalculationCase{"no IC: the buffer takes its share",
                         With([](SInputs& in) {
                             // The mix stays at 12 × 60 = 720 µl. Without IC the buffer grows from
                             // 588 to 720 - 12 = 708 µl, so zero IC is a valid input and not a
                             // failure.
                             in.m_uSamples = 10;
                             in.m_dIcPerSample = 0;
                         }),
                         {1, 0, 0, 12, 12, 708, 708, 720, 1, 0, 720, std::nullopt, 720, 0}},
        SCalculationCase{"per eluate: 0.1 µl per µl of 100 µl initial elution volume",
                         With([](SInputs& in) {
                             // 0.1 × 100 = 10 µl per sample, so the whole row matches the first
                             // case, including the IC per sample that the calculation has to
                             // write.
                             in.m_bPerSample = false;
                             in.m_dIcPerEluate = 0.1;
                             in.m_uInitialElutionVolume = 100;
                         }),
                         {2, 340, 346.6666666666667, 34, 34.66666666666667, 1666, 1698.6666666666665, 1020, 2, 0, 1020,
                          std::nullopt, 2080, 10}},
        // 300 µl tube, 50 µl dead volume, 100 µl per sample: 2.5 samples fit, but only 2 whole ones;
        // six tubes, five of two samples and one of the eleventh
        SCalculationCase{"fractional usable samples per tube",
                         With([](SInputs& in) {
                             // Rounding down matters: 11 samples in five tubes would put three
                             // into one of them, 3 × 100 + 50 = 350 µl in a 300 µl tube. Six tubes
                             // hold 1100 + 6 × 50 = 1400 µl, five with 250 µl and one with 150 µl.
                             in.m_uCapacity = 300;
                             in.m_uAddIc = 100;
                             in.m_uDead = 50;
                             in.m_uSamples = 11;
                             in.m_dIcPerSample = 5;
                             in.m_dAdditionalDispense = 0;
                         }),
                         {6, 70, 70, 14, 14, 1316, 1316, 1400.0 / 6, 5, 1, 250, 150, 1400, 5}}));

// Every value of the record, to show a failed calculation changed nothing.
std::vector<double> Snapshot(const CIcCalcData& d)
{
    // Counts are widened to double, which holds a quint32 exactly, so one vector comparison covers
    // the whole list. It includes IC per sample, which a per-eluate calculation writes on success
    // and must not touch on failure.
    return {double(d.GetNumberOfTubes()),
            d.GetInternalControlForIndividualTube(),
            d.GetInternalControlForLargeTube(),
            d.GetCarrierRNAForIndividualTube(),
            d.GetCarrierRNAForLargeTube(),
            d.GetBufferAVEForIndividualTube(),
            d.GetBufferAVEForLargeTube(),
            d.GetTotalVolumePerTube(),
            double(d.GetNumberOfGroupedTubes()),
            double(d.GetNumberOfRemainingTubes()),
            d.GetDispensedVolumePerTube1toN(),
            d.GetRemainingDispensedVolumePerTube1toN(),
            d.GetTotalVolumeWithAdd(),
            d.GetIcPerSample(),
            d.GetIcPerEluate(),
            double(d.GetInitialElutionVolume()),
            double(d.GetNumberOfSamples()),
            d.GetMaxVolumeInternalControlPerSample(),
            d.GetMaxInternalControlPerEluate()};
}

// Shared ending of several messages, which follow the name of the quantity that is zero. The tests
// compare the whole text, so its spelling has to match the calculator's exactly.
const char* const kDivisionByZero = "contains value 0 and this would lead to DevisionByZero exception";

struct SFailureCase
{
    const char* m_pszCase;
    SInputs m_inputs;
    QString m_message;
};

class CIcCalculatorFailures : public ::testing::TestWithParam<SFailureCase>
{};

// The record starts with recognisable earlier results, so both clearing them and writing part of
// the new ones before a failed check would show.
TEST_P(CIcCalculatorFailures, AnswerTheirMessageAndLeaveTheRecordAsItWas)
{
    const SFailureCase& test = GetParam();
    CIcCalcData data;
    Fill(data, test.m_inputs);
    // results of an earlier calculation
    data.SetNumberOfTubes(7);
    data.SetTotalVolumeWithAdd(777);
    data.SetDispensedVolumePerTube1toN(77);
    // Taken after the earlier results are set and before the call; taken any sooner, it would
    // differ from the record even if the calculation changed nothing.
    const std::vector<double> before = Snapshot(data);

    QString error;
    EXPECT_FALSE(CIcCalculator().Calculate(&data, error));
    EXPECT_EQ(error, test.m_message) << test.m_pszCase;
    EXPECT_EQ(Snapshot(data), before) << test.m_pszCase;
}

// The boundaries by number: a dead volume of 1200 µl leaves 0 usable samples, 1201 µl a negative
// number, and a 150 µl tube (150 - 120) / 60 = 0.5. An additional volume of -1020 µl for two tubes
// cancels the 2040 µl mix to exactly 0, while -2000 µl turns it into -1960 µl. Each has its own
// message.
INSTANTIATE_TEST_SUITE_P(
    EveryCheck, CIcCalculatorFailures,
    ::testing::Values(
        SFailureCase{"negative IC per eluate, even per sample", With([](SInputs& in) { in.m_dIcPerEluate = -0.5; }),
                     QStringLiteral("IcPerEluate is negative")},
        SFailureCase{"no AddIC volume, before the sample count", With([](SInputs& in) {
                         // Both inputs are invalid, so the expected message also fixes the order
                         // of the checks.
                         in.m_uAddIc = 0;
                         in.m_uSamples = 0;
                     }),
                     QStringLiteral("AddIcVolume ") + QLatin1String(kDivisionByZero)},
        SFailureCase{"dead volume fills the tube", With([](SInputs& in) { in.m_uDead = 1200; }),
                     QStringLiteral("UsableSamplesPerTube ") + QLatin1String(kDivisionByZero)},
        SFailureCase{"dead volume above the capacity", With([](SInputs& in) { in.m_uDead = 1201; }),
                     QStringLiteral("AdditionalSamplesPerTube is more than TotalSamplesPerTube and this would lead "
                                    "to negative NumberOfTubes")},
        SFailureCase{"room for half a sample beside the dead volume", With([](SInputs& in) { in.m_uCapacity = 150; }),
                     QStringLiteral("UsableSamplesPerTube is less than one, so the tube cannot hold the AddIC volume "
                                    "of one sample besides its dead volume")},
        SFailureCase{"no samples", With([](SInputs& in) { in.m_uSamples = 0; }),
                     QStringLiteral("NumberOfSamples should not be zero")},
        SFailureCase{"additional dispense volume takes away the whole mix",
                     With([](SInputs& in) { in.m_dAdditionalDispense = -1020; }),
                     QStringLiteral("TotalVolumeWithAdd ") + QLatin1String(kDivisionByZero)},
        SFailureCase{"no additional dispense volume given for two tubes",
                     With([](SInputs& in) { in.m_dAdditionalDispense = DBL_MAX; }),
                     QStringLiteral("AddIndex ") + QLatin1String(kDivisionByZero)},
        SFailureCase{"IC and carrier RNA above the AddIC volume", With([](SInputs& in) {
                         // 55 + 10 = 65 µl do not fit into 60 µl of mix; over 34 samples' worth
                         // the buffer would be 34 × -5 = -170 µl.
                         in.m_dIcPerSample = 55;
                         in.m_dCarrierRna = 10;
                     }),
                     QStringLiteral("BufferForIndividualTubes is negative because of TotalVolumePerTube is too small")},
        SFailureCase{
            "negative total with the additional dispense volume",
            With([](SInputs& in) { in.m_dAdditionalDispense = -2000; }),
            QStringLiteral("BufferAVEForLargeTube is negative because of TotalVolumeWithAdd calculated is too small")},
        SFailureCase{"per eluate without an initial elution volume", With([](SInputs& in) {
                         in.m_bPerSample = false;
                         in.m_dIcPerEluate = 0.1;
                         in.m_uInitialElutionVolume = 0;
                     }),
                     QStringLiteral("InitialElutionVolume is zero, so no internal control per eluate can be added")}));

// The limit offered to the page passes, although binary rounding may leave
// the buffer a hair below zero; a tenth more fails.
TEST(CIcCalculator, TheLargestICPerSampleThatPassesIsTheLimit)
{
    // Values such as 0.7 and 0.1 have no exact binary form, which provokes the rounding this test
    // is about. The sample counts cover an even split, an uneven one, a single tube and six tubes.
    for (const double carrierRna : {1.0, 0.7, 1.3, 0.1, 2.9}) {
        for (const quint32 samples : {30u, 31u, 10u, 96u}) {
            CIcCalcData data;
            Fill(data, With([&](SInputs& in) {
                     in.m_dCarrierRna = carrierRna;
                     in.m_uSamples = samples;
                 }));
            CIcCalculator calculator;
            calculator.CalculateMaxVolumeInternalControlPerSample(&data);
            EXPECT_DOUBLE_EQ(data.GetMaxVolumeInternalControlPerSample(), 60 - carrierRna);

            QString error;
            // At the limit IC and carrier RNA use up the AddIC volume, so the buffer should come
            // out as zero.
            data.SetIcPerSample(data.GetMaxVolumeInternalControlPerSample());
            EXPECT_TRUE(calculator.Calculate(&data, error))
                << carrierRna << " " << samples << ": " << error.toStdString();
            // The individual buffer may lie slightly on either side of zero, whereas the large
            // tube's buffer must not be negative at all.
            EXPECT_NEAR(data.GetBufferAVEForIndividualTube(), 0, 1e-6);
            EXPECT_GE(data.GetBufferAVEForLargeTube(), 0);
            // Even the smallest case, 10 samples plus 2 for dead volume, is now short by 12 × 0.1
            // = 1.2 µl, far beyond any rounding tolerance.
            data.SetIcPerSample(data.GetMaxVolumeInternalControlPerSample() + 0.1);
            EXPECT_FALSE(calculator.Calculate(&data, error));
        }
    }
}

TEST(CIcCalculator, TheLimitPerEluateIsRoundedDownToOneDecimal)
{
    struct
    {
        quint32 m_uAddIc;
        double m_dCarrierRna;
        quint32 m_uInitialElutionVolume;
        double m_dLimit;
    } const cases[] = {
        {60, 1, 100, 0.5}, // 0.59
        {60, 0, 60, 1.0},
        {60, 1.5, 200, 0.2}, // 0.2925
        {60, 1, 0, 0.0},     // no initial elution volume: no IC per eluate
    };
    for (const auto& test : cases) {
        CIcCalcData data;
        data.SetAddIcVolume(test.m_uAddIc);
        data.SetCarrierRnaPerSample(test.m_dCarrierRna);
        data.SetInitialElutionVolume(test.m_uInitialElutionVolume);
        CIcCalculator().CalculateMaxInternalControlPerEluate(&data);
        EXPECT_DOUBLE_EQ(data.GetMaxInternalControlPerEluate(), test.m_dLimit) << test.m_uInitialElutionVolume;
    }
}

TEST(CIcCalculator, APerEluateFailureKeepsIcPerSampleUnset)
{
    CIcCalcData data;
    Fill(data, With([](SInputs& in) {
             in.m_bPerSample = false;
             in.m_dIcPerEluate = 0.7; // 70 µl per sample in 60 µl of mix
             in.m_uInitialElutionVolume = 100;
         }));
    QString error;
    EXPECT_FALSE(CIcCalculator().Calculate(&data, error));
    // The derived 70 µl must not remain in the record after the refusal, or it would look like a
    // value that had been entered or accepted.
    EXPECT_TRUE(CIcCalcData::IsUnset(data.GetIcPerSample()));
    EXPECT_FALSE(CIcCalculator().Calculate(nullptr, error));
    EXPECT_FALSE(error.isEmpty());
}

// Whatever tube, mix volume and sample count: either the calculation refuses,
// or no tube receives more than it holds, the last tube receives more than
// nothing, and the tubes together receive the whole mix.
TEST(CIcCalculator, ThePipettingSchemeAlwaysFitsTheTubes)
{
    // Counts accepted combinations, since a calculator that refused everything would otherwise
    // pass this test.
    int calculated = 0;
    for (quint32 capacity = 1; capacity <= 40; ++capacity) {
        for (quint32 addIc = 1; addIc <= 9; ++addIc) {
            // Runs up to the capacity, so tubes with no usable room are tried as well and have to
            // be refused.
            for (quint32 dead = 0; dead <= capacity; dead += 3) {
                for (quint32 samples = 1; samples <= 20; ++samples) {
                    CIcCalcData data;
                    Fill(data, With([&](SInputs& in) {
                             in.m_uCapacity = capacity;
                             in.m_uAddIc = addIc;
                             in.m_uDead = dead;
                             in.m_uSamples = samples;
                             // With no IC, carrier RNA or additional volume the buffer is the
                             // entire mix, so the total below can be compared with that one value.
                             in.m_dIcPerSample = 0;
                             in.m_dCarrierRna = 0;
                             in.m_dAdditionalDispense = 0;
                         }));
                    QString error;
                    if (!CIcCalculator().Calculate(&data, error))
                        continue;
                    ++calculated;
                    const double dispensed = data.GetDispensedVolumePerTube1toN();
                    // The small allowance absorbs floating-point rounding only; the volumes tried
                    // here are whole numbers, so a real overfill would be far larger.
                    ASSERT_LE(dispensed, capacity + 1e-9) << capacity << " " << addIc << " " << dead << " " << samples;
                    double total = data.GetNumberOfGroupedTubes() * dispensed;
                    if (data.GetNumberOfRemainingTubes() == 1) {
                        ASSERT_GT(data.GetRemainingDispensedVolumePerTube1toN(), 0);
                        // The remaining tube takes what the equal tubes leave over, so it may
                        // never get more than one of them.
                        ASSERT_LE(data.GetRemainingDispensedVolumePerTube1toN(), dispensed + 1e-9);
                        total += data.GetRemainingDispensedVolumePerTube1toN();
                    }
                    ASSERT_NEAR(total, data.GetBufferAVEForIndividualTube(), 1e-6);
                    ASSERT_EQ(data.GetNumberOfGroupedTubes() + data.GetNumberOfRemainingTubes(),
                              data.GetNumberOfTubes());
                }
            }
        }
    }
    // The loops try 54000 combinations, so this demands that a good part of them is really
    // calculated.
    EXPECT_GT(calculated, 10000);
}

TEST(CIcCalculator, TracesEachQuantityAndTheFailure)
{
    // Declared before the first calculation, so that the traces of both runs below can be found in
    // it.
    CTraceCapture traces;
    CIcCalcData data;
    Fill(data, SInputs{});
    QString error;
    ASSERT_TRUE(CIcCalculator().Calculate(&data, error));
    EXPECT_TRUE(traces.Contains(QStringLiteral("TRACE"), QStringLiteral("CIcCalculator::Calculate")));
    EXPECT_TRUE(traces.Mentions(QStringLiteral("UsableSamplesPerTube : 18.0")));
    EXPECT_TRUE(traces.Mentions(QStringLiteral("NumberOfTubes : 2")));
    EXPECT_TRUE(traces.Mentions(QStringLiteral("BufferAVEForLargeTube : 1698.66")));

    // Reuses the calculated record with one input spoilt; the refusal must appear in the trace at
    // INFO level as well as in the return value.
    data.SetNumberOfSamples(0);
    EXPECT_FALSE(CIcCalculator().Calculate(&data, error));
    EXPECT_TRUE(traces.Contains(QStringLiteral("INFO"), QStringLiteral("NumberOfSamples should not be zero")));
}
} // namespace CIcCalculatorTests
