/*
 * Runs the labware catalog against folders of files written for each test and checks what it
 * answers, which events it returns and what it traces. The usual path is to write files with the
 * CatalogFixture helpers, clear the catalog, call Initialize with a labware folder and a version
 * table folder, and then query it or compare its events as text. The catalog is a single instance
 * shared by the tests, and Initialize skips reading while it holds rack types, so Clear has to
 * come before a fresh load. Refused files, a bad mapping file and contradictions between files
 * have event codes of their own, 80503, 80502 and 80504. The last tests read one folder many times
 * to check that a problem is traced once and not with each read.
 */
#include "tests/editor/labware/support/CatalogFixture.h"
#include "tests/support/FifoExchange.h"
#include "tests/support/TraceCapture.h"

#include "editor/labware/LabwareCodes.h"
#include "editor/labware/address/CSlotAddr.h"
#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/labware/deck/CRack.h"
#include "editor/labware/types/CHeterogenousRackType.h"
#include "editor/labware/types/CLiquidContainerType.h"
#include "editor/labware/types/CRectangularRackType.h"
#include "editor/labware/types/CTipContainerType.h"
#include "editor/labware/types/CTubeInsertType.h"
#include "platform/klog/CKNodeLineScope.h"
#include "services/registry/CComponentService.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace CatalogFixture;

namespace
{
// Builds a list from UTF-8 literals and keeps their order and repetitions, so a comparison with it
// checks both.
QStringList L(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// Joins the pairs into one text such as "InsertA=Insert A", with commas between pairs, so that a
// single comparison covers ids, descriptions and order. An empty list gives an empty text.
QString Ids(const QList<LabwareIdAndDescription>& pairs)
{
    QStringList texts;
    for (const auto& [id, description] : pairs)
        texts << id + QLatin1Char('=') + description;
    return texts.join(QLatin1Char(','));
}

// Writes an event as code, type and its first four parameters. Unset parameters stay as empty
// places, which is why an event with one parameter ends in " |  |  | " in the expected texts. The
// parameters are inserted last, so a percent sign in them is not taken for a place marker.
QString EventText(const CProcEvent& event)
{
    QStringList parameters;
    for (int i = 0; i < 4; ++i)
        parameters << event.GetParameter(i).toString();
    return QStringLiteral("%1/%2: %3")
        .arg(event.GetCode())
        .arg(event.GetType())
        .arg(parameters.join(QStringLiteral(" | ")));
}

QStringList EventTexts(const std::list<CProcEvent>& events)
{
    QStringList texts;
    for (const CProcEvent& event : events)
        texts << EventText(event);
    return texts;
}
} // namespace

// Empties the shared catalog before and after each test. A rack type left over from another test
// would make the next Initialize return without reading its folder.
class CatalogTest : public testing::Test
{
protected:
    void SetUp() override { Catalog().Clear(); }
    void TearDown() override { Catalog().Clear(); }

    static CLabwareManager& Catalog() { return CLabwareManager::GetInstance(); }

    // Loads the complete fixture once per test.
    bool LoadComplete(std::list<CProcEvent>& events)
    {
        // The folders are kept in the member so that a test can compare them with what the catalog
        // reports after the load.
        m_folders = WriteCompleteFolder(QStringLiteral("catalog-complete"));
        return Catalog().Initialize(m_folders.labware, m_folders.versionTable, events);
    }

    SFolders m_folders;
};

TEST_F(CatalogTest, TheCompleteFolderLoads)
{
    std::list<CProcEvent> events;
    // When the load fails, the events are printed with the failure, as they say which file was
    // refused.
    EXPECT_TRUE(LoadComplete(events)) << qPrintable(EventTexts(events).join(QLatin1Char('\n')));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Catalog().GetLabwareFolder(), m_folders.labware);
    EXPECT_EQ(Catalog().GetVersionTableFolder(), m_folders.versionTable);
    // The catalog is the registry's catalog component.
    EXPECT_EQ(CComponentService::Instance().GetCatalogManager(), static_cast<ICatalogManager*>(&Catalog()));
}

