/*
 * Holds the values of one calculation and marks missing ones with sentinels instead of separate
 * flags: a number is missing while it holds its unset constant, a text while it is empty. Setters
 * store without checking, so IsDataReadyForCalculation is the gate to ask before calculating. The
 * resets put the sentinels back, each for its own group of values.
 */
#include "iccalculator/calculation/CIcCalcData.h"

#include "services/eventlogger/DoubleCompare.h"

namespace
{
// Neighbouring doubles near the largest one lie about 2e292 apart, so an absolute difference this
// small lets only the sentinel itself match.
constexpr double kUnsetTolerance = 0.0001;
}

CIcCalcData::CIcCalcData()
{
    ResetAll();
}

// QObject cannot be copied, so its part is built afresh: the copy has no parent and no signal
// connections.
CIcCalcData::CIcCalcData(const CIcCalcData& other) : QObject(), SIcCalcValues(other) {}

CIcCalcData& CIcCalcData::operator=(const CIcCalcData& other)
{
    SIcCalcValues::operator=(other);
    return *this;
}

CIcCalcData::~CIcCalcData() = default;

bool CIcCalcData::IsUnset(double value)
{
    return IsDoubleEqual(value, kUnsetDouble, kUnsetTolerance);
}

bool CIcCalcData::HasRemainingDispensedVolumePerTube1toN() const
{
    // A stored 0.0 counts as present; only the sentinel gives false.
    return !IsUnset(m_dRemainingDispensedVolumePerTube1toN);
}

void CIcCalcData::SetDisclaimerMessegeForPDF(QString text)
{
    m_strDisclaimerMessege = std::move(text);
}

void CIcCalcData::ResetAcsName()
{
    m_strAcsName.clear();
}

void CIcCalcData::ResetNumberOfSamples()
{
    m_uNumberOfSamples = kUnsetUnsigned;
}

void CIcCalcData::ResetIcPerEluate()
{
    m_dIcPerEluate = kUnsetDouble;
}

void CIcCalcData::ResetEluateVolume()
{
    m_uEluateVolume = kUnsetUnsigned;
}

void CIcCalcData::ResetLabware()
{
    m_strLabware.clear();
}

void CIcCalcData::ResetCalculatedData()
{
    m_uNumberOfTubes = kUnsetUnsigned;
    m_uNumberOfGroupedTubes = kUnsetUnsigned;
    m_uNumberOfRemainingTubes = kUnsetUnsigned;
    m_dInternalControlForIndividualTube = kUnsetDouble;
    m_dInternalControlForLargeTube = kUnsetDouble;
    m_dCarrierRNAForIndividualTube = kUnsetDouble;
    m_dCarrierRNAForLargeTube = kUnsetDouble;
    m_dBufferAVEForIndividualTube = kUnsetDouble;
    m_dBufferAVEForLargeTube = kUnsetDouble;
    m_dTotalVolumePerTube = kUnsetDouble;
    m_dDispensedVolumePerTube1toN = kUnsetDouble;
    m_dRemainingDispensedVolumePerTube1toN = kUnsetDouble;
    m_dTotalVolumeWithAdd = kUnsetDouble;
}

// Mix compositions and TotalVolumePerTube are cleared by ResetCalculatedData, so a full clean-up
// needs both calls; MaxInternalControlPerEluate and the remark survive both.
void CIcCalcData::ResetAll()
{
    ResetAcsName();
    ResetNumberOfSamples();
    ResetIcPerEluate();
    ResetEluateVolume();
    ResetLabware();
    m_uInitialElutionVolume = kUnsetUnsigned;
    m_uTotalVolumeCapacity = kUnsetUnsigned;
    m_uAddIcVolume = kUnsetUnsigned;
    m_uAdditionalTubeDependingVolume = kUnsetUnsigned;
    m_dIcPerSample = kUnsetDouble;
    m_dCarrierRnaPerSample = kUnsetDouble;
    m_dAdditionalDispenseVolumePerTube = kUnsetDouble;
    m_dMaxVolumeInternalControlPerSample = kUnsetDouble;
    m_uNumberOfTubes = kUnsetUnsigned;
    m_uNumberOfGroupedTubes = kUnsetUnsigned;
    m_uNumberOfRemainingTubes = kUnsetUnsigned;
    m_dDispensedVolumePerTube1toN = kUnsetDouble;
    m_dRemainingDispensedVolumePerTube1toN = kUnsetDouble;
    m_dTotalVolumeWithAdd = kUnsetDouble;
    m_bSpecifyIcPerSample = false;
}

bool CIcCalcData::IsDataReadyForCalculation() const
{
    // The branch follows m_dIcPerSample, not m_bSpecifyIcPerSample: with 5.0 stored there, an
    // unset elution volume no longer matters.
    const bool inputsPresent =
        IsUnset(m_dIcPerSample)
            ? !m_strAcsName.isEmpty() && !IsUnset(m_uNumberOfSamples) && !IsUnset(m_dIcPerEluate)
                  && !IsUnset(m_uEluateVolume) && !m_strLabware.isEmpty()
                  && !IsUnset(m_uInitialElutionVolume)
                  // the IC per eluate is taken per µl of the initial elution volume: none means no IC at all
                  && m_uInitialElutionVolume != 0
            : !m_strAcsName.isEmpty() && !IsUnset(m_uNumberOfSamples) && !m_strLabware.isEmpty();
    // Zero passes here, as only 0xFFFFFFFF is unset. CarrierRnaPerSample and
    // AdditionalDispenseVolumePerTube are not tested, so true says nothing about them.
    return inputsPresent && !IsUnset(m_uTotalVolumeCapacity) && !IsUnset(m_uAddIcVolume)
           && !IsUnset(m_uAdditionalTubeDependingVolume);
}

#include "moc_CIcCalcData.cpp"
