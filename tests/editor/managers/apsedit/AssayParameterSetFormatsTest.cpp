// The editing manager's output formats, cycler file formats, dye table and panels, over the
// fixture catalog and fixture definitions.

#include "ApsDefaultsTestSupport.h"

#include "editor/managers/apsedit/SDyeTable.h"
#include "editor/model/common/DefinitionCodes.h"

#include <QTemporaryDir>

using namespace ApsDefaults;

using ApsEditFormats = CDefaultsTest;

// Selecting "Def" comes first because the formats belong to the output category of the selected
// definition. The second half repeats the load after a failed catalog change and expects the same
// two formats in the same order.
TEST_F(ApsEditFormats, OutputFormatsOfTheDefinitionsCategoryComeFromTheCatalog)
{
    ASSERT_TRUE(m_manager.SelectAssayDefinition(QStringLiteral("Def")));
    m_manager.LoadOutputFormatsForAssayDefinition();
    // Registered in the order of the catalog's ids; the last registered comes first.
    EXPECT_EQ(m_manager.GetDefinitionOutputFormats(), (QStringList{"RackTubes", "Rack96"}));

    // A folder without rack types leaves the formats as they were.
    QTemporaryDir empty;
    // The call returns false for a folder that exists but is empty. The reload after it still
    // finds both formats, so a failed init must not cost the manager the formats it already
    // offers.
    EXPECT_FALSE(m_manager.InitLabwareCatalog(empty.path() + QLatin1Char('/'), empty.path() + QLatin1Char('/')));
    m_manager.LoadOutputFormatsForAssayDefinition();
    EXPECT_EQ(m_manager.GetDefinitionOutputFormats(), (QStringList{"RackTubes", "Rack96"}));
}

// One set goes through three stages: the definition's format is applied, candidates are written to
// the set and validated, and the definition's format is applied again once the set counts as
// stored.
TEST_F(ApsEditFormats, TheOutputFormatIsTheDefinitionsPlateAndOneOfItsCategory)
{
    struct SCase
    {
        QString format;
        bool valid;
        QString message;
    };
    // The match is case-sensitive: "rack96" is refused although "Rack96" is what the definition
    // itself applies. An empty format has a message of its own, and a valid one leaves the message
    // empty.
    const SCase cases[] = {
        {QString(), false, QStringLiteral("No output format defined.")},
        {QStringLiteral("rack96"), false, QStringLiteral("Unknown output format rack96")},
        {QStringLiteral("TipRack200"), false, QStringLiteral("Unknown output format TipRack200")},
        {QStringLiteral("RackTubes"), true, QString()},
    };
    CAssayParameterSetEDT& set = NewSetOf(QStringLiteral("Def"));
    m_manager.ApplyDefinitionOutputFormat();
    // The value is the definition's plate and not the head of the list, since the first test shows
    // "RackTubes" ahead of "Rack96" for the same definition.
    EXPECT_EQ(set.GetOutputFormat(), QLatin1String("Rack96"));
    for (const SCase& c : cases) {
        SCOPED_TRACE(qPrintable(c.format));
        set.SetOutputFormat(c.format);
        QString message;
        EXPECT_EQ(m_manager.ValidateOutputFormat(message), c.valid);
        EXPECT_EQ(message, c.message);
    }
    // A set loaded from a file keeps its format.
    set.MarkStored();
    // The last case left "RackTubes" in the set, which differs from the definition's "Rack96". A
    // default applied here would therefore show, so the last row of the table has to stay a valid
    // format other than "Rack96".
    m_manager.ApplyDefinitionOutputFormat();
    EXPECT_EQ(set.GetOutputFormat(), QLatin1String("RackTubes"));
}