// Walks through the queries on one loaded catalog. The variables text, list, color, allowed and
// volume are reused from call to call, so several checks depend on the value an earlier call left
// behind; moving them can weaken what they show.
TEST_F(CatalogTest, QueriesOverTheFixture)
{
    std::list<CProcEvent> events;
    ASSERT_TRUE(LoadComplete(events));
    // Calls through this reference go by the const interface, calls through Catalog() to the
    // manager itself.
    const ICatalogManager& catalog = Catalog();
    QString text;

    EXPECT_EQ(catalog.GetRackTypeIds(), L({"HetRack", "Rack96", "RackTubes", "TipRack1500", "TipRack200"}));
    EXPECT_EQ(catalog.GetRackTypeIdsByOutputCategory(QStringLiteral("PCR")), L({"Rack96", "RackTubes"}));
    // HetRack is missing from this list because it has no input category; further down its
    // category reads as "Undefined".
    EXPECT_EQ(catalog.GetRackTypeIdsByInputCategory(QStringLiteral("Input")),
              L({"Rack96", "RackTubes", "TipRack1500", "TipRack200"}));
    EXPECT_EQ(catalog.GetAdapterNamesByOutputCategory(QStringLiteral("PCR")), L({"Adapter96", "AdapterT"}));
    EXPECT_TRUE(catalog.GetLabwareCategoryOutput(QStringLiteral("Rack96"), text));
    EXPECT_EQ(text, QStringLiteral("PCR"));
    // The text alone does not tell an unknown rack type from one without a category, as both give
    // "Undefined". The return value does: false for "None", true for HetRack.
    EXPECT_FALSE(catalog.GetLabwareCategoryOutput(QStringLiteral("None"), text));
    EXPECT_EQ(text, QStringLiteral("Undefined"));
    EXPECT_TRUE(catalog.GetLabwareCategoryInput(QStringLiteral("HetRack"), text));
    EXPECT_EQ(text, QStringLiteral("Undefined"));
    EXPECT_EQ(catalog.GetLabwareCategoriesOutput(), L({"Output-TipRack1500", "Output-TipRack200", "PCR", "Undefined"}));
    EXPECT_EQ(catalog.GetLabwareCategoriesInput(), L({"Input", "Undefined"}));
    // An empty tip type id sets no filter, so both tip racks are listed.
    EXPECT_EQ(catalog.GetTipRackTypeIds(QString()), L({"TipRack1500", "TipRack200"}));
    EXPECT_EQ(catalog.GetTipRackTypeIds(QStringLiteral("Tip200")), L({"TipRack200"}));
    EXPECT_EQ(catalog.GetRodCoverCartridgeRackTypeId(), QStringLiteral("RackTubes"));
    EXPECT_EQ(catalog.GetTubeCartridgeRackTypeId(), QStringLiteral("Rack96"));

    // The entry "untouched" shows how the list is treated: a hit replaces the content instead of
    // adding to it, and a miss leaves the list as it was.
    QStringList list = L({"untouched"});
    EXPECT_TRUE(catalog.GetCustomRackTypeIdsForSlot(CSlotAddr(2, 3), list));
    EXPECT_EQ(list, L({"RackTubes"}));
    list = L({"untouched"});
    EXPECT_FALSE(catalog.GetCustomRackTypeIdsForSlot(CSlotAddr(2, 4), list));
    EXPECT_EQ(list, L({"untouched"}));
    EXPECT_TRUE(catalog.GetCustomSlotsForRackType(QStringLiteral("RackTubes"), list));
    EXPECT_EQ(list, L({"ConsumableDrawer$#3", "SampleDrawer$#1"}));
    bool hanging = false;
    int offsetZ = 0;
    // The two out values belong to the pair of rack type and slot. RackTubes on slot 1 of module 1
    // is hanging with an offset of 12, while Rack96 has no assignment there.
    EXPECT_TRUE(Catalog().GetCustomSlotAssignment(QStringLiteral("RackTubes"), CSlotAddr(1, 1), hanging, offsetZ));
    EXPECT_TRUE(hanging);
    EXPECT_EQ(offsetZ, 12);
    EXPECT_FALSE(Catalog().GetCustomSlotAssignment(QStringLiteral("Rack96"), CSlotAddr(1, 1), hanging, offsetZ));

    ASSERT_TRUE(catalog.FindRackType(QStringLiteral("Rack96")));
    EXPECT_EQ(catalog.FindRackType(QStringLiteral("Rack96"))->GetPositionCount(), 96);
    // GetRackType hands out a copy owned by the caller, whereas FindRackType points at the
    // catalog's own object. Hence the two pointers must differ.
    const std::unique_ptr<CRackType> copy = catalog.GetRackType(QStringLiteral("HetRack"));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), catalog.FindRackType(QStringLiteral("HetRack")));
    // std::as_const makes this a call on a const rack type, although copy itself may be changed.
    EXPECT_TRUE(std::as_const(*copy).AsHeterogenousRackType()->HasGrid());
    EXPECT_EQ(copy->GetContainerTypeAt(0)->GetIdentification(), QStringLiteral("Inner"));
    EXPECT_TRUE(catalog.IsRackTypeTransportModuleCompatible(QStringLiteral("Rack96")));
    EXPECT_FALSE(catalog.IsRackTypeTransportModuleCompatible(QStringLiteral("TipRack200")));
    EXPECT_TRUE(Catalog().IsTipRackType(QStringLiteral("TipRack200")));
    EXPECT_FALSE(Catalog().IsTipRackType(QStringLiteral("Rack96")));

    EXPECT_EQ(catalog.GetTipTypeIdForVolume(200), QStringLiteral("Tip200"));
    // This is not the order of the names, which would put Tip1500 first as the rack type ids above
    // do with TipRack1500.
    EXPECT_EQ(catalog.GetTipTypeIds(), L({"Tip200", "Tip1500"}));
    CTipTypeInfo tip;
    EXPECT_TRUE(catalog.GetTipTypeInfo(QStringLiteral("Tip1500"), tip));
    EXPECT_EQ(tip.GetIdentification(), QStringLiteral("Tip1500"));
    EXPECT_EQ(tip.GetMaxLiquidCapacity(), 1600);
    // Well is a known container type but no tip type, so it is refused here.
    EXPECT_FALSE(catalog.GetTipTypeInfo(QStringLiteral("Well"), tip));
    EXPECT_EQ(catalog.GetRackTypeIdByShapeIdent(eShapeTipRack200), QStringLiteral("TipRack200"));
    // A shape for which the fixture has no rack gives an empty id.
    EXPECT_EQ(catalog.GetRackTypeIdByShapeIdent(eShapeAlcoTrough), QString());
    EXPECT_EQ(catalog.GetTipRack1500PositionCount(), 24);

    EXPECT_EQ(Ids(catalog.GetTubeInsertTypes()), QStringLiteral("InsertA=Insert A"));
    ASSERT_TRUE(catalog.FindTubeInsertType(QStringLiteral("InsertA")));
    // The files are read in name order: InsertA-more.xml first; the second merges into it.
    EXPECT_EQ(catalog.FindTubeInsertType(QStringLiteral("InsertA"))->GetDefaultContainerTypeId(),
              QStringLiteral("Well"));
    // With true the list also holds Tube2, with false it leaves it out. An empty insert id, used
    // further down, gives the same as InsertA, the one insert type of the fixture.
    EXPECT_EQ(Ids(catalog.GetContainerTypesForTubeInsert(QStringLiteral("InsertA"), true)),
              QStringLiteral("Tube1=Tube Tube1,Tube2=Tube Tube2,Well=Tube Well"));
    EXPECT_EQ(Ids(catalog.GetContainerTypesForTubeInsert(QStringLiteral("InsertA"), false)),
              QStringLiteral("Tube1=Tube Tube1,Well=Tube Well"));
    EXPECT_EQ(Ids(catalog.GetContainerTypesForTubeInsert(QString(), false)),
              QStringLiteral("Tube1=Tube Tube1,Well=Tube Well"));
    EXPECT_EQ(Ids(catalog.GetContainerTypesForTubeInsert(QStringLiteral("None"), true)), QString());
    // Sorted before the comparison, so the order in which the ids arrive is not part of the check.
    QStringList insertTypes = catalog.GetTubeInsertContainerTypeIds();
    insertTypes.sort();
    EXPECT_EQ(insertTypes, L({"Tube1", "Tube2", "Well"}));
    bool allowed = false;
    EXPECT_TRUE(catalog.IsCLLDAllowedForTubeInsert(QStringLiteral("InsertA"), allowed));
    EXPECT_TRUE(allowed);
    // allowed is true from the call before, so the false checked next was written by this failing
    // call.
    EXPECT_FALSE(catalog.IsCLLDAllowedForTubeInsert(QStringLiteral("None"), allowed));
    EXPECT_FALSE(allowed);
    // The stale entry has to vanish: the map is replaced, not added to.
    QMap<QString, QString> defaults{{QStringLiteral("stale"), QStringLiteral("x")}};
    Catalog().GetDefaultContainerTypeIds(defaults);
    EXPECT_EQ(defaults, (QMap<QString, QString>{{QStringLiteral("InsertA"), QStringLiteral("Well")}}));

    int color = -1;
    EXPECT_TRUE(catalog.GetOutputRecommendation(QStringLiteral("Rack96"), QStringLiteral("DNA"), text, color));
    EXPECT_EQ(text, QStringLiteral("best"));
    EXPECT_EQ(color, eRecommendationGreen);
    // Rack96 has no input text of its own for DNA and still gets an answer, "user defined" in
    // yellow, with true as the result.
    EXPECT_TRUE(catalog.GetInputRecommendation(QStringLiteral("Rack96"), QStringLiteral("DNA"), text, color));
    EXPECT_EQ(text, QStringLiteral("user defined"));
    EXPECT_EQ(color, eRecommendationYellow);
    EXPECT_TRUE(catalog.GetInputRecommendation(QStringLiteral("RackTubes"), QStringLiteral("DNA"), text, color));
    EXPECT_EQ(text, QStringLiteral("fine"));
    EXPECT_TRUE(
        catalog.GetInternalControlRecommendation(QStringLiteral("RackTubes"), QStringLiteral("DNA"), text, color));
    EXPECT_EQ(text, QStringLiteral("user defined"));
    EXPECT_TRUE(catalog.GetOutputRecommendation(QStringLiteral("RackTubes"), QStringLiteral("DNA"), text, color));
    EXPECT_EQ(color, eRecommendationRed);
    // For a protocol category without an entry the result is false, yet the text is again "user
    // defined". A caller must look at the return value to tell this from the answer for DNA above.
    EXPECT_FALSE(catalog.GetInputRecommendation(QStringLiteral("Rack96"), QStringLiteral("Plasma"), text, color));
    EXPECT_EQ(text, QStringLiteral("user defined"));
    EXPECT_EQ(color, 0);
    EXPECT_EQ(catalog.GetProtocolLabwareIds(QStringLiteral("DNA"), eRecommendationGreen), L({"Rack96"}));
    EXPECT_EQ(catalog.GetProtocolLabwareIds(QStringLiteral("DNA"), eRecommendationRed), L({"RackTubes"}));
    EXPECT_TRUE(catalog.GetProtocolLabwareIds(QStringLiteral("Plasma"), eRecommendationGreen).isEmpty());
    // Starts at -1, a value none of the checks expects.
    double volume = -1;
    EXPECT_TRUE(catalog.GetMinVolume(QStringLiteral("Rack96"), QStringLiteral("DNA"), volume));
    EXPECT_DOUBLE_EQ(volume, 50.5);
    EXPECT_TRUE(catalog.GetMinVolume(QStringLiteral("RackTubes"), QStringLiteral("DNA"), volume));
    EXPECT_DOUBLE_EQ(volume, 0.0); // "none" is no number
    EXPECT_FALSE(catalog.GetMinVolume(QStringLiteral("HetRack"), QStringLiteral("DNA"), volume));
    EXPECT_DOUBLE_EQ(volume, 0.0);

    // The reagent list keeps the order and the repetitions of its source: "a" appears twice.
    EXPECT_EQ(catalog.GetReagentLabwareList(), L({"a", "b", "a"}));
    EXPECT_EQ(catalog.GetDilutionLabwareList(), L({"Rack96"}));

    EXPECT_TRUE(catalog.HasContainerType(QStringLiteral("Tube2")));
    // Inner fills position 0 of HetRack, but a type that is defined inside a rack type does not
    // count as a container type of the catalog.
    EXPECT_FALSE(catalog.HasContainerType(QStringLiteral("Inner")));
    ASSERT_TRUE(catalog.FindContainerType(QStringLiteral("Tube1")));
    EXPECT_TRUE(catalog.FindContainerType(QStringLiteral("Tube1"))->IsLiquidContainerType());
    EXPECT_EQ(Catalog().GetContainerTypeDescription(QStringLiteral("Tube1")), QStringLiteral("Tube Tube1"));
    EXPECT_EQ(Catalog().GetContainerTypeDescription(QStringLiteral("None")), QString());
    // Starts at -3, so the 0 expected below must have been written by the call.
    CVolume tolerance(-3.0);
    EXPECT_TRUE(Catalog().ComputeToleranceVolume(QStringLiteral("Tube1"), 10, tolerance));
    EXPECT_DOUBLE_EQ(tolerance.GetValue(), 0.0);
    EXPECT_FALSE(Catalog().ComputeToleranceVolume(QStringLiteral("None"), 10, tolerance));

    // The version table keeps the first of two equal entries; the version list every type taken over.
    ASSERT_EQ(Catalog().GetVersionTable().GetEntries().size(), 2u);
    // The size was asserted just before, so there is a first entry to read here.
    EXPECT_EQ(Catalog().GetVersionTable().GetEntries().begin()->GetVersionNumber(), 1);
    // Collects id and version as text. InsertA stands twice in the expected list because two files
    // define it and both were taken over, although they merge into one insert type.
    QStringList versions;
    for (const CLabwareVersion& version : Catalog().GetLabwareVersions().GetVersions())
        versions << version.GetIdentification() + QLatin1Char(':') + QString::number(version.GetLabwareVersion());
    EXPECT_EQ(versions, L({"HetRack:3", "InsertA:3", "InsertA:3", "Rack96:5", "RackTubes:3", "TipRack1500:3",
                           "TipRack200:3", "Tube1:3", "Tube2:3", "Well:3"}));
}

