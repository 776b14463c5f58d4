// Liquid classes and groups: choosing a class, the pressure-monitoring check,
// reading and writing, versions and equality.

#include "ScriptModelTesting.h"

#include "scriptmodel/liquids/CLiquidGroupList.h"

#include <cstring>

using namespace scriptmodeltest;

namespace LiquidClassesTests
{
// Builds liquid classes, groups and lists in memory or from small documents, and checks how a
// class is selected, validated, read, written and compared. Class, Point and ClassDocument produce
// the inputs; the fixture's Read and Write carry them through the serializer, and trace captures
// confirm the reason for a refusal. A tolerance of about a tenth recurs in the selection, the
// pressure table and the equality of classes. Volumes are written as whole numbers, so values read
// back can differ from those set.
class LiquidClasses : public ScriptModelTest
{};

// Sets only the four properties by which a group selects a class; everything else keeps its
// initial value. The default modes match the requests most tests make.
CLiquidClass Class(unsigned int tipSize, double maxVolume, ELiquidPipettingMode mode = ELiquidPipettingMode::OneToOne,
                   ELiquidDispenseMode dispenseMode = ELiquidDispenseMode::FreeJet)
{
    CLiquidClass liquidClass;
    liquidClass.m_uTipSize = tipSize;
    liquidClass.m_dMaxVolume = maxVolume;
    liquidClass.m_ePipettingMode = mode;
    liquidClass.m_eDispenseMode = dispenseMode;
    return liquidClass;
}

// The idd identifies a point when groups are compared; the position in the list does not.
CCorrectionPoint Point(int idd, double target, double corrected)
{
    CCorrectionPoint point;
    point.m_nIdd = idd;
    point.m_dTargetVolume = target;
    point.m_dCorrectedVolume = corrected;
    return point;
}

// Wraps the items as children of a LiquidClass root, so a test names only the items it is about
// and the rest keep their initial values.
QString ClassDocument(const QString& children)
{
    return Document(QStringLiteral("LiquidClass"), QStringLiteral("LiquidClass"), children);
}

TEST_F(LiquidClasses, FindLiquidClassChoosesTheSmallestSufficientClass)
{
    CLiquidGroup group;
    // The last two are decoys: the Surface class with 150 would fit a request for 150 more tightly
    // than the expected one with 200, and the Mix class with 300 could serve 200.2, but each has a
    // wrong mode.
    group.m_liquidClasses = {Class(50, 1000), Class(200, 100), Class(200, 200),
                             Class(200, 300, ELiquidPipettingMode::Mix),
                             Class(200, 150, ELiquidPipettingMode::OneToOne, ELiquidDispenseMode::Surface)};
    struct SCase
    {
        double volume;
        int expected; // index of the class chosen, -1 for none
    };
    // A class may be exceeded by up to about a tenth: 100.05 still gets the class of 100, while
    // 100.2 moves on to the class of 200. At the upper end 200.1 is still served and 200.2 finds
    // nothing. A volume of 0 gets the smallest class of the tip size.
    for (const SCase test : {SCase{150.0, 2}, SCase{100.0, 1}, SCase{100.05, 1}, SCase{100.2, 2}, SCase{200.1, 2},
                             SCase{200.2, -1}, SCase{0.0, 1}}) {
        // A new capture for each case, so the message found belongs to this request.
        CTraceCapture traces;
        const CLiquidClass* chosen = group.FindLiquidClass(200, test.volume, ELiquidPipettingMode::OneToOne,
                                                           ELiquidDispenseMode::FreeJet);
        if (test.expected < 0) {
            EXPECT_EQ(chosen, nullptr) << test.volume;
            EXPECT_TRUE(
                traces.Contains(QStringLiteral("INFO"), QStringLiteral("LiquidGroup|No fitting liquid class found")));
        } else {
            // The address is compared, not the content: the result points into the group's own
            // vector, so it holds only until that vector is changed.
            EXPECT_EQ(chosen, &group.m_liquidClasses[static_cast<std::size_t>(test.expected)]) << test.volume;
        }
    }
    // A class of tip size 50 never answers a request for tip size 200.
    EXPECT_EQ(group.FindLiquidClass(50, 200.0, ELiquidPipettingMode::OneToOne, ELiquidDispenseMode::FreeJet),
              &group.m_liquidClasses[0]);
    // No class has this tip size, and the request does not fall back to another size even for a
    // small volume.
    EXPECT_EQ(group.FindLiquidClass(1500, 10.0, ELiquidPipettingMode::OneToOne, ELiquidDispenseMode::FreeJet), nullptr);
}

TEST_F(LiquidClasses, AmongClassesWithinATenthTheLaterOneIsChosen)
{
    CLiquidGroup group;
    // Both suffice for 150 and differ by only 0.05, so the smaller maximum does not win here; the
    // position decides.
    group.m_liquidClasses = {Class(200, 200), Class(200, 200.05)};
    EXPECT_EQ(group.FindLiquidClass(200, 150.0, ELiquidPipettingMode::OneToOne, ELiquidDispenseMode::FreeJet),
              &group.m_liquidClasses[1]);
    // By modes alone the first one of the modes.
    group.m_liquidClasses.push_back(Class(50, 20, ELiquidPipettingMode::OneToOne, ELiquidDispenseMode::Surface));
    // Adding classes may move the vector's storage, so the expected addresses are taken afresh
    // after this.
    group.m_liquidClasses.push_back(Class(200, 30, ELiquidPipettingMode::OneToOne, ELiquidDispenseMode::Surface));
    // This overload looks at neither tip size nor volume: index 2 is returned because it comes
    // before index 3, though their tip sizes differ.
    EXPECT_EQ(group.FindLiquidClass(ELiquidPipettingMode::OneToOne, ELiquidDispenseMode::Surface),
              &group.m_liquidClasses[2]);
    EXPECT_EQ(group.FindLiquidClass(ELiquidPipettingMode::Mix, ELiquidDispenseMode::Surface), nullptr);
}

TEST_F(LiquidClasses, ThePressureTableMustRiseAndReachTheMaximalVolume)
{
    struct SCase
    {
        std::vector<double> volumes;
        const char* message; // null: the table passes
    };
    const char* kOrder = "MinPDifferenceTable is not ordered ascending by MaxAspVolume => Validation not ok";
    const char* kMaximum =
        "MinPDifferenceTable does not define a MaxAspVolume for the maximal allowed tip volume => Validation not ok";
    // Each volume must exceed the one before by more than a tenth, the first one being measured
    // from 0: 0.1 fails and 0.2 passes, and 50.05 after 50.0 is too close. The last must reach the
    // class's maximum of 200 within a tenth: 199.95 passes, 199.8 does not, and 250 may go beyond.
    // The tables with a wrong order still end at 200, so the order is their only error.
    const SCase cases[] = {
        {{}, "MinPDifferenceTable is empty => Validation not ok"},
        {{0.1, 200.0}, kOrder},
        {{0.2, 200.0}, nullptr},
        {{50.0, 50.05, 200.0}, kOrder},
        {{50.0, 40.0, 200.0}, kOrder},
        {{50.0, 199.95}, nullptr},
        {{50.0, 199.8}, kMaximum},
        {{50.0, 250.0}, nullptr},
    };
    const CLiquidClass liquidClass = Class(200, 200);
    for (const SCase& test : cases) {
        CTraceCapture traces;
        std::vector<CMinPDifferenceEntry> table;
        // The pressure difference stays at 5 because only the volumes are varied here.
        for (double volume : test.volumes)
            table.emplace_back(volume, 5);
        EXPECT_EQ(liquidClass.CheckMinPDifferenceTable(table), test.message == nullptr) << test.volumes.size();
        if (test.message) {
            EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                        QStringLiteral("LiquidClass|%1").arg(QLatin1String(test.message))))
                << test.message;
        }
    }
}

