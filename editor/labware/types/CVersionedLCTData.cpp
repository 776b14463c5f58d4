/*
 * Reads, writes and validates one version of a liquid container type and does the arithmetic on
 * its volume-height curve. Loading fills the fields and nested lists through the serializer, and
 * Check then tests the limits against the curve. Heights are measured downward, so a valid curve
 * runs from its fullest point to the bottom, where the volume is 0. Level queries pass from
 * GetLevelForVolume to GetHeightForVolume, which, like GetVolumeAtHeight, gets its line segment
 * from GetInterpolationParameters. This arithmetic relies on the point order that Validate tests
 * and does not test it again.
 */
#include "CVersionedLCTData.h"

#include "LabwareEnums.h"
#include "core/xmlbinding/ISerializer.h"
#include "editor/labware/catalog/CatalogErrorHandler.h"
#include "editor/sampleinfo/NumericHelpers.h"
#include "platform/klog/CKTracer.h"

#include <algorithm>
#include <cmath>

bool CVersionedLCTData::CPointVZ::Serialize(ISerializer* serializer)
{
    serializer->SerializeInt("HeightZ", &m_iHeightZ);
    serializer->SerializeInt("VolumeV", &m_iVolumeV);
    return serializer->IsLoading();
}

bool CVersionedLCTData::CVolumeAtZ::Serialize(ISerializer* serializer)
{
    // Writing passes out the whole list in order, while loading takes at most one point per call
    // and appends it, so a curve of three points needs three calls. A loading call answers true
    // even when it read no point.
    if (!serializer->IsLoading()) {
        for (CPointVZ& point : m_points)
            serializer->SerializeObject("PointVZ", &point);
        return false;
    }
    CPointVZ point;
    if (serializer->SerializeObject("PointVZ", &point))
        m_points.append(point);
    return true;
}

CVersionedLCTData::CPointVZ CVersionedLCTData::CVolumeAtZ::GetFirstPoint() const
{
    return m_points.isEmpty() ? CPointVZ() : m_points.first();
}

CVersionedLCTData::CPointVZ CVersionedLCTData::CVolumeAtZ::GetLastPoint() const
{
    return m_points.isEmpty() ? CPointVZ() : m_points.last();
}

int CVersionedLCTData::CVolumeAtZ::GetMaxHeightZ() const
{
    // Takes the last point instead of searching for the maximum, which holds for curves with
    // rising heights, as Validate demands.
    return m_points.isEmpty() ? -1 : m_points.last().GetHeightZ();
}

// Tests emptiness first, then the final volume, then walks the points and stops at the first
// offence. Messages are appended, so earlier text in errors survives, and a summary follows a
// failure. The curve (0,1000), (100,400), (200,0) passes; with 1000 as the second volume it fails,
// since equal volumes are not strictly falling.
bool CVersionedLCTData::CVolumeAtZ::Validate(QString& errors) const
{
    bool valid = !m_points.isEmpty();
    if (!valid) {
        errors += QStringLiteral("The VZ function has no points!");
    } else if (m_points.last().GetVolumeV() != 0) {
        errors += QStringLiteral("The VZ function must end with V=0, which is not the case!");
        valid = false;
    } else {
        // The start values lie just outside the first point so that it passes both order tests:
        // height 0 is above -1, and a first volume of 1000 is below 1001.
        int previousHeight = -1;
        int previousVolume = m_points.first().GetVolumeV() + 1;
        for (const CPointVZ& point : m_points) {
            if (point.GetHeightZ() < 0 || point.GetVolumeV() < 0) {
                errors += QStringLiteral("Bad VZPoint: negative volume or height value!");
                errors += QStringLiteral("VZPoint validation failed.");
                valid = false;
                break;
            }
            if (point.GetHeightZ() <= previousHeight) {
                errors += QStringLiteral("Invalid xml based V-Z-function: heighZ is not strictly ascending!");
                valid = false;
                break;
            }
            if (point.GetVolumeV() >= previousVolume) {
                errors += QStringLiteral("Invalid xml based V-Z-function: volumeV is not strictly descending!");
                valid = false;
                break;
            }
            previousHeight = point.GetHeightZ();
            previousVolume = point.GetVolumeV();
        }
    }
    if (!valid)
        errors += QStringLiteral("Liquid container type volume VatZ validation failed!");
    return valid;
}