// After Clear the queries still answer: lists are empty, counts are 0, lookups give null or an
// empty id. Some misses are traced as errors as well.
TEST_F(CatalogTest, EmptyCatalogAnswers)
{
    const ICatalogManager& catalog = Catalog();
    QString text = QStringLiteral("x");
    EXPECT_TRUE(catalog.GetRackTypeIds().isEmpty());
    EXPECT_FALSE(catalog.GetLabwareCategoryOutput(QStringLiteral("Rack96"), text));
    EXPECT_EQ(text, QStringLiteral("Undefined"));
    EXPECT_TRUE(catalog.GetLabwareCategoriesOutput().isEmpty());
    EXPECT_TRUE(catalog.GetTipTypeIds().isEmpty());
    EXPECT_TRUE(catalog.GetReagentLabwareList().isEmpty());
    EXPECT_EQ(catalog.GetTipRack1500PositionCount(), 0);
    EXPECT_EQ(catalog.GetRodCoverCartridgeRackTypeId(), QString());

    // Opened here so that it records the lookups that follow. An empty id is looked up silently
    // among the container types but traced as an error among the rack types.
    CTraceCapture traces;
    EXPECT_EQ(catalog.FindContainerType(QString()), nullptr);
    EXPECT_FALSE(traces.Mentions(QStringLiteral("Container type with the identification")));
    EXPECT_EQ(catalog.FindRackType(QString()), nullptr);
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Rack type with the identification '' not found")));
    EXPECT_EQ(catalog.GetTipTypeIdForVolume(200), QString());
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("No tip type defined for the volume '200'")));
    EXPECT_EQ(catalog.GetRackType(QStringLiteral("R")), nullptr);
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("GetRackType: Rack type with the identification 'R' not found")));
}