TEST_F(LiquidClasses, AClassIsReadWithItsPressureTableChecked)
{
    // Two rising entries ending at 200: enough for a class with a maximal volume of 200, too short
    // for the one of 300 further down.
    const QString table = Obj(
        QStringLiteral("MinPDifferenceTable"), QStringLiteral("MinPDifferenceTable"),
        Obj(QStringLiteral("MinPDifferenceEntry"), QStringLiteral("MinPDifferenceEntry"),
            Dbl(QStringLiteral("MaxAspVolume"), 100.0) + Int(QStringLiteral("MinPDifference"), 3))
            + Obj(QStringLiteral("MinPDifferenceEntry"), QStringLiteral("MinPDifferenceEntry"),
                  Dbl(QStringLiteral("MaxAspVolume"), 200.0) + Int(QStringLiteral("MinPDifference"), 4)));
    const QString monitoring = Obj(QStringLiteral("PMonitoringParameters"), QStringLiteral("PMonitoringParameters"),
                                   table + Int(QStringLiteral("MaxPDerivative"), 6)
                                       + Int(QStringLiteral("ClotDetectionP"), 7));
    CLiquidClass liquidClass;
    ASSERT_TRUE(
        Read(ClassDocument(UInt(QStringLiteral("TipSize"), 200) + Dbl(QStringLiteral("MaxVolume"), 200.0) + monitoring),
             "LiquidClass", liquidClass));
    EXPECT_TRUE(liquidClass.HasPMonitoring());
    EXPECT_EQ(liquidClass.GetClotDetectionP(), 7);
    // Both entries must arrive, since repeated elements of the same name are collected into the
    // table.
    ASSERT_EQ(liquidClass.m_pMonitoringParameters.m_minPDifferenceTable.size(), 2u);

    // A table that does not reach the maximal volume fails the class.
    CLiquidClass larger;
    EXPECT_FALSE(Read(ClassDocument(Dbl(QStringLiteral("MaxVolume"), 300.0) + monitoring), "LiquidClass", larger));

    // Without pressure monitoring there is no check, and nothing is written.
    CLiquidClass plain;
    ASSERT_TRUE(Read(ClassDocument(Dbl(QStringLiteral("MaxVolume"), 300.0)), "LiquidClass", plain));
    EXPECT_FALSE(plain.HasPMonitoring());
    EXPECT_FALSE(ChildNames(Write(plain, "LiquidClass")).contains(QStringLiteral("PMonitoringParameters")));

    // Read with it, a class writes it back even when its values are 0.
    CLiquidClass zero;
    // The document gives neither a maximal volume nor the two pressure values. The single entry of
    // 1.0 is enough to pass the check against the volume a new class starts with.
    ASSERT_TRUE(
        Read(ClassDocument(Obj(QStringLiteral("PMonitoringParameters"), QStringLiteral("PMonitoringParameters"),
                               Obj(QStringLiteral("MinPDifferenceTable"), QStringLiteral("MinPDifferenceTable"),
                                   Obj(QStringLiteral("MinPDifferenceEntry"), QStringLiteral("MinPDifferenceEntry"),
                                       Dbl(QStringLiteral("MaxAspVolume"), 1.0))))),
             "LiquidClass", zero));
    const QString text = Write(zero, "LiquidClass");
    // The two values missing from the document are written too. What counts is that the element
    // was read, not whether its values differ from 0.
    EXPECT_EQ(ChildNames(text, {QStringLiteral("PMonitoringParameters")}),
              (QStringList{QStringLiteral("MinPDifferenceTable"), QStringLiteral("MaxPDerivative"),
                           QStringLiteral("ClotDetectionP")}));
}

