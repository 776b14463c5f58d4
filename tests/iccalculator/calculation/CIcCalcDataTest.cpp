// The calculation record: every value starts unset, the resetters unset what
// they name and nothing else, readiness for the calculation, copies.

#include "iccalculator/calculation/CIcCalcData.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace CIcCalcDataTests
{
// One value of the record: its name, whether it is unset, and a setter of a
// value of its own.
struct SField
{
    // Doubles as the key in the sets built by UnsetFields and AllFields, so it must be unique: two
    // rows with the same name would collapse into one entry and hide a difference between them.
    // The pointer is kept without copying the text, which is fine for the string literals used
    // here.
    const char* m_pszName;
    std::function<bool(const CIcCalcData&)> m_isUnset;
    // The value it stores must not be the unset mark of its type, or the check after SetEveryField
    // in the resetter test stops that test before the reset runs.
    std::function<void(CIcCalcData&)> m_set;
};

// T is deduced from the getter's return type, so one helper serves strings, integers and doubles
// alike. The setter is passed as a callable of its own, because nothing ties its parameter type to
// T.
template<typename T>
SField Field(const char* name, T (CIcCalcData::*getter)() const, std::function<void(CIcCalcData&)> set)
{
    // The lambda holds only the member pointer and reads the value afresh from whichever record it
    // is given, so a row can be applied to any number of records. The type of the value decides
    // which form of IsUnset answers.
    return SField{name, [getter](const CIcCalcData& data) { return CIcCalcData::IsUnset((data.*getter)()); },
                  std::move(set)};
}

// Every value of the record with a value, in declaration order (the mode
// flag, whose "unset" is false, is checked on its own).
const std::vector<SField>& Fields()
{
    using D = CIcCalcData;
    // Built once, on the first call, and shared by every test through a const reference.
    // UnsetFields and AllFields know the record only through this table: a value without a row
    // here is not noticed by the start, resetter or completeness checks.
    static const std::vector<SField> fields = {
        Field("AcsName", &D::GetAcsName, [](D& d) { d.SetAcsName(QStringLiteral("ACS")); }),
        Field("NumberOfSamples", &D::GetNumberOfSamples, [](D& d) { d.SetNumberOfSamples(30); }),
        Field("IcPerEluate", &D::GetIcPerEluate, [](D& d) { d.SetIcPerEluate(0.1); }),
        Field("EluateVolume", &D::GetEluateVolume, [](D& d) { d.SetEluateVolume(60); }),
        Field("Labware", &D::GetLabware, [](D& d) { d.SetLabware(QStringLiteral("Tube 2ml")); }),
        Field("InitialElutionVolume", &D::GetInitialElutionVolume, [](D& d) { d.SetInitialElutionVolume(100); }),
        Field("TotalVolumeCapacity", &D::GetTotalVolumeCapacity, [](D& d) { d.SetTotalVolumeCapacity(1200); }),
        Field("AddIcVolume", &D::GetAddIcVolume, [](D& d) { d.SetAddIcVolume(60); }),
        Field("AdditionalTubeDependingVolume", &D::GetAdditionalTubeDependingVolume,
              [](D& d) { d.SetAdditionalTubeDependingVolume(120); }),
        Field("IcPerSample", &D::GetIcPerSample, [](D& d) { d.SetIcPerSample(10); }),
        Field("CarrierRnaPerSample", &D::GetCarrierRnaPerSample, [](D& d) { d.SetCarrierRnaPerSample(1); }),
        Field("NumberOfTubes", &D::GetNumberOfTubes, [](D& d) { d.SetNumberOfTubes(2); }),
        Field("InternalControlForIndividualTube", &D::GetInternalControlForIndividualTube,
              [](D& d) { d.SetInternalControlForIndividualTube(340); }),
        Field("InternalControlForLargeTube", &D::GetInternalControlForLargeTube,
              [](D& d) { d.SetInternalControlForLargeTube(346); }),
        Field("CarrierRNAForIndividualTube", &D::GetCarrierRNAForIndividualTube,
              [](D& d) { d.SetCarrierRNAForIndividualTube(34); }),
        Field("CarrierRNAForLargeTube", &D::GetCarrierRNAForLargeTube, [](D& d) { d.SetCarrierRNAForLargeTube(35); }),
        Field("BufferAVEForIndividualTube", &D::GetBufferAVEForIndividualTube,
              [](D& d) { d.SetBufferAVEForIndividualTube(1666); }),
        Field("BufferAVEForLargeTube", &D::GetBufferAVEForLargeTube, [](D& d) { d.SetBufferAVEForLargeTube(1698); }),
        Field("TotalVolumePerTube", &D::GetTotalVolumePerTube, [](D& d) { d.SetTotalVolumePerTube(1020); }),
        Field("AdditionalDispenseVolumePerTube", &D::GetAdditionalDispenseVolumePerTube,
              [](D& d) { d.SetAdditionalDispenseVolumePerTube(20); }),
        Field("MaxVolumeInternalControlPerSample", &D::GetMaxVolumeInternalControlPerSample,
              [](D& d) { d.SetMaxVolumeInternalControlPerSample(59); }),
        Field("NumberOfGroupedTubes", &D::GetNumberOfGroupedTubes, [](D& d) { d.SetNumberOfGroupedTubes(1); }),
        Field("NumberOfRemainingTubes", &D::GetNumberOfRemainingTubes, [](D& d) { d.SetNumberOfRemainingTubes(1); }),
        Field("DispensedVolumePerTube1toN", &D::GetDispensedVolumePerTube1toN,
              [](D& d) { d.SetDispensedVolumePerTube1toN(1080); }),
        Field("RemainingDispensedVolumePerTube1toN", &D::GetRemainingDispensedVolumePerTube1toN,
              [](D& d) { d.SetRemainingDispensedVolumePerTube1toN(1020); }),
        Field("TotalVolumeWithAdd", &D::GetTotalVolumeWithAdd, [](D& d) { d.SetTotalVolumeWithAdd(2140); }),
        Field("MaxInternalControlPerEluate", &D::GetMaxInternalControlPerEluate,
              [](D& d) { d.SetMaxInternalControlPerEluate(0.5); }),
        Field("DisclaimerMessege", &D::GetDisclaimerMessegeForPDF,
              [](D& d) { d.SetDisclaimerMessegeForPDF(QStringLiteral("Remark")); }),
    };
    return fields;
}

// Brings the record to the state opposite to a new one, so that whatever a resetter touches
// becomes visible.
void SetEveryField(CIcCalcData& data)
{
    for (const SField& field : Fields())
        field.m_set(data);
    // The flag has no row in Fields(). It starts as false, so only a record holding true can show
    // whether a reset cleared it.
    data.SetSpecifyIcPerSample(true);
}

// Reduces a record to the names of its unset values. Comparing sets ignores order, and a failing
// comparison prints the names on both sides, which points straight at the value concerned.
std::set<std::string> UnsetFields(const CIcCalcData& data)
{
    std::set<std::string> unset;
    for (const SField& field : Fields()) {
        if (field.m_isUnset(data))
            unset.insert(field.m_pszName);
    }
    return unset;
}

// Taken from the same table as UnsetFields, so a new row extends the expectation for a new record
// without further edits.
std::set<std::string> AllFields()
{
    std::set<std::string> names;
    for (const SField& field : Fields())
        names.insert(field.m_pszName);
    return names;
}

TEST(CIcCalcData, ANewRecordHasEveryValueUnsetAndIsNotReady)
{
    const CIcCalcData data;
    EXPECT_EQ(UnsetFields(data), AllFields());
    EXPECT_FALSE(data.GetSpecifyIcPerSample());
    // UnsetFields only asks IsUnset, which would follow a changed mark. These two lines pin the
    // marks themselves: the largest quint32 and the largest finite double.
    EXPECT_EQ(data.GetNumberOfSamples(), 0xFFFFFFFFu);
    EXPECT_EQ(data.GetTotalVolumePerTube(), 1.7976931348623157e308);
    EXPECT_FALSE(data.HasRemainingDispensedVolumePerTube1toN());
    EXPECT_FALSE(data.IsDataReadyForCalculation());
}

TEST(CIcCalcData, ADoubleIsUnsetWithinATenThousandthOfTheLargestDouble)
{
    EXPECT_TRUE(CIcCalcData::IsUnset(1.7976931348623157e308));
    // A large number is still a value; so is zero, in both number types.
    EXPECT_FALSE(CIcCalcData::IsUnset(99999999.0));
    EXPECT_FALSE(CIcCalcData::IsUnset(0.0));
    // The cast makes the argument a quint32, so the integer mark is tested here and not the one
    // for doubles.
    EXPECT_FALSE(CIcCalcData::IsUnset(quint32(0)));
    EXPECT_TRUE(CIcCalcData::IsUnset(quint32(0xFFFFFFFF)));

    CIcCalcData data;
    // Has... asks whether a value was stored, not whether it is above zero: 0.0 counts as present,
    // while a new record answers false.
    data.SetRemainingDispensedVolumePerTube1toN(0.0);
    EXPECT_TRUE(data.HasRemainingDispensedVolumePerTube1toN());
}

struct SResetCase
{
    const char* m_pszOperation;
    void (CIcCalcData::*m_reset)();
    // The complete set expected after the reset. It is compared for equality, so a value forgotten
    // by the resetter and a value unset by mistake both fail.
    std::set<std::string> m_unset;
    bool m_bModeCleared;
};

class CIcCalcDataResetters : public ::testing::TestWithParam<SResetCase>
{};

// Starts from a full record, applies one resetter through its member pointer and looks at
// everything that is unset afterwards.
TEST_P(CIcCalcDataResetters, UnsetWhatTheyNameAndNothingElse)
{
    const SResetCase& test = GetParam();
    CIcCalcData data;
    SetEveryField(data);
    // Without this stop, a setter that did not take would show up below as a value unset by the
    // resetter.
    ASSERT_TRUE(UnsetFields(data).empty());

    (data.*test.m_reset)();

    EXPECT_EQ(UnsetFields(data), test.m_unset) << test.m_pszOperation;
    // SetEveryField left the flag true, so it must still be true unless the case says the reset
    // clears it.
    EXPECT_EQ(data.GetSpecifyIcPerSample(), !test.m_bModeCleared) << test.m_pszOperation;
}

// The names must match those in Fields() exactly. Inputs are absent, as are
// AdditionalDispenseVolumePerTube, MaxVolumeInternalControlPerSample and
// MaxInternalControlPerEluate, so ResetCalculatedData has to leave all of these alone.
const std::set<std::string> kResults = {"NumberOfTubes",
                                        "NumberOfGroupedTubes",
                                        "NumberOfRemainingTubes",
                                        "InternalControlForIndividualTube",
                                        "InternalControlForLargeTube",
                                        "CarrierRNAForIndividualTube",
                                        "CarrierRNAForLargeTube",
                                        "BufferAVEForIndividualTube",
                                        "BufferAVEForLargeTube",
                                        "TotalVolumePerTube",
                                        "DispensedVolumePerTube1toN",
                                        "RemainingDispensedVolumePerTube1toN",
                                        "TotalVolumeWithAdd"};

// Everything but the mix compositions, TotalVolumePerTube, the limit per
// eluate and the remark.
const std::set<std::string> kResetAll = {"AcsName",
                                         "NumberOfSamples",
                                         "IcPerEluate",
                                         "EluateVolume",
                                         "Labware",
                                         "InitialElutionVolume",
                                         "TotalVolumeCapacity",
                                         "AddIcVolume",
                                         "AdditionalTubeDependingVolume",
                                         "IcPerSample",
                                         "CarrierRnaPerSample",
                                         "AdditionalDispenseVolumePerTube",
                                         "MaxVolumeInternalControlPerSample",
                                         "NumberOfTubes",
                                         "NumberOfGroupedTubes",
                                         "NumberOfRemainingTubes",
                                         "DispensedVolumePerTube1toN",
                                         "RemainingDispensedVolumePerTube1toN",
                                         "TotalVolumeWithAdd"};

// ResetAll does not include ResetCalculatedData: the six mix values and TotalVolumePerTube are
// unset by the latter but survive the former. ResetAll is also the one resetter here that clears
// the mode flag.
INSTANTIATE_TEST_SUITE_P(
    Each, CIcCalcDataResetters,
    ::testing::Values(
        SResetCase{"ResetAcsName", &CIcCalcData::ResetAcsName, {"AcsName"}, false},
        SResetCase{"ResetNumberOfSamples", &CIcCalcData::ResetNumberOfSamples, {"NumberOfSamples"}, false},
        SResetCase{"ResetIcPerEluate", &CIcCalcData::ResetIcPerEluate, {"IcPerEluate"}, false},
        SResetCase{"ResetEluateVolume", &CIcCalcData::ResetEluateVolume, {"EluateVolume"}, false},
        SResetCase{"ResetLabware", &CIcCalcData::ResetLabware, {"Labware"}, false},
        SResetCase{"ResetCalculatedData", &CIcCalcData::ResetCalculatedData, kResults, false},
        SResetCase{"ResetAll", &CIcCalcData::ResetAll, kResetAll, true}));

// A record ready in IC-per-eluate mode: the calculator's worked example.
CIcCalcData& FillPerEluate(CIcCalcData& data)
{
    // IcPerSample stays unset, and that is what makes this a per-eluate record for the readiness
    // check; the mode flag is not touched.
    data.SetAcsName(QStringLiteral("ACS"));
    data.SetNumberOfSamples(30);
    data.SetIcPerEluate(0.1);
    data.SetEluateVolume(60);
    data.SetLabware(QStringLiteral("Tube 2ml"));
    data.SetInitialElutionVolume(100);
    data.SetTotalVolumeCapacity(1200);
    data.SetAddIcVolume(60);
    data.SetAdditionalTubeDependingVolume(120);
    // Returned so that a further setter can be chained on, as the copy test does.
    return data;
}

struct SReadyCase
{
    const char* m_pszCase;
    // Applied to a complete per-eluate record, so a case states just its difference from one that
    // is ready.
    std::function<void(CIcCalcData&)> m_change;
    bool m_bReady;
};

class CIcCalcDataReadiness : public ::testing::TestWithParam<SReadyCase>
{};

TEST_P(CIcCalcDataReadiness, AsksForEveryInputOfItsMode)
{
    CIcCalcData data;
    FillPerEluate(data);
    // Has to follow FillPerEluate, which would otherwise overwrite the change.
    GetParam().m_change(data);
    EXPECT_EQ(data.IsDataReadyForCalculation(), GetParam().m_bReady) << GetParam().m_pszCase;
}

// Zero is not treated alike everywhere: an initial elution volume of 0 counts as missing in
// per-eluate mode, whereas 0 for the dead volume or the sample count is accepted. Passing the
// unset mark to a setter has the effect of a reset, which the cases for the volumes rely on.
INSTANTIATE_TEST_SUITE_P(
    Cases, CIcCalcDataReadiness,
    ::testing::Values(
        SReadyCase{"per eluate, complete", [](CIcCalcData&) {}, true},
        SReadyCase{"no ACS", [](CIcCalcData& d) { d.ResetAcsName(); }, false},
        SReadyCase{"no sample count", [](CIcCalcData& d) { d.ResetNumberOfSamples(); }, false},
        SReadyCase{"no IC per eluate", [](CIcCalcData& d) { d.ResetIcPerEluate(); }, false},
        SReadyCase{"no elution volume", [](CIcCalcData& d) { d.ResetEluateVolume(); }, false},
        SReadyCase{"no labware", [](CIcCalcData& d) { d.ResetLabware(); }, false},
        SReadyCase{"no initial elution volume", [](CIcCalcData& d) { d.SetInitialElutionVolume(0xFFFFFFFF); }, false},
        SReadyCase{"initial elution volume 0", [](CIcCalcData& d) { d.SetInitialElutionVolume(0); }, false},
        SReadyCase{"no tube capacity", [](CIcCalcData& d) { d.SetTotalVolumeCapacity(0xFFFFFFFF); }, false},
        SReadyCase{"no AddIC volume", [](CIcCalcData& d) { d.SetAddIcVolume(0xFFFFFFFF); }, false},
        SReadyCase{"no dead volume", [](CIcCalcData& d) { d.SetAdditionalTubeDependingVolume(0xFFFFFFFF); }, false},
        SReadyCase{"dead volume 0 is a value", [](CIcCalcData& d) { d.SetAdditionalTubeDependingVolume(0); }, true},
        SReadyCase{"sample count 0 is a value (the calculation refuses it)",
                   [](CIcCalcData& d) { d.SetNumberOfSamples(0); }, true},
        SReadyCase{"carrier RNA, dispense volume and mode are not asked",
                   [](CIcCalcData& d) {
                       d.SetCarrierRnaPerSample(CIcCalcData::kUnsetDouble);
                       d.SetAdditionalDispenseVolumePerTube(CIcCalcData::kUnsetDouble);
                       // The flag says per sample while IcPerSample is unset, yet the record stays
                       // ready: readiness goes by the stored values, not by the flag.
                       d.SetSpecifyIcPerSample(true);
                   },
                   true},
        SReadyCase{"per sample, without anything of the eluate",
                   [](CIcCalcData& d) {
                       // Storing IcPerSample is enough to switch the requirements, with the flag
                       // still false. The eluate values may then be missing, and the initial
                       // elution volume of 0 that blocks per-eluate mode no longer matters.
                       d.SetIcPerSample(10);
                       d.ResetIcPerEluate();
                       d.ResetEluateVolume();
                       d.SetInitialElutionVolume(0);
                   },
                   true},
        SReadyCase{"per sample, no labware",
                   [](CIcCalcData& d) {
                       // The eluate values are still there but do not make up for the labware,
                       // which both modes need.
                       d.SetIcPerSample(10);
                       d.ResetLabware();
                   },
                   false},
        SReadyCase{"per sample, no tube capacity",
                   [](CIcCalcData& d) {
                       // The tube capacity is likewise required in both modes.
                       d.SetIcPerSample(10);
                       d.SetTotalVolumeCapacity(0xFFFFFFFF);
                   },
                   false}));

TEST(CIcCalcData, ResetAllKeepsTheMixOfTheLastCalculationAndTheRemark)
{
    CIcCalcData data;
    SetEveryField(data);
    data.ResetAll();
    // The resetter cases show only that these values are still set; here they must also be
    // unchanged. The numbers are the ones stored by the setters in Fields(), so the two places
    // have to be edited together.
    EXPECT_EQ(data.GetInternalControlForIndividualTube(), 340);
    EXPECT_EQ(data.GetBufferAVEForLargeTube(), 1698);
    EXPECT_EQ(data.GetTotalVolumePerTube(), 1020);
    EXPECT_EQ(data.GetMaxInternalControlPerEluate(), 0.5);
    EXPECT_EQ(data.GetDisclaimerMessegeForPDF(), QStringLiteral("Remark"));
    // The surviving results do not make the record ready, since the inputs are gone.
    EXPECT_FALSE(data.IsDataReadyForCalculation());
}

TEST(CIcCalcData, ACopyHasTheValuesButIsAnObjectOfItsOwn)
{
    QObject parent;
    auto* data = new CIcCalcData;
    // Hands the record to the parent, which deletes it at the end of the test; an explicit delete
    // is not needed.
    data->setParent(&parent);
    data->setObjectName(QStringLiteral("record"));
    FillPerEluate(*data).SetDisclaimerMessegeForPDF(QStringLiteral("Remark"));

    // QObject itself cannot be copied, so the record's copy constructor has to carry over each
    // value on its own.
    const CIcCalcData copy(*data);
    EXPECT_EQ(copy.GetAcsName(), QStringLiteral("ACS"));
    EXPECT_EQ(copy.GetInitialElutionVolume(), 100u);
    EXPECT_EQ(copy.GetDisclaimerMessegeForPDF(), QStringLiteral("Remark"));
    EXPECT_TRUE(copy.IsDataReadyForCalculation());
    // Parent and object name belong to the QObject, not to the data. A copy that took over the
    // parent would also be deleted by it.
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_TRUE(copy.objectName().isEmpty());

    // Declared first and assigned on the next line on purpose: written as one initialisation, it
    // would run the copy constructor again and leave the assignment operator untested.
    CIcCalcData assigned;
    assigned = *data;
    EXPECT_EQ(assigned.GetNumberOfSamples(), 30u);
    EXPECT_EQ(assigned.parent(), nullptr);
}
} // namespace CIcCalcDataTests