// Follows one catalog through three states: loaded, asked to load another folder, and cleared and
// loaded from that folder.
TEST_F(CatalogTest, ASecondLoadIsSkippedAndAClearedCatalogKeepsNothing)
{
    std::list<CProcEvent> events;
    ASSERT_TRUE(LoadComplete(events));

    // Another folder while the catalog holds rack types: remembered, not read.
    const QString other = MakeTestFolder(QStringLiteral("catalog-other")) + QStringLiteral("/Labware/AS/");
    // The second folder holds one rack type of a single position and one mapping entry for
    // "Serum", nothing the first folder has, so any leftover would show.
    CatalogFixture::Write(
        other, QStringLiteral("Only.xml"),
        LabwareFile(RectangularRackType(QStringLiteral("Only"), 1, 1, LiquidContainerType(QStringLiteral("Cup")))));
    CatalogFixture::Write(
        other, QStringLiteral("ProtocolLabwareMapping.xml"),
        MappingFile({MappingEntry(QStringLiteral("Serum"),
                                  {LabwareEntry(QStringLiteral("Only"), QString(), QString(), QStringLiteral("ok"),
                                                QStringLiteral("green"), QStringLiteral("1"))})}));
    CTraceCapture traces;
    // The skipped load counts as a success. The new folder is reported from now on, while the five
    // rack types are still those of the first folder.
    EXPECT_TRUE(Catalog().Initialize(other, other, events));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("DEBUG"), QStringLiteral("Labware-catalog already loaded -> init skipped")));
    EXPECT_EQ(Catalog().GetLabwareFolder(), other);
    EXPECT_EQ(Catalog().GetRackTypeIds().size(), 5);

    // After a clear the other folder is read, and nothing of the first stays.
    Catalog().Clear();
    EXPECT_TRUE(Catalog().Initialize(other, other, events)) << qPrintable(EventTexts(events).join(QLatin1Char('\n')));
    EXPECT_EQ(Catalog().GetRackTypeIds(), L({"Only"}));
    EXPECT_TRUE(Catalog().GetTipTypeIds().isEmpty());
    EXPECT_TRUE(Catalog().GetReagentLabwareList().isEmpty());
    EXPECT_TRUE(Catalog().GetTubeInsertTypes().isEmpty());
    // No version table was written to this folder, and the load above succeeded nevertheless,
    // leaving the table empty.
    EXPECT_TRUE(Catalog().GetVersionTable().GetEntries().empty());
    // One version for the rack type Only; the Cup defined inside it adds none.
    EXPECT_EQ(Catalog().GetLabwareVersions().GetVersions().size(), 1);
    EXPECT_EQ(Catalog().GetProtocolLabwareMap().GetEntries().size(), 1u);
    EXPECT_TRUE(Catalog().GetProtocolLabwareIds(QStringLiteral("DNA"), eRecommendationGreen).isEmpty());
    EXPECT_EQ(Catalog().GetProtocolLabwareIds(QStringLiteral("Serum"), eRecommendationGreen), L({"Only"}));
    EXPECT_EQ(Catalog().GetRodCoverCartridgeRackTypeId(), QString());
    QStringList slotList;
    EXPECT_FALSE(Catalog().GetCustomSlotsForRackType(QStringLiteral("RackTubes"), slotList));
}

// Initialize decides by the rack types whether the catalog is loaded. With a container type alone
// the second call reads the folder again instead of skipping it.
TEST_F(CatalogTest, AFolderWithoutRackTypesIsReadEveryTime)
{
    const QString folder = MakeTestFolder(QStringLiteral("catalog-norack")) + QStringLiteral("/");
    CatalogFixture::Write(folder, QStringLiteral("Cup.xml"), LabwareFile(LiquidContainerType(QStringLiteral("Cup"))));
    std::list<CProcEvent> events;
    // The results are not checked: the folder has no mapping file, which makes a load fail, as
    // MappingFileFailures shows.
    Catalog().Initialize(folder, folder, events);
    Catalog().Initialize(folder, folder, events);
    // The second read finds the container type again: a duplicate, traced only.
    EXPECT_EQ(Catalog().GetLabwareVersions().GetVersions().size(), 1);
    EXPECT_TRUE(Catalog().HasContainerType(QStringLiteral("Cup")));
}

TEST_F(CatalogTest, FolderTextsWithoutTrailingSeparator)
{
    SFolders folders = WriteCompleteFolder(QStringLiteral("catalog-noslash"));
    // Cuts the last character, the separator, off both folders. The load has to find labware,
    // version table and reagent list all the same.
    folders.labware.chop(1);
    folders.versionTable.chop(1);
    std::list<CProcEvent> events;
    EXPECT_TRUE(Catalog().Initialize(folders.labware, folders.versionTable, events))
        << qPrintable(EventTexts(events).join(QLatin1Char('\n')));
    EXPECT_EQ(Catalog().GetRackTypeIds().size(), 5);
    EXPECT_EQ(Catalog().GetVersionTable().GetEntries().size(), 2u);
    EXPECT_EQ(Catalog().GetReagentLabwareList().size(), 3);
}

TEST_F(CatalogTest, FolderFailures)
{
    // An event is already in the list before the load, to show that Initialize adds to the list
    // and does not empty it.
    std::list<CProcEvent> events{CProcEvent(1, INFO)};
    const QString missing = MakeTestFolder(QStringLiteral("catalog-missing")) + QStringLiteral("/nothing/");
    CTraceCapture traces;
    EXPECT_FALSE(Catalog().Initialize(missing, missing, events));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events.front().GetCode(), 1); // nothing is removed from the list
    // The message names the folder as an absolute path without the trailing separator that was
    // passed in, so the expected text is built with QDir::absolutePath.
    EXPECT_EQ(EventText(events.back()),
              QStringLiteral("80501/0: Cannot find the folder '%1'! |  |  | ").arg(QDir(missing).absolutePath()));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("80501")));
    events.clear();
    // Empty folder texts are refused with one event as well, not read as the current folder.
    EXPECT_FALSE(Catalog().Initialize(QString(), QString(), events));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.back().GetCode(), LabwareCodes::CatalogFolderFailure);
}