// Finds the two neighbouring points that enclose the height and describes the line between them as
// volume = slope * height + intercept. It fails for an empty or single-point curve and for heights
// before the first or beyond the last point. On failure slope and intercept are 0, while lower and
// upper keep the caller's values. On success upper is lower + 1, which GetHeightForVolume relies
// on.
bool CVersionedLCTData::CVolumeAtZ::GetInterpolationParameters(double heightZ, double& slope, double& intercept,
                                                               int& lower, int& upper) const
{
    slope = 0.0;
    intercept = 0.0;
    int lowerIndex = -1;
    int index = 0;
    // An empty curve gives -1 here, which keeps both the loop and the at() call after it from
    // touching a point.
    const int last = static_cast<int>(m_points.size()) - 1;
    // Stopping before the last point lets the bottom height still find a segment. A height that
    // falls exactly on an inner point belongs to the segment below it: with heights 0, 100 and
    // 200, the height 100 yields the indexes 1 and 2.
    while (index < last && m_points.at(index).GetHeightZ() <= heightZ) {
        lowerIndex = index;
        ++index;
    }
    const int upperIndex = (last >= 0 && m_points.at(index).GetHeightZ() >= heightZ) ? index : -1;
    if (lowerIndex < 0 || upperIndex < 0)
        return false;

    const CPointVZ& low = m_points.at(lowerIndex);
    const CPointVZ& high = m_points.at(upperIndex);
    // With (100,400) and (200,0) the slope is -400 / 100 = -4 and the intercept 400 + 100 * 4 =
    // 800, so height 150 gives the volume 200. Strictly rising heights keep the divisor from being
    // 0.
    slope = double(high.GetVolumeV() - low.GetVolumeV()) / double(high.GetHeightZ() - low.GetHeightZ());
    intercept = double(low.GetVolumeV()) - double(low.GetHeightZ()) * slope;
    lower = lowerIndex;
    upper = upperIndex;
    return true;
}

CVolume CVersionedLCTData::CVolumeAtZ::GetVolumeAtHeight(double heightZ) const
{
    if (m_points.isEmpty()) {
        GetTracer().Debug("No VolumeAtZ data available");
        return CVolume(CVolume::UNDEFINED);
    }
    if (heightZ < 0) {
        GetTracer().Debug("HeightZ is out of range: fHeightZ %d < 0", RoundToInt(heightZ));
        return CVolume(CVolume::UNDEFINED);
    }
    const int maxHeight = GetMaxHeightZ();
    if (heightZ > maxHeight) {
        GetTracer().Debug("HeightZ %d was greater than max HeightZ %d -> HeightZ reseted to %d", RoundToInt(heightZ),
                          maxHeight, maxHeight);
        // A height beyond the curve counts as the bottom, where a valid curve holds volume 0.
        // Without this the interpolation would find no upper point and fail.
        heightZ = maxHeight;
    }
    double slope = 0.0;
    double intercept = 0.0;
    int lower = 0;
    int upper = 0;
    if (!GetInterpolationParameters(heightZ, slope, intercept, lower, upper)) {
        GetTracer().Debug("Calculating interpolation parameters failed for HeightZ %d", RoundToInt(heightZ));
        return CVolume(CVolume::UNDEFINED);
    }
    return CVolume(slope * heightZ + intercept);
}