// The offered list depends on how many formats the category has. No entry and an entry without
// formats both give "None"; one format is offered beside "None" and applied straight away; with
// two, "Select" is put in front and applied, so the user has to choose.
TEST_F(ApsEditFormats, CyclerFileFormatListsAndDefaults)
{
    struct SCase
    {
        bool listed; // the category "PCR" has an entry
        QStringList formats;
        QStringList offered;
        QString applied;
    };
    const SCase cases[] = {
        {false, {}, {"None"}, QStringLiteral("None")},
        {true, {}, {"None"}, QStringLiteral("None")},
        {true, {"X"}, {"None", "X"}, QStringLiteral("X")},
        {true, {"X", "Y"}, {"Select", "None", "X", "Y"}, QStringLiteral("Select")},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(qPrintable(c.formats.join(QLatin1Char(','))));
        // A new set is needed in each round, because the previous one was marked stored at the end
        // and would no longer take a default.
        CAssayParameterSetEDT& set = NewSetOf(QStringLiteral("Def"));
        // This is a reference to the manager's own list, so without the Clear the "PCR" entry of
        // the previous round would still be found.
        COutPutRackFormatList& list = m_manager.GetOutputRackFormatList();
        list.Clear();
        // "Q" belongs to another category and appears in no expected list, which shows that the
        // formats are looked up by the definition's category.
        list.Append(RackFormat(QStringLiteral("Other"), {"Q"}));
        if (c.listed)
            list.Append(RackFormat(QStringLiteral("PCR"), c.formats));
        EXPECT_EQ(m_manager.GetCyclerFileFormats(), c.offered);
        m_manager.ApplyDefaultCyclerFileFormat();
        EXPECT_EQ(set.GetCyclerFileFormat(), c.applied);
        // A set loaded from a file keeps its format.
        set.SetCyclerFileFormat(QStringLiteral("Kept"));
        set.MarkStored();
        m_manager.ApplyDefaultCyclerFileFormat();
        EXPECT_EQ(set.GetCyclerFileFormat(), QLatin1String("Kept"));
    }
}

// Two checks run over the same set: one reports findings, the other gives the editor a message and
// may change the set. The finding check has to run first, because the editor's check empties
// "None" and the finding expected for it would then not appear.
TEST_F(ApsEditFormats, CyclerFileFormatChecksAsMessagesAndAsFindings)
{
    struct SCase
    {
        QString format;
        QString definition;
        bool valid;
        QString message;
        QString finding; // the check's text; empty: passes
    };
    const QString differs = QStringLiteral("Output Category of Cycler File format: Z differs from the Output Category: "
                                           "PCR selected");
    // "Select" is an error only once a definition is selected, and an empty format passes. "Z"
    // fails in two ways: with "Def" the category has a list that lacks it, with "Lone" the
    // category has no entry at all, and the texts differ.
    const SCase cases[] = {
        {QString(), QStringLiteral("Def"), true, QString(), QString()},
        {QStringLiteral("Select"), QString(), true, QString(), QString()},
        {QStringLiteral("X"), QStringLiteral("Def"), true, QString(), QString()},
        {QStringLiteral("Select"), QStringLiteral("Def"), false, QStringLiteral("Select a Cycler File Format"),
         QStringLiteral("Select a Cycler File Format")},
        {QStringLiteral("Z"), QStringLiteral("Def"), false, differs, differs},
        {QStringLiteral("Z"), QStringLiteral("Lone"), false, QStringLiteral("Invalid CyclerFileFormat: Z"),
         QStringLiteral("Invalid CyclerFileFormat: Z")},
        // "None" is cleared by the editor's check; as a finding it is a format like any other.
        {QStringLiteral("None"), QStringLiteral("Def"), true, QString(),
         QStringLiteral("Output Category of Cycler File format: None differs from the Output Category: PCR "
                        "selected")},
    };
    CAssayDefinition lone = ApsTestSupport::Definition(QStringLiteral("Lone"));
    // The rack format list gets no entry for "Elsewhere", which leads "Z" to the "Invalid
    // CyclerFileFormat" text.
    lone.SetLabwareCategoryOutput(QStringLiteral("Elsewhere"));
    m_model.Definitions().Add(lone);
    m_manager.GetOutputRackFormatList().Append(RackFormat(QStringLiteral("PCR"), {"X", "Y"}));
    for (const SCase& c : cases) {
        SCOPED_TRACE(qPrintable(c.format + QLatin1Char('/') + c.definition));
        // The definition of the previous case would otherwise stay selected, and the row with
        // "Select" and no definition would be judged against it.
        m_manager.ReleaseAssayDefinition();
        if (!c.definition.isEmpty()) {
            ASSERT_TRUE(m_manager.SelectAssayDefinition(c.definition));
        }
        CAssayParameterSetEDT& set = *m_manager.CreateNewAssayParameterSet();
        set.SetCyclerFileFormat(c.format);

        AcsEditor::FindingsList findings;
        // The check returns true exactly when it adds no finding, so the return value and the list
        // are compared with the same expected text.
        EXPECT_EQ(m_manager.CheckCyclerFileFormat(set, findings), c.finding.isEmpty());
        ASSERT_EQ(findings.size(), c.finding.isEmpty() ? 0u : 1u);
        if (!findings.empty()) {
            EXPECT_EQ(findings.front().GetCode(), DefinitionCodes::PARAMETER_SET_INVALID);
            EXPECT_EQ(findings.front().GetParameter(0).toString(), c.finding);
        }

        QString message;
        EXPECT_EQ(m_manager.ValidateCyclerFileFormatOfEditedSet(message), c.valid);
        EXPECT_EQ(message, c.message);
        // Only "None" is replaced by an empty format. A refused one such as "Z" stays in the set,
        // so the user's entry is not lost with the message.
        EXPECT_EQ(set.GetCyclerFileFormat(), c.format == QLatin1String("None") ? QString() : c.format);
    }
}