namespace
{
// A folder content that must be refused: what it shows, the file name, the file's whole text and
// whether the file gets signed.
struct BrokenCase
{
    const char* what;
    const char* file;
    QString root;
    bool sign;
    // The event expected: code, type and the parameters joined by " | ".
    QString event;
};

// Builds the rows at run time because the expected events contain the path of the file, which is
// known only once the test folder exists.
std::vector<BrokenCase> BrokenCases(const QString& folder)
{
    const auto path = [&](const char* name) { return folder + QLatin1String(name); };
    // The rows cover a type of file that is not supported, files that cannot be read, and types
    // that are read but fail a check. An unsigned file gives the same message as one with a word
    // in place of a number. The row with "high" depends on the fixture writing a height of 200: if
    // that text is not found, nothing is replaced and the file stays valid. The positions of "Seq"
    // run 10/5, 20/5, 10/15, 20/15 and are refused because of this order.
    return {
        {"a tip container type file", "Tip.xml", LabwareFile(TipContainerType(QStringLiteral("Tip"), 200)), true,
         QStringLiteral("80503/1: %1 | Unsupported container type labware file |  | ").arg(path("Tip.xml"))},
        {"an unreadable file", "Bad.xml",
         LabwareFile(LiquidContainerType(QStringLiteral("Bad"))
                         .replace(QStringLiteral("<Height>200"), QStringLiteral("<Height>high"))),
         true, QStringLiteral("80503/1: %1 | Failed reading LabwareType file |  | ").arg(path("Bad.xml"))},
        {"an unsigned file", "Plain.xml", LabwareFile(LiquidContainerType(QStringLiteral("Plain"))), false,
         QStringLiteral("80503/1: %1 | Failed reading LabwareType file |  | ").arg(path("Plain.xml"))},
        {"a rack type failing its check", "NoLabels.xml",
         LabwareFile(RectangularRackType(QStringLiteral("NoLabels"), 1, 1, LiquidContainerType(QStringLiteral("Cup")),
                                         QStringLiteral("TubeCartridge"), QString(), QStringLiteral("NUMERIC"))),
         true,
         QStringLiteral(
             "80503/1: %1 | Data validation of rack type NoLabels failed. Reason: RowLabeling undefined -  |  | ")
             .arg(path("NoLabels.xml"))},
        {"a container type failing its check", "Cup.xml",
         LabwareFile(LiquidContainerType(QStringLiteral("Cup"), Items({{"TravelHeight", QStringLiteral("4")}}))), true,
         QStringLiteral(
             "80503/1: %1 | Data validation of container type Cup failed. Reason: TravelHeight must be less or "
             "equal 0 -  |  | ")
             .arg(path("Cup.xml"))},
        {"a heterogeneous rack with an unknown type", "Het.xml",
         LabwareFile(HeterogenousRackType(QStringLiteral("Het"),
                                          {Position(QStringLiteral("A"), 1, 1, QStringLiteral("None"))})),
         true,
         QStringLiteral(
             "80503/1: %1 | Initialization of container references of rack type Het failed. Reason: There is no "
             "definition available for container type id None assigned to the container position A |  | ")
             .arg(path("Het.xml"))},
        {"a heterogeneous rack out of sequence", "Seq.xml",
         LabwareFile(HeterogenousRackType(
             QStringLiteral("Seq"), {Position(QStringLiteral("A"), 10, 5), Position(QStringLiteral("B"), 20, 5),
                                     Position(QStringLiteral("C"), 10, 15), Position(QStringLiteral("D"), 20, 15)})),
         true,
         QStringLiteral(
             "80503/1: %1 | Rack type 'Seq' heterogeneous with rectangular pattern - the positions sequence failed "
             "-> X-values of columns is not increasing |  | ")
             .arg(path("Seq.xml"))},
        {"a tube insert failing its check", "Insert.xml",
         CatalogFixture::TubeInsertFile(QStringLiteral("I"), QStringLiteral("d"), QStringLiteral("Other"),
                                        {QStringLiteral("Tube1")}, {}),
         true,
         QStringLiteral(
             "80503/1: %1 | Data validation of tube insert I failed. Reason: The configured default container type "
             "does not belong to the list of associated container types. |  | ")
             .arg(path("Insert.xml"))},
    };
}
} // namespace

// Loads one bad file at a time and expects exactly one event for it, with the load failing.
TEST_F(CatalogTest, RefusedFilesGiveTheirEvents)
{
    const QString base = MakeTestFolder(QStringLiteral("catalog-broken"));
    const QString folder = base + QStringLiteral("/Labware/");
    for (const BrokenCase& c : BrokenCases(folder)) {
        SCOPED_TRACE(c.what);
        // Removes the file of the case before, which would otherwise add its own event to this
        // one.
        QDir(folder).removeRecursively();
        CatalogFixture::Write(folder, QLatin1String(c.file), c.root, c.sign);
        // An empty mapping is still a valid file. Without it the load would add an 80502 event to
        // the one under test.
        CatalogFixture::Write(folder, QStringLiteral("ProtocolLabwareMapping.xml"), MappingFile({}));
        Catalog().Clear();
        std::list<CProcEvent> events;
        EXPECT_FALSE(Catalog().Initialize(folder, folder, events));
        EXPECT_EQ(EventTexts(events), QStringList{c.event});
    }
}

