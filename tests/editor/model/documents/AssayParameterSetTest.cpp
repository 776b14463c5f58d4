/*
 * These tests write assay parameter sets to XML through CDocumentFiles, check the exact text, read
 * the files back and compare the result with the set that was written. FullSet supplies a set with
 * distinct values, and ExpectEqualSets does the comparison for both round-trip tests. Hand-written
 * XML covers input that the writer does not produce, such as old dye lists, unknown elements and
 * unreadable values. The plain tests after those work in memory on copying, list editing,
 * concentrations, tolerances and positions, and the last one returns to files to read a selection
 * list as a document of its own.
 */
#include "DocumentFiles.h"
#include "editor/model/aps/CAssayParameterSet.h"
#include "editor/model/common/DefinitionCodes.h"

#include <gtest/gtest.h>

namespace AssayParameterSetTests
{
// Positions are appended in the order of the braces, and pattern equality is checked against
// patterns built here, so the order given is part of what the tests compare.
CAssayPositionPattern PatternOf(std::initializer_list<CAssayPosition> positions)
{
    CAssayPositionPattern pattern;
    for (const CAssayPosition& position : positions)
        pattern.AppendPosition(position);
    return pattern;
}

// A set with every element filled, history included.
CAssayParameterSet FullSet(bool customPattern)
{
    CAssayParameterSet set;
    set.SetAssayParameterSetName(QStringLiteral("HIV Quant"));
    set.SetGUICategory(QStringLiteral("Virology"));
    set.SetAssayDefinitionName(QStringLiteral("HIV AD"));
    set.SetReadOnly(false);
    set.SetUID(QStringLiteral("uid-7"));
    set.SetAuthentic(true);
    set.SetAuthor(QStringLiteral("mk"));
    set.SetComment(QStringLiteral("two\nlines & <marks>"));
    set.SetChangeDate(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    set.SetVersion(QStringLiteral("3"));
    set.SetAssayControlSetName(QStringLiteral("ACS HIV"));
    set.SetOutputFormat(QStringLiteral("96 PCR"));
    set.SetCyclerFileFormat(QStringLiteral("Cycler A"));
    // The seven replicate counts run from 2 to 8 without a repeat, so a writer or reader that
    // swaps two of them produces a visible difference.
    set.SetPosECReplicateCount(2);
    set.SetNegECReplicateCount(3);
    set.SetACReplicateCount(4);
    set.SetNTCReplicateCountWithIC(5);
    set.SetNTCReplicateCountWithoutIC(6);
    set.SetSampleReplicateCount(7);
    set.SetStandardReplicateCount(8);
    set.SetSamplesContainIC(true);
    set.SetUseReadyToUseMasterMix(true);
    set.SetDistributeNTCWithoutICToAllOutputPlates(true);
    // Both standards have the same name but differ in concentration and flag. Inside a set both
    // must survive the round trip, unlike a selection list read as its own document, which refuses
    // a repeated name.
    set.AddQuantificationStandard(CQuantificationStandard(QStringLiteral("QS1"), 1000.5, false));
    set.AddQuantificationStandard(CQuantificationStandard(QStringLiteral("QS1"), 10.0, true)); // kept twice
    // Position -1 appends, as the list editing test further down shows.
    set.InsertAssayControl(CAssayControl(QStringLiteral("PC"), 1.25, true), -1);
    CAdditionalAssayControl extra(QStringLiteral("XC"), 0.5, false);
    extra.SetUnit(QStringLiteral("cp/ml"));
    set.AddAdditionalAssayControl(extra);
    set.SetPanels({QStringLiteral("Panel A"), QStringLiteral("Panel B")});
    CStandardsSeriesInfo series;
    series.SetDilutionFactor(10.0);
    series.SetInitialConcentration(1e6);
    // The count must be above zero for the series to reach the file: the legacy test has a series
    // with 0 standards, and that one is not written again.
    series.SetNumberOfStandards(4);
    series.SetDistributeToAllOutputPlates(true);
    set.SetStandardsSeriesInfo(series);
    CNormalizationParameters normalization;
    normalization.SetNormalizationDefinitionName(QStringLiteral("ND 1"));
    normalization.SetNormalizationRackType(QStringLiteral("Rack 24"));
    normalization.SetTargetConcentration(2.5);
    normalization.SetMinimumConcentration(0.125);
    normalization.SetMaximumConcentration(1e9);
    set.SetNormalizationParameters(normalization);
    // GetDyeList hands out the set's own list, so the dyes are added in place and need no setter
    // call afterwards.
    set.GetDyeList().AddDye(CDye(QStringLiteral("FAM")));
    set.GetDyeList().AddDye(CDye(QStringLiteral("VIC")));
    // A custom pattern changes what is written: the counts that the pattern itself gives are left
    // out of the file, so the two variants of this set need different expectations.
    if (customPattern) {
        CPatternParameters pattern;
        // Each of the four parts starts with a different liquid name. The pattern test relies on
        // this to recognise the parts by their first position.
        pattern.InitialPattern() = PatternOf({{QStringLiteral("QS1"), CAssayPosition::TYPE_STANDARD}});
        pattern.FinalPattern() = PatternOf({{QStringLiteral("NTC"), CAssayPosition::TYPE_NTC_WITH_IC}});
        pattern.BeforeEluatePattern() = PatternOf({{QStringLiteral("PC"), CAssayPosition::TYPE_ASSAY_CONTROL}});
        // The second position has no name and only a type, so the round trip also covers a
        // position with an empty liquid name.
        pattern.AfterEluatePattern() = PatternOf({{QStringLiteral("NTC2"), CAssayPosition::TYPE_NTC_WITHOUT_IC},
                                                  {QString(), CAssayPosition::TYPE_RESERVED}});
        pattern.SetEluatePatternSize(3);
        set.SetPatternParameters(pattern);
    }
    return set;
}

// The using declaration makes History public, so tests can append entries directly. Assigning a
// plain CAssayParameterSet to this type needs a cast to the base reference, because the derived
// class's own assignment hides the one of the base.
class TestableSet : public CAssayParameterSet
{
public:
    using CAssayParameterSet::History;
};

// Fixture for the tests that need files. GoogleTest builds a new fixture object for each test, so
// settings such as UseSignatures do not carry over from one test to the next.
class AssayParameterSetFile : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test goes on without usable
    // files.
    void SetUp() override { ASSERT_TRUE(m_files.IsReady()); }

    // The children are raw XML placed under an AssayParameterSet root. They bypass the set's own
    // writer, which lets a test supply old, unknown or malformed elements.
    void WriteDocument(const QString& name, const QByteArray& children)
    {
        m_files.WriteDocument(name, "AssayParameterSet", children);
    }

    CDocumentFiles m_files;
};

// Compares with EXPECT, so one run reports every difference. The AC, NTC and standard replicate
// counts and the NTC distribution flag are not compared, because a set with a custom pattern does
// not write them and they cannot come back. Callers check them where they apply.
void ExpectEqualSets(const CAssayParameterSet& read, const CAssayParameterSet& written)
{
    EXPECT_EQ(read.GetAssayParameterSetName(), written.GetAssayParameterSetName());
    EXPECT_EQ(read.GetGUICategory(), written.GetGUICategory());
    EXPECT_EQ(read.GetAssayDefinitionName(), written.GetAssayDefinitionName());
    EXPECT_EQ(read.IsReadOnly(), written.IsReadOnly());
    EXPECT_EQ(read.GetUID(), written.GetUID());
    EXPECT_EQ(read.IsAuthentic(), written.IsAuthentic());
    EXPECT_EQ(read.GetAuthor(), written.GetAuthor());
    EXPECT_EQ(read.GetComment(), written.GetComment());
    EXPECT_EQ(read.GetChangeDate(), written.GetChangeDate());
    EXPECT_EQ(read.GetVersion(), written.GetVersion());
    EXPECT_EQ(read.GetAssayControlSetName(), written.GetAssayControlSetName());
    EXPECT_EQ(read.GetOutputFormat(), written.GetOutputFormat());
    EXPECT_EQ(read.GetCyclerFileFormat(), written.GetCyclerFileFormat());
    EXPECT_EQ(read.GetPosECReplicateCount(), written.GetPosECReplicateCount());
    EXPECT_EQ(read.GetNegECReplicateCount(), written.GetNegECReplicateCount());
    EXPECT_EQ(read.GetSampleReplicateCount(), written.GetSampleReplicateCount());
    EXPECT_EQ(read.GetSamplesContainIC(), written.GetSamplesContainIC());
    EXPECT_EQ(read.GetUseReadyToUseMasterMix(), written.GetUseReadyToUseMasterMix());
    EXPECT_EQ(read.GetSelectedQuantificationStandards().Entries(),
              written.GetSelectedQuantificationStandards().Entries());
    EXPECT_EQ(read.GetSelectedAssayControls().Entries(), written.GetSelectedAssayControls().Entries());
    EXPECT_EQ(read.GetAdditionalAssayControls().Entries(), written.GetAdditionalAssayControls().Entries());
    EXPECT_EQ(read.GetPanels(), written.GetPanels());
    EXPECT_EQ(read.GetStandardsSeriesInfo(), written.GetStandardsSeriesInfo());
    EXPECT_EQ(read.GetNormalizationParameters(), written.GetNormalizationParameters());
    // Only the number of dyes is compared here; the legacy test checks dye names and their order.
    EXPECT_EQ(read.GetDyeList().GetDyes().size(), written.GetDyeList().GetDyes().size());
    EXPECT_EQ(read.GetPatternParameters(), written.GetPatternParameters());
    EXPECT_EQ(read.GetHistoryItems(), written.GetHistoryItems());
}

// Round trip without a custom pattern, so the replicate counts are in the file. It also fixes the
// order of the elements, which the comparison of two sets could not show.
TEST_F(AssayParameterSetFile, ASetWithEveryElementRoundTripsSigned)
{
    TestableSet written;
    // The assignment goes through the base class and leaves the target's history alone, so the
    // entries appended below are the whole history that is written.
    static_cast<CAssayParameterSet&>(written) = FullSet(false);
    for (int version = 1; version <= 5; ++version) {
        CHistoryItem entry;
        // The versions run from 1 to 5, which is why GetLastHistoryVersion must return 5 after
        // reading.
        entry.SetVersion(version);
        entry.SetComment(QStringLiteral("rev %1").arg(version));
        written.History().append(entry);
    }
    // Must come before the write. The same object does the reading, so both directions run with
    // signatures on.
    m_files.UseSignatures(true);
    ASSERT_TRUE(m_files.Write(QStringLiteral("aps.xml"), "AssayParameterSet", &written));
    // Lint reports problems as text, so an empty string is the good result. Comparing strings puts
    // its message into the test output on failure.
    EXPECT_EQ(m_files.Lint(QStringLiteral("aps.xml")), QString());
    const QByteArray content = m_files.Content(QStringLiteral("aps.xml"));
    // The blank after the name limits the match to start tags with attributes, so closing tags are
    // not counted.
    EXPECT_EQ(content.count("<HistoryItem "), 5);
    // The text is compared octet by octet, including the indentation of one blank per level and
    // the blank before the equals sign in "Class =". A change to the writer's layout fails here
    // even if the file still loads.
    EXPECT_TRUE(content.contains(" <Panels Type=\"Object\" Class =\"Panels\">\n"
                                 "  <Panel Type=\"String\">Panel A</Panel>\n"));
    EXPECT_TRUE(content.contains("<StandardsSeriesInfo Type=\"Object\" Class =\"StandardsSeriesInfo\">"));
    EXPECT_TRUE(content.contains("<ACReplicateCount Type=\"UInt\">4</ACReplicateCount>"));
    // Without a custom pattern there is no PatternParameters element. Dyes is the old
    // comma-separated form; the writer uses DyeList instead, and the blank in the search text
    // keeps the two apart.
    EXPECT_FALSE(content.contains("<PatternParameters"));
    EXPECT_FALSE(content.contains("<Dyes "));

    CAssayParameterSet read;
    CProcEvent event;
    ASSERT_TRUE(m_files.Read(QStringLiteral("aps.xml"), "AssayParameterSet", &read, event));
    ExpectEqualSets(read, written);
    // These are the values that ExpectEqualSets leaves out, compared with the literals from
    // FullSet.
    EXPECT_EQ(read.GetACReplicateCount(), 4u);
    EXPECT_EQ(read.GetNTCReplicateCountWithIC(), 5u);
    EXPECT_EQ(read.GetNTCReplicateCountWithoutIC(), 6u);
    EXPECT_EQ(read.GetStandardReplicateCount(), 8u);
    EXPECT_TRUE(read.GetDistributeNTCWithoutICToAllOutputPlates());
    EXPECT_TRUE(read.IsStandardsSeriesPresent());
    EXPECT_EQ(read.GetHistoryItems().size(), 5);
    EXPECT_EQ(read.GetLastHistoryVersion(), 5);

    // Element order of the file.
    const QList<QByteArray> order = {"AssayParameterSetVersion",
                                     "AssayParameterSetName",
                                     "GUICategory",
                                     "AssayDefinitionName",
                                     "ReadOnly",
                                     "UID",
                                     "Authentic",
                                     "Author",
                                     "Comment",
                                     "ChangeDate",
                                     "Version",
                                     "AssayControlSetName",
                                     "OutputFormat",
                                     "CyclerFileFormat",
                                     "PosECReplicateCount",
                                     "NegECReplicateCount",
                                     "ACReplicateCount",
                                     "NTCReplicateCountWithIC",
                                     "NTCReplicateCountWithoutIC",
                                     "DistributeNTCWithoutICToAllOutputPlates",
                                     "SampleReplicateCount",
                                     "StandardReplicateCount",
                                     "SamplesContainIC",
                                     "UseReadyToUseMasterMix",
                                     "StandardsSeriesInfo",
                                     "SelectedQuantificationStandardsList",
                                     "SelectedAssayControlsList",
                                     "AdditionalAssayControlsList",
                                     "Panels",
                                     "NormalizationParameters",
                                     "DyeList",
                                     "HistoryItem"};
    // Each search starts where the previous element was found, so an element that stands too early
    // is not found. The line break and single blank in front restrict matches to direct children
    // of the root; the Version inside a HistoryItem is indented deeper and does not count. The
    // first miss fails the check: with at = 0, a result of -1 is not greater than -1.
    qsizetype at = 0;
    for (const QByteArray& element : order) {
        const qsizetype found = content.indexOf("\n <" + element + " ", at);
        EXPECT_GT(found, at - 1) << element.constData();
        at = found;
    }
}

TEST_F(AssayParameterSetFile, ACustomPatternLeavesOutTheCountsItGivesAndRoundTrips)
{
    const CAssayParameterSet written = FullSet(true);
    // The file is written from a copy, so the comparison below uses a const set that the write
    // cannot have touched.
    CAssayParameterSet copy = written;
    ASSERT_TRUE(m_files.Write(QStringLiteral("pattern.xml"), "AssayParameterSet", &copy));
    EXPECT_EQ(m_files.Lint(QStringLiteral("pattern.xml")), QString());
    const QByteArray content = m_files.Content(QStringLiteral("pattern.xml"));
    // The search texts have no blank at the end, so they match however the tag continues.
    // "<NTCReplicateCountWithIC" still does not match the WithoutIC element, since the names part
    // after "With".
    for (const char* omitted : {"<ACReplicateCount", "<NTCReplicateCountWithIC", "<NTCReplicateCountWithoutIC",
                                "<DistributeNTCWithoutICToAllOutputPlates", "<StandardReplicateCount"})
        EXPECT_FALSE(content.contains(omitted)) << omitted;
    // The parts are stored in the order of the plate layout, initial, before, after, final, and
    // not in the order in which FullSet assigns them. A missing part gives -1 and breaks the chain
    // of comparisons.
    const qsizetype initial = content.indexOf("<InitialPattern ");
    const qsizetype before = content.indexOf("<BeforeEluatePattern ");
    const qsizetype after = content.indexOf("<AfterEluatePattern ");
    const qsizetype final = content.indexOf("<FinalPattern ");
    EXPECT_TRUE(initial > 0 && initial < before && before < after && after < final);
    EXPECT_TRUE(content.contains("<AssayPositionType Type=\"String\">NTC(MM+IC)</AssayPositionType>"));

    CAssayParameterSet read;
    ASSERT_TRUE(m_files.Read(QStringLiteral("pattern.xml"), "AssayParameterSet", &read));
    ExpectEqualSets(read, written);
    // An element that is absent from the file leaves the value of a fresh set in place, so the 4
    // that FullSet set is not restored.
    EXPECT_EQ(read.GetACReplicateCount(), CAssayParameterSet::COUNT_NOT_SET);
    // Initial, before the eluate block, after it, final.
    const QList<CAssayPositionPattern> patterns = read.GetPatterns();
    ASSERT_EQ(patterns.size(), 4);
    // Collects the first liquid name of each pattern. Calling front() needs at least one position
    // in every pattern, which FullSet provides.
    QStringList firsts;
    for (const CAssayPositionPattern& pattern : patterns)
        firsts << pattern.GetPositions().front().GetLiquidName();
    EXPECT_EQ(firsts, QStringList({"QS1", "PC", "NTC2", "NTC"}));
    // Index 2 is the part after the eluates, with NTC2 and the unnamed reserved position.
    EXPECT_EQ(patterns[2].GetPositions().size(), 2);
}

// Shows what a set holds before anything is assigned. Counts and lists are written even when unset
// or empty, while the series, pattern and history elements are left out.
TEST_F(AssayParameterSetFile, ANewSetWritesTheUnsetCountsAndEmptyLists)
{
    CAssayParameterSet set;
    ASSERT_TRUE(m_files.Write(QStringLiteral("new.xml"), "AssayParameterSet", &set));
    const QByteArray content = m_files.Content(QStringLiteral("new.xml"));
    // 4294967295 is the largest 32-bit unsigned value and is how an unset count appears in the
    // file. Three counts start that way; the NTC count without IC starts at 0 instead, as the next
    // check shows.
    EXPECT_EQ(content.count(">4294967295<"), 3);
    EXPECT_TRUE(content.contains("<NTCReplicateCountWithoutIC Type=\"UInt\">0</NTCReplicateCountWithoutIC>"));
    EXPECT_TRUE(content.contains("<AssayParameterSetVersion Type=\"Int\">1</AssayParameterSetVersion>"));
    EXPECT_TRUE(content.contains("<Version Type=\"String\">0</Version>"));
    // An empty list still gets its start and end tags, on separate lines with nothing between
    // them.
    EXPECT_TRUE(content.contains(" <SelectedAssayControlsList Type=\"Object\" Class =\"SelectedAssayControlsList\">\n"
                                 " </SelectedAssayControlsList>\n"));
    EXPECT_FALSE(content.contains("<StandardsSeriesInfo"));
    EXPECT_FALSE(content.contains("<PatternParameters"));
    EXPECT_FALSE(content.contains("<HistoryItem"));
    EXPECT_EQ(m_files.Lint(QStringLiteral("new.xml")), QString());
}

// Reads an old file once and writes it again. The unknown element must not make the load fail, and
// both forms of the dye list must end up in the same list.
TEST_F(AssayParameterSetFile, LegacyDyesVersionsSeriesFlagAndUnknownElements)
{
    WriteDocument(QStringLiteral("old.xml"),
                  " <AssayParameterSetVersion Type=\"Int\">7</AssayParameterSetVersion>\n"
                  " <StandardsSeriesInfo Type=\"Object\" Class =\"StandardsSeriesInfo\">\n"
                  "  <NumberOfStandards Type=\"UInt\">0</NumberOfStandards>\n"
                  " </StandardsSeriesInfo>\n"
                  " <AssayParameterSetName Type=\"String\">Old</AssayParameterSetName>\n"
                  " <Dyes Type=\"String\"> FAM ,, VIC </Dyes>\n"
                  " <FromANewerWriter Type=\"Int\">1</FromANewerWriter>\n"
                  " <DyeList Type=\"Object\" Class =\"DyeList\">\n"
                  "  <Dye Type=\"Object\" Class =\"Dye\">\n   <DyeName Type=\"String\">ROX</DyeName>\n  </Dye>\n"
                  " </DyeList>\n");
    CAssayParameterSet set;
    ASSERT_TRUE(m_files.Read(QStringLiteral("old.xml"), "AssayParameterSet", &set));
    // The version number from the file is kept and written back as 7 below; it is not reset to the
    // 1 of a new set.
    EXPECT_EQ(set.GetAssayParameterSetVersion(), 7);
    EXPECT_FALSE(set.IsStandardsSeriesPresent()); // the name came after the series
    // The old text " FAM ,, VIC " is split at the commas, each name is trimmed and the empty piece
    // is dropped, which gives two dyes. The DyeList element then adds ROX to them and does not
    // replace them, so there are three in file order.
    ASSERT_EQ(set.GetDyeList().GetDyes().size(), 3);
    EXPECT_EQ(set.GetDyeList().GetDyes()[0].GetName(), QStringLiteral("FAM"));
    EXPECT_EQ(set.GetDyeList().GetDyes()[1].GetName(), QStringLiteral("VIC"));
    EXPECT_EQ(set.GetDyeList().GetDyes()[2].GetName(), QStringLiteral("ROX"));

    ASSERT_TRUE(m_files.Write(QStringLiteral("rewritten.xml"), "AssayParameterSet", &set));
    const QByteArray content = m_files.Content(QStringLiteral("rewritten.xml"));
    EXPECT_TRUE(content.contains("<AssayParameterSetVersion Type=\"Int\">7</AssayParameterSetVersion>"));
    EXPECT_FALSE(content.contains("<Dyes "));
    // The blank after Dye keeps DyeList and DyeName out of the count. All three dyes are now
    // entries of the new form, including the two that came from the old text.
    EXPECT_EQ(content.count("<Dye "), 3);
    EXPECT_FALSE(content.contains("<StandardsSeriesInfo")); // no standards in the series
}

// One bad value must fail the whole load wherever it stands. The cases place it directly under the
// root, in a list entry, in a history entry and deep inside a pattern.
TEST_F(AssayParameterSetFile, AnUnreadableValueOrListEntryFailsTheLoad)
{
    struct SCase
    {
        const char* name;
        QByteArray children;
    };
    // The last case differs from the valid text "NTC(MM+IC)" only in its case, so position types
    // must be matched with regard to case.
    const QList<SCase> cases = {
        {"count", " <SampleReplicateCount Type=\"UInt\">many</SampleReplicateCount>\n"},
        {"standard",
         " <SelectedQuantificationStandardsList Type=\"Object\" Class =\"SelectedQuantificationStandardsList\">\n"
         "  <QuantificationStandard Type=\"Object\" Class =\"QuantificationStandard\">\n"
         "   <Concentration Type=\"Double\">high</Concentration>\n"
         "  </QuantificationStandard>\n"
         " </SelectedQuantificationStandardsList>\n"},
        {"history", " <HistoryItem Type=\"Object\" Class =\"HistoryItem\">\n"
                    "  <Version Type=\"Int\">v2</Version>\n </HistoryItem>\n"},
        {"position", " <PatternParameters Type=\"Object\" Class =\"PatternParameters\">\n"
                     "  <InitialPattern Type=\"Object\" Class =\"AssayPositionPattern\">\n"
                     "   <AssayPositions Type=\"Object\" Class =\"AssayPositions\">\n"
                     "    <AssayPosition Type=\"Object\" Class =\"AssayPosition\">\n"
                     "     <AssayPositionType Type=\"String\">ntc(mm+ic)</AssayPositionType>\n"
                     "    </AssayPosition>\n"
                     "   </AssayPositions>\n"
                     "  </InitialPattern>\n"
                     " </PatternParameters>\n"},
    };
    for (const SCase& c : cases) {
        WriteDocument(QStringLiteral("bad.xml"),
                      " <AssayParameterSetName Type=\"String\">Bad</AssayParameterSetName>\n" + c.children);
        // Set and event are new for each case, so a name or code left by an earlier case cannot
        // satisfy the checks.
        CAssayParameterSet set;
        CProcEvent event;
        EXPECT_FALSE(m_files.Read(QStringLiteral("bad.xml"), "AssayParameterSet", &set, event)) << c.name;
        EXPECT_NE(event.GetCode(), 0) << c.name;
        EXPECT_EQ(set.GetAssayParameterSetName(), QStringLiteral("Bad")) << c.name; // other elements are still read
    }
}

// Covers three rules of the set in memory: history does not travel with a copy, controls are
// inserted by position but removed by name, and the comment has a length limit.
TEST(AssayParameterSet, CopiesKeepTheirOwnHistoryAndListEditsFollowTheirPositions)
{
    TestableSet source;
    for (int version = 1; version <= 3; ++version)
        source.History().append(CHistoryItem());
    source.SetAssayParameterSetName(QStringLiteral("source"));
    TestableSet target;
    target.History().append(CHistoryItem());
    // The target has one history entry and the source three. After the assignment the target still
    // has its one entry, although the name has been taken over.
    static_cast<CAssayParameterSet&>(target) = source;
    EXPECT_EQ(target.GetHistoryItems().size(), 1);
    EXPECT_EQ(target.GetAssayParameterSetName(), QStringLiteral("source"));
    // A copy-constructed set has no history of its own to keep, so it starts with none and its
    // last history version is 0.
    const CAssayParameterSet copy(source);
    EXPECT_FALSE(copy.HasHistory());
    EXPECT_EQ(copy.GetLastHistoryVersion(), 0);

    CAssayParameterSet set;
    // Captures the set by reference, so each call shows the list as it is at that moment.
    auto names = [&] {
        QStringList list;
        for (const CAssayControl& control : set.GetSelectedAssayControls())
            list << control.GetName();
        return list.join(QLatin1Char(','));
    };
    // The list grows as a, then a,b, then a,c,b, then d,a,c,b and finally d,a,c,b,e. Position 1 is
    // beyond the end of the empty list and is accepted there.
    set.InsertAssayControl(CAssayControl(QStringLiteral("a"), 0, true), 1);  // empty list: just added
    set.InsertAssayControl(CAssayControl(QStringLiteral("b"), 0, true), 1);  // one entry: appended
    set.InsertAssayControl(CAssayControl(QStringLiteral("c"), 0, true), 1);  // second entry
    set.InsertAssayControl(CAssayControl(QStringLiteral("d"), 0, true), 0);  // in front
    set.InsertAssayControl(CAssayControl(QStringLiteral("e"), 0, true), -1); // appended
    EXPECT_EQ(names(), QStringLiteral("d,a,c,b,e"));
    // The control passed in differs from the stored c in concentration and flag and still removes
    // it, so only the name decides. An unknown name returns false and leaves the list unchanged.
    EXPECT_TRUE(set.RemoveAssayControl(CAssayControl(QStringLiteral("c"), 9, false)));
    EXPECT_FALSE(set.RemoveAssayControl(CAssayControl(QStringLiteral("x"), 0, true)));
    EXPECT_EQ(names(), QStringLiteral("d,a,b,e"));

    // The limit is inclusive: 200 characters are valid and 201 are not. SetComment does not refuse
    // the longer text, so a caller has to ask IsCommentLengthValid.
    set.SetComment(QString(200, QLatin1Char('x')));
    EXPECT_TRUE(set.IsCommentLengthValid());
    set.SetComment(QString(201, QLatin1Char('x')));
    EXPECT_FALSE(set.IsCommentLengthValid());
}

// The concentration is the initial one divided by the dilution factor to the power of the index:
// 1000 / 10^3 = 1 for index 3. Index -1 is accepted and goes one step up, to 10000. This series
// sets no number of standards, and index 3 is still computed.
TEST(StandardsSeries, ConcentrationsAndAZeroDilutionFactor)
{
    CStandardsSeriesInfo series;
    series.SetInitialConcentration(1000.0);
    series.SetDilutionFactor(10.0);
    CProcEvent event;
    double value = 0.0;
    for (const auto& [index, expected] : {std::pair{0, 1000.0}, std::pair{3, 1.0}, std::pair{-1, 10000.0}}) {
        ASSERT_TRUE(series.GetStandardConcentration(index, value, event));
        EXPECT_DOUBLE_EQ(value, expected) << index;
    }
    series.SetDilutionFactor(0.0);
    // A value that the calculation would not give, so the last check proves that a failed call
    // leaves the output argument unchanged.
    value = -7.0;
    EXPECT_FALSE(series.GetStandardConcentration(2, value, event));
    EXPECT_EQ(event.GetCode(), DefinitionCodes::DILUTION_FACTOR_NOT_ABOVE_ONE);
    // The event carries the rejected dilution factor as its first parameter.
    EXPECT_EQ(event.GetParameter(0).toDouble(), 0.0);
    EXPECT_EQ(value, -7.0);
}

TEST(StandardsSeries, EqualityTolerances)
{
    CStandardsSeriesInfo a;
    a.SetDilutionFactor(10.0);
    CStandardsSeriesInfo b = a;
    b.SetDilutionFactor(10.00005);
    EXPECT_TRUE(a == b);
    b.SetDilutionFactor(10.001);
    EXPECT_TRUE(a != b);

    CNormalizationParameters n1;
    CNormalizationParameters n2;
    n2.SetTargetConcentration(1e-16);
    EXPECT_TRUE(n1 == n2);
    n2.SetTargetConcentration(1e-14);
    EXPECT_FALSE(n1 == n2);
}

// The flag chooses between the first match and all matches. PC,NC,PC,PC becomes NC,PC,PC with
// false and then NC with true; the remaining positions keep their order.
TEST(AssayPositionPattern, RemovingTheFirstOrAllPositionsOfALiquid)
{
    const CAssayPosition same(QStringLiteral("PC"), CAssayPosition::TYPE_ASSAY_CONTROL);
    const CAssayPosition other(QStringLiteral("NC"), CAssayPosition::TYPE_ASSAY_CONTROL);
    CAssayPositionPattern pattern = PatternOf({same, other, same, same});
    pattern.RemovePositions(QStringLiteral("PC"), false);
    EXPECT_EQ(pattern, PatternOf({other, same, same}));
    pattern.RemovePositions(QStringLiteral("PC"), true);
    EXPECT_EQ(pattern, PatternOf({other}));

    const auto& converter = CAssayPositionTypeConverter::Instance();
    // Starts with a different type, so the check for TYPE_NONE proves that FromText wrote its
    // result. Empty text is a valid input and not an error.
    CAssayPosition::EAssayPositionType type = CAssayPosition::TYPE_RESERVED;
    EXPECT_TRUE(converter.FromText("", &type));
    EXPECT_EQ(type, CAssayPosition::TYPE_NONE);
    EXPECT_FALSE(converter.FromText("std", &type));
    EXPECT_STREQ(converter.ToText(CAssayPosition::TYPE_NTC_WITHOUT_IC), "NTC(MM-IC)");
    // A value that has no text gives an empty string and not a null pointer, which EXPECT_STREQ
    // would tell apart.
    EXPECT_STREQ(converter.ToText(static_cast<CAssayPosition::EAssayPositionType>(7)), "");
}

// Appending and writing do not check names, so the file holds both entries. Reading the list as
// the document root does check: the load fails at the second XC, and the first one stays in the
// list.
TEST_F(AssayParameterSetFile, SelectionListsInTheirOwnFormRefuseDuplicateNames)
{
    CAdditionalAssayControlList written;
    CAdditionalAssayControl control(QStringLiteral("XC"), 1.0, true);
    written.append(control);
    written.append(control);
    ASSERT_TRUE(m_files.Write(QStringLiteral("list.xml"), "AdditionalAssayControlsList", &written));
    EXPECT_EQ(m_files.Content(QStringLiteral("list.xml")).count("<AdditionalAssayControl "), 2);

    CAdditionalAssayControlList read;
    EXPECT_FALSE(m_files.Read(QStringLiteral("list.xml"), "AdditionalAssayControlsList", &read));
    ASSERT_EQ(read.size(), 1);
    EXPECT_TRUE(read.GetNames().contains(QStringLiteral("XC")));

    CSelectedQuantificationStandardList standards;
    standards.append(CQuantificationStandard(QStringLiteral("QS1"), 1.0, true));
    // Standard names are looked up with regard to case.
    EXPECT_TRUE(standards.ContainsStandard(QStringLiteral("QS1")));
    EXPECT_FALSE(standards.ContainsStandard(QStringLiteral("qs1")));
}
}