// The table is put together from the set, then the definition, then the plug-in. A dye met again
// later is skipped and keeps the flag it got first.
TEST_F(ApsEditFormats, TheDyeTableListsEachDyeOnceWithTheFlagOfItsFirstSource)
{
    struct SCase
    {
        bool ivd;
        QList<bool> flags; // of A, B (the set's), C (the definition's), D (the plug-in's)
    };
    // IvD turns the flags round: the set's A and B are checked without it, the definition's C with
    // it. The plug-in offers C as well, and its own D is unchecked in both rows, so the true for C
    // in the second row can come only from the definition.
    const SCase cases[] = {{false, {true, true, false, false}}, {true, {false, false, true, false}}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.ivd ? "IvD" : "not IvD");
        CAssayDefinition definition = DefinitionWithIC(QStringLiteral("Dyes"));
        definition.GetHeader().SetIvD(c.ivd);
        // Both rounds add a definition under the same name, so the second has to take effect over
        // the first for its IvD flag to count.
        m_model.Definitions().Add(definition);
        CDyeList pluginDyes;
        pluginDyes.SetDyes({CDye(QStringLiteral("C")), CDye(QStringLiteral("D"))});
        m_manager.SetDyeList(pluginDyes);
        CAssayParameterSetEDT& set = *m_manager.CreateNewAssayParameterSet();
        set.GetDyeList().SetDyes({CDye(QStringLiteral("A")), CDye(QStringLiteral("B"))});
        m_manager.ReleaseAssayDefinition();
        // The set and the plug-in list have their dyes before this call, as the table is read
        // right after it with no other step to fill it.
        ASSERT_TRUE(m_manager.SelectAssayDefinition(QStringLiteral("Dyes")));

        const AcsEditor::CAssayParameterSetManagerEDT::SDyeTable& table = m_manager.GetDyeTable();
        QStringList names;
        for (const CDye& dye : table.dyes.GetDyes())
            names << dye.GetName();
        EXPECT_EQ(names, (QStringList{"A", "B", "C", "D"}));
        EXPECT_EQ(table.checked, c.flags);
        // No flag has been changed since the table was built, so the initial flags equal the
        // checked ones.
        EXPECT_EQ(table.initial, c.flags);
    }
    m_manager.ClearDyeTable();
    EXPECT_TRUE(m_manager.GetDyeTable().dyes.IsEmpty());
    EXPECT_TRUE(m_manager.GetDyeTable().checked.isEmpty());
}