// Tries sizes on both sides of the limits, in rows and in columns. A refused size must leave no
// rack type behind, and an accepted one must also work as a rack on the deck.
TEST_F(CatalogTest, RackSizesOutsideOneToTheMaximumAreRefused)
{
    const QString folder = MakeTestFolder(QStringLiteral("catalog-sizes")) + QStringLiteral("/Labware/");
    const QString file = folder + QStringLiteral("Size.xml");
    // The limit comes from the class, but the expected message spells out 100 and the table 1212,
    // which is 101 x 12. Changing the constant means changing those texts too.
    constexpr int max = CRectangularRackType::MaxRowsOrColumns;
    // The markers are filled further down in the order file, rows, columns, number of positions.
    const QString refused = QStringLiteral(
        "80503/1: %1 | Data validation of rack type Size failed. Reason: NumberOfRows %2 x NumberOfCols %3 (%4 "
        "positions) outside 1 to 100 -  |  | ");
    // The number of positions is kept as text because it can be too large for a 32-bit int: 100000
    // x 100000 is 10000000000, while 40000 x 40000, or 1600000000, still fits. The message must
    // show the true product, so the product must not overflow.
    const struct
    {
        int rows;
        int columns;
        const char* positions; // empty: the rack type is taken
    } cases[] = {
        {-1, 12, "-12"},
        {12, -1, "-12"},
        {0, 0, "0"},
        {1, 1, ""},
        {max, max, ""},
        {max + 1, 12, "1212"},
        {12, max + 1, "1212"},
        {40000, 40000, "1600000000"},
        {100000, 100000, "10000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.columns);
        QDir(folder).removeRecursively();
        CatalogFixture::Write(folder, QStringLiteral("Size.xml"),
                              LabwareFile(RectangularRackType(QStringLiteral("Size"), c.rows, c.columns,
                                                              LiquidContainerType(QStringLiteral("Cup")))));
        CatalogFixture::Write(folder, QStringLiteral("ProtocolLabwareMapping.xml"), MappingFile({}));
        // Needed after an accepted size: the catalog then holds a rack type, and the next
        // Initialize would skip reading.
        Catalog().Clear();
        std::list<CProcEvent> events;
        Catalog().Initialize(folder, folder, events);
        // Looks at the events for refused files alone, and the return value of the load is not
        // used.
        const QStringList texts = EventTexts(events).filter(QStringLiteral("80503/"));
        if (*c.positions) {
            EXPECT_EQ(texts, QStringList{refused.arg(file).arg(c.rows).arg(c.columns).arg(QLatin1String(c.positions))});
            EXPECT_FALSE(Catalog().HasRackType(QStringLiteral("Size")));
            // A refused type cannot be built, so the checks below are for accepted sizes.
            continue;
        }
        EXPECT_EQ(texts, QStringList());
        ASSERT_TRUE(Catalog().HasRackType(QStringLiteral("Size")));
        // The largest rack type that is taken builds its deck rack.
        CRack rack;
        ASSERT_TRUE(rack.Init(QStringLiteral("Size")));
        // For the largest size this is 100 x 100, so 10000 positions.
        EXPECT_EQ(rack.GetPositionCount(), c.rows * c.columns);
    }
}

// Covers a mapping file that is absent, one that is unsigned and two whose content breaks a rule.
// The folder holds no labware, so the one event must come from the mapping.
TEST_F(CatalogTest, MappingFileFailures)
{
    const QString folder = MakeTestFolder(QStringLiteral("catalog-mapping")) + QStringLiteral("/");
    const QString mapping = folder + QStringLiteral("ProtocolLabwareMapping.xml");
    // In the last row two rules are broken at once, an empty protocol category and an input colour
    // without its text. Both reasons arrive in one message, joined by " - ".
    struct
    {
        const char* what;
        QString root;
        bool write;
        bool sign;
        QString message;
    } const cases[] = {
        {"missing", QString(), false, true,
         QStringLiteral("Protocol Labware Mapping file not found. No mapping information available.")},
        {"unsigned", MappingFile({}), true, false, QStringLiteral("Reading ProtocolLabwareMapping file failed")},
        {"a colour that is none",
         MappingFile({MappingEntry(QStringLiteral("DNA"),
                                   {LabwareEntry(QStringLiteral("R"), QString(), QString(), QStringLiteral("ok"),
                                                 QStringLiteral("blue"), QStringLiteral("1"))})}),
         true, true,
         QStringLiteral(
             "Validation of ProtocolLabwareMapping data failed. Reason: Output Recommendation Color is not filled "
             "correctly (must be red, yellow or green). Labware Id: R")},
        {"a colour without text and no category",
         MappingFile({MappingEntry(QString(), {LabwareEntry(QStringLiteral("R"), QString(), QStringLiteral("green"),
                                                            QString(), QString(), QStringLiteral("1"))})}),
         true, true,
         QStringLiteral("Validation of ProtocolLabwareMapping data failed. Reason: Protocol category is empty - Input "
                        "Recommendation and Color must be filled both or none. Labware Id: R")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file of the case before must go, above all for a case that writes none.
        QFile::remove(mapping);
        if (c.write)
            CatalogFixture::Write(folder, QStringLiteral("ProtocolLabwareMapping.xml"), c.root, c.sign);
        Catalog().Clear();
        std::list<CProcEvent> events;
        EXPECT_FALSE(Catalog().Initialize(folder, folder, events));
        ASSERT_EQ(events.size(), 1u);
        // Both texts are passed in one call of arg, so a percent sign in the path is not taken for
        // the second marker.
        EXPECT_EQ(EventText(events.front()), QStringLiteral("80502/0: %1 | %2 |  | ").arg(mapping, c.message));
    }
}

// Each file here is valid by itself; the contradictions lie between them. They are found after
// reading, reported as 80504 events, and make the load fail, yet the catalog keeps what it has
// read and goes on answering.
TEST_F(CatalogTest, ConsistencyFindings)
{
    const QString folder = MakeTestFolder(QStringLiteral("catalog-inconsistent")) + QStringLiteral("/");
    const QString cup = LiquidContainerType(QStringLiteral("Cup"));
    // Two rack types of the rod cover kind, where one is expected. Rod1 is read first by name,
    // stays in use and is the one named in the event.
    CatalogFixture::Write(
        folder, QStringLiteral("Rod1.xml"),
        LabwareFile(RectangularRackType(QStringLiteral("Rod1"), 1, 1, cup, QStringLiteral("RodcoverCartridge"))));
    CatalogFixture::Write(
        folder, QStringLiteral("Rod2.xml"),
        LabwareFile(RectangularRackType(QStringLiteral("Rod2"), 1, 1, cup, QStringLiteral("RodcoverCartridge"))));
    // Two tip racks for the volume 200 whose tip types have different ids. The first one read,
    // Tip-a, goes on answering for that volume.
    CatalogFixture::Write(
        folder, QStringLiteral("TipA.xml"),
        LabwareFile(RectangularRackType(QStringLiteral("TipA"), 1, 1, TipContainerType(QStringLiteral("Tip-a"), 200),
                                        QStringLiteral("TipRack200"))));
    CatalogFixture::Write(
        folder, QStringLiteral("TipB.xml"),
        LabwareFile(RectangularRackType(QStringLiteral("TipB"), 1, 1, TipContainerType(QStringLiteral("Tip-b"), 200),
                                        QStringLiteral("TipRack200"))));
    // Both container types of this insert are missing, yet one event is expected, naming Gone1.
    // The trace checked at the end adds that none of them is defined.
    CatalogFixture::Write(folder, QStringLiteral("Insert.xml"),
                          CatalogFixture::TubeInsertFile(QStringLiteral("I"), QStringLiteral("d"), QString(),
                                                         {QStringLiteral("Gone1"), QStringLiteral("Gone2")}, {}));
    // Here the same missing type is reported for each position that refers to it, once for A and
    // once for B.
    CatalogFixture::Write(
        folder, QStringLiteral("Het.xml"),
        LabwareFile(HeterogenousRackType(
            QStringLiteral("Het"),
            {Position(QStringLiteral("A"), 1, 1, QString(), CatalogFixture::CompatibleList({QStringLiteral("Gone3")})),
             Position(QStringLiteral("B"), 2, 1, QString(),
                      CatalogFixture::CompatibleList({QStringLiteral("Gone3")}))})));
    CatalogFixture::Write(folder, QStringLiteral("ProtocolLabwareMapping.xml"), MappingFile({}));

    CTraceCapture traces;
    std::list<CProcEvent> events;
    EXPECT_FALSE(Catalog().Initialize(folder, folder, events));
    // The order follows the checks and not the file names: rod covers, tip types, tube inserts,
    // then rack types. Het.xml comes first by name and last in this list.
    EXPECT_EQ(EventTexts(events),
              (QStringList{
                  QStringLiteral(
                      "80504/0: Multiple definitions for a rodcover cartridge rack found: Affected rod cover cartridge "
                      "id: Rod1 |  |  | "),
                  QStringLiteral(
                      "80504/0: Multiple tip racks defined with tip types for a volume of 200 but with different tip "
                      "type Ids |  |  | "),
                  QStringLiteral(
                      "80504/0: The container type 'Gone1' referred by tube insert type I does not exist. |  |  | "),
                  QStringLiteral(
                      "80504/0: The rack type 'Het' refers to a container type 'Gone3' on position A that does not "
                      "exist. |  |  | "),
                  QStringLiteral(
                      "80504/0: The rack type 'Het' refers to a container type 'Gone3' on position B that does not "
                      "exist. |  |  | "),
              }));
    EXPECT_EQ(Catalog().GetRodCoverCartridgeRackTypeId(), QStringLiteral("Rod1"));
    EXPECT_EQ(Catalog().GetTipTypeIdForVolume(200), QStringLiteral("Tip-a"));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("WARN"),
                        QStringLiteral("No definitions are available for any of the rack types defined for the tube "
                                       "insert type I .")));
}