TEST_F(LiquidClasses, ItemsAreCheckedAsTheyAreRead)
{
    struct SCase
    {
        QString children;
        bool loads;
    };
    // Letter case is treated differently by item: the pipetting mode accepts MIX, but the dispense
    // mode refuses surface and the acceleration refuses rapidly. Tip sizes are limited to known
    // ones, so 100 fails, and versions must lie between 1 and the current 3.
    const SCase cases[] = {
        {UInt(QStringLiteral("TipSize"), 100), false},
        {UInt(QStringLiteral("TipSize"), 1500), true},
        {Str(QStringLiteral("PipettingMode"), QStringLiteral("MIX")), true},
        {Str(QStringLiteral("DispenseMode"), QStringLiteral("surface")), false},
        {Str(QStringLiteral("XYSpeed"), QStringLiteral("Fast")), true},
        {Str(QStringLiteral("ZAcceleration"), QStringLiteral("rapidly")), false},
        {Int(QStringLiteral("LiquidClassVersion"), 4), false},
        {Int(QStringLiteral("LiquidClassVersion"), 0), false},
        {Int(QStringLiteral("LiquidClassVersion"), 1), true},
        // A whole-number volume is never negative.
        {Dbl(QStringLiteral("MaxVolume"), -5.0), false},
        {Dbl(QStringLiteral("BlowOutVolume"), -0.5), false},
    };
    for (const SCase& test : cases) {
        // A new class for each case, so a refused read cannot influence the next one.
        CLiquidClass liquidClass;
        EXPECT_EQ(Read(ClassDocument(test.children), "LiquidClass", liquidClass), test.loads)
            << qPrintable(test.children);
    }
    CLiquidClass mixed;
    ASSERT_TRUE(Read(ClassDocument(Str(QStringLiteral("PipettingMode"), QStringLiteral("MIX"))), "LiquidClass", mixed));
    EXPECT_EQ(mixed.GetPipettingMode(), ELiquidPipettingMode::Mix);
    CLiquidClass negative;
    // Set beforehand to show that the refused -5 does not overwrite the member: it must still be
    // 80 after the failed read.
    negative.m_dMaxVolume = 80.0;
    CTraceCapture traces;
    EXPECT_FALSE(Read(ClassDocument(Dbl(QStringLiteral("MaxVolume"), -5.0)), "LiquidClass", negative));
    EXPECT_DOUBLE_EQ(negative.m_dMaxVolume, 80.0);
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("Loading node MaxVolume=-5 refused: a volume cannot be negative")));
}