TEST_F(ApsEditFormats, TheSetTakesTheCheckedDyesOfTheTableWhenDyesMayBeOverridden)
{
    struct SCase
    {
        const char* label;
        bool canOverride, ivd;
        QStringList dyes;
    };
    // The dyes are taken only when the definition allows an override and is not IvD. In the other
    // two rows the set ends up with no dyes, whatever is checked in the table.
    const SCase cases[] = {
        {"may be overridden", true, false, {"A", "C"}},
        {"IvD", true, true, {}},
        {"fixed dyes", false, false, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.label);
        CAssayDefinition definition = DefinitionWithIC(QStringLiteral("Dyes"));
        definition.GetHeader().SetIvD(c.ivd);
        definition.GetMasterMix().m_bCanOverrideDyes = c.canOverride;
        m_model.Definitions().Add(definition);
        CAssayParameterSetEDT& set = NewSetOf(QStringLiteral("Dyes"));
        // "Old" is in no expected result, so it shows that the set's list is replaced or emptied
        // in all three rows and not added to.
        set.GetDyeList().SetDyes({CDye(QStringLiteral("Old"))});
        // Clearing the table makes its rows match the three dyes offered next, so index 1 of the
        // checked flags is "B".
        m_manager.ClearDyeTable();
        CDyeList offered;
        offered.SetDyes({CDye(QStringLiteral("A")), CDye(QStringLiteral("B")), CDye(QStringLiteral("C"))});
        // The dyes go in as checked. With "B" unchecked afterwards, "A" and "C" remain for the
        // set.
        m_manager.AddDyesToDyeTable(offered, true);
        m_manager.GetDyeTable().checked[1] = false;
        m_manager.TakeDyesFromDyeTable();
        QStringList names;
        for (const CDye& dye : set.GetDyeList().GetDyes())
            names << dye.GetName();
        EXPECT_EQ(names, c.dyes);
    }
}

TEST_F(ApsEditFormats, CyclixNotes)
{
    EXPECT_FALSE(m_manager.GetCyclixQDyeNote(QStringLiteral("Cyclix Q")).isEmpty());
    // The name is compared with its case, so the lower-case spelling gets no note.
    EXPECT_TRUE(m_manager.GetCyclixQDyeNote(QStringLiteral("cyclix q")).isEmpty());
    // No definition has been selected yet, which must answer false and not fail.
    EXPECT_FALSE(m_manager.IsCyclixDiscAssayDefinition());
    CAssayDefinition disc = ApsTestSupport::Definition(QStringLiteral("Disc"));
    // The output category decides, not the name of the definition.
    disc.SetLabwareCategoryOutput(QStringLiteral("CyclixDisc"));
    m_model.Definitions().Add(disc);
    ASSERT_TRUE(m_manager.SelectAssayDefinition(QStringLiteral("Disc")));
    EXPECT_TRUE(m_manager.IsCyclixDiscAssayDefinition());
}

// Panels of the stored sets: "P1" holds "A" (of "Def") and "B" (of "Other", incompatible with
// "Def"), "P2" holds "C" (of "Near", compatible with "Def").
class ApsEditPanels : public CDefaultsTest
{
protected:
    void SetUp() override
    {
        // The base goes first, since the lines below add to its model and manager.
        CDefaultsTest::SetUp();
        for (const char* name : {"Other", "Near"})
            m_model.Definitions().Add(ApsTestSupport::Definition(QLatin1String(name)));
        // "Other" gets no such pair, which makes "B" the incompatible member of "P1".
        m_model.Definitions().SetCompatible(QStringLiteral("Def"), QStringLiteral("Near"));
        const auto add = [this](const char* name, const char* definition, const char* panel) {
            CAssayParameterSet set = ApsTestSupport::Set(QLatin1String(name), QLatin1String(definition));
            set.SetPanels({QLatin1String(panel)});
            // A failing ASSERT_TRUE returns from the lambda and not from SetUp, so the remaining
            // sets are still added and the message names the one refused.
            ASSERT_TRUE(m_manager.AddValidSet(set)) << name;
        };
        add("A", "Def", "P1");
        add("B", "Other", "P1");
        add("C", "Near", "P2");
        CAssayParameterSetEDT& set = *m_manager.CreateNewAssayParameterSet();
        set.SetTextWidth(&m_width);
        // The definitions of the panel members are judged against this name, so "A", which has the
        // same one, is no conflict.
        set.SetAssayDefinitionName(QStringLiteral("Def"));
    }
};