// Turns the start level into a volume, adds the requested volume and looks for the segment that
// holds the sum. The result is a distance upward from startLevel, not a height. An empty curve or
// a negative start level gives 0.0; a negative volume, a start below the bottom or a failed
// interpolation gives -1.0.
double CVersionedLCTData::CVolumeAtZ::GetHeightForVolume(double volume, double startLevel) const
{
    if (m_points.isEmpty())
        return 0.0;
    // A negative volume within the tolerance is let through, so that rounding noise around 0 does
    // not count as bad input.
    if (volume < 0 && std::fabs(volume) > CVolume::TOLERANCE) {
        GetTracer().Debug("Bad input parameters: volume %d is negative", static_cast<int>(std::lround(volume)));
        return -1.0;
    }
    if (startLevel < 0) {
        GetTracer().Debug("StartLevelZ is out of range: StartLevelZ %d < 0", RoundToInt(startLevel));
        return 0.0;
    }
    const int maxHeight = GetMaxHeightZ();
    if (startLevel > maxHeight) {
        GetTracer().Debug("StartLevelZ is out of range: StartLevelZ %d > Zmax. Zmax = %d is the max. HeightZ value "
                          "of the VZ curve.",
                          RoundToInt(startLevel), maxHeight);
        return -1.0;
    }
    double slope = 0.0;
    double intercept = 0.0;
    int lower = 0;
    int upper = 0;
    if (!GetInterpolationParameters(startLevel, slope, intercept, lower, upper)) {
        GetTracer().Debug("Calculating interpolation parameters failed for StartLevelZ %d", RoundToInt(startLevel));
        return -1.0;
    }
    const double startVolume = slope * startLevel + intercept;
    const double target = startVolume + volume;
    int midpoint = 0;
    // Walks up segment by segment until the segment holds the target volume.
    for (;;) {
        // The lower index has the smaller height and so the larger volume; once that volume
        // reaches the target, the target lies on this segment. On (0,1000), (100,400), (200,0),
        // adding 500 at level 200 first meets 400, which is too little. The next segment has slope
        // -6 and intercept 1000, so the surface ends at 83.3 and the rise is 116.7. The division
        // needs a slope other than 0, which strictly falling volumes ensure.
        if (m_points.at(lower).GetVolumeV() >= target)
            return startLevel - (target - intercept) / slope;
        if (lower > 0)
            --lower;
        if (upper > 0)
            --upper;
        // Both indexes drop together until lower is 0; then only upper drops, and upper == 0 means
        // that the topmost segment was too small as well. The rise is then the whole start level,
        // which puts the surface at height 0.
        if (upper == 0) {
            GetTracer().Debug("EndLevelZ %d value is out of range", midpoint);
            return std::min(startLevel, double(maxHeight));
        }
        // Any height inside the next segment selects it, and the middle avoids the shared end
        // point, which would select the segment below again. Integer division can round down to
        // the segment's upper end, which still belongs to it.
        midpoint = (m_points.at(lower).GetHeightZ() + m_points.at(upper).GetHeightZ()) / 2;
        if (!GetInterpolationParameters(midpoint, slope, intercept, lower, upper)) {
            GetTracer().Debug("Calculating interpolation parameters failed for EndLevelZ %d", midpoint);
            return -1.0;
        }
    }
}

bool CVersionedLCTData::CAspirationModes::Serialize(ISerializer* serializer)
{
    if (!serializer->IsLoading()) {
        for (const std::int32_t mode : m_modes) {
            // A mode without a table entry is written as an empty text.
            QString text = LabwareEnumToText(mode, AspirationModeTexts());
            serializer->SerializeString("AspirationMode", &text);
        }
        return false;
    }
    QString text;
    // An unknown text is entered as eAspirationModeUndefined instead of being dropped, so the list
    // keeps one entry for each text read.
    if (serializer->SerializeString("AspirationMode", &text))
        m_modes.append(LabwareEnumFromText(text, AspirationModeTexts(), eAspirationModeUndefined));
    return true;
}

bool CVersionedLCTData::CTipTypeList::Serialize(ISerializer* serializer)
{
    if (!serializer->IsLoading()) {
        for (std::int32_t& tipType : m_tipTypes)
            serializer->SerializeInt("TipType", &tipType);
        return false;
    }
    int tipType = 0;
    if (serializer->SerializeInt("TipType", &tipType))
        m_tipTypes.append(tipType);
    return true;
}

bool CVersionedLCTData::Serialize(ISerializer* serializer)
{
    // The handler is set before the first value is passed, so it is in place for the whole
    // sequence. The same calls serve reading and writing, and the quoted names therefore have to
    // stay the same for both.
    serializer->SetErrorHandler(CatalogErrorHandler());
    serializer->SerializeInt("VersionNumber", &m_iVersionNumber);
    serializer->SerializeInt("Height", &m_iHeight);
    serializer->SerializeInt("LiquidCapacity", &m_iLiquidCapacity);
    serializer->SerializeInt("StackableLiquidCapacity", &m_iStackableLiquidCapacity);
    serializer->SerializeInt("TravelHeight", &m_iTravelHeight);
    serializer->SerializeInt("FixedDispenseHeightZ", &m_iFixedDispenseHeightZ);
    serializer->SerializeInt("IdRegionDimensionX", &m_iIdRegionDimensionX);
    serializer->SerializeInt("IdRegionDimensionY", &m_iIdRegionDimensionY);
    serializer->SerializeInt("IdRegionOffsetX", &m_iIdRegionOffsetX);
    serializer->SerializeInt("IdRegionOffsetY", &m_iIdRegionOffsetY);
    serializer->SerializeInt("LldStartZ", &m_iLldStartZ);
    serializer->SerializeInt("MaxImmersionZ", &m_iMaxImmersionZ);
    serializer->SerializeVolume("ResidualVolume", &m_residualVolume);
    serializer->SerializeInt("cLLDzShift", &m_iCLLDzShift);
    serializer->SerializeVolume("MinVolForCLLD", &m_minVolForCLLD);
    serializer->SerializeInt("NofTipsAccess", &m_iNofTipsAccess);
    serializer->SerializeInt("MaxDx", &m_iMaxDx);
    serializer->SerializeInt("MaxDy", &m_iMaxDy);
    serializer->SerializeObject("VolumeAtZ", &m_volumeAtZ);
    serializer->SerializeObject("AspirationModes", &m_aspirationModes);
    serializer->SerializeObject("ApplicableTipTypes", &m_applicableTipTypes);
    serializer->SerializeObject("AllowedTipTypesForCLLD", &m_allowedTipTypesForCLLD);
    return serializer->IsLoading();
}