TEST_F(LiquidClasses, VersionRefusalsNameTheRecord)
{
    struct SCase
    {
        QString document;
        const char* root;
        // The tracer's name, a bar and the message. The wording differs between records, for
        // instance in the colon after version, and the list traces under BioScript, so each text
        // has to match its own record exactly.
        const char* trace;
    };
    // The current versions are 3 for a class and 2 for a group, a list and a correction point; one
    // more than that is refused. Version 0 falls below the lowest loadable version, 1, which is
    // tested for the class and the list.
    const SCase cases[] = {
        {ClassDocument(Int(QStringLiteral("LiquidClassVersion"), 4)), "LiquidClass",
         "LiquidGroup.LiquidClass|Try to load LiquidClass version 4, while sw has version: 3"},
        {ClassDocument(Int(QStringLiteral("LiquidClassVersion"), 0)), "LiquidClass",
         "LiquidGroup.LiquidClass|Try to load LiquidClass version 0, while lowest loadable version is: 1"},
        {Document(QStringLiteral("LiquidGroup"), QStringLiteral("LiquidGroup"),
                  Int(QStringLiteral("LiquidGroupVersion"), 3)),
         "LiquidGroup", "LiquidGroup|Try to load LiquidGroup version 3, while sw has version 2"},
        {Document(QStringLiteral("LiquidGroupList"), QStringLiteral("LiquidGroupList"),
                  Int(QStringLiteral("LiquidGroupListVersion"), 3)),
         "LiquidGroupList", "BioScript|Try to load LiquidGroupList version 3, while sw has version: 2"},
        {Document(QStringLiteral("LiquidGroupList"), QStringLiteral("LiquidGroupList"),
                  Int(QStringLiteral("LiquidGroupListVersion"), 0)),
         "LiquidGroupList", "BioScript|Try to load LiquidGroupList version 0, while lowest loadable version is: 1"},
        {Document(QStringLiteral("CorrectionPoint"), QStringLiteral("CorrectionPoint"),
                  Int(QStringLiteral("CorrectionPointVersion"), 3)),
         "CorrectionPoint",
         "LiquidGroup.CorrectionPoint|Try to load CorrectionPoint version 3, while sw has version 2"},
    };
    for (const SCase& test : cases) {
        CTraceCapture traces;
        CLiquidGroupList list;
        CLiquidGroup group;
        CLiquidClass liquidClass;
        CCorrectionPoint point;
        // All four records are read through their common base, chosen by the root name. The class
        // is the default, so a case with a new root needs its own branch below.
        ISerializedClass* object = &liquidClass;
        if (std::strcmp(test.root, "LiquidGroup") == 0)
            object = &group;
        else if (std::strcmp(test.root, "LiquidGroupList") == 0)
            object = &list;
        else if (std::strcmp(test.root, "CorrectionPoint") == 0)
            object = &point;
        EXPECT_FALSE(Read(test.document, test.root, *object)) << test.trace;
        EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QLatin1String(test.trace))) << test.trace;
    }
    CLiquidGroupList list;
    // Index 3 is the list document with version 3, so inserting a case before it would change what
    // is tested. After the refusal the list must also report itself as invalid.
    EXPECT_FALSE(Read(cases[3].document, "LiquidGroupList", list));
    EXPECT_FALSE(list.IsValid());
}

