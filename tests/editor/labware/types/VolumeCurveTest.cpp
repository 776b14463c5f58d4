/*
 * Checks the curve that relates a height to a volume, a list of points joined by straight
 * segments, along with its validation rules. MakeCurve builds a curve from height and volume
 * pairs, and most tests share the three points of ExampleCurve, where the volume falls from 1500
 * at height 0 to 0 at height 170. The tests look up volumes by height and heights by volume, and
 * pin down the return values and traces for input outside the curve.
 */
#include "tests/support/TraceCapture.h"

#include "editor/labware/types/CVersionedLCTData.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace
{
using CCurve = CVersionedLCTData::CVolumeAtZ;
using CPoint = CVersionedLCTData::CPointVZ;

// Points are added in the given order and without any check, so a test can build curves that break
// the rules and leave it to Validate to find them.
CCurve MakeCurve(std::initializer_list<std::pair<int, int>> points)
{
    CCurve curve;
    for (const auto& [height, volume] : points)
        curve.AddPoint(CPoint(height, volume));
    return curve;
}

// (HeightZ 0, VolumeV 1500), (HeightZ 100, VolumeV 700), (HeightZ 170, VolumeV 0).
CCurve ExampleCurve()
{
    return MakeCurve({{0, 1500}, {100, 700}, {170, 0}});
}

struct VolumeCase
{
    double height;
    double volume;
};
} // namespace

// The first segment loses 8 units of volume per unit of height and the second loses 10. Height 99
// gives 1500 - 99 * 8 = 708, and 135 gives 700 - 35 * 10 = 350. Heights above 170 count as 170,
// while a negative height, even -0.4, yields -1.
TEST(VolumeCurveTest, VolumeAtHeight)
{
    const VolumeCase cases[] = {
        {0, 1500}, {50, 1100}, {99, 708}, {100, 700}, {135, 350}, {170, 0}, {250, 0}, {-1, -1}, {-0.4, -1},
    };
    const CCurve curve = ExampleCurve();
    for (const VolumeCase& c : cases)
        EXPECT_DOUBLE_EQ(curve.GetVolumeAtHeight(c.height).GetValue(), c.volume) << c.height;
}

TEST(VolumeCurveTest, HeightsAboveTheTopAreClampedWithATrace)
{
    CTraceCapture traces;
    EXPECT_DOUBLE_EQ(ExampleCurve().GetVolumeAtHeight(250).GetValue(), 0.0);
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("DEBUG"),
                        QStringLiteral("HeightZ 250 was greater than max HeightZ 170 -> HeightZ reseted to 170")));
    EXPECT_DOUBLE_EQ(ExampleCurve().GetVolumeAtHeight(-2.5).GetValue(), -1.0);
    EXPECT_TRUE(traces.Contains(QStringLiteral("DEBUG"), QStringLiteral("HeightZ is out of range: fHeightZ -2 < 0")));
}

// The result is the distance from the start height to the height where the volume has grown by the
// given amount. From 100, where the volume is 700, adding 350 gives 1050, which lies at (1500 -
// 1050) / 8 = 56.25, so the distance is 43.75. A start above the curve gives -1, a negative start
// gives 0.
TEST(VolumeCurveTest, HeightForVolume)
{
    struct
    {
        double volume;
        double start;
        double height;
    } const cases[] = {
        {400, 170, 40},                           // within the last segment
        {1000, 170, 107.5},                       // one segment up (midpoint 50)
        {2000, 170, 170},                         // beyond the top: the full height from the start
        {0, 170, 0},        {-0.05, 170, -0.005}, // a negative volume within the tolerance is used as it is
        {-5, 170, -1},      {100, -1, 0},
        {100, 171, -1},     {350, 100, 43.75}, // from the surface at 100 (700) up to 1050
    };
    const CCurve curve = ExampleCurve();
    for (const auto& c : cases)
        EXPECT_NEAR(curve.GetHeightForVolume(c.volume, c.start), c.height, 1e-9) << c.volume << " at " << c.start;
}

TEST(VolumeCurveTest, HeightForVolumeTracesItsFailures)
{
    CTraceCapture traces;
    const CCurve curve = ExampleCurve();
    // The return values are ignored because only the traces matter here. These print numbers
    // without decimals, so -5.5 appears as -6 and 171.5 as 172.
    curve.GetHeightForVolume(-5.5, 170);
    curve.GetHeightForVolume(100, 171.5);
    curve.GetHeightForVolume(2000, 170);
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("DEBUG"), QStringLiteral("Bad input parameters: volume -6 is negative")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("DEBUG"),
                                QStringLiteral("StartLevelZ is out of range: StartLevelZ 172 > Zmax. Zmax = 170 is the "
                                               "max. HeightZ value of the VZ curve.")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("DEBUG"), QStringLiteral("EndLevelZ 50 value is out of range")));
}