TEST_F(ApsEditPanels, PanelsWithIncompatibleMembersAreProblemsAndNotSelectable)
{
    EXPECT_EQ(m_manager.GetIncompatibleSetsInPanel(QStringLiteral("P1")), QStringList{"B"});
    EXPECT_TRUE(m_manager.GetIncompatibleSetsInPanel(QStringLiteral("P2")).isEmpty());
    m_manager.RefreshKnownPanels();
    EXPECT_EQ(m_manager.GetSelectablePanels(), QStringList{"P2"});

    m_manager.SetPanels({QStringLiteral("P2"), QStringLiteral("P1")});
    // The set's panels are split here into those without conflict and the problem panels. The
    // check and the warning below rest on this split.
    m_manager.UpdatePanelLists();
    EXPECT_EQ(m_manager.GetEditedAssayParameterSet()->GetPanelsWithoutConflict(), QStringList{"P2"});
    EXPECT_EQ(m_manager.GetProblemPanels(), QStringList{"P1"});
    EXPECT_FALSE(m_manager.CheckPanels());
    EXPECT_EQ(m_manager.GetPanelWarning(),
              QLatin1String("Panel list contains invalid panel \n\nPanel: P1\nIncompatible AssayParameterSet:\nB\n"));

    // Without the model no member is judged incompatible.
    AcsEditor::SetAssayDefinitionModel(nullptr);
    // The set still holds the same two panels; what changed is the judgement of "P1". The
    // selectable panels and the problem panels are refreshed by separate calls, so both are made
    // before the check passes.
    m_manager.RefreshKnownPanels();
    EXPECT_EQ(m_manager.GetSelectablePanels(), (QStringList{"P1", "P2"}));
    m_manager.UpdatePanelLists();
    EXPECT_TRUE(m_manager.CheckPanels());
}

TEST_F(ApsEditPanels, ANewPanelNameIsCheckedAgainstEveryKnownPanelIgnoringCase)
{
    m_manager.SetPanels({QStringLiteral("Mine")});
    m_manager.SetNewPanels({QStringLiteral("Added")});
    m_manager.CommitNewPanels();
    // "Fresh" is left uncommitted. It is therefore absent from the user-defined panels, yet its
    // name counts as taken below.
    m_manager.SetNewPanels({QStringLiteral("Fresh")});
    EXPECT_EQ(m_manager.GetUserDefinedPanels(), QStringList{"Added"});
    struct SCase
    {
        QString name;
        int code;
    };
    // The names taken come from four places: the set's own panels, a stored set, the committed and
    // the uncommitted new panels. A blank name passes with 0, a non-ASCII letter gives 1, the long
    // name 2 and a name in use 7.
    const SCase cases[] = {
        {QString(), 0},
        {QStringLiteral("   "), 0},
        {QStringLiteral("Unused"), 0},
        {QStringLiteral("MINE"), 7},
        {QStringLiteral("fresh"), 7},
        {QStringLiteral("p1"), 7},
        {QStringLiteral("added"), 7},
        {QString::fromUtf8("P\xc3\xa4nel"), 1},
        {QStringLiteral("AVeryLongPanelName"), 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(qPrintable(c.name));
        m_manager.SetNewPanelName(c.name);
        EXPECT_EQ(m_manager.ValidateNewPanelName(), c.code);
        // A name refused with 1 or 2 is not reported as in use; the two answers must agree on 7
        // alone.
        EXPECT_EQ(m_manager.IsNewPanelNameInUse(), c.code == 7);
    }
    // A maker-standard set under its name that the user may not change.
    m_manager.Load(QStringLiteral("Standard"), true).SetTextWidth(&m_width);
    m_manager.SetNewPanelName(QStringLiteral("Unused"));
    // The same name gave 0 above, so 6 comes from the loaded set and not from the name.
    EXPECT_EQ(m_manager.ValidateNewPanelName(), 6);
    m_manager.ClearNewPanels();
    EXPECT_TRUE(m_manager.GetNewPanels().isEmpty());
}

TEST_F(ApsEditPanels, PanelListsInAnotherOrderAreNoChange)
{
    m_manager.SetPanels({QStringLiteral("P1"), QStringLiteral("P2")});
    // The snapshot has to follow the first SetPanels, as it is what the later lists are compared
    // with. Swapping "P1" and "P2" is no change, dropping "P1" is one.
    m_manager.TakeSnapshot();
    m_manager.SetPanels({QStringLiteral("P2"), QStringLiteral("P1")});
    EXPECT_FALSE(m_manager.ArePanelsChanged());
    m_manager.SetPanels({QStringLiteral("P2")});
    EXPECT_TRUE(m_manager.ArePanelsChanged());
}