TEST_F(LiquidClasses, AClassIsWrittenWithWholeVolumesAndTheCurrentVersion)
{
    CLiquidClass liquidClass = Class(50, 12.5, ELiquidPipettingMode::NToOne, ELiquidDispenseMode::Surface);
    // An old version on purpose: writing has to replace it by the current 3, because the document
    // is written in the current form.
    liquidClass.m_nLiquidClassVersion = 1;
    liquidClass.m_dBlowOutVolume = 2.5;
    liquidClass.m_eXYAcceleration = EMoveAcceleration::Rapidly;
    liquidClass.m_correctionPoints = {Point(1, 10.0, 10.4), Point(2, 20.0, 20.6)};
    const QString text = Write(liquidClass, "LiquidClass");
    QString type;
    // Halves go up, so 12.5 is written as 13 and the blow-out volume of 2.5 as 3; rounding to the
    // even neighbour would give 12 and 2.
    EXPECT_EQ(ElementText(text, {QStringLiteral("MaxVolume")}, &type), QStringLiteral("13"));
    EXPECT_EQ(type, QStringLiteral("UInt"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("BlowOutVolume")}), QStringLiteral("3"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("LiquidClassVersion")}), QStringLiteral("3"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("PipettingMode")}), QStringLiteral("n:1"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("XYAcceleration")}), QStringLiteral("Rapidly"));
    // The filter matches every name containing the text, so exactly two hits mean one element per
    // point, directly under the class and without an enclosing list element.
    EXPECT_EQ(ChildNames(text).filter(QStringLiteral("CorrectionPoint")).size(), 2);

    CLiquidClass read;
    ASSERT_TRUE(Read(text, "LiquidClass", read));
    EXPECT_DOUBLE_EQ(read.GetMaxVolume(), 13.0);
    ASSERT_EQ(read.m_correctionPoints.size(), 2u);
    // The rounding applies to correction points too: 20.6 was written as 21, so the fraction is
    // lost after one round trip.
    EXPECT_DOUBLE_EQ(read.m_correctionPoints[1].m_dCorrectedVolume, 21.0);
    EXPECT_EQ(read.GetTipSize(), 50u);

    // An invalid tip size is written as 0.
    CLiquidClass odd = Class(100, 10);
    EXPECT_EQ(ElementText(Write(odd, "LiquidClass"), {QStringLiteral("TipSize")}), QStringLiteral("0"));
}

