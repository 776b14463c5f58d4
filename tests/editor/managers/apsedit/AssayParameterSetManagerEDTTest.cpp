/*
 * Checks how the editing manager's accessors, warnings, flags and sessions act on the edited set,
 * and how it reaches the shared definition model. A table of accessor cases is run with and
 * without an edited set; many getters make a set as a side effect, so each run gets a manager of
 * its own. The later tests follow one rule each, such as when changes are allowed or what a new
 * set resets. The definition model and the manager instance are shared by the whole process, so
 * the two tests that use them put them back at the end.
 */
#include "ApsEditTestSupport.h"

#include "tests/support/CFakeOptionMap.h"
#include "tests/support/VtableIndex.h"

#include "editor/managers/aps/ApsManagerCodes.h"
#include "editor/managers/aps/IAssayDefinitionManager.h"
#include "editor/managers/apsedit/IAssayDefinitionModel.h"

#include <gtest/gtest.h>

#include <functional>

using AcsEditor::CAssayParameterSetManagerEDT;
using ApsEditTestSupport::CTestManager;

namespace
{
// One accessor: what it answers or does without an edited set (and whether that made a set),
// and a value written and read back with a set.
struct SAccessorCase
{
    const char* name;
    // Compared with HasEditedAssayParameterSet after the call without a set. It pins the side
    // effect of the accessor, which differs even between a getter and its setter.
    bool creates;
    std::function<bool(CTestManager&)> withoutSet; // true when the answer is the expected one
    // Empty in the setter rows whose value is already written and read back in the row of the
    // getter; such a row is checked without a set alone.
    std::function<bool(CTestManager&)> roundTrip;  // true when the value read back is the one written
};

// Setters that do nothing without a set answer true; the getters name their value.
const SAccessorCase kAccessorCases[] = {
    {"GetAssayParameterSetName", true, [](CTestManager& m) { return m.GetAssayParameterSetName().isEmpty(); },
     [](CTestManager& m) {
         m.SetNameAndFileName(QStringLiteral("My Set"), QString());
         return m.GetAssayParameterSetName() == QLatin1String("My Set");
     }},
    {"SetNameAndFileName", false,
     [](CTestManager& m) {
         // The true returned says nothing about the call. What this row checks is that no set was
         // made, through the false in its second column.
         m.SetNameAndFileName(QStringLiteral("N"), QStringLiteral("F.xml"));
         return true;
     },
     [](CTestManager& m) {
         // With an empty name the given file name is kept, as there is nothing to derive one from.
         m.SetNameAndFileName(QString(), QStringLiteral("F.xml"));
         return m.GetFileName() == QLatin1String("F.xml");
     }},
    {"GetFileName", true, [](CTestManager& m) { return m.GetFileName().isEmpty(); },
     [](CTestManager& m) {
         // With a name the file name is derived from it and the one passed in is dropped: "My Set"
         // gets the prefix "APS_", an underscore for the blank and ".xml".
         m.SetNameAndFileName(QStringLiteral("My Set"), QStringLiteral("ignored.xml"));
         return m.GetFileName() == QLatin1String("APS_My_Set.xml");
     }},
    {"GetUID", true, [](CTestManager& m) { return m.GetUID().isEmpty(); },
     [](CTestManager& m) {
         m.SetUID(QStringLiteral("U1"));
         return m.GetUID() == QLatin1String("U1");
     }},
    {"SetUID", false,
     [](CTestManager& m) {
         m.SetUID(QStringLiteral("U1"));
         return true;
     },
     nullptr},
    {"GetAuthor", true, [](CTestManager& m) { return m.GetAuthor().isEmpty(); },
     [](CTestManager& m) {
         m.SetAuthor(QStringLiteral("ann"));
         return m.GetAuthor() == QLatin1String("ann");
     }},
    {"SetAuthor", false, [](CTestManager& m) { return m.SetAuthor(QStringLiteral("ann")), true; }, nullptr},
    {"GetComment", true, [](CTestManager& m) { return m.GetComment().isEmpty(); },
     [](CTestManager& m) {
         m.SetComment(QStringLiteral("c"));
         return m.GetComment() == QLatin1String("c");
     }},
    {"SetComment", false, [](CTestManager& m) { return m.SetComment(QStringLiteral("c")), true; }, nullptr},
    {"GetChangeDate", true, [](CTestManager& m) { return m.GetChangeDate().isValid(); },
     [](CTestManager& m) {
         const QDateTime date(QDate(2024, 2, 1), QTime(10, 0));
         m.SetChangeDate(date);
         return m.GetChangeDate() == date;
     }},
    {"SetChangeDate", false, [](CTestManager& m) { return m.SetChangeDate(QDateTime()), true; }, nullptr},
    {"GetVersion", true, [](CTestManager& m) { return m.GetVersion() == QLatin1String("1"); },
     [](CTestManager& m) {
         // The value differs from "1", the version a new set starts with, so reading back the
         // default would fail the case.
         m.SetVersion(QStringLiteral("4"));
         return m.GetVersion() == QLatin1String("4");
     }},
    {"SetVersion", false, [](CTestManager& m) { return m.SetVersion(QStringLiteral("4")), true; }, nullptr},
    {"IsReadOnly", true, [](CTestManager& m) { return !m.IsReadOnly(); },
     [](CTestManager& m) {
         // The setter for this flag makes a set when there is none, unlike the setters for author,
         // comment or version.
         m.SetReadOnly(true);
         return m.IsReadOnly();
     }},
    {"SetReadOnly", true, [](CTestManager& m) { return m.SetReadOnly(true), true; }, nullptr},
    {"GetPackageName", false, [](CTestManager& m) { return m.GetPackageName().isEmpty(); },
     [](CTestManager& m) {
         // The setter returns a code, 0 when the name is accepted. The next row gets 1 for "a/b",
         // and a set is made there although the name is refused.
         return m.SetPackageName(QStringLiteral("Cat")) == 0 && m.GetPackageName() == QLatin1String("Cat");
     }},
    {"SetPackageName", true, [](CTestManager& m) { return m.SetPackageName(QStringLiteral("a/b")) == 1; }, nullptr},
    {"GetPanels", true, [](CTestManager& m) { return m.GetPanels().isEmpty(); },
     [](CTestManager& m) {
         m.SetPanels({QStringLiteral("P1"), QStringLiteral("P2")});
         return m.GetPanels() == QStringList{QStringLiteral("P1"), QStringLiteral("P2")};
     }},
    {"SetPanels", false, [](CTestManager& m) { return m.SetPanels({QStringLiteral("P1")}), true; }, nullptr},
    {"GetAssayDefinitionName", true, [](CTestManager& m) { return m.GetAssayDefinitionName().isEmpty(); },
     [](CTestManager& m) {
         // Two accessors answer from the one value: the name itself and whether there is one.
         m.SetAssayDefinitionName(QStringLiteral("AD"));
         return m.GetAssayDefinitionName() == QLatin1String("AD") && m.HasAssayDefinitionName();
     }},
    {"SetAssayDefinitionName", false,
     [](CTestManager& m) { return m.SetAssayDefinitionName(QStringLiteral("AD")), true; }, nullptr},
    {"HasAssayDefinitionName", true, [](CTestManager& m) { return !m.HasAssayDefinitionName(); }, nullptr},
    {"GetAssayControlSetName", true, [](CTestManager& m) { return m.GetAssayControlSetName().isEmpty(); },
     [](CTestManager& m) {
         m.SetAssayControlSetName(QStringLiteral("ACS"));
         return m.GetAssayControlSetName() == QLatin1String("ACS");
     }},
    {"SetAssayControlSetName", false,
     [](CTestManager& m) { return m.SetAssayControlSetName(QStringLiteral("ACS")), true; }, nullptr},
    {"SetDyes", false, [](CTestManager& m) { return m.SetDyes(QStringLiteral("FAM")), true; },
     [](CTestManager& m) {
         // No getter of the manager is used for this value; it is read from the set, where it is a
         // plain text apart from the dye list.
         m.SetDyes(QStringLiteral("FAM"));
         return m.GetEditedAssayParameterSet()->GetLegacyDyes() == QLatin1String("FAM");
     }},
    {"GetOutputFormat", true, [](CTestManager& m) { return m.GetOutputFormat().isEmpty(); },
     [](CTestManager& m) {
         m.SetOutputFormat(QStringLiteral("Rack96"));
         return m.GetOutputFormat() == QLatin1String("Rack96");
     }},
    {"SetOutputFormat", false, [](CTestManager& m) { return m.SetOutputFormat(QStringLiteral("Rack96")), true; },
     nullptr},
    {"GetCyclerFileFormat", true, [](CTestManager& m) { return m.GetCyclerFileFormat().isEmpty(); },
     [](CTestManager& m) {
         m.SetCyclerFileFormat(QStringLiteral("RDML"));
         return m.GetCyclerFileFormat() == QLatin1String("RDML");
     }},
    {"SetCyclerFileFormat", false, [](CTestManager& m) { return m.SetCyclerFileFormat(QStringLiteral("RDML")), true; },
     nullptr},
    {"GetSampleReplicateCount", true, [](CTestManager& m) { return m.GetSampleReplicateCount() == 1u; },
     [](CTestManager& m) {
         // Three replicates are written because 1 is the answer without a value.
         m.SetSampleReplicateCount(3);
         return m.GetSampleReplicateCount() == 3u;
     }},
    {"SetSampleReplicateCount", false, [](CTestManager& m) { return m.SetSampleReplicateCount(3), true; }, nullptr},
    {"GetPosECReplicateCount", false, [](CTestManager& m) { return m.GetPosECReplicateCount() == 1u; },
     [](CTestManager& m) {
         // This getter answers 1 without making a set, while the one for the sample replicates
         // gives the same 1 and makes one. A change that aligns them would show in the second
         // column.
         m.SetPosECReplicateCount(4);
         return m.GetPosECReplicateCount() == 4u;
     }},
    {"SetPosECReplicateCount", false, [](CTestManager& m) { return m.SetPosECReplicateCount(4), true; }, nullptr},
    {"GetNegECReplicateCount", false, [](CTestManager& m) { return m.GetNegECReplicateCount() == 1u; },
     [](CTestManager& m) {
         m.SetNegECReplicateCount(5);
         return m.GetNegECReplicateCount() == 5u;
     }},
    {"SetNegECReplicateCount", false, [](CTestManager& m) { return m.SetNegECReplicateCount(5), true; }, nullptr},
    {"GetStandardReplicateCount", true,
     [](CTestManager& m) { return m.GetStandardReplicateCount() == CAssayParameterSet::COUNT_NOT_SET; },
     [](CTestManager& m) {
         // Before a value is written the count is COUNT_NOT_SET and not 0, so a caller has to test
         // for it before calculating with the count.
         m.SetStandardReplicateCount(2);
         return m.GetStandardReplicateCount() == 2u;
     }},
    {"SetStandardReplicateCount", false, [](CTestManager& m) { return m.SetStandardReplicateCount(2), true; }, nullptr},
    {"GetACReplicateCount", true,
     [](CTestManager& m) { return m.GetACReplicateCount() == CAssayParameterSet::COUNT_NOT_SET; },
     [](CTestManager& m) {
         m.SetACReplicateCount(6);
         return m.GetACReplicateCount() == 6u;
     }},
    {"SetACReplicateCount", false, [](CTestManager& m) { return m.SetACReplicateCount(6), true; }, nullptr},
    {"GetNTCReplicateCountWithIC", true,
     [](CTestManager& m) { return m.GetNTCReplicateCountWithIC() == CAssayParameterSet::COUNT_NOT_SET; },
     [](CTestManager& m) {
         m.SetNTCReplicateCountWithIC(7);
         return m.GetNTCReplicateCountWithIC() == 7u;
     }},
    {"SetNTCReplicateCountWithIC", false, [](CTestManager& m) { return m.SetNTCReplicateCountWithIC(7), true; },
     nullptr},
    {"GetNTCReplicateCountWithoutIC", true, [](CTestManager& m) { return m.GetNTCReplicateCountWithoutIC() == 0u; },
     [](CTestManager& m) {
         // Here the unset count is 0, whereas the count in the row for GetNTCReplicateCountWithIC
         // starts as COUNT_NOT_SET.
         m.SetNTCReplicateCountWithoutIC(8);
         return m.GetNTCReplicateCountWithoutIC() == 8u;
     }},
    {"SetNTCReplicateCountWithoutIC", false, [](CTestManager& m) { return m.SetNTCReplicateCountWithoutIC(8), true; },
     nullptr},
    {"GetDistributeNTCWithoutIC", true, [](CTestManager& m) { return !m.GetDistributeNTCWithoutIC(); },
     [](CTestManager& m) {
         m.SetDistributeNTCWithoutIC(true);
         return m.GetDistributeNTCWithoutIC();
     }},
    {"SetDistributeNTCWithoutIC", true, [](CTestManager& m) { return m.SetDistributeNTCWithoutIC(true), true; },
     nullptr},
    {"GetSamplesContainIC", false, [](CTestManager& m) { return !m.GetSamplesContainIC(); },
     [](CTestManager& m) {
         // The side effects are the reverse of the usual ones: the getter answers false without
         // making a set, and the setter makes one.
         m.SetSamplesContainIC(true);
         return m.GetSamplesContainIC();
     }},
    {"SetSamplesContainIC", true, [](CTestManager& m) { return m.SetSamplesContainIC(true), true; }, nullptr},
    {"GetUseReadyToUseMasterMix", true, [](CTestManager& m) { return !m.GetUseReadyToUseMasterMix(); },
     [](CTestManager& m) {
         m.SetUseReadyToUseMasterMix(true);
         return m.GetUseReadyToUseMasterMix();
     }},
    {"SetUseReadyToUseMasterMix", false, [](CTestManager& m) { return m.SetUseReadyToUseMasterMix(true), true; },
     nullptr},
    {"GetNumberOfEluatesForPreview", true, [](CTestManager& m) { return m.GetNumberOfEluatesForPreview() == 20; },
     [](CTestManager& m) {
         // Without a value the preview counts 20 eluates, so 48 cannot be mistaken for the
         // default.
         m.SetNumberOfEluatesForPreview(48);
         return m.GetNumberOfEluatesForPreview() == 48;
     }},
    {"SetNumberOfEluatesForPreview", false, [](CTestManager& m) { return m.SetNumberOfEluatesForPreview(48), true; },
     nullptr},
    {"GetReplicateRangeText", true,
     [](CTestManager& m) { return m.GetReplicateRangeText() == QLatin1String("Enter a value between 1 and 50."); },
     nullptr},
    {"GetStandardsSeriesDilutionFactor", true,
     [](CTestManager& m) { return m.GetStandardsSeriesDilutionFactor() == 0; },
     [](CTestManager& m) {
         // Writing one value of the standards series also makes the set report the series as
         // present. The rows for the other three values expect the same, so no order among the
         // four setters is needed.
         m.SetStandardsSeriesDilutionFactor(2.5);
         return m.GetStandardsSeriesDilutionFactor() == 2.5
                && m.GetEditedAssayParameterSet()->IsStandardsSeriesPresent();
     }},
    {"SetStandardsSeriesDilutionFactor", false,
     [](CTestManager& m) { return m.SetStandardsSeriesDilutionFactor(2), true; }, nullptr},
    {"GetStandardsSeriesInitialConcentration", true,
     [](CTestManager& m) { return m.GetStandardsSeriesInitialConcentration() == 0; },
     [](CTestManager& m) {
         // The comparison is exact, which holds as long as the value is stored without conversion
         // or rounding.
         m.SetStandardsSeriesInitialConcentration(1e6);
         return m.GetStandardsSeriesInitialConcentration() == 1e6
                && m.GetEditedAssayParameterSet()->IsStandardsSeriesPresent();
     }},
    {"SetStandardsSeriesInitialConcentration", false,
     [](CTestManager& m) { return m.SetStandardsSeriesInitialConcentration(1), true; }, nullptr},
    {"GetStandardsSeriesNumberOfStandards", true,
     [](CTestManager& m) { return m.GetStandardsSeriesNumberOfStandards() == 0u; },
     [](CTestManager& m) {
         m.SetStandardsSeriesNumberOfStandards(5);
         return m.GetStandardsSeriesNumberOfStandards() == 5u
                && m.GetEditedAssayParameterSet()->IsStandardsSeriesPresent();
     }},
    {"SetStandardsSeriesNumberOfStandards", false,
     [](CTestManager& m) { return m.SetStandardsSeriesNumberOfStandards(5), true; }, nullptr},
    {"GetStandardsSeriesDistribution", true, [](CTestManager& m) { return !m.GetStandardsSeriesDistribution(); },
     [](CTestManager& m) {
         m.SetStandardsSeriesDistribution(true);
         return m.GetStandardsSeriesDistribution() && m.GetEditedAssayParameterSet()->IsStandardsSeriesPresent();
     }},
    {"SetStandardsSeriesDistribution", false,
     [](CTestManager& m) { return m.SetStandardsSeriesDistribution(true), true; }, nullptr},
};

TEST(AssayParameterSetManagerEDT, AccessorsWithAndWithoutAnEditedSet)
{
    for (const SAccessorCase& c : kAccessorCases) {
        SCOPED_TRACE(c.name);
        // A fresh manager is needed for each row, because a getter that made a set would hide the
        // behaviour of the next one.
        CTestManager without;
        EXPECT_TRUE(c.withoutSet(without));
        // This has to come after the accessor was called, since the set it looks for is the side
        // effect of that call.
        EXPECT_EQ(without.HasEditedAssayParameterSet(), c.creates);
        if (c.roundTrip) {
            CTestManager with;
            // The set is made explicitly, so a setter that is ignored without a set can take its
            // value here.
            with.CreateNewAssayParameterSet();
            EXPECT_TRUE(c.roundTrip(with));
        }
    }
}

TEST(AssayParameterSetManagerEDT, ASetterIgnoredWithoutASetLeavesTheLaterSetAlone)
{
    CTestManager manager;
    // There is no set yet, so the value is dropped. The getter below makes the set and finds it
    // without an id, which shows that the manager did not hold the value back for later.
    manager.SetUID(QStringLiteral("U1"));
    EXPECT_TRUE(manager.GetUID().isEmpty());
}

TEST(AssayParameterSetManagerEDT, TheFirstWarningIsKept)
{
    using Getter = QString (CAssayParameterSetManagerEDT::*)();
    using Setter = void (CAssayParameterSetManagerEDT::*)(const QString&);
    // Pairs of member pointers let one loop check five warnings. A new warning that follows the
    // same rule needs one more row.
    const std::pair<Getter, Setter> warnings[] = {
        {&CAssayParameterSetManagerEDT::GetNameWarning, &CAssayParameterSetManagerEDT::SetNameWarning},
        {&CAssayParameterSetManagerEDT::GetFileNameWarning, &CAssayParameterSetManagerEDT::SetFileNameWarning},
        {&CAssayParameterSetManagerEDT::GetUIDWarning, &CAssayParameterSetManagerEDT::SetUIDWarning},
        {&CAssayParameterSetManagerEDT::GetPanelWarning, &CAssayParameterSetManagerEDT::SetPanelWarning},
        {&CAssayParameterSetManagerEDT::GetCommentWarning, &CAssayParameterSetManagerEDT::SetCommentWarning},
    };
    for (const auto& [get, set] : warnings) {
        CTestManager manager;
        (manager.*set)(QStringLiteral("A"));
        // A warning setter makes the edited set if there is none, unlike many of the value setters
        // in the table above.
        EXPECT_TRUE(manager.HasEditedAssayParameterSet());
        (manager.*set)(QStringLiteral("B"));
        // "B" comes second and is ignored, so the user sees the first problem found and not the
        // last.
        EXPECT_EQ((manager.*get)(), QLatin1String("A"));
        (manager.*set)(QString());
        (manager.*set)(QStringLiteral("B"));
        // An empty text resets the warning, after which the next one is taken again. A caller that
        // repeats a check has to reset it first, or the old text stays.
        EXPECT_EQ((manager.*get)(), QLatin1String("B"));
    }
}

TEST(AssayParameterSetManagerEDT, ChangesAreAllowedExceptForAMakerStandardSetUnderItsName)
{
    struct Case
    {
        const char* name;
        std::function<void(CTestManager&)> arrange;
        bool allowed;
    };
    // A change is refused without a set, and for a set that was loaded, is maker-standard and
    // still has its loaded name. The new set shows that the mark alone does not lock it, and the
    // renamed one that another name lifts the lock.
    const Case cases[] = {
        {"no edited set", [](CTestManager&) {}, false},
        {"a new set", [](CTestManager& m) { m.CreateNewAssayParameterSet()->SetAuthentic(true); }, true},
        {"a loaded set", [](CTestManager& m) { m.Load(QStringLiteral("X"), false); }, true},
        {"a loaded maker-standard set", [](CTestManager& m) { m.Load(QStringLiteral("X"), true); }, false},
        {"a loaded maker-standard set renamed",
         [](CTestManager& m) {
             m.Load(QStringLiteral("X"), true);
             m.SetNameAndFileName(QStringLiteral("Y"), QString());
         },
         true},
        {"a loaded maker-standard set renamed and named back",
         [](CTestManager& m) {
             // The name is compared with the loaded one at the time of the question, so going from
             // "X" to "Y" and back locks the set again. A mere flag for having been renamed would
             // fail here.
             m.Load(QStringLiteral("X"), true);
             m.SetNameAndFileName(QStringLiteral("Y"), QString());
             m.SetNameAndFileName(QStringLiteral("X"), QString());
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestManager manager;
        c.arrange(manager);
        EXPECT_EQ(manager.IsChangeAllowed(), c.allowed);
    }
}

TEST(AssayParameterSetManagerEDT, ASessionWithoutAnIdGivesNoAuthorAndNoRight)
{
    CFakeOptionMap options; // no "SessionId"
    CTestManager manager;
    // The set starts as maker-standard and with an author, so that the empty author and the
    // cleared mark below can be traced to SetSession.
    CAssayParameterSetEDT& set = manager.Load(QStringLiteral("X"), true);
    set.SetAuthor(QStringLiteral("earlier"));
    // Without an id the session is not an error: it grants no right and takes the author and the
    // maker-standard mark from the edited set.
    manager.SetSession(options);
    EXPECT_FALSE(manager.GetSessionRights().IsAllowed());
    EXPECT_TRUE(manager.GetAuthor().isEmpty());
    EXPECT_FALSE(set.IsAuthentic());

    CTestManager fresh;
    // There is no set yet, and SetSession makes one to write to.
    fresh.SetSession(options);
    ASSERT_TRUE(fresh.HasEditedAssayParameterSet());
    EXPECT_FALSE(fresh.GetEditedAssayParameterSet()->IsAuthentic());
}

TEST(AssayParameterSetManagerEDT, ANewSetReplacesTheEditedSetAndTheSnapshot)
{
    CTestManager manager;
    // This pointer is not used again once the second set is made, because the manager replaces the
    // set it points to.
    CAssayParameterSetEDT* first = manager.CreateNewAssayParameterSet();
    first->SetAuthor(QStringLiteral("someone"));
    first->AddQuantificationStandard(CQuantificationStandard(QStringLiteral("S1"), 10.0, true));
    // The flag is kept by the manager and is turned on here, so the test can see that a new set
    // resets it along with the set's own values.
    manager.SetUseStandardDilutionSeries(true);
    CAssayParameterSetEDT* second = manager.CreateNewAssayParameterSet();

    EXPECT_EQ(manager.GetEditedAssayParameterSet(), second);
    EXPECT_TRUE(second->GetAuthor().isEmpty());
    EXPECT_FALSE(second->IsAuthentic());
    EXPECT_EQ(second->GetVersion(), QLatin1String("1"));
    EXPECT_TRUE(second->GetSelectedQuantificationStandards().isEmpty());
    EXPECT_FALSE(manager.IsStandardDilutionSeriesUsed());
    // The new set has to become the snapshot as well. Compared with an older one it would count as
    // changed before the user has done anything.
    EXPECT_FALSE(manager.HasChanges());
    EXPECT_TRUE(manager.GetChangeDescription(false).isEmpty());
}

TEST(AssayParameterSetManagerEDT, ResetSelectionsEmptiesTheSelectedLists)
{
    CTestManager manager;
    CAssayParameterSetEDT& set = *manager.CreateNewAssayParameterSet();
    // Each of the three lists gets one entry, so none of them can pass by having been empty from
    // the start.
    set.AddQuantificationStandard(CQuantificationStandard(QStringLiteral("S1"), 10.0, true));
    set.InsertAssayControl(CAssayControl(QStringLiteral("PC"), 5.0, true), -1);
    set.AddAdditionalAssayControl(CAdditionalAssayControl(QStringLiteral("AC"), 1.0, true));
    manager.ResetSelections();
    EXPECT_TRUE(set.GetSelectedQuantificationStandards().isEmpty());
    EXPECT_TRUE(set.GetSelectedAssayControls().isEmpty());
    EXPECT_TRUE(set.GetAdditionalAssayControls().isEmpty());

    CTestManager fresh;
    // Without a set there is nothing to empty, but the call makes one all the same.
    fresh.ResetSelections();
    EXPECT_TRUE(fresh.HasEditedAssayParameterSet());
}

TEST(AssayParameterSetManagerEDT, EditorFlagsFollowTheirRules)
{
    CTestManager manager;
    // Without a set the three calls are ignored: no flag is turned on, and no set is made for them
    // either.
    manager.SetUseNormalization(true);
    manager.SetUseCustomPattern(true);
    manager.SetUseStandardDilutionSeries(true);
    EXPECT_FALSE(manager.IsNormalizationUsed() || manager.IsCustomPatternUsed()
                 || manager.IsStandardDilutionSeriesUsed());
    EXPECT_FALSE(manager.HasEditedAssayParameterSet());

    CAssayParameterSetEDT& set = *manager.CreateNewAssayParameterSet();
    // The control set name is filled in so that its removal can be seen, since turning on
    // normalization clears it.
    set.SetAssayControlSetName(QStringLiteral("ACS"));
    manager.SetUseNormalization(true);
    EXPECT_TRUE(manager.IsNormalizationUsed());
    EXPECT_TRUE(set.GetAssayControlSetName().isEmpty());
    CNormalizationParameters parameters;
    // The parameters are given values that differ from a default object, so the comparison after
    // turning the flag off shows that they were reset.
    parameters.SetNormalizationRackType(QStringLiteral("Rack"));
    parameters.SetTargetConcentration(3.0);
    set.SetNormalizationParameters(parameters);
    manager.SetUseNormalization(false);
    EXPECT_FALSE(manager.IsNormalizationUsed());
    EXPECT_TRUE(set.GetNormalizationParameters() == CNormalizationParameters());

    manager.SetUseCustomPattern(true);
    // Turning the pattern on gives the eluate pattern a size of 1, and turning it off brings back
    // the default parameters.
    EXPECT_EQ(set.GetPatternParameters().GetEluatePatternSize(), 1u);
    manager.SetUseCustomPattern(false);
    EXPECT_TRUE(set.GetPatternParameters() == CPatternParameters());

    manager.SetUseStandardDilutionSeries(true);
    manager.SetNormalizationConcentrationUnit(QStringLiteral("ng/µl"));
    EXPECT_TRUE(manager.IsStandardDilutionSeriesUsed());
    EXPECT_EQ(manager.GetNormalizationConcentrationUnit(), QStringLiteral("ng/µl"));
}

TEST(AssayParameterSetManagerEDT, TheOutputFormatMustBeDefined)
{
    CTestManager manager;
    // The set is passed in and is not the edited one, so the check works on a set the manager does
    // not hold.
    CAssayParameterSet set;
    AcsEditor::FindingsList findings;
    EXPECT_FALSE(manager.CheckOutputFormatDefined(set, findings));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings.front().GetCode(), ApsManagerCodes::NoOutputFormat);
    set.SetOutputFormat(QStringLiteral("Rack96"));
    EXPECT_TRUE(manager.CheckOutputFormatDefined(set, findings));
    // The list is not cleared between the calls. A passing check adds nothing and leaves the
    // earlier finding where it was, so one list can collect the results of several checks.
    EXPECT_EQ(findings.size(), 1u);
}

TEST(AssayParameterSetManagerEDT, ProcessKindCategoriesAndTheirIndex)
{
    CTestManager manager;
    EXPECT_EQ(manager.GetProcessKind(), CAssayParameterSetManagerEDT::kProcessKind);
    EXPECT_NE(manager.GetProcessKind(), CProcessManager::kDefaultProcessKind);
    EXPECT_TRUE(manager.KeepsInvalidObjects());

    // The list is filled through the reference the getter returns. "B" is there twice and gives
    // the first position, 1, while "b" is a different category at 2. "a" and the empty name are
    // not in the list and give -1.
    manager.GetCategoryList() = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("B")};
    const std::pair<const char*, int> cases[] = {{"A", 0}, {"B", 1}, {"b", 2}, {"a", -1}, {"", -1}};
    for (const auto& [category, index] : cases) {
        SCOPED_TRACE(category);
        // The index is that of the set's package name, so the name has to be set before the index
        // is asked for.
        manager.SetPackageName(QString::fromLatin1(category));
        EXPECT_EQ(manager.GetCategoryIndex(), index);
    }
    CTestManager fresh;
    // The list is empty here, so the answer is -1, but asking for it still makes an edited set.
    EXPECT_EQ(fresh.GetCategoryIndex(), -1);
    EXPECT_TRUE(fresh.HasEditedAssayParameterSet());
    EXPECT_EQ(fresh.GetProcess(), fresh.GetEditedAssayParameterSet());

    // The four slots are pinned because code compiled against this interface calls virtual
    // functions by their position. A function inserted ahead of them or a change of order would
    // send such calls to the wrong one.
    EXPECT_EQ(VtableIndex(&CProcessManager::GetProcess), 0);
    EXPECT_EQ(VtableIndex(&CProcessManager::GetCategoryList), 1);
    EXPECT_EQ(VtableIndex(&CProcessManager::GetCategoryIndex), 2);
    EXPECT_EQ(VtableIndex(&CProcessManager::GetProcessKind), 3);
}

// The assay definition model as a test sees it: a manager and the folders it was given.
class CFakeAssayDefinitionModel : public AcsEditor::IAssayDefinitionModel
{
public:
    // The manager is kept as a plain pointer and not owned, so it has to outlive the model.
    explicit CFakeAssayDefinitionModel(AcsEditor::IAssayDefinitionManager* manager) : m_pManager(manager) {}
    AcsEditor::IAssayDefinitionManager* GetAssayDefinitionManager() override { return m_pManager; }
    bool SetSchemaDirectory(const QString& directory) override
    {
        schemaDirectory = directory;
        return true;
    }
    bool SetAssayDefinitionDirectory(const QString& directory, std::list<CProcEvent>& findings) override
    {
        definitionDirectory = directory;
        // One finding is added so that the test can tell that the caller's own list was handed
        // through.
        findings.emplace_back(1, WARNING);
        return true;
    }
    QString schemaDirectory;
    QString definitionDirectory;

private:
    AcsEditor::IAssayDefinitionManager* m_pManager;
};

// Stands for a definition manager that knows no definitions. The test compares its address and
// calls none of its functions.
class CNoDefinitions : public AcsEditor::IAssayDefinitionManager
{
public:
    bool CheckForSchema3AssayDefinitions(QStringList&) override { return true; }
    bool GetAssayDefinitionByName(const QString&, CAssayDefinition&) override { return false; }
    bool AreAssayDefinitionsCompatible(const QString&, const QString&) override { return false; }
    bool ReloadAssayDefinitions(std::list<CProcEvent>&) override { return true; }
};

TEST(AssayParameterSetManagerEDT, TheAssayDefinitionModelIsReachedThroughItsSeam)
{
    CTestManager manager;
    std::list<CProcEvent> findings;
    // The model is a pointer shared by the process, so this fails at once if an earlier test left
    // one registered.
    ASSERT_EQ(AcsEditor::GetAssayDefinitionModel(), nullptr);
    EXPECT_EQ(manager.GetAssayDefinitionManager(), nullptr);
    EXPECT_FALSE(AcsEditor::SetModelSchemaDirectory(QStringLiteral("/schema")));
    // Without a model both calls return false, and the list stays empty: the missing model is
    // reported by the return value alone.
    EXPECT_FALSE(AcsEditor::SetModelAssayDefinitionDirectory(QStringLiteral("/ad"), findings));
    EXPECT_TRUE(findings.empty());

    CNoDefinitions definitions;
    CFakeAssayDefinitionModel model(&definitions);
    AcsEditor::SetAssayDefinitionModel(&model);
    // The manager was made before the model was registered and still finds it, so it has to look
    // the model up when asked and not when it is constructed.
    EXPECT_EQ(manager.GetAssayDefinitionManager(), &definitions);
    EXPECT_TRUE(AcsEditor::SetModelSchemaDirectory(QStringLiteral("/schema")));
    EXPECT_TRUE(AcsEditor::SetModelAssayDefinitionDirectory(QStringLiteral("/ad"), findings));
    EXPECT_EQ(model.schemaDirectory, QLatin1String("/schema"));
    EXPECT_EQ(model.definitionDirectory, QLatin1String("/ad"));
    EXPECT_EQ(findings.size(), 1u);
    // The model is a local object, so it must be unregistered before the test ends, or the shared
    // pointer would dangle.
    AcsEditor::SetAssayDefinitionModel(nullptr);
    EXPECT_EQ(manager.GetAssayDefinitionManager(), nullptr);
}

TEST(AssayParameterSetManagerEDT, TheProcessHasOneManagerUntilShutdown)
{
    CAssayParameterSetManagerEDT* manager = CAssayParameterSetManagerEDT::Instance();
    EXPECT_EQ(CAssayParameterSetManagerEDT::Instance(), manager);
    // The set is made to give the instance some state, whose absence later shows that the instance
    // was really replaced.
    manager->CreateNewAssayParameterSet();
    EXPECT_TRUE(manager->GetDirectory().isEmpty());
    CAssayParameterSetManagerEDT::Shutdown();
    CAssayParameterSetManagerEDT::Shutdown(); // a second end does nothing
    // Asking for the instance after a shutdown makes a new one, and this one has no edited set. A
    // pointer taken before the shutdown must not be used any more.
    EXPECT_FALSE(CAssayParameterSetManagerEDT::Instance()->HasEditedAssayParameterSet());
    // The line above made another instance, so it is ended here to leave none for the tests that
    // follow.
    CAssayParameterSetManagerEDT::Shutdown();
}
} // namespace