// The reverse of the tip finding above: one tip type id, Tip, is used with the volumes 200 and 50.
TEST_F(CatalogTest, OneTipTypeForTwoVolumes)
{
    const QString folder = MakeTestFolder(QStringLiteral("catalog-tips")) + QStringLiteral("/");
    CatalogFixture::Write(
        folder, QStringLiteral("TipA.xml"),
        LabwareFile(RectangularRackType(QStringLiteral("TipA"), 1, 1, TipContainerType(QStringLiteral("Tip"), 200),
                                        QStringLiteral("TipRack200"))));
    CatalogFixture::Write(
        folder, QStringLiteral("TipB.xml"),
        LabwareFile(RectangularRackType(QStringLiteral("TipB"), 1, 1, TipContainerType(QStringLiteral("Tip"), 50),
                                        QStringLiteral("TipRack50"))));
    CatalogFixture::Write(folder, QStringLiteral("ProtocolLabwareMapping.xml"), MappingFile({}));
    std::list<CProcEvent> events;
    EXPECT_FALSE(Catalog().Initialize(folder, folder, events));
    EXPECT_EQ(EventTexts(events),
              QStringList{QStringLiteral(
                  "80504/0: Multiple tip racks defined with the tip type id 'Tip' for different volumes |  |  | ")});
}

// Works on bytes alone and needs no loaded catalog, hence a plain TEST without the fixture.
TEST(CatalogFileKinds, AnAssignmentFileIsToldByItsRootInEveryUnicodeForm)
{
    const QString assignment = CatalogFixture::AssignmentFile(QStringLiteral("R"), {QStringLiteral("Extractor$#1")});
    const QString labware = QStringLiteral(
        "<LabwareType Type=\"Object\"><LabwareVersion>3</LabwareVersion></LabwareType>");
    // Encodes with a byte order mark in front. The encoder returns an object that is converted
    // later, so it is turned into a QByteArray while the encoder still exists.
    const auto utf16 = [](const QString& text, QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder(text));
    };
    // The assignment text comes as UTF-8 without and with a byte order mark and as UTF-16 in both
    // byte orders. The labware text and empty input must give false.
    const struct
    {
        QByteArray bytes;
        bool assignment;
    } cases[] = {
        {assignment.toUtf8(), true},
        {QByteArray("\xEF\xBB\xBF") + assignment.toUtf8(), true},
        {utf16(assignment, QStringConverter::Utf16LE), true},
        {utf16(assignment, QStringConverter::Utf16BE), true},
        {labware.toUtf8(), false},
        {utf16(labware, QStringConverter::Utf16LE), false},
        {QByteArray(), false},
    };
    // The bytes are printed as hex because UTF-16 text contains zero bytes, at which a plain C
    // string would end.
    for (const auto& c : cases)
        EXPECT_EQ(CLabwareManager::IsCustomRackToSlotAssignmentText(c.bytes), c.assignment)
            << c.bytes.toHex().constData();
}

// Checks files that assign a rack type to slots: two that name the same slot, one for an unknown
// rack type and one that cannot be read.
TEST_F(CatalogTest, CustomAssignmentFiles)
{
    const QString folder = MakeTestFolder(QStringLiteral("catalog-assign")) + QStringLiteral("/");
    const QString cup = LiquidContainerType(QStringLiteral("Cup"));
    // The Z puts the rack type behind the assignment files in name order. They are therefore met
    // before the rack type they name is known, and must still take effect.
    CatalogFixture::Write(
        folder, QStringLiteral("Z-Rack.xml"),
        LabwareFile(RectangularRackType(QStringLiteral("R"), 1, 1, cup, QStringLiteral("AtlBuffer"))));
    CatalogFixture::Write(folder, QStringLiteral("A1.xml"),
                          CatalogFixture::AssignmentFile(QStringLiteral("R"),
                                                         {QStringLiteral("Extractor$#1"), QStringLiteral("Lysis$#2")}));
    // Names the same slot as A1.xml, with an offset of 99 instead of 12. The replacement relies on
    // the fixture writing 12; otherwise both files would carry the same offset and the check below
    // would prove nothing.
    CatalogFixture::Write(folder, QStringLiteral("A2.xml"),
                          CatalogFixture::AssignmentFile(QStringLiteral("R"), {QStringLiteral("Extractor$#1")})
                              .replace(QStringLiteral("<OffsetZ>12"), QStringLiteral("<OffsetZ>99")));
    CatalogFixture::Write(folder, QStringLiteral("A3.xml"),
                          CatalogFixture::AssignmentFile(QStringLiteral("Unknown"), {QStringLiteral("Extractor$#1")}));
    CatalogFixture::Write(folder, QStringLiteral("ProtocolLabwareMapping.xml"), MappingFile({}));

    CTraceCapture traces;
    std::list<CProcEvent> events;
    // The unknown rack type in A3.xml costs a warning but not the load.
    EXPECT_TRUE(Catalog().Initialize(folder, folder, events));
    // The first file's assignment answers; the slotList of both list the rack type.
    bool hanging = false;
    int offsetZ = 0;
    // Extractor is module 6, so this address is the slot written as "Extractor$#1" in the files.
    EXPECT_TRUE(Catalog().GetCustomSlotAssignment(QStringLiteral("R"), CSlotAddr(6, 1), hanging, offsetZ));
    EXPECT_EQ(offsetZ, 12);
    QStringList ids;
    EXPECT_TRUE(Catalog().GetCustomRackTypeIdsForSlot(CSlotAddr(6, 1), ids));
    // The rack type is listed once for each file that assigns it, so the list may hold an id
    // twice.
    EXPECT_EQ(ids, L({"R", "R"}));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("WARN"),
                        QStringLiteral("The rack type ID Unknown specified in the rack-to-slots assignment file")));

    // An unreadable assignment file makes the load fail wherever it stands in the order.
    for (const char* name : {"A0.xml", "Z9.xml"}) {
        SCOPED_TRACE(name);
        // The last argument leaves the file unsigned, which makes it unreadable for the catalog.
        CatalogFixture::Write(folder, QLatin1String(name), CatalogFixture::AssignmentFile(QStringLiteral("R"), {}),
                              false);
        // Without this the rack type R from the earlier load would make Initialize skip the folder
        // and report success.
        Catalog().Clear();
        events.clear();
        EXPECT_FALSE(Catalog().Initialize(folder, folder, events));
        // The failure shows in the return value alone; no event is added for an assignment file.
        EXPECT_TRUE(events.empty());
        // Leaves the folder as it was, so the second name is tried without the first bad file.
        QFile::remove(folder + QLatin1String(name));
    }
}

