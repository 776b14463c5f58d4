/*
 * Pins down the small records that batch planning passes around: sample details, assay points with
 * their text form, and the list of assay infos. The tests build records by hand and compare
 * fields, equality results and exact texts, so a change to a printed format or a comparison rule
 * shows up here. The lookup of a liquid by rack position also needs the labware catalog, which the
 * fixture fills in the test process before the first lookup.
 */
#include "tests/editor/managers/batch/PlanningFixture.h"

#include "editor/managers/batch/BatchPlanningTexts.h"
#include "editor/managers/batch/CAssayDefinitionOutputPlateAssignment.h"
#include "editor/managers/batch/CAssayInfo.h"
#include "editor/managers/batch/CSampleDetail.h"

#include <gtest/gtest.h>

namespace PlanningRecordsTests
{
using namespace AcsEditor;
using namespace SampleInformation;

// The base value for the comparison tests. Its fields differ from one another, apart from the
// status, so that swapped constructor arguments would show: position 4, slot 2, and an original
// type unlike the processing type.
CSampleDetail Sample()
{
    return CSampleDetail(4, 2, QStringLiteral("S-4"), QStringLiteral("b"), QStringLiteral("c"), SampleTypeSample,
                         SampleTypeExtractionControlPositive, 7, 1.25);
}

TEST(PlanningRecordsTest, ASampleDetailTakesItsConstructorArgumentsAndDefaults)
{
    const CSampleDetail sample = Sample();
    EXPECT_EQ(sample.GetPosition(), 4);
    EXPECT_EQ(sample.GetSlotNumber(), 2);
    EXPECT_EQ(sample.GetSampleId(), QStringLiteral("S-4"));
    EXPECT_EQ(sample.GetSecondText(), QStringLiteral("b"));
    EXPECT_EQ(sample.GetThirdText(), QStringLiteral("c"));
    // The constructor takes a single status, 7, and both status fields start from it.
    EXPECT_EQ(sample.GetFirstStatus(), 7);
    EXPECT_EQ(sample.GetSecondStatus(), 7);
    EXPECT_EQ(sample.GetOriginalSampleType(), SampleTypeExtractionControlPositive);
    EXPECT_EQ(sample.GetProcessingValue(), 3);
    EXPECT_EQ(sample.GetFirstDetailCounter(), 0);
    EXPECT_FALSE(sample.GetFlag());
    // The constructor's last argument sets the second volume; the first one starts at zero and has
    // to be set separately.
    EXPECT_DOUBLE_EQ(sample.GetFirstVolume().GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(sample.GetSecondVolume(), 1.25);
}

TEST(PlanningRecordsTest, SampleDetailsCompareByTheirOwnRuleOrTheBaseRule)
{
    const CSampleDetail sample = Sample();
    const CSampleDetail copy(sample);
    const CSampleIdForContainerPos& copyAsBase = copy;
    EXPECT_TRUE(sample == copy);
    // Passing a base reference selects the comparison of IsEqual, which is stricter than
    // operator== on two details, as the cases below show.
    EXPECT_TRUE(sample.IsEqual(copyAsBase));

    // Only the first volume differs: equal as details, unequal through the base's equality.
    CSampleDetail other = sample;
    other.SetFirstVolume(CVolume(0.5));
    const CSampleIdForContainerPos& otherAsBase = other;
    EXPECT_TRUE(sample == other);
    // Both operands are base references, so the detail's own operator cannot be chosen. 0.5
    // against 0.0 counts as different.
    EXPECT_FALSE(static_cast<const CSampleIdForContainerPos&>(sample) == otherAsBase);
    // A difference of 0.05 is tolerated where 0.5 was not, so first volumes are not compared
    // exactly.
    other.SetFirstVolume(CVolume(0.05));
    EXPECT_TRUE(static_cast<const CSampleIdForContainerPos&>(sample) == otherAsBase);

    // The second text counts through the base's equality only; the second volume within 0.0001.
    other = sample;
    other.SetSecondDetailText(QStringLiteral("x"));
    EXPECT_TRUE(sample == other);
    EXPECT_FALSE(sample.IsEqual(static_cast<const CSampleIdForContainerPos&>(other)));
    other = sample;
    // 1.25005 is 0.00005 away from 1.25 and still equal; 1.2502 is 0.0002 away and is not.
    other.SetSecondVolume(1.25005);
    EXPECT_TRUE(sample == other);
    other.SetSecondVolume(1.2502);
    EXPECT_FALSE(sample == other);
    // Starting again from the sample leaves the slot as the only difference, 3 against 2.
    other = sample;
    other.SetSlotNumber(3);
    EXPECT_FALSE(sample == other);

    // Against a plain record, the base fields decide.
    const CSampleIdForContainerPos plain(4, QStringLiteral("b"), QStringLiteral("S-4"), QStringLiteral("c"));
    // The plain constructor takes the sample id third, after the second text, while CSampleDetail
    // takes it before that text. It is given no slot and no second volume, so neither can count
    // here.
    EXPECT_TRUE(sample.IsEqual(plain));
}

TEST(PlanningRecordsTest, AnAssayPointPrintsItsFields)
{
    CAssayDefinitionOutputPlateAssignment assignment(QStringLiteral("A"), QStringLiteral("PCR96"),
                                                     QStringLiteral("Plate96"), 2);
    const CAssayPointDescriptor& reserved = assignment.AddAssayPoint(QStringLiteral("R"), false, CContainerAddr(),
                                                                     CContainerAddr(10, 2, 5), SampleTypeReserved,
                                                                     SampleTypeReserved, 0.0);
    // A default address prints as '---', and a reserved point prints RES for both types. The text
    // is read before the next point is added, because growing a QList can move its elements and
    // leave the returned reference dangling.
    EXPECT_EQ(reserved.ToString(), QStringLiteral("SourceType='RES', OriginalSourceType='RES', ReagentName='R', "
                                                  "NeedsIC=false, SourceAddr='---', DestAddr='WuvRightDrawer$#2$#5', "
                                                  "OutputVolume='0.0'"));
    const CAssayPointDescriptor& sample = assignment.AddAssayPoint(QStringLiteral("E"), true, CContainerAddr(9, 1, 0),
                                                                   CContainerAddr(10, 2, 6), SampleTypeSample,
                                                                   SampleTypeExtractionControlNegative, 25.04);
    // The two types are printed separately, S and EC-. The first address number selects the
    // drawer, 9 left and 10 right, and 25.04 is printed with one decimal as 25.0.
    EXPECT_EQ(sample.ToString(),
              QStringLiteral("SourceType='S', OriginalSourceType='EC-', ReagentName='E', NeedsIC=true, "
                             "SourceAddr='WuvLeftDrawer$#1$#0', DestAddr='WuvRightDrawer$#2$#6', "
                             "OutputVolume='25.0'"));
    EXPECT_EQ(assignment.GetAssayPoints().size(), 2);
    // A negative volume prints as a word instead of a number. section() keeps what follows the
    // label, so the other fields do not matter here.
    EXPECT_EQ(CAssayPointDescriptor(QString(), false, CContainerAddr(), CContainerAddr(), SampleTypeSample,
                                    SampleTypeSample, -1.0)
                  .ToString()
                  .section(QStringLiteral("OutputVolume="), 1),
              QStringLiteral("'unknown'"));
}

TEST(PlanningRecordsTest, SampleTypeAbbreviations)
{
    EXPECT_EQ(GetSampleTypeAbbreviation(SampleTypeNoTemplateControl), QStringLiteral("NTC"));
    EXPECT_EQ(GetSampleTypeAbbreviation(SampleTypeQuantificationStandard), QStringLiteral("Std"));
    // A reserved position has no abbreviation here, although the text form of an assay point
    // prints RES for it. The two texts must not be taken for one another.
    EXPECT_EQ(GetSampleTypeAbbreviation(SampleTypeReserved), QString());
}

TEST(PlanningRecordsTest, TheLiquidAtAPositionOfThePreviewedRack)
{
    // The rack type must be in the catalog before the lookups, since Plate96 is passed by name
    // only and its 8 rows settle which position "A:1" means.
    PlanningFixture::LoadCatalog();
    CAssayDefinitionOutputPlateAssignment assignment(QStringLiteral("A"), QStringLiteral("PCR96"),
                                                     QStringLiteral("Plate96"), 2);
    // Positions run down the columns: 0 is A:1, 1 is B:1.
    assignment.AddAssayPoint(QStringLiteral("N"), false, CContainerAddr(), CContainerAddr(10, 2, 0),
                             SampleTypeNoTemplateControl, SampleTypeNoTemplateControl, 24.0);
    assignment.AddAssayPoint(QStringLiteral("N"), true, CContainerAddr(), CContainerAddr(10, 2, 1),
                             SampleTypeNoTemplateControl, SampleTypeNoTemplateControl, 24.0);
    assignment.AddAssayPoint(QStringLiteral("Std1"), true, CContainerAddr(), CContainerAddr(10, 2, 2),
                             SampleTypeQuantificationStandard, SampleTypeQuantificationStandard, 30.0);
    const QList<CAssayPointDescriptor>& points = assignment.GetAssayPoints();
    const QString plate = QStringLiteral("Plate96");
    // The suffix comes from the point's internal control flag and is added for non-template
    // controls. Std1 has the flag set too but keeps its bare name.
    EXPECT_EQ(GetLiquidNameAtPosition(points, plate, QStringLiteral("A:1")), QStringLiteral("N-IC"));
    EXPECT_EQ(GetLiquidNameAtPosition(points, plate, QStringLiteral("B:1")), QStringLiteral("N+IC"));
    EXPECT_EQ(GetLiquidNameAtPosition(points, plate, QStringLiteral("C:1")), QStringLiteral("Std1"));
    // A free position, an empty point list and an unknown rack all give an empty text, so a caller
    // cannot tell them apart by the result.
    EXPECT_EQ(GetLiquidNameAtPosition(points, plate, QStringLiteral("D:1")), QString());
    EXPECT_EQ(GetLiquidNameAtPosition({}, plate, QStringLiteral("A:1")), QString());
    EXPECT_EQ(GetLiquidNameAtPosition(points, QStringLiteral("NoSuchRack"), QStringLiteral("A:1")), QString());
    // The last point placed at a position wins.
    assignment.AddAssayPoint(QStringLiteral("Late"), false, CContainerAddr(), CContainerAddr(10, 2, 0),
                             SampleTypeSample, SampleTypeSample, 25.0);
    // Position 0 now has two points, N and Late. The list is fetched again so that it is certain
    // to include the new one.
    EXPECT_EQ(GetLiquidNameAtPosition(assignment.GetAssayPoints(), plate, QStringLiteral("A:1")),
              QStringLiteral("Late"));
}

TEST(PlanningRecordsTest, AssayInfoListsReplaceEntriesOfTheSameName)
{
    CAssayInfoList list;
    CAssayInfo first;
    first.SetAssayName(QStringLiteral("A"));
    CAssayInfo second;
    second.SetAssayName(QStringLiteral("B"));
    list.SetAssayInfo(first);
    list.SetAssayInfo(second);
    EXPECT_EQ(list.IndexOf(QStringLiteral("B")), 1);
    // Names are matched with regard to case, so "b" does not find "B".
    EXPECT_EQ(list.IndexOf(QStringLiteral("b")), -1);

    CAssayInfo replacement;
    replacement.SetAssayName(QStringLiteral("A"));
    replacement.SetSampleReplicates(3);
    replacement.SetSampleDetails({{1, 4}});
    // The new A takes over index 0 instead of being appended, so the size stays 2 and B keeps its
    // index. The returned reference shows the stored entry.
    const CAssayInfo& stored = list.SetAssayInfo(replacement);
    EXPECT_EQ(list.Size(), 2);
    EXPECT_EQ(stored.GetSampleReplicates(), 3u);
    EXPECT_EQ(list.At(0).GetSampleReplicates(), 3u);
    EXPECT_TRUE(list.At(0).HasSample(1, 4));
    // Sample keys are slot first, then position; the swapped pair is a different sample.
    EXPECT_FALSE(list.At(0).HasSample(4, 1));
}
} // namespace PlanningRecordsTests