TEST_F(LiquidClasses, ANegativeVolumeIsNeverWrittenAsAWrappedNumber)
{
    CTraceCapture traces;
    CLiquidClass liquidClass = Class(200, -5.0);
    // The fixture's m_io is used directly because this write is expected to fail, and its outcome
    // is then asked from LastWriteOk.
    const QString text = m_io.Write(&liquidClass, "LiquidClass");
    EXPECT_FALSE(m_io.LastWriteOk());
    // This is what -5 becomes when it wraps into 32 unsigned bits: 4294967296 - 5. The item is
    // left out instead, while the call still returns the rest of the text.
    EXPECT_FALSE(text.contains(QStringLiteral("4294967291")));
    EXPECT_FALSE(ChildNames(text).contains(QStringLiteral("MaxVolume")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Writing node MaxVolume=-5 refused")));

    // Only the target volume is negative; one such value is enough to fail the write of a point.
    CCorrectionPoint point = Point(1, -1.0, 2.0);
    m_io.Write(&point, "CorrectionPoint");
    EXPECT_FALSE(m_io.LastWriteOk());
}

TEST_F(LiquidClasses, GroupsCompareClassesFoundByVolumeAndPointsByIdd)
{
    CLiquidGroup first;
    first.m_strLiquidGroupName = QStringLiteral("Serum");
    first.m_liquidClasses = {Class(200, 100), Class(200, 200), Class(50, 50)};
    first.m_liquidClasses[0].m_correctionPoints = {Point(1, 10, 11), Point(2, 20, 21)};
    CLiquidGroup second = first;
    // Moves the class of 100 from index 0 to index 2. The next line therefore reaches its two
    // points through index 2 and must come after this swap.
    std::swap(second.m_liquidClasses[0], second.m_liquidClasses[2]);
    std::swap(second.m_liquidClasses[2].m_correctionPoints[0], second.m_liquidClasses[2].m_correctionPoints[1]);
    EXPECT_TRUE(first == second);

    struct SCase
    {
        double blowOut;
        bool equal;
    };
    // Classes that were matched may differ slightly in a volume: 0.05 more blow-out still counts
    // as equal, 0.2 does not.
    for (const SCase test : {SCase{0.05, true}, SCase{0.2, false}}) {
        CLiquidGroup changed = first;
        changed.m_liquidClasses[1].m_dBlowOutVolume += test.blowOut;
        EXPECT_EQ(first == changed, test.equal) << test.blowOut;
    }
    CLiquidGroup renamed = first;
    // Unlike volumes, names are compared exactly, letter case included.
    renamed.m_strLiquidGroupName = QStringLiteral("serum");
    EXPECT_FALSE(first == renamed);
    CLiquidGroup invalid = first;
    invalid.m_bValid = false;
    EXPECT_TRUE(first == invalid); // the valid flag takes no part
}

TEST_F(LiquidClasses, AListReadsBackItsGroupsInOrder)
{
    CLiquidGroupList list;
    CLiquidGroup serum;
    serum.m_strLiquidGroupName = QStringLiteral("Serum");
    // Whole volumes on purpose: the rounding done while writing leaves them unchanged, so the
    // groups can be compared for equality afterwards.
    serum.m_liquidClasses = {Class(200, 100), Class(1500, 1000, ELiquidPipettingMode::OneToN)};
    CLiquidGroup blood = serum;
    blood.m_strLiquidGroupName = QStringLiteral("Blood");
    list.m_liquidGroups = {serum, blood};
    const QString text = Write(list, "LiquidGroupList");
    // The version comes first, followed by one LiquidGroup element per group without an enclosing
    // element.
    EXPECT_EQ(ChildNames(text), (QStringList{QStringLiteral("LiquidGroupListVersion"), QStringLiteral("LiquidGroup"),
                                             QStringLiteral("LiquidGroup")}));
    CLiquidGroupList read;
    ASSERT_TRUE(Read(text, "LiquidGroupList", read));
    ASSERT_EQ(read.m_liquidGroups.size(), 2u);
    EXPECT_TRUE(read.m_liquidGroups[0] == serum);
    EXPECT_TRUE(read.m_liquidGroups[1] == blood);
}

TEST_F(LiquidClasses, AssigningAListCopiesTheVersionInTheEditorsBuildOnly)
{
    CLiquidGroupList source;
    source.m_nLiquidGroupListVersion = 1;
    source.m_liquidGroups.resize(1);
    CLiquidGroupList target;
    // Has to be a statement of its own: initializing target from source in its declaration would
    // call the copy constructor, which takes over the version in both builds, as the last check
    // shows.
    target = source;
    EXPECT_EQ(target.m_liquidGroups.size(), 1u);
    // In the calculator's build the target keeps its own 2, the version a new list starts with,
    // although the groups are replaced.
    EXPECT_EQ(target.m_nLiquidGroupListVersion, kEditorBuild ? 1 : 2);
    const CLiquidGroupList copy(source);
    EXPECT_EQ(copy.m_nLiquidGroupListVersion, 1);
}

#if SCRIPTMODEL_EDITOR_BUILD
TEST_F(LiquidClasses, TheEditorFindsAGroupByItsExactName)
{
    CTraceCapture traces;
    CLiquidGroupList list;
    list.m_liquidGroups.resize(2);
    list.m_liquidGroups[1].m_strLiquidGroupName = QStringLiteral("Serum");
    // The result is the address of the group inside the list, so it must not be used after the
    // list is cleared or resized.
    EXPECT_EQ(list.FindLiquidGroup(QStringLiteral("Serum")), &list.m_liquidGroups[1]);
    EXPECT_EQ(list.FindLiquidGroup(QString()), nullptr);
    EXPECT_TRUE(traces.Contains(QStringLiteral("WARN"),
                                QStringLiteral("Find liquid group failed because given liquid group name is empty")));
    // A name differing only in letter case is not found. This is traced as an error, whereas
    // asking with an empty name gives just a warning.
    EXPECT_EQ(list.FindLiquidGroup(QStringLiteral("serum")), nullptr);
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Cannot find LiquidGroup serum in liquid group list")));
    list.Clear();
    EXPECT_TRUE(list.m_liquidGroups.empty());
}
#endif
} // namespace LiquidClassesTests
