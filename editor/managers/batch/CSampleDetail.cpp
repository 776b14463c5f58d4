/*
 * Two comparison strengths share one field-by-field helper here. The overload is picked by the
 * static type of the argument: a detail passed as its own type gets the looser check, while the
 * same object passed through a base reference gets the stricter one, which adds the second text
 * and the first volume.
 */
#include "editor/managers/batch/CSampleDetail.h"

#include <cmath>

namespace AcsEditor
{
namespace
{
constexpr double SECOND_VOLUME_TOLERANCE = 0.0001;
}

// The one status value seeds both statuses, and the fields without a parameter keep their in-class
// defaults, such as 3 for the processing value.
CSampleDetail::CSampleDetail(int position, int slotNumber, const QString& sampleId, const QString& secondText,
                             const QString& thirdText, ESampleType sampleType, ESampleType originalSampleType,
                             int status, double secondVolume)
    : CSampleIdForContainerPos(position, secondText, sampleId, thirdText)
    , m_iSlotNumber(slotNumber)
    , m_iFirstStatus(status)
    , m_iSecondStatus(status)
    , m_eSampleType(sampleType)
    , m_eOriginalSampleType(originalSampleType)
    , m_dSecondVolume(secondVolume)
{}

bool CSampleDetail::HasEqualCommonFields(const CSampleDetail& other) const
{
    // The base class qualifier is needed: a plain IsEqual(other) would pick the overload for
    // details, which calls this helper again without end.
    return CSampleIdForContainerPos::IsEqual(other) && m_iSlotNumber == other.m_iSlotNumber
           && m_iFirstStatus == other.m_iFirstStatus && m_iSecondStatus == other.m_iSecondStatus
           && m_eSampleType == other.m_eSampleType && m_iFirstCounter == other.m_iFirstCounter
           && m_eOriginalSampleType == other.m_eOriginalSampleType && m_iProcessingValue == other.m_iProcessingValue
           && m_iSecondCounter == other.m_iSecondCounter && m_bFlag == other.m_bFlag
           && m_strFirstText == other.m_strFirstText
           && std::fabs(m_dSecondVolume - other.m_dSecondVolume) <= SECOND_VOLUME_TOLERANCE;
}

bool CSampleDetail::IsEqual(const CSampleDetail& other) const
{
    return HasEqualCommonFields(other);
}

bool CSampleDetail::IsEqual(const CSampleIdForContainerPos& other) const
{
    // The pointer form of the cast yields null for another record type instead of throwing, so the
    // base comparison can take over.
    const auto* detail = dynamic_cast<const CSampleDetail*>(&other);
    if (!detail)
        return CSampleIdForContainerPos::IsEqual(other);
    return HasEqualCommonFields(*detail) && m_strSecondText == detail->m_strSecondText
           && m_firstVolume == detail->m_firstVolume;
}
}