// Calls the handler directly, as if a labware file had a word where a height is expected. The
// trace must name the element and its line but not repeat the content.
TEST_F(CatalogTest, TheCatalogHandlesUnreadableElementsOfLabwareFiles)
{
    CTraceCapture traces;
    {
        // While this object lives, 12 counts as the current line, and the message takes its line
        // number from there.
        const CKNodeLineScope line(12);
        EXPECT_FALSE(Catalog().HandleNode("Height", "high"));
    }
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("FATAL"), QStringLiteral("Error reading labware file Node:Height line 12")));
    EXPECT_FALSE(traces.Mentions(QStringLiteral("high")));
}

// A labware folder that another account may write: a FIFO that account exchanges for its labware
// file again and again never holds the catalogue's read; each read returns, and the FIFO is named
// once.
// A labware file (another account's, in a folder it may write) whose type repeats an
// identification that another file of the folder loaded first is named once while it stays as it
// is, however often the catalogue is read again; once it changes it is named again.
TEST_F(CatalogTest, ALabwareFileRepeatingAnIdentificationIsNamedOnceWhileItStaysAsItIs)
{
    // Cup.xml comes before Cup_theirs.xml in name order, so the second file is the one that
    // repeats the identification and gets named.
    const QString folder = MakeTestFolder(QStringLiteral("catalog-duplicate"));
    CatalogFixture::Write(folder + QLatin1Char('/'), QStringLiteral("Cup.xml"),
                          LabwareFile(LiquidContainerType(QStringLiteral("Cup"))));
    CatalogFixture::Write(folder + QLatin1Char('/'), QStringLiteral("Cup_theirs.xml"),
                          LabwareFile(LiquidContainerType(QStringLiteral("Cup"))));
    // Giving a file to another account needs root. Run as any other user, the file stays with the
    // own account and the same counts are still expected.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(folder + QStringLiteral("/Cup_theirs.xml")).constData(), 65534, 65534), 0);
    }
    CTraceCapture trace;
    ASSERT_TRUE(trace.IsReady());
    const QString named = QStringLiteral("A container type with the identification Cup already exist (file %1)")
                              .arg(folder + QStringLiteral("/Cup_theirs.xml"));
    // Clears first, so that both files are read anew each time. The result of the load is ignored
    // because the folder has no mapping file.
    const auto readAgain = [this, &folder] {
        Catalog().Clear();
        std::list<CProcEvent> events;
        Catalog().Initialize(folder + QLatin1Char('/'), folder + QLatin1Char('/'), events);
    };

    for (int read = 0; read < 50; ++read)
        readAgain();
    // One line after 50 loads, each of which began with Clear. What has already been named must
    // therefore outlive a Clear of the catalog.
    EXPECT_EQ(trace.Count(QStringLiteral("ERROR"), named), 1) << qPrintable(trace.Lines().join(QLatin1Char('\n')));
    EXPECT_TRUE(Catalog().HasContainerType(QStringLiteral("Cup")));

    // The added line break changes the file but not the type in it. That is enough for it to be
    // named once more.
    CatalogFixture::Write(folder + QLatin1Char('/'), QStringLiteral("Cup_theirs.xml"),
                          LabwareFile(LiquidContainerType(QStringLiteral("Cup"))) + QStringLiteral("\n"));
    readAgain();
    readAgain();
    // Two reads followed the change and the count rose by one, from 1 to 2, so the changed file is
    // again named a single time.
    EXPECT_EQ(trace.Count(QStringLiteral("ERROR"), named), 2);
}

// Opening a FIFO for reading normally waits until someone opens it for writing, so a careless read
// would hang here. That the loop comes to its end is part of the test.
TEST_F(CatalogTest, AFifoExchangedForALabwareFileByAnotherAccountIsNamedOnceAndHoldsNoRead)
{
    const QString folder = MakeTestFolder(QStringLiteral("catalog-fifo"));
    CatalogFixture::Write(folder + QLatin1Char('/'), QStringLiteral("Cup.xml"),
                          LabwareFile(LiquidContainerType(QStringLiteral("Cup"))));
    CatalogFixture::Write(folder + QLatin1Char('/'), QStringLiteral("Tube.xml"),
                          LabwareFile(LiquidContainerType(QStringLiteral("Tube"))));
    CTraceCapture trace;
    ASSERT_TRUE(trace.IsReady());
    // From here on Tube.xml may be the labware file or a FIFO at any moment, until Stop is called.
    CFifoExchange other(folder, QStringLiteral("Tube.xml"));
    // Where the exchange cannot be set up the test is skipped and does not count as failed.
    if (!other.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(other.Unavailable());
    const QString named = QStringLiteral("The labware file %1/Tube.xml is left alone").arg(folder);

    // The reads go on until one met the FIFO, and as many again; each returns.
    int reads = 0;
    // Counts the reads from the one that first traced the warning, that read included. The loop
    // ends at 50 of them, or after 2000 reads if the FIFO was never met; in that case the count
    // below is 0 and the test fails.
    int afterFirst = 0;
    for (; reads < 2000 && afterFirst < 50; ++reads) {
        Catalog().Clear();
        std::list<CProcEvent> events;
        Catalog().Initialize(folder + QLatin1Char('/'), folder + QLatin1Char('/'), events);
        // The trace keeps its lines, so once the warning is there this holds for the remaining
        // reads too.
        if (trace.Count(QStringLiteral("WARN"), named) > 0)
            ++afterFirst;
    }
    // The exchange must have ended before the last load, which expects to find the labware file in
    // its place.
    other.Stop();

    EXPECT_EQ(trace.Count(QStringLiteral("WARN"), named), 1) << reads << " reads";
    Catalog().Clear();
    std::list<CProcEvent> events;
    Catalog().Initialize(folder + QLatin1Char('/'), folder + QLatin1Char('/'), events);
    // Having been left alone once does not shut the name out: as soon as Tube.xml is a labware
    // file again, its type is loaded.
    EXPECT_TRUE(Catalog().HasContainerType(QStringLiteral("Tube")));
}