TEST(VolumeCurveTest, LevelForVolume)
{
    CVersionedLCTData data;
    // Without a curve the level is "MaxImmersionZ" (0 here), whatever the volume.
    EXPECT_DOUBLE_EQ(data.GetLevelForVolume(700), 0.0);
}

// There is no extrapolation below the first point: heights under 20 give -1, and 20 itself is
// already on the curve.
TEST(VolumeCurveTest, CurvesThatStartBelowTheReference)
{
    const CCurve curve = MakeCurve({{20, 500}, {70, 0}});
    for (const double height : {0.0, 10.0, 19.9})
        EXPECT_DOUBLE_EQ(curve.GetVolumeAtHeight(height).GetValue(), -1.0) << height;
    EXPECT_DOUBLE_EQ(curve.GetVolumeAtHeight(20).GetValue(), 500.0);
}

// One point at volume 0 is a valid curve but has no segment to interpolate on, so lookups fail
// even at the height of that point.
TEST(VolumeCurveTest, OnePointAndEmptyCurves)
{
    const CCurve single = MakeCurve({{0, 0}});
    QString errors;
    EXPECT_TRUE(single.Validate(errors));
    // The values start at 1 so that the zeros expected below prove that a failed call resets them.
    double slope = 1;
    double intercept = 1;
    int lower = 0;
    int upper = 0;
    EXPECT_FALSE(single.GetInterpolationParameters(0, slope, intercept, lower, upper));
    EXPECT_EQ(slope, 0.0);
    EXPECT_EQ(intercept, 0.0);
    EXPECT_DOUBLE_EQ(single.GetVolumeAtHeight(0).GetValue(), -1.0);

    // An empty curve answers out of range and never reads a point it does not have.
    const CCurve empty;
    EXPECT_DOUBLE_EQ(empty.GetVolumeAtHeight(0).GetValue(), -1.0);
    EXPECT_EQ(empty.GetHeightForVolume(100, 0), 0.0);
    EXPECT_EQ(empty.GetMaxHeightZ(), -1);
    EXPECT_EQ(empty.GetLastPoint().GetHeightZ(), 0);
    EXPECT_FALSE(empty.GetInterpolationParameters(0, slope, intercept, lower, upper));
    errors.clear();
    EXPECT_FALSE(empty.Validate(errors));
    EXPECT_TRUE(errors.endsWith(QStringLiteral("Liquid container type volume VatZ validation failed!")));
}

// The lower and upper values are indexes of neighbouring points. Height 100 lies on two segments
// and must go to the later one, while 170 stays in the last. Unlike the volume lookup, this call
// refuses heights above the top instead of clamping them.
TEST(VolumeCurveTest, InterpolationSegments)
{
    const CCurve curve = ExampleCurve();
    struct
    {
        double height;
        int lower;
        int upper;
    } const cases[] = {{0, 0, 1}, {99.9, 0, 1}, {100, 1, 2}, {170, 1, 2}};
    for (const auto& c : cases) {
        double slope = 0;
        double intercept = 0;
        int lower = -1;
        int upper = -1;
        ASSERT_TRUE(curve.GetInterpolationParameters(c.height, slope, intercept, lower, upper)) << c.height;
        EXPECT_EQ(lower, c.lower);
        EXPECT_EQ(upper, c.upper);
    }
    double slope = 0;
    double intercept = 0;
    int lower = -1;
    int upper = -1;
    EXPECT_FALSE(curve.GetInterpolationParameters(170.5, slope, intercept, lower, upper));
    EXPECT_FALSE(curve.GetInterpolationParameters(-0.5, slope, intercept, lower, upper));
}

// Heights must rise strictly, volumes must fall strictly, neither may be negative, and the last
// volume must be 0. Equal neighbours therefore fail too. The specific text comes first and the
// general one is appended to it.
TEST(VolumeCurveTest, Validation)
{
    struct
    {
        CCurve curve;
        bool valid;
        const char* errors;
    } const cases[] = {
        {ExampleCurve(), true, ""},
        {MakeCurve({{0, 1500}, {170, 5}}), false,
         "The VZ function must end with V=0, which is not the case!Liquid container type volume VatZ validation "
         "failed!"},
        {MakeCurve({{0, 1500}, {0, 700}, {170, 0}}), false,
         "Invalid xml based V-Z-function: heighZ is not strictly ascending!Liquid container type volume VatZ "
         "validation failed!"},
        {MakeCurve({{0, 1500}, {100, 1500}, {170, 0}}), false,
         "Invalid xml based V-Z-function: volumeV is not strictly descending!Liquid container type volume VatZ "
         "validation "
         "failed!"},
        {MakeCurve({{-10, 1500}, {170, 0}}), false,
         "Bad VZPoint: negative volume or height value!VZPoint validation failed.Liquid container type volume VatZ "
         "validation failed!"},
    };
    for (const auto& c : cases) {
        QString errors;
        EXPECT_EQ(c.curve.Validate(errors), c.valid);
        EXPECT_EQ(errors, QLatin1String(c.errors));
    }
}