QList<std::int32_t> CVersionedLCTData::GetAllowedTipTypesForCLLD() const
{
    // An empty list means "not restricted", so a file cannot use it to forbid all tip types.
    return m_allowedTipTypesForCLLD.m_tipTypes.isEmpty() ? m_applicableTipTypes.m_tipTypes
                                                         : m_allowedTipTypesForCLLD.m_tipTypes;
}

double CVersionedLCTData::GetLevelForVolume(double volume) const
{
    if (m_volumeAtZ.IsEmpty())
        return m_iMaxImmersionZ;
    const int maxHeight = m_volumeAtZ.GetMaxHeightZ();
    // The empty container's surface stands at the bottom, so the rise is taken from there. On a
    // curve ending at height 200, a rise of 116.7 gives the level 83.3.
    return maxHeight - m_volumeAtZ.GetHeightForVolume(volume, maxHeight);
}

namespace
{
// The first value that occurs twice in the sorted list.
bool FindRepeatedValue(QList<std::int32_t> values, std::int32_t& repeated)
{
    // Sorting brings equal values together for adjacent_find and works on the by-value copy, so
    // the caller's list keeps its order. With 7, 3, 7, 3 the reported value is 3, the smallest
    // that repeats.
    std::sort(values.begin(), values.end());
    const auto it = std::adjacent_find(values.begin(), values.end());
    if (it == values.end())
        return false;
    repeated = *it;
    return true;
}
} // namespace

// A bad travel height is noted in valid and the other tests still run, whereas failed makes the
// later tests skip, so their messages do not pile up. Either flag makes the result false, but the
// closing summary is added just for failed.
bool CVersionedLCTData::Check(QString& errors) const
{
    bool valid = true;
    if (m_iTravelHeight > 0) {
        errors += QStringLiteral("TravelHeight must be less or equal 0 - ");
        valid = false;
    }

    bool failed = false;
    // The curve is examined only for a positive immersion limit; otherwise a version without a
    // curve is accepted. Validate has to come first because the height comparisons take the last
    // point as the deepest.
    if (m_iMaxImmersionZ > 0) {
        if (!m_volumeAtZ.Validate(errors)) {
            failed = true;
        } else if (m_iHeight < m_volumeAtZ.GetMaxHeightZ()) {
            errors += QStringLiteral("Container height is smaller than max height Z of the VZ-Curve!");
            failed = true;
        } else if (m_iHeight < m_iMaxImmersionZ) {
            errors += QStringLiteral("Container height is smaller than max immersion Z!");
            failed = true;
        } else if (m_volumeAtZ.GetLastPoint().GetHeightZ() < m_iMaxImmersionZ) {
            errors += QStringLiteral("VZ-Endpoint has a Z value less than max immersion Z!");
            failed = true;
        } else if (m_residualVolume.GetValue() != 0.0) {
            const CVolume volume = m_volumeAtZ.GetVolumeAtHeight(m_iMaxImmersionZ);
            if (m_residualVolume.IsGreater(volume)) {
                errors += QStringLiteral("The residual volume (") + m_residualVolume.ToString()
                          + QStringLiteral(") must not be smaller than the volume defined by MaxImmersionZ (")
                          + volume.ToString() + QStringLiteral(")!");
                failed = true;
            }
        }
    }
    std::int32_t repeated = 0;
    if (!failed && FindRepeatedValue(m_applicableTipTypes.m_tipTypes, repeated)) {
        errors += QStringLiteral("Multiple occurrences of the same tip type in applicable list ")
                  + QString::number(repeated);
        failed = true;
    }
    // Uses the effective list, so when no own list exists this repeats the test on the applicable
    // types, which have already passed.
    if (!failed && FindRepeatedValue(GetAllowedTipTypesForCLLD(), repeated)) {
        errors += QStringLiteral("Multiple occurrences of the same tip type in allowed for clld list")
                  + QString::number(repeated);
        failed = true;
    }
    if (failed) {
        errors += QStringLiteral(" The validation of a liquid container type version failed!");
        return false;
    }
    return valid;
}
